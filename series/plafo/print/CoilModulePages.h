// The section of the external coil module that every document of the Plafo
// offer ends with when the module's coil was calculated: a page header,
// the module's drawing with its dimensions and weights, the production
// list, the description, the coil data, the connection, outdoor-mounting
// and damper blocks, the itemised prices and the price block.
//
// Every block printer takes the line `start` where its block begins and
// leaves LigneSuivante and LigneBloc on the first free line below it; a
// printer with nothing to print leaves both at `start`. The section itself
// (PrintCoilModulePages, UnitPages.h) opens the page and calls them.
#pragma once

#include "series/plafo/print/PlafoOffer.h"

#include <QSize>
#include <QString>

namespace plafo::print {

// The module's drawing as the configuration window shows it: the coil box
// picture and the sizes of the module's three pictures, in pixels of the
// window. The page takes 2.55 pixels of the window per grid unit.
struct ModuleDrawing {
    QString coilPicture;  // the coil box picture's file; empty when the model has none
    QSize coil;           // the coil box picture (ImageBAC)
    int leftWidth = 0;    // the left and right parts (ImageBAL, ImageBAR); 0 without
    int rightWidth = 0;
};
ModuleDrawing ModuleDrawingOf(const PlafoOffer& offer);
// The picture file of drawing number `nodessin` of the offer's model (zone 0
// of table dessins); empty when there is none.
QString BoxPictureOf(const PlafoOffer& offer, int nodessin);
// Pixels of the configuration window to grid units, truncated.
int GridUnitsOfPixels(int pixels);

// The page header with the labels of the module's first two articles
// ("casing / coil"; the first alone when both make more than 90
// characters) and no weight. Next line `start` + 90.
void PrintHRplBAEntetePDF(TFrm_Impressions& form, const PlafoOffer& offer, const QString& choix, int start);
// The drawing of the coil box in a frame 110 units high, with the lengths
// and weights of the module's parts and its height and width
// (PrintHRplBACotesPoidsPDF). Next line `start` + 114. A picture that
// cannot be read abandons the document (PrintError).
void PrintHRplBASchemaPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// The lengths and weights of the left part, the coil box and the right part
// over the drawing, and the module's "H x B"; the lines do not change.
void PrintHRplBACotesPoidsPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);

// What the annotation of a box drawing prints: the drawing numbers of its
// left part, its coil box and its right part (their weights and lengths
// from the price table; a side part's only when not 0), their widths in
// pixels of the window, and the box's height and width texts (mm).
struct BoxAnnotation {
    int left = 0, coil = 0, right = 0;
    int leftWidth = 0, coilWidth = 0, rightWidth = 0;
    QString height, width;
};
BoxAnnotation ModuleAnnotationOf(const PlafoOffer& offer, const ModuleDrawing& drawing);
// A box drawing in a frame 110 units high: `picture` (none: the frame and
// the annotation alone) `pixels` large from (150, start + 25), and the
// annotation. Next line `start` + 114.
void PrintBoxSchemaPDF(TFrm_Impressions& form, const PlafoOffer& offer, const QString& picture, QSize pixels,
                       const BoxAnnotation& annotation, int start);
// The weights and lengths over a box drawing and its "H x B"; the lines do
// not change.
void PrintBoxCotesPoidsPDF(TFrm_Impressions& form, const PlafoOffer& offer, const BoxAnnotation& annotation,
                           int start);
// Every article code of the module's price grid in three columns under
// the title "txt0354". Next line `start` + 8 × lines + 18.
void PrintHRplBAProductionPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// The description "HR_BAext" in a frame without title (an empty frame 8
// high without the text). Next line `start` + 8 × lines + 12.
void PrintHRplBADescriptionPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// The coil data of the coil result record Batterie (CoilDataPage.cpp):
// coil, air side and fluid side of its application; an empty frame for a
// record of no known application. Next line `start` + 58.
void PrintHRplBABatteriePDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// The box's round connections: its inlet "txt0347" at x 35 and its outlet
// "txt0348" at x 215, with " - ER Ø 250 mm" and " - SR Ø 250 mm" when
// `round250`. Next line `start` + 18.
void PrintBoxConnections(TFrm_Impressions& form, const PlafoOffer& offer, int start, bool round250);
// The module's round connections (Ø 250 mm for the 300, 450, 600 and 800
// sizes).
void PrintHRplBAERSRHRplPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// "txt0353 - OUT" when the module is mounted outdoors (next line `start` +
// 18); nothing otherwise.
void PrintHRplBAVEXPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// Prints nothing: a block of the section that this program does not fill.
void PrintHRplBATKPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// The dampers of the module's left and right parts, each drawn with its
// width and height: next line `start` + 80; nothing without a damper. The
// damper drawing (Drawings/ms) is read only when a damper is printed; a
// drawing that cannot be read abandons the document (PrintError).
void PrintHRplBAMSPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);
// The module's articles (`nbre` rows with a code) with their prices when the
// offer shows them. Next line `start` + 8 × nbre + 34.
void PrintHRplBADetailPrixPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start, int nbre);
// The module's price block: its net total with the offer's discount and
// terms. Next line `start` + 34.
void PrintHRplBAPrixPDF(TFrm_Impressions& form, const PlafoOffer& offer, int start);

}  // namespace plafo::print
