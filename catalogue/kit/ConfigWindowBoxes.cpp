// The configuration window's prices, the external coil box and filter box
// pages.
#include "catalogue/kit/ConfigWindow.h"

#include "catalogue/kit/rules/CatalogueOptions.h"
#include "framework/Pictures.h"
#include "framework/controls/Controls.h"
#include "framework/controls/StringGrid.h"
#include "framework/units/Clearing.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace catalogue {

namespace {

const QColor kWindowColour(240, 240, 240);

}  // namespace

// ---- Prices ---------------------------------------------------------------------------

QVector<offer::PriceRow> TFrm_Main::PriceRows()
{
    // A click prices the unit and its boxes several times over: the model's
    // rows are read once and kept with the data module until its databases
    // change, with the faults found in them.
    struct Read {
        // The faults are kept beside the rows, so a pricing served from the kept copy still has
        // them for TellPriceErrors.
        QVector<offer::PriceRow> rows;
        QVector<offer::PriceDataError> errors;
    };
    // A table that could not be read is not kept: the next pricing reads again.
    std::shared_ptr<const Read> loaded;
    // The key holds the model code, so each model has its own entry. The loader also leaves its
    // result in loaded, because a result it refuses to keep must still serve this call.
    std::shared_ptr<const Read> read = dm_.Kept<Read>("offer/PriceRows/" + state_.modelCode, [&] {
        auto r = std::make_shared<Read>();
        r->rows = offer::LoadPriceRows(dm_.SeriesDb(), state_.modelCode, &r->errors);
        loaded = r;
        const bool unread = std::any_of(r->errors.begin(), r->errors.end(),
                                        [](const offer::PriceDataError& e) { return e.codeid.isEmpty(); });
        return unread ? nullptr : loaded;
    });
    // When the loader has just refused to keep its result, read is null but loaded holds what it
    // read; without this step the lines below would use a null pointer.
    if (!read)
        read = loaded;
    TellPriceErrors(read->errors);
    return read->rows;
}

void TFrm_Main::ShowGrid(controls::StringGrid* grid, const offer::PriceGrid& prices)
{
    unitwindows::ShowPriceGrid(grid, prices);
}

void TFrm_Main::Prix(QObject*)
{
    // While a handler runs under PricedOnce the request is only noted, however often it comes, as
    // the handler may still change the choices.
    if (pricingHeld_ > 0) {
        pricingDue_ = true;
        return;
    }
    PriceUnit();
}

// The quality-control code comes last because GetBarCode takes the first article code from
// unitGrid; computed earlier it would describe the previous grid.
void TFrm_Main::PriceUnit()
{
    model_.unitGrid = rules_->Prix(PriceRows(), state_.modelCode, model_.choices, UserPrices::Of(dm_), Translator());
    ShowGrid(StringGridDetail, model_.unitGrid);
    ShowQualityCode();
}

void TFrm_Main::ShowQualityCode()
{
    state_.qcCode = dm_.CodeQC = GetBarCode();
    Label3->setText(state_.qcCode);
}

// Unlike Prix, the box pricings do not look at pricingHeld_: the grid is computed and shown at
// each call, even inside a held handler.
void TFrm_Main::PrixBA(QObject*)
{
    model_.coilBoxGrid =
        rules_->PrixBA(PriceRows(), state_.modelCode, model_.choices, UserPrices::Of(dm_), Translator());
    ShowGrid(StringGridBA, model_.coilBoxGrid);
}

void TFrm_Main::PrixGF(QObject*)
{
    model_.filterBoxGrid =
        rules_->PrixGF(PriceRows(), state_.modelCode, model_.choices, UserPrices::Of(dm_), Translator());
    ShowGrid(StringGridGF, model_.filterBoxGrid);
}

QString TFrm_Main::GetBarCode() const
{
    BarCodeInput in;
    // A setting that was never stored counts as on, since the default is 1; any stored number
    // other than 1 turns the code off.
    in.enabled =
        platform::SettingsStore::User().ReadInteger(settingkeys::kUser, settingkeys::kBarCodeQC, 1) == 1;
    in.firstArticle = model_.unitGrid.FirstCode();
    in.documentationLanguage = state_.documentationLanguage;
    in.flowLs = dm_.DebitLS;
    return rules_->GetBarCode(model_.choices, in);
}

void TFrm_Main::CalculAccessoires()
{
    const OptionPickerSetup setup = rules_->OptionPicker(state_.modelCode, false, dm_.IconName);
    // The qualifier is needed: inside the class the bare name finds this method, which takes no
    // arguments, and the call would not compile.
    catalogue::CalculAccessoires(dm_, setup.sizeCode, setup.codeInLabel);
}

// ---- Data errors ------------------------------------------------------------------------

void TFrm_Main::Tell(const ComponentIssues& issues)
{
    // told_ is filled during the loop, so a repeat within the same list is dropped too, and with
    // nothing fresh no message opens.
    ComponentIssues fresh;
    for (const ComponentIssue& i : issues)
        if (!told_.contains(i.subject + i.detail)) {
            told_.insert(i.subject + i.detail);
            fresh << i;
        }
    if (!fresh.isEmpty())
        controls::ShowMessage(this, ComponentIssueMessage(dm_.Txt("txt1500"), fresh));
}

void TFrm_Main::TellPriceErrors(const QVector<offer::PriceDataError>& errors)
{
    QStringList lines;
    for (const offer::PriceDataError& e : errors) {
        // The prefix sets price errors apart from the component issues, which share the set told_.
        const QString key = "prix " + e.codeid + e.detail;
        if (told_.contains(key))
            continue;
        told_.insert(key);
        lines << (e.codeid.isEmpty() ? e.detail : e.codeid + ": " + e.detail);
    }
    if (!lines.isEmpty())
        controls::ShowMessage(this, dm_.Txt("txt1501") + "\n" + lines.join('\n'));
}

void TFrm_Main::PanelDessinHRExit() { EditZoneImages[2]->setText("0"); }

// ---- Box pages ------------------------------------------------------------------------------

BoxPage TFrm_Main::MakeBoxPage(QWidget* page, bool coil, const QString& suffix)
{
    BoxPage box;
    box.page = page;
    box.coil = coil;
    const QString left = coil ? "PanelOptionBALeft" : "PaneloptionGFLeft";
    const QString right = coil ? "PanelOptionBARight" : "PaneloptionGFRight";
    box.drawing = controls::Make<QWidget>(page, coil ? "PanelDessinHRbBA" : "PanelDessinWTGF", QRect(209, 250, 600, 262));
    box.drawing->setStyleSheet("background: white;");
    box.drawing->setAttribute(Qt::WA_StyledBackground);
    box.roof = controls::MakeLabel(box.drawing, "ImageDessin" + suffix + "VEX", QRect(0, 0, 600, 12));
    box.leftPanel = controls::Make<QWidget>(box.drawing, left, QRect(0, 12, 180, 250));
    box.rightPanel = controls::Make<QWidget>(box.drawing, right, QRect(420, 12, 180, 250));
    box.centre = controls::MakeLabel(box.drawing, "Image" + suffix + "C", QRect(180, 12, 240, 250));
    box.left = controls::MakeLabel(box.leftPanel, "Image" + suffix + "L", QRect(0, 0, 180, 250));
    box.right = controls::MakeLabel(box.rightPanel, "Image" + suffix + "R", QRect(0, 0, 180, 250));
    for (QLabel* picture : {box.roof, box.centre, box.left, box.right}) {
        picture->setScaledContents(true);
        picture->setMouseTracking(true);
        picture->installEventFilter(this);
    }
    box.grid = new controls::StringGrid(page);
    box.grid->setObjectName("StringGrid" + suffix);
    box.grid->setGeometry(209, 530, 600, 8 * 14 + 4);
    // The hint handler outlives this function, so it captures the grid pointer by value; a
    // reference to the local box would dangle after the return.
    controls::StringGrid* grid = box.grid;
    unitwindows::SetUpPriceGrid(grid, [this, grid](int x, int y) { hints_.Show(grid, x, y); });
    return box;
}

// Besides drawing the centre, this lays out the whole page for the current model, so the panels
// have their right sizes only after it has run. BoxRoofClick closes it because the strip follows
// the new widths and the coil box price must take in the valve kit set here.
void TFrm_Main::BoxCentreClick(BoxPage& box)
{
    const Choices& c = model_.choices;
    const int base = rules_->SizeBase(state_.modelCode);
    // The layout: connection panels by model, the centre between them.
    const BoxDrawingLayout layout = rules_->BoxDrawing(state_.modelCode);
    const int side = layout.sidePanel;
    // The roof strip takes the top 12 pixels, the panels the rest. A drawing of 600 by 262 with
    // side panels of 180 leaves a centre of 240 by 250.
    const int w = layout.drawing.width(), h = layout.drawing.height() - 12;
    box.drawing->setGeometry(layout.drawing);
    box.roof->setGeometry(0, 0, w, 12);
    box.leftPanel->setGeometry(0, 12, side, h);
    box.rightPanel->setGeometry(w - side, 12, side, h);
    box.centre->setGeometry(side, 12, w - 2 * side, h);
    // A side picture drawn before its panel took this size stays against
    // the centre, as high as its panel.
    box.left->setGeometry(side - box.left->width(), 0, box.left->width(), h);
    box.right->resize(box.right->width(), h);
    const int number = box.coil ? rules_->CoilBoxCentreNumber(state_.modelCode, c)
                                : FilterBoxCentreDrawing(base, c.filterKind);
    const DrawingRow row = LookupDrawing(dm_.SeriesDb(), number, 0);
    box.coil ? PrixBA(box.page) : PrixGF(box.page);
    // A centre whose picture cannot be found stands empty, not showing the
    // choice before.
    QImage picture;
    if (row.found) {
        // The filter box of a Left unit is drawn mirrored.
        const QString name = (!box.coil && c.orientation == 1 ? "i" : "") + row.dessin + ".wmf";
        const QString file = ResolvePicture(dm_.DrawingsFolder(), name);
        picture = file.isEmpty() ? QImage() : LoadPicture(file, box.centre->size());
    }
    if (picture.isNull())
        box.centre->clear();
    else
        box.centre->setPixmap(QPixmap::fromImage(picture));
    if (box.coil) {
        const ValveKitRule kit = ValveKitFor(c.coilApplication);
        // The valve kit follows from the application and is in place before AfterCoilApplication
        // works on the model; the controls are set last, so they show the result of both.
        model_.choices.valveKit = kit.item;
        rules_->AfterCoilApplication(model_);
        ShowChoices();
    }
    BoxRoofClick(box);
}

void TFrm_Main::BoxSideClick(BoxPage& box, bool left)
{
    const Choices& c = model_.choices;
    const int item = box.coil ? (left ? c.coilLeft : c.coilRight) : (left ? c.filterLeft : c.filterRight);
    const int number = box.coil ? rules_->CoilBoxSideNumber(state_.modelCode, left, item)
                                : BoxSideDrawing(rules_->SizeBase(state_.modelCode), left, item);
    box.coil ? PrixBA(box.page) : PrixGF(box.page);
    QLabel* picture = left ? box.left : box.right;
    QWidget* panel = left ? box.leftPanel : box.rightPanel;
    int larg = 0;
    // When no drawing is found, the picture keeps both its content and its place.
    if (LoadDrawing(picture, number, 0, &larg)) {
        // The width comes from the drawing's own width and the scale of the model's layout. In a
        // left panel 180 wide, a picture of 150 starts at x = 30 and so ends at the panel's inner
        // edge.
        const int width = PictureWidth(larg, rules_->BoxDrawing(state_.modelCode).sideScale);
        // The left picture stands against the box's centre, the right one too.
        picture->setGeometry(left ? panel->width() - width : 0, 0, width, panel->height());
    }
    BoxRoofClick(box);
}

// The strip is painted whole at each call, so a roof drawn for an earlier mounting or width
// disappears. The box is priced here as well, which lets a click on the mounting need no other
// step.
void TFrm_Main::BoxRoofClick(BoxPage& box)
{
    const int mounting = box.coil ? model_.choices.coilMounting : model_.choices.filterMounting;
    QPixmap strip(box.roof->size());
    strip.fill(kWindowColour);
    if (mounting == 1) {
        QPainter p(&strip);
        p.setPen(QPen(Qt::black, 1));
        const int h = strip.height();
        // The roof reaches 10 pixels past the centre on both sides: with a left panel of 180 and a
        // centre of 240 it runs from x = 170 to 430, and in a strip 12 high from y = 4 to 11.
        const int x0 = box.leftPanel->width() - 10;
        const int x1 = x0 + box.centre->width() + 20;
        p.drawPolygon(QPolygon({QPoint(x0, h - 8), QPoint(x1, h - 8), QPoint(x1, h - 1), QPoint(x0, h - 1)}));
    }
    box.roof->setPixmap(strip);
    box.coil ? PrixBA(box.page) : PrixGF(box.page);
}

// The timer stops while the text is found and starts again once the tooltip holds it, so the delay
// begins anew with each call. A roof whose mounting is not 1 gets an empty hint.
void TFrm_Main::BoxHint(BoxPage& box, QLabel* picture)
{
    TimerHint->stop();
    const Choices& c = model_.choices;
    const Txt txt = Translator();
    QString hint;
    if (picture == box.centre)
        hint = box.coil ? CoilApplicationCaption(c.coilApplication, txt) : wwRadioGroupGFC->ItemCaption(0);
    else if (picture == box.roof)
        hint = (box.coil ? c.coilMounting : c.filterMounting) == 1 ? txt("txt0353") : QString();
    else {
        const bool left = picture == box.left;
        const int item = box.coil ? (left ? c.coilLeft : c.coilRight) : (left ? c.filterLeft : c.filterRight);
        hint = rules_->BoxSideHint(item, c, txt);
    }
    picture->setToolTip(hint);
    TimerHint->start();
}

// A change of application empties both external coil records, so no coil selected under the former
// application stays in the state.
void TFrm_Main::wwRadioGroupBACChange()
{
    units::InitNV(state_.coils[1]);
    units::InitNV(state_.coils[2]);
}

void TFrm_Main::wwRadioGroupBACClick(QObject*) { BoxCentreClick(CoilBoxPage); }
void TFrm_Main::wwRadioGroupBALClick(QObject*) { BoxSideClick(CoilBoxPage, true); }
void TFrm_Main::wwRadioGroupBARClick(QObject*) { BoxSideClick(CoilBoxPage, false); }
void TFrm_Main::wwRadioGroupBAV3VClick() { PrixBA(wwRadioGroupBAV3V); }
void TFrm_Main::wwRadioGroupBAVEXClick(QObject*) { BoxRoofClick(CoilBoxPage); }
void TFrm_Main::wwRadioGroupGFCClick(QObject*) { BoxCentreClick(FilterBoxPage); }
void TFrm_Main::wwRadioGroupGFLClick(QObject*) { BoxSideClick(FilterBoxPage, true); }
void TFrm_Main::wwRadioGroupGFRClick(QObject*) { BoxSideClick(FilterBoxPage, false); }
void TFrm_Main::wwRadioGroupGFVEXClick(QObject*) { BoxRoofClick(FilterBoxPage); }

// For a ticked coil box the application rule runs before the redraw, because the centre picture
// and the valve kit are both taken from the application. An unticked box has its two sides set
// back to item 0 in the model first, then in the controls.
void TFrm_Main::BoxMouseDown(BoxPage& box)
{
    Choices& c = model_.choices;
    QObject* sender = box.coil ? static_cast<QObject*>(wwCheckBox1) : wwCheckBoxGFext;
    if (box.coil ? c.coilBox : c.filterBox) {
        if (box.coil)
            CoilApplicationRule();
        ShowPage(box.page);
        BoxRedraw(box, sender);
    } else {
        ShowPage(Panel1);
        (box.coil ? c.coilLeft : c.filterLeft) = 0;
        (box.coil ? c.coilRight : c.filterRight) = 0;
        ShowChoices();
    }
    AfficherCacherSingularites(sender);
}

// The left side is drawn before the centre has laid out the page, and BoxCentreClick then moves it
// against the new centre. The right side is drawn last, on panels that already have their size.
void TFrm_Main::BoxRedraw(BoxPage& box, QObject* sender)
{
    if (box.coil) {
        wwRadioGroupBALClick(sender);
        wwRadioGroupBACClick(sender);
        wwRadioGroupBARClick(sender);
    } else {
        wwRadioGroupGFLClick(sender);
        wwRadioGroupGFCClick(sender);
        wwRadioGroupGFRClick(sender);
    }
}

void TFrm_Main::wwCheckBox1MouseDown() { BoxMouseDown(CoilBoxPage); }

void TFrm_Main::wwCheckBoxGFextMouseDown() { BoxMouseDown(FilterBoxPage); }

void TFrm_Main::wwCheckBoxGFextClick()
{
    Choices& c = model_.choices;
    if (!c.filterBox) {
        rules_->FilterBoxOff();
        c.filterLeft = c.filterRight = 0;
        ShowChoices();
        AfficherCacherSingularites(wwCheckBoxGFext);
        return;
    }
    // Both sides start from one default, found from the model's size group and the duct choice. It
    // must be set before the redraw below, which picks the side pictures by these items.
    c.filterLeft = c.filterRight = BoxSideDefault(rules_->SmallGroup(state_.modelCode), c.duct);
    ShowChoices();
    ShowPage(PanelWTGF);
    AfficherCacherSingularites(wwCheckBoxGFext);
    BoxRedraw(FilterBoxPage, wwCheckBoxGFext);
}

}  // namespace catalogue
