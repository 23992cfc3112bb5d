// The offer of the Orvex ZH catalogue and of its three Lirena variants: the
// configuration it prints, the driver that writes the offer, the technical
// data sheet or the order form with the blocks of the program's technical
// part, the external coil box's drawing and page blocks, and the offer road
// a program installs. What differs between the four programs is read from
// their rules object (`Variant`, its `offer` pages); the commercial part,
// the page total and the energy-performance page are the catalogue
// document's.
//
// Every printer takes the printing form and the offer, draws at the line
// `start` it is given and leaves LigneSuivante and LigneBloc below what it
// drew; page breaks are the driver's.
#pragma once

#include "catalogue/kit/print/CatalogueOffer.h"
#include "catalogue/zh_lirena/config/Variant.h"

#include <QString>

#include <array>

namespace catalogue {
struct CatalogueProgram;
}

namespace zhlirena::print {

using namespace catalogue::print;
using catalogue::Choices;

// The configuration being printed: the kit's, with the fan type of the
// start window and the four damper records of the unit's ports (none of
// the catalogue's choices fills them). Taking it from the window marks the
// coil box chosen exactly when the external coil group names one (items 1
// to 3).
struct Configuration : CatalogueConfiguration {
    QString fanType = "ZA";
    std::array<MySING, 4> dampers{};
    void Take(const catalogue::CatalogueState& state) override;
};

// The external coil box's article numbers, which are its drawing numbers
// too: the coil application (size base + 201 ...), the left side (+ 220 +
// item) and the right side (+ 230 + item); the centre's row gives the
// section. The units print no front drawing or side view, so the offer
// carries no drawing rules of the catalogue.
BoxNumbers CoilBoxNumbers(const Variant& v, const QString& model, const Choices& c);

struct ZhLirenaOffer : CatalogueOffer {
    const Variant& variant;
    const Configuration& zh;
    ZhLirenaOffer(TDM1& dm, const Variant& v, const Configuration& config);
};

// The electric heaters of the supply lines: the pre-heater with antifreeze
// item 1 (a unit that has one), the post-heater with the program's
// electric post-heating item;
// marks " KWin" / " KWout" under DUSANO.ICO, " EV" / " EN" otherwise.
printing::ElectricHeaters Heaters(const ZhLirenaOffer& offer);

// ---- The external coil box (CoilBox.cpp) ----------------------------------------------------------
// A picture of the coil box drawing: its file and its size in screen pixels.
struct BoxPicture {
    QString file;
    int w = 0, h = 0;
};
// The coil box, left and right pictures of the configuration (a side's
// width 0: no picture) from the zone-0 drawings of their article numbers.
struct BoxPictures {
    BoxPicture centre, left, right;
};
BoxPictures BoxPicturesOf(const ZhLirenaOffer& offer);
// Screen pixels per grid unit of the model's pictures.
double PictureDivisor(const Variant& v, const QString& model);
// The coil box drawing (114 high) with its weights, lengths and section.
void PrintOVZHBASchemaPDF(TFrm_Impressions& form, const ZhLirenaOffer& offer, int start);
void PrintOVZHBACotesPoidsPDF(TFrm_Impressions& form, const ZhLirenaOffer& offer, int start, const BoxPictures& p);
// The blocks after the coil box description: its condensate pump, the
// outdoor hood note.
void PrintOVZHBAAccessories(TFrm_Impressions& form, const ZhLirenaOffer& offer, const QString& choix, int nochoix);

// ---- The driver (OfferDriver.cpp) --------------------------------------------------------------------
// One document, `nochoix` 0 offer, 1 technical data sheet, 2 order form,
// titled `choix`; the energy-performance page when `PEB` is set (the
// building-product sheet in the languages without it).
void PrintOffreOVZHPDF(TFrm_Impressions& form, const ZhLirenaOffer& offer, const QString& choix, int nochoix, bool PEB);

// ---- What the program installs -------------------------------------------------------------------
// The configuration, driver and CSV export of the program of `v` (which
// must live as long as the program), and the offer dialogs' options.
void SetOfferRoad(catalogue::CatalogueProgram& program, const Variant& v);

}  // namespace zhlirena::print
