// The dimension drawing window of the fan-unit programs. Kvadra: the
// casing drawing of the configuration with the unit's dimensions from the
// series table over it, and a one-page landscape PDF or printout with the
// dimensions (MONO), the unit's name, configuration, code id, date and
// weight. Femo: the framework's drawing viewer on one drawing per unit,
// with a switch to the drawing of the unit's fan.
#pragma once

#include "fanunits/windows/FanProgram.h"
#include "framework/controls/Form.h"
#include "framework/dialogs/DrawingViewer.h"

#include <QAbstractButton>
#include <QDate>
#include <QRect>
#include <QString>

#include <array>
#include <map>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QSqlDatabase;
class TDM1;

namespace controls {
class RadioGroup;
}
namespace printing {
class PrintCanvas;
}

namespace fanunits {

class TFrm_Menu;

// ---- The drawing page -------------------------------------------------------

// The drawing file of a casing configuration: "KvadraMono.wmf",
// "KvadraDuo.wmf", "KvadraQuattro.wmf".
QString KvadraDrawingName(const QString& configCaisson);

// A unit's dimensions as the series table holds them (column -> text).
using Dimensions = std::map<QString, QString>;
// The row of `codeid` in the Kvadra table, or in `table` its `columns`;
// empty when the table has none.
Dimensions LoadDimensions(const QSqlDatabase& series, const QString& codeid);
Dimensions LoadDimensions(const QSqlDatabase& series, const QString& codeid, const QString& table,
                          const QStringList& columns);

// One data label of the window: its column and its place (a left of 1500
// lies outside the window: not seen).
struct DimensionLabel {
    QString column;
    QPoint at;
};
std::array<DimensionLabel, 13> DimensionLabels(const QString& configCaisson);

// The page's reference frame (1348.8 × 935.2 units over the landscape
// page): a reference point on the page, each coordinate rounded.
struct ReferenceFrame {
    float sx = 1, sy = 1;
    ReferenceFrame(int pageWidth, int pageHeight);
    QPoint At(double x, double y) const;
    QRect Box(int left, int top, int right, int bottom) const;  // corners mapped
};

// The drawing's own frame (1348.8 × 935.2 units) as the page stretches it
// within kPictureInset device units of the page's edges: a point of the
// drawing on the page, each coordinate rounded. The dimension items and the
// title block stand where the drawing has their lines and frame.
struct PictureFrame {
    static constexpr int kPictureInset = 70;
    double sx = 1, sy = 1;
    PictureFrame(int pageWidth, int pageHeight);
    // A drawing of its own size (the Femo drawings are 1188 × 840).
    PictureFrame(int pageWidth, int pageHeight, double drawingWidth, double drawingHeight);
    QPoint At(double x, double y) const;
};

// One dimension item of a MONO page: a column's value (or a fixed text)
// in a box covered white first, or written at a point without a box.
struct DimensionItem {
    QString column;  // empty: `text`
    QString text;
    QRect box;       // units of the drawing (PictureFrame); empty: written at box.topLeft()
    bool boxed = true;
};
const std::vector<DimensionItem>& MonoDimensionItems();
// The dimension items of a Femo unit's drawing (1188 × 840): the casing's
// width and height A, its depth B and the connection's diameter D1.
const std::vector<DimensionItem>& FemoDimensionItems();

struct KvadraDrawingPage {
    QString drawingFile;  // resolved
    QString blankFile;    // the white cover of the boxed items
    QString configCaisson;
    Dimensions dimensions;  // POIDS: the weight of the weight line
    QString unitName, codeId, date, footer, weightCaption;
    // The dimensions written over the drawing, in its units.
    std::vector<DimensionItem> items;
    double drawingWidth = 1348.8, drawingHeight = 935.2;
};
// The page of a Kvadra unit: the drawing of its casing configuration (empty
// when the Drawings folder has none), its dimensions and weight from the
// series table, the program's footer and today's date.
KvadraDrawingPage KvadraPage(const QString& configCaisson, const QString& codeId, const QString& unitName);

// Where a drawing page puts its texts: the drawing window's own document
// and the drawing pages of the data sheet differ in a few places. Points
// given as "reference" are in the page's reference frame, the others in
// device units.
struct DrawingPageLayout {
    bool unitTexts = true;     // unit name, configuration, code id and date, in the title block
    QPoint footerAt{80, 60};   // device
    bool weight = true;        // the weight line
    int weightX = 80;          // device
    double weightY = 875;      // reference

    // The window's document, and the Kvadra and Femo pages of the data sheet.
    static DrawingPageLayout Window() { return {}; }
    static DrawingPageLayout KvadraSheet() { return {true, {80, 80}, true, 80, 875}; }
    // The line above the drawing's frame and the weight below it, clear of
    // it (its bottom at 820 of the Femo drawings' 840).
    static DrawingPageLayout FemoSheet(bool weight) { return {false, {95, 60}, weight, 95, 889}; }
};
// A Femo unit's dimensions over its drawing or its fan's (1188 × 840): the
// unit's A, B and D1 from the femo table at the Femo items.
void SetFemoDimensions(KvadraDrawingPage& page, const QSqlDatabase& series, const QString& codeid,
                       const QString& drawingsFolder);
// The text of a dimension item on the page: its column's value or its text.
QString DimensionText(const KvadraDrawingPage& page, const DimensionItem& item);
// The page's dimension items as its window writes them over the drawing, at
// their places on it and as high as the page writes them.
PictureCaptions DimensionCaptions(const KvadraDrawingPage& page);
// Draws the page on the canvas's current page: the drawing within 70 device
// units of the page's edges, the page's dimension items, the texts of
// `layout`.
void DrawKvadraDrawingPage(printing::PrintCanvas& c, const KvadraDrawingPage& page, const DrawingPageLayout& layout);
// The window's document: one landscape page, on a canvas whose document is
// not begun yet.
void PrintKvadraDrawingPage(printing::PrintCanvas& c, const KvadraDrawingPage& page,
                            const DrawingPageLayout& layout = DrawingPageLayout::Window());
// Writes the window's document on `channel` (a PDF file not shown after
// writing, or a printer) under `title`. Throws DocumentError when the white
// cover of the dimensions is missing, and the printing's errors.
void WriteKvadraDrawingPage(const DocumentChannel& channel, const KvadraDrawingPage& page,
                            const DrawingPageLayout& layout, const QString& title);

// The Femo unit a drawing is asked for: the chosen candidate of the list
// the detail window shows (AC or EC, as the start window's casing type).
struct FemoUnit {
    QString codeid, JXFid, poids;
};
std::optional<FemoUnit> ChosenFemoUnit(const TFrm_Menu& menu);
// A Femo drawing page: `drawingFile` (resolved) with the unit's dimensions
// over it (none over the series' generic sketch, `dimensions` false), the
// weight `poids` and the program's footer.
KvadraDrawingPage FemoPage(TDM1& dm, const QString& codeid, const QString& drawingFile, const QString& poids,
                           bool dimensions);

// ---- The windows ---------------------------------------------------------------

class TFrm_Plan_Kvadra : public controls::Form {
    Q_OBJECT

public:
    TFrm_Plan_Kvadra(TFrm_Menu& menu, QWidget* owner = nullptr);

    QWidget* Panel1;
    PictureView* Image1;
    std::array<QLabel*, 13> DBText{};
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QLabel *Label6, *Label7, *Label8, *Label9, *Label10;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor3, *BitBtnWithColor2;

    const QString& DrawingFile() const { return drawingFile_; }
    void Showwmf();
    void BitBtnWithColor1Click();  // PDF
    void BitBtnWithColor3Click();  // print
    void BitBtnWithColor2Click();  // close
    // The page as the PDF and the printout show it.
    KvadraDrawingPage Page() const;
    // The drawing's title block on the picture shown (in Panel1).
    QRect TitleBlock() const;

protected:
    void FormActivate() override;

private:
    void PrintPage(bool pdf);
    void PlaceTitleTexts();

    TFrm_Menu& menu_;
    QString drawingFile_;
};

class TFrm_Plan_Femo : public TFrm_Plan {
    Q_OBJECT

public:
    TFrm_Plan_Femo(TFrm_Menu& menu, QWidget* owner = nullptr);

    controls::RadioGroup* wwRadioGroup1;  // "Femo" (the unit), "JXF" (its fan)
    void wwRadioGroup1Click() { LoadDrawing(); }
    // The page the PDF and the printout show: the drawing with the values
    // the window writes over it, as the data sheet's drawing page.
    KvadraDrawingPage Page() const;

protected:
    QString DrawingName() const override;
    QString Caption() const override;
    PictureCaptions DrawingTexts() const override;
    void WriteDrawing(const DocumentChannel& channel) override;

private:
    TFrm_Menu& menu_;
};

// Opens the program's drawing window for the unit shown in a detail window.
void ShowDimensionDrawing(QWidget* owner, const FanProgram& program, TFrm_Menu& menu, const QString& unitName);

}  // namespace fanunits
