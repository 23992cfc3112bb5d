/*
 * Drives the configuration window of one unit: the user's choices are kept in model_, and the
 * drawing, the price grids, the exchanger rating and the shared data in dm_ are brought in line
 * with them. The constructor builds the controls first and connects their handlers last;
 * activation then translates the window, restores the remembered choices and does the first
 * pricing and pressure drop calculation. A handler writes its control's value into model_.choices
 * and then runs the follow-up, which reads model_ and not the control. The unit's price grid must
 * be filled before the quality-control code is made, because the code takes the article from it.
 * The offer command gathers the open steps, fans first and options after, and hands model_ to the
 * registered offer dialog.
 */
#include "series/zh_tovira/MainWindow.h"

#include "series/zh_tovira/calc/Layout.h"

#include "series/plafo/DetailHR.h"
#include "series/plafo/Drawings.h"
#include "series/plafo/HeaterWindows.h"
#include "series/plafo/MainState.h"
#include "series/plafo/MainWindow.h"
#include "series/plafo/StartWindow.h"
#include "series/plafo/config/Accessories.h"

#include "framework/DM1.h"
#include "framework/Money.h"
#include "framework/Pictures.h"
#include "framework/controls/Controls.h"
#include "framework/controls/Guard.h"
#include "framework/dialogs/DrawingViewer.h"
#include "framework/dialogs/FilterDetail.h"
#include "framework/dialogs/MenuRow.h"
#include "framework/dialogs/OptionPicker.h"
#include "series/zh_tovira/CoilWindow.h"
#include "series/zh_tovira/config/CoilBox.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/dialogs/TestRoom.h"
#include "framework/exchanger/Exchanger.h"
#include "framework/numbers/Numbers.h"
#include "framework/offer/DocumentationLanguage.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/units/Clearing.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace zh {

namespace {

const QColor kBackground(240, 240, 240);
constexpr int kWidth = 1018;
constexpr int kHeight = 740;
// The size the zone rectangles are measured in. On a low screen the picture may be shown smaller,
// and eventFilter converts mouse positions back to this size.
constexpr int kPictureWidth = 720;
constexpr int kPictureHeight = 465;
constexpr int kBoxDrawingWidth = 515;
constexpr int kGap = 6;  // between the picture and the groups beside it
// The groups left of the picture, wide enough for the longest caption of the
// four languages ("Module batterie externe").
constexpr int kLeftColumn = 190;

// Holds the one registered dialog. A static inside a function is built at the first call, so
// SetOfferDialog also works from another file's static initialisation. Until then the dialog is
// empty, which BitBtnWithColor1Click tests before calling it.
OfferDialog& offerDialog()
{
    static OfferDialog dialog;
    return dialog;
}

}  // namespace

void SetOfferDialog(OfferDialog dialog) { offerDialog() = std::move(dialog); }

// Blocks until the window closes. The menu serves as owner and as the source of the air flows,
// temperatures and humidities, so it must outlive the window.
void OpenConfigurationWindow(plafo::TFrm_Menu& menu)
{
    TFrm_Main window(*DM1, menu, &menu);
    window.ShowModal();
}

TFrm_Main::TFrm_Main(TDM1& dm, plafo::TFrm_Menu& menu, QWidget* owner)
    : TFrm_Main(dm, menu, owner, ComponentLayout())
{
}

// A width of 0 or less takes kWidth; the height is the same for all. ConnectHandlers comes last so
// that the items preselected while building run no handler and start no rating or pricing on a
// half-built window.
TFrm_Main::TFrm_Main(TDM1& dm, plafo::TFrm_Menu& menu, QWidget* owner, const plafo::ComponentLayout& layout,
                     int width)
    : ConfigWindowBase(dm, QSize(width > 0 ? width : kWidth, kHeight), owner),
      menu_(menu),
      comp_(dm.SharedDb(), dm.Profile(), dm.SingTab, dm.JKVOutput, plafo::ExchangerOf(dm), layout)
{
    // The key must be set before FormCreate, which sizes the accessory lists from it.
    model_.modele = dm.ModeleCourant;
    model_.supplyFlow = menu.Edit1->text();
    BuildCoilBox();
    BuildConfigurationView();
    FormCreate();
    ConnectHandlers();
}

// Builds the controls with provisional captions; Langue puts the translated ones in at activation.
void TFrm_Main::BuildConfigurationView()
{
    using namespace unitwindows;
    BuildMainPanel();
    // Hidden aids for measuring the drawing's rectangles.
    Label1 = new QLabel(Panel1);
    Label1->setObjectName("Label1");
    Label1->hide();
    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName("Memo1");
    Memo1->hide();

    Menu7 = new QPushButton(Panel1);
    Menu7->setObjectName("Menu7");
    Menu7->setFlat(true);
    Menu7->setFocusPolicy(Qt::NoFocus);
    PanelDessin = new QWidget(Panel1);
    PanelDessin->setObjectName("PanelDessin");
    Image0 = MakePicture(PanelDessin, "Image0");
    // Without tracking Qt reports moves only while a button is held, and the zones under the
    // pointer would not light up or give hints.
    Image0->setMouseTracking(true);
    Image0->installEventFilter(this);

    wwRadioGroupRL = MakeGroup(Panel1, "wwRadioGroupRL", {5, 90, kLeftColumn, 70}, {"Right", "Left"});
    // Item 1 is left. model_.choices does not learn of items set here, as no handler is connected
    // yet.
    wwRadioGroupRL->SetItemIndex(1);
    // Item 0 is no pre-heating and item 1 electric; the calculations test for exactly 1.
    wwRadioGroup1 = MakeGroup(Panel1, "wwRadioGroup1", {5, 170, kLeftColumn, 70}, {"Aucun", "Electrique"});
    wwRadioGroup1->SetItemIndex(0);
    wwCheckBox1 = MakeBoxPanel(Panel1, "Panel3", "wwCheckBox1", {5, 250, kLeftColumn, 55}, &Panel3);
    // A check box reports no right click of its own, so eventFilter catches it to bring the box's
    // panel back.
    wwCheckBox1->installEventFilter(this);

    StringGridDetail = new controls::StringGrid(Panel1);
    StringGridDetail->setObjectName("StringGridDetail");
    StringGridDetail->setGeometry(209, 600, 600, 107);

    BitBtnWithColor4 = MakeCommand(Panel1, "BitBtnWithColor4", {5, 510, 140, 65}, QStyle::SP_FileDialogContentsView);
    BitBtnWithColor2 = MakeCommand(Panel1, "BitBtnWithColor2", {5, 585, 140, 65}, QStyle::SP_FileDialogListView);
    BitBtnWithColor3 = MakeCommand(Panel1, "BitBtnWithColor3", {5, 660, 140, 65}, QStyle::SP_ArrowBack);
    BitBtnWithColor1 =
        MakeCommand(Panel1, "BitBtnWithColor1", {width() - 150, 660, 140, 65}, QStyle::SP_DialogSaveButton);
    PinFrame({StringGridDetail, BitBtnWithColor4, BitBtnWithColor2, BitBtnWithColor3, BitBtnWithColor1});
    // The sound parameters belong to the menu row (MAJMenu), and stay in
    // view with it where the window scrolls.
    Menu7->setGeometry(Menus[3]->geometry());
    SetPinned({Menu7});
}

// Builds the coil box's panel on top of the base's controls and hides those this program has no
// use for. The hidden controls still exist, because RestoreChoices and the handlers go on setting
// and reading them.
void TFrm_Main::BuildCoilBox()
{
    PanelHRsBA = BuildCoilBoxPanel("PanelHRsBA");
    // The box's price grid and close button stand at the height of the
    // window's commands: on a low screen the page takes their band.
    KeepCoilBoxWhole();
    wwRadioGroupBAC->SetItemIndex(0);
    wwCheckBoxBAPompe = new controls::CheckBox(PanelHRsBA);
    wwCheckBoxBAPompe->setObjectName("wwCheckBoxBAPompe");
    wwCheckBoxBAPompe->setGeometry(815, 180, 180, 30);
    // This program offers no side boxes, no outdoor mounting and no pump.
    for (QWidget* hidden : std::initializer_list<QWidget*>{wwRadioGroupBAL, wwRadioGroupBAR, wwRadioGroupBAVEX,
                                                           wwCheckBoxBAPompe})
        hidden->hide();
    PanelDessinHRsBA = new QWidget(PanelHRsBA);
    PanelDessinHRsBA->setObjectName("PanelDessinHRsBA");
    // The height of 159 holds until wwRadioGroupBACClick finds a drawing and resizes the panel to
    // that of the model; a width of 1018 puts the panel at x = 251.
    PanelDessinHRsBA->setGeometry((width() - kBoxDrawingWidth) / 2, 290, kBoxDrawingWidth, 159);
    ImageBAC = unitwindows::MakePicture(PanelDessinHRsBA, "ImageBAC");
    ImageBAC->setGeometry(0, 0, kBoxDrawingWidth, 159);
    ImageBAC->setCursor(Qt::PointingHandCursor);
    ImageBAC->installEventFilter(this);
}

// Finishes the layout once both panels exist. The left groups end at pixel 5 + 190 - 1 = 194, so
// with the step of 1 and the gap of 6 the picture starts at x = 200.
void TFrm_Main::FormCreate()
{
    // The coil box stays behind the main panel until ShowCoilBox brings it forward.
    PanelHRsBA->lower();
    // The first application (heating, 2 rows) gives no condensate.
    wwCheckBoxBAPompe->setEnabled(false);
    // The accessory lists hold a place per option of the model's size.
    const qsizetype options = OptionCatalogue(dm_, SizeCode(model_.modele)).size();
    // The four lists must have the same length: the offer total reads Accessoires4 with the count
    // of Accessoires1. Resizing keeps the entries that still fit.
    for (QVector<MyAccessories>* list : {&dm_.Accessoires1, &dm_.Accessoires2, &dm_.Accessoires3, &dm_.Accessoires4})
        list->resize(options);

    // The picture stands right of the groups of the left column.
    PlaceDrawing(QRect(wwRadioGroupRL->geometry().right() + 1 + kGap, 90, kPictureWidth, kPictureHeight));
    // Raises the panel's own children above the drawing, so that a control overlapped by the
    // picture stays visible and can be clicked.
    for (QWidget* c : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c != PanelDessin)
            c->raise();

    for (controls::StringGrid* grid : {StringGridDetail, StringGridBA})
        unitwindows::SetUpPriceGrid(grid, [this, grid](int x, int y) { hints_.Show(grid, x, y); }, kBackground);
    wwDBLookupCombo1->SetRows(LanguageRows(dm_));
}

// Connects controls to handlers. The value goes into model_.choices before the follow-up runs,
// since the follow-ups read it from there.
void TFrm_Main::ConnectHandlers()
{
    // The follow-up is copied into the click handler, because this helper is gone by the time the
    // user clicks.
    const auto group = [this](controls::RadioGroup* g, std::function<void(int)> apply) {
        g->SetOnClick([this, g, apply] { Guard([g, apply] { apply(g->ItemIndex()); }); });
    };
    group(wwRadioGroupRL, [this](int item) {
        model_.choices.orientation = item;
        wwRadioGroupRLChange();
    });
    group(wwRadioGroup1, [this](int item) {
        model_.choices.preHeating = item;
        // Remembered choices set the group as the user did, but only the
        // user's click opens the pre-heater's window.
        wwRadioGroup1Click(!restoringChoices_);
    });
    group(wwRadioGroupBAC, [this](int item) {
        model_.choices.box.application = item;
        // A new application needs the coil box's coil rated anew.
        units::InitNV(dm_.Batterie);
        wwRadioGroupBACClick();
    });
    group(wwRadioGroupBAL, [this](int item) { model_.choices.box.leftBox = item; CoilBoxChanged(); });
    group(wwRadioGroupBAR, [this](int item) { model_.choices.box.rightBox = item; CoilBoxChanged(); });
    group(wwRadioGroupBAV3V, [this](int item) { model_.choices.box.valveKit = item; CoilBoxChanged(); });
    group(wwRadioGroupBAVEX, [this](int item) { model_.choices.box.mounting = item; CoilBoxChanged(); });
    wwCheckBox1->SetOnClick([this] {
        Guard([this] {
            model_.choices.coilBox = wwCheckBox1->Checked();
            wwCheckBox1Click();
        });
    });
    wwCheckBoxBAPompe->SetOnClick([this] {
        Guard([this] {
            model_.choices.box.pump = wwCheckBoxBAPompe->Checked();
            CoilBoxChanged();
        });
    });

    using Handler = void (TFrm_Main::*)();
    const auto click = [this](QAbstractButton* b, Handler handler) {
        connect(b, &QAbstractButton::clicked, this, [this, handler] { Guard([this, handler] { (this->*handler)(); }); });
    };
    // The order follows Menus, and the loop below runs over the size of Menus, so a longer row
    // needs a further entry here.
    static constexpr Handler menuClicks[] = {&TFrm_Main::Menu1Click, &TFrm_Main::Menu2Click, &TFrm_Main::Menu3Click,
                                             &TFrm_Main::Menu4Click, &TFrm_Main::Menu5Click, &TFrm_Main::Menu6Click};
    for (size_t i = 0; i < Menus.size(); ++i)
        click(Menus[i], menuClicks[i]);
    click(Menu7, &TFrm_Main::Menu7Click);
    click(BitBtnWithColor1, &TFrm_Main::BitBtnWithColor1Click);
    click(BitBtnWithColor2, &TFrm_Main::BitBtnWithColor2Click);
    click(BitBtnWithColor3, &TFrm_Main::BitBtnWithColor3Click);
    click(BitBtnWithColor4, &TFrm_Main::BitBtnWithColor4Click);
    click(BitBtnWithColor5, &TFrm_Main::BitBtnWithColor5Click);

    // The zone's text is the trigger for the picture. QLineEdit reports a change only when the
    // text differs, so moving the mouse within one zone loads nothing.
    connect(EditZoneImage0, &QLineEdit::textChanged, this, [this] { Guard([this] { EditZoneImage0Change(); }); });
    // The languages are read again before the list opens, so it shows the present rows and not
    // those of FormCreate.
    wwDBLookupCombo1->SetOnBeforeDropDown([this] { wwDBLookupCombo1->SetRows(LanguageRows(dm_)); });
}

// ---- Activation and closing ------------------------------------------------------------

void TFrm_Main::FormActivate()
{
    // The order counts: texts first, then the choices, and prices and pressure drops last, because
    // they depend on the restored choices.
    Guard([this] {
        model_.zone = 0;
        Langue();
        wwDBLookupCombo1->SetKeyValue(QString::number(dm_.LangueId));
        // Connected after the current language is shown, so that the first activation does not
        // take it for a pick by the user.
        wwDBLookupCombo1->SetOnChange([this] { Guard([this] { wwDBLookupCombo1Change(); }); });
        // RememberChoices is set by the back button; without it the window starts from the
        // defaults, whatever FormClose stored.
        if (!dm_.RememberChoices)
            dm_.RememberedChoices = DefaultChoices();
        RestoreChoices();
        EditZoneImage0Change();
        Prix();
        CalculPDCAirNeuf(false);
        CalculPDCAirVicie(false);
    });
}

// Puts the remembered choices into the controls, as far as they are still offered, and lets the
// handlers carry them into model_. A control that already has its value runs no handler, so
// model_.choices must start out equal to the items set while building: orientation 1, pre-heating
// 0, application 0.
void TFrm_Main::RestoreChoices()
{
    // A slot asked for below but missing here would make at() throw.
    const std::map<int, controls::RadioGroup*> groups = {
        {slot::Orientation, wwRadioGroupRL}, {slot::PreHeating, wwRadioGroup1}, {slot::Application, wwRadioGroupBAC},
        {slot::LeftBox, wwRadioGroupBAL},    {slot::RightBox, wwRadioGroupBAR}, {slot::ValveKit, wwRadioGroupBAV3V},
        {slot::Mounting, wwRadioGroupBAVEX},
    };
    Offered offered;
    // An item must exist and be enabled: a remembered item 2 in a group of two items fails, as 2 <
    // 2 is false.
    offered.item = [&groups](int s, int item) {
        const controls::RadioGroup* g = groups.at(s);
        return item < g->ItemCount() && g->ItemEnabled(item);
    };
    // The pump's box is enabled by the application restored before it.
    offered.check = [this](int s) {
        return s == slot::CoilBox ? wwCheckBox1->isEnabled() : PumpOffered(dm_.RememberedChoices[slot::Application]);
    };
    const Choices c = zh::RestoreChoices(dm_.RememberedChoices, offered);
    // Keeps the pre-heater's window closed while the choices are put back. The rollback resets the
    // flag on leaving, also when an exception ends the method.
    const QScopedValueRollback restoring(restoringChoices_, true);
    // Setting a control runs its handler when the value changes, as a
    // user's choice does.
    wwRadioGroupRL->SetItemIndex(c.orientation);
    wwCheckBox1->SetChecked(c.coilBox);
    wwRadioGroup1->SetItemIndex(c.preHeating);
    // Must come before the valve kit: the application's handler sets the kit to the one its rule
    // gives, and a kit restored earlier would be overwritten.
    wwRadioGroupBAC->SetItemIndex(c.box.application);
    wwRadioGroupBAL->SetItemIndex(c.box.leftBox);
    wwRadioGroupBAR->SetItemIndex(c.box.rightBox);
    wwRadioGroupBAV3V->SetItemIndex(c.box.valveKit);
    wwRadioGroupBAVEX->SetItemIndex(c.box.mounting);
    // Needed although CoilBoxChanged does the same, because an application equal to the
    // preselected one runs no handler and would leave the pump's box as FormCreate set it.
    wwCheckBoxBAPompe->setEnabled(PumpOffered(c.box.application));
    wwCheckBoxBAPompe->SetChecked(c.box.pump && wwCheckBoxBAPompe->isEnabled());
}

// Clears the coil, the options and the fan choices, so the next window does not inherit them. The
// choices are stored in any case; whether they are used again is decided by RememberChoices at the
// next activation.
void TFrm_Main::FormClose()
{
    units::InitNV(dm_.Batterie);
    dm_.OptionsChosen = false;
    plafo::Main().ClearFanChoices();
    StoreChoices(dm_.RememberedChoices, model_.choices);
}

// ---- Translation --------------------------------------------------------------------------

void TFrm_Main::Langue()
{
    TranslateFrame({BitBtnWithColor1, BitBtnWithColor2, BitBtnWithColor3, BitBtnWithColor4});
    const auto txt = [this](const char* key) { return dm_.Txt(key); };
    // Must be set before MAJMenu, which measures this text for the button's width.
    Menu7->setText(txt("txt0897"));
    unitwindows::TranslateGroup(dm_, wwRadioGroup1, "txt0534", {"txt0519", "txt0532"});
    unitwindows::TranslateGroup(dm_, wwRadioGroupRL, "txt0799", {"txt0800", "txt0801"});
    MAJMenu();
    wwCheckBox1->setText(txt("txt0667"));
    TranslateCoilBox();
    wwRadioGroupBAV3V->SetCaption(txt("txt0723"));
    wwCheckBoxBAPompe->setText(txt("txt0878"));
}

// Fits the sound button into the row. With About at x = 300 and a text 110 pixels wide, the button
// gets x = 300 and a width of 120, and About moves to 420. The shift starts from where About
// stands, so it relies on the base call having laid out the row afresh.
void TFrm_Main::MAJMenu()
{
    ConfigWindowBase::MAJMenu();
    // The sound parameters, where the program offers them, stand before
    // About, the last of the row, which moves right by their width.
    if (Menu7->isHidden())
        return;
    QPushButton* about = Menus[3];
    const int width = QFontMetrics(Label0->font()).horizontalAdvance(WithoutHotKey(Menu7->text())) + 10;
    Menu7->setGeometry(about->x(), about->y(), width, about->height());
    about->move(about->x() + width, about->y());
}

void TFrm_Main::wwDBLookupCombo1Change()
{
    if (!TakePickedLanguage(dm_, *wwDBLookupCombo1))
        return;
    // Zero means not chosen, so the documentation language follows the new program language again.
    // It must be reset before GetBarCode, which puts that language into the code.
    offerDocLanguage_ = 0;
    Langue();
    model_.codeQC = dm_.CodeQC = GetBarCode();
    // The box's grid holds translated texts and has to be filled anew.
    PrixBA();
}

// Settles the documentation language at the first call and returns a reference, so a caller can
// change it; from then on DocLanguageId returns the stored value.
int& TFrm_Main::OfferDocumentationLanguage()
{
    if (offerDocLanguage_ == 0)
        offerDocLanguage_ = DocLanguageId();
    return offerDocLanguage_;
}

// Finds the language without storing it: the chosen one, else the one the database gives for the
// program's language, else the program's language itself.
int TFrm_Main::DocLanguageId() const
{
    if (offerDocLanguage_ != 0)
        return offerDocLanguage_;
    return offer::DocumentationLanguageOf(dm_.SharedDb(), dm_.LangueId).value_or(dm_.LangueId);
}

// ---- Orientation, pre-heater, coil box -------------------------------------------------------

void TFrm_Main::SetKey(const QString& key)
{
    // The window's key and the shared one must stay equal, so the key is changed through this
    // method.
    model_.modele = key;
    dm_.ModeleCourant = key;
}

// Rates the exchanger with the menu's values, except for the fresh air's temperature and humidity:
// the caller gives these, because a pre-heater changes them.
void TFrm_Main::RateExchanger(const QString& freshTemperature, const QString& freshHumidity)
{
    model_.supplyFlow = menu_.Edit1->text();
    exchanger::CalculJKV(dm_, menu_.Edit1->text(), freshTemperature, freshHumidity, menu_.Edit4->text(),
                         menu_.Edit5->text(), menu_.Edit6->text());
}

// The orientation is part of the key, so the rating, the drawing, the prices and the pressure
// drops all follow from the new key.
void TFrm_Main::wwRadioGroupRLChange()
{
    SetKey(KeyForOrientation(model_.modele, model_.choices.orientation));
    RateExchanger(menu_.Edit2->text(), menu_.Edit3->text());
    model_.zone = 0;
    EditZoneImage0->setText("0");
    // Called directly, since setting "0" over "0" reports no change and the drawing of the old
    // orientation would stay.
    EditZoneImage0Change();
    Prix();
    CalculPDCAirNeuf(false);
    CalculPDCAirVicie(false);
}

// Recalculates the unit from the start for the chosen pre-heating, dropping the fan choices and
// options made before. Only the user's own change passes true; a click in the drawing and the
// restoring of choices pass false and get the same calculation without the pre-heater's window.
void TFrm_Main::wwRadioGroup1Click(bool fromGroup)
{
    comp_.InitAll(dm_.FanPulsion, dm_.FanExtraction);
    plafo::Main().ClearFanChoices();
    dm_.OptionsChosen = false;
    CalculPDCAirNeuf(false);
    // With electric pre-heating the exchanger sees the pre-heated outdoor
    // air: its temperature and the relative humidity heating leaves.
    if (model_.choices.preHeating == 1) {
        const QString heated = num::FloatToStr(dm_.JKVInput[2]);
        RateExchanger(heated, comp_.HeatedHumidity(heated));
    } else {
        RateExchanger(menu_.Edit2->text(), menu_.Edit3->text());
    }
    // The first run came before the exchanger was rated for this inlet air, so the fresh air path
    // is calculated again with the new rating.
    CalculPDCAirNeuf(false);
    CalculPDCAirVicie(false);
    Prix();
    // Reports what the calculations above have gathered in pendingIssues_, before the pre-heater's
    // window can open.
    plafo::ReportCalcIssues(dm_, this, pendingIssues_);
    if (fromGroup && model_.choices.preHeating == 1) {
        plafo::TFrm_detail_KWin window(dm_, this);
        window.Fill(dm_.SingTab.at(record::PreHeater), wwRadioGroup1->Caption().trimmed());
        window.ShowModal();
    }
}

void TFrm_Main::ShowCoilBox(bool inFront)
{
    boxInFront_ = inFront;
    PutCoilBoxInFront(PanelHRsBA, inFront);
    // While the box's panel is up the window has no border icons: it is
    // left through the panel's back button only.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowCloseButtonHint, !inFront);
    setWindowFlag(Qt::WindowSystemMenuHint, !inFront);
    // Changing a window flag hides a Qt window, so a visible one must be shown again. A window not
    // yet on screen is left to ShowModal.
    if (shown)
        show();
}

// Ticking brings the panel forward and prices the box through the application's handler; unticking
// sends it back and drops the rated coil. Either way the options must be picked again.
void TFrm_Main::wwCheckBox1Click()
{
    dm_.OptionsChosen = false;
    ShowCoilBox(model_.choices.coilBox);
    if (model_.choices.coilBox)
        wwRadioGroupBACClick();
    else
        units::InitNV(dm_.Batterie);
}

// Reopens the panel of a ticked box without unticking it, which a left click would do.
void TFrm_Main::wwCheckBox1MouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        ShowCoilBox(wwCheckBox1->Checked());
}

// Sets the valve kit that goes with the application, prices the box and shows its drawing.
void TFrm_Main::wwRadioGroupBACClick()
{
    // Direct expansion takes the control kit; the group's handler prices.
    const ValveKitRule kit = ValveKitFor(model_.choices.box.application);
    wwRadioGroupBAV3V->SetItemEnabled(1, kit.valveKitEnabled);
    wwRadioGroupBAV3V->SetItemIndex(kit.item);
    // Called here as well, because a kit that was already the right item runs no handler and the
    // box would keep the old application's price.
    CoilBoxChanged();
    // The box drawing of the application; without its file the picture
    // and the panel's height stay.
    const QString file = DrawingFile(CoilApplicationDrawingNumber(model_.modele, model_.choices.box.application), 0);
    const int height = CoilBoxDrawingHeight(model_.modele);
    if (file.isEmpty() || height <= 0)
        return;
    // Both are resized before the picture is fetched, as it is asked for in the label's size.
    PanelDessinHRsBA->resize(kBoxDrawingWidth, height);
    ImageBAC->resize(kBoxDrawingWidth, height);
    const QPixmap picture = pictures_.Get(file, ImageBAC->size());
    if (!picture.isNull())
        ImageBAC->setPixmap(picture);
}

void TFrm_Main::ImageBACClick() { RunCoilWindow(); }

void TFrm_Main::RunCoilWindow()
{
    TFrm_HRsBA_batteries window(dm_, model_.modele, model_.choices.box.application, menu_.Edit1->text(),
                                menu_.Edit1LS->text(), this);
    window.ShowModal();
}

// Brings the pump in line with the application and prices the box. Unticking the pump enters this
// method once more through the handler, but the box is no longer ticked then, so it goes no
// deeper.
void TFrm_Main::CoilBoxChanged()
{
    const bool pump = PumpOffered(model_.choices.box.application);
    wwCheckBoxBAPompe->setEnabled(pump);
    if (!pump && wwCheckBoxBAPompe->Checked())
        wwCheckBoxBAPompe->SetChecked(false);  // its handler prices the box
    PrixBA();
}

// Closes the coil box's panel. An unrated coil opens the coil window once; if the coil is still
// unrated afterwards, the box is unticked.
void TFrm_Main::BitBtnWithColor5Click()
{
    // The box goes into the offer with a rated coil or not at all.
    if (dm_.Batterie.NVapplication.isEmpty())
        RunCoilWindow();
    if (dm_.Batterie.NVapplication.isEmpty())
        wwCheckBox1->SetChecked(false);  // its handler sends the panel back
    ShowCoilBox(false);
}

// ---- Drawing -----------------------------------------------------------------------------------

QString TFrm_Main::DrawingFile(int number, int zone) const
{
    // Gives the picture file for the current key, or an empty name when the query fails, no row
    // matches or no file is found; the callers then keep the picture they have. A bitmap is
    // preferred to a drawing of the same name.
    QSqlQuery q(dm_.SeriesDb());
    q.setForwardOnly(true);
    q.prepare("SELECT DESSIN FROM dessins WHERE TYPEHR = ? AND NODESSIN = ? AND ZONE = ?");
    q.addBindValue(model_.modele);
    q.addBindValue(number);
    q.addBindValue(zone);
    if (!q.exec() || !q.next())
        return {};
    // A picture named by the data is a bitmap or a drawing.
    const QString dessin = q.value(0).toString();
    const QString file = ResolvePicture(dm_.DrawingsFolder(), dessin + ".png");
    return file.isEmpty() ? ResolvePicture(dm_.DrawingsFolder(), dessin + ".svg") : file;
}

void TFrm_Main::PlaceDrawing(QRect design)
{
    // The design place is kept unchanged, because ContentFitted starts from it and eventFilter
    // takes the mouse scale from its width.
    drawingDesign_ = design;
    // Under the menu row and the sound parameters' button beside it.
    const QRect place = SeenDrawingPlace(design, Menus[0]->geometry().bottom() + 1 + kGap);
    PanelDessin->setGeometry(place);
    Image0->setGeometry(QRect(QPoint(0, 0), place.size()));
    if (!shownPicture_.isEmpty()) {
        // The shown picture was made for the old size. Forgetting its name makes
        // EditZoneImage0Change load it again instead of returning early.
        shownPicture_.clear();
        EditZoneImage0Change();
    }
}

// Starts from the design place and not from the present one, so repeated fitting does not shrink
// the drawing further and further.
void TFrm_Main::ContentFitted() { PlaceDrawing(drawingDesign_); }

// Shows the drawing with the current zone marked, reading the zone from model_ and not from the
// edit field.
void TFrm_Main::EditZoneImage0Change()
{
    // Without its file the current picture stays.
    const QString file = DrawingFile(PictureNumber(), model_.zone);
    if (file.isEmpty() || file == shownPicture_)
        return;
    const QPixmap picture = pictures_.Get(file, Image0->size());
    if (picture.isNull())
        return;
    Image0->setPixmap(picture);
    // Noted only after the picture is set, so a file that could not be loaded is tried again the
    // next time.
    shownPicture_ = file;
}

// Takes a point in the design's pixels, finds its zone and starts that zone's hint. A hint still
// waiting for the former position is stopped first.
void TFrm_Main::Image0MouseMove(int X, int Y)
{
    TimerHint->stop();
    // Must be set before the text below, whose change handler picks the picture by this value.
    model_.zone = ZoneAtPoint(X, Y);
    Label1->setText(QString("Zone=%1 - X=%2 - Y=%3").arg(model_.zone).arg(X).arg(Y));
    EditZoneImage0->setText(num::IntToStr(model_.zone));
    const ZoneTexts texts{dm_.SingTab.at(record::SupplyFilter).txt2, dm_.SingTab.at(record::ExtractFilter).txt2};
    StartHint(Image0, ZoneHint(model_.zone, texts, [this](const QString& key) { return dm_.Txt(key); }), QPoint(X, Y));
}

// Over the bare panel no zone is marked: the pending hint is stopped and the picture of zone 0
// comes back.
void TFrm_Main::Panel1MouseMove()
{
    TimerHint->stop();
    model_.zone = 0;
    EditZoneImage0->setText("0");
}

// The scale is 1 because eventFilter has already turned the position into design pixels.
int TFrm_Main::ZoneAtPoint(int X, int Y) const { return ZoneAt(model_.modele, 1.0f, X, Y); }

int TFrm_Main::PictureNumber() const { return DrawingNumber(model_.modele); }

void TFrm_Main::PanelMouseMove(int, int) { Panel1MouseMove(); }

QString TFrm_Main::OptionSizeCode() const { return SizeCode(model_.modele); }

// Calculates the unit anew before opening a detail window, so the window reads current records.
// This happens wherever the click lands, also outside the zones, and it clears the fan choices and
// the picked options.
void TFrm_Main::Image0Click()
{
    CalculPDCAirNeuf(false);
    CalculPDCAirVicie(false);
    wwRadioGroup1Click(false);
    switch (ZoneClick(model_.zone)) {
    case ZoneAction::ExhaustFan:
        RunFanWindow(3);
        break;
    case ZoneAction::SupplyFan:
        RunFanWindow(6);
        break;
    case ZoneAction::SupplyFilter:
    case ZoneAction::ExhaustFilter: {
        // Both filters share this branch, so the zone is asked once more for the record to show.
        const int r = ZoneClick(model_.zone) == ZoneAction::SupplyFilter ? record::SupplyFilter : record::ExtractFilter;
        TFrm_detail_filtre window(dm_, dm_.SingTab.at(static_cast<size_t>(r)), this);
        window.ShowModal();
        break;
    }
    case ZoneAction::Exchanger: {
        plafo::TFrm_detail_HR window(this);
        window.ShowModal();
        break;
    }
    default:
        break;
    }
}

// X and Y are pixels of the picture as shown, not the design's pixels that Image0MouseMove gets.
void TFrm_Main::Image0MouseDown(Qt::MouseButton button, int X, int Y)
{
    // Measuring aid for the rectangles of the drawings: never shown.
    if (button == Qt::LeftButton)
        Memo1->appendPlainText(QString("X = %1").arg(X));
    else if (button == Qt::RightButton)
        Memo1->appendPlainText(QString("Y = %1").arg(Y));
}

// Turns raw mouse events into the window's handlers. A left click counts on release inside the
// picture, so a press dragged out of it does nothing.
bool TFrm_Main::eventFilter(QObject* watched, QEvent* event)
{
    const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
    if (watched == Image0) {
        if (event->type() == QEvent::MouseMove) {
            // In the design's pixels, also where the drawing is shown smaller.
            const double scale = static_cast<double>(drawingDesign_.width()) / std::max(1, Image0->width());
            // One factor, taken from the width, serves both axes. A design 720 wide shown at 360
            // gives 2, so the point (100, 50) becomes (200, 100). The lower bound of 1 avoids
            // dividing by a width of zero.
            const QPoint p = (mouse()->position() * scale).toPoint();
            Guard([this, p] { Image0MouseMove(p.x(), p.y()); });
        } else if (event->type() == QEvent::MouseButtonPress) {
            Image0MouseDown(mouse()->button(), mouse()->position().toPoint().x(), mouse()->position().toPoint().y());
        } else if (event->type() == QEvent::MouseButtonRelease && mouse()->button() == Qt::LeftButton &&
                   Image0->rect().contains(mouse()->position().toPoint())) {
            Guard([this] { Image0Click(); });
        }
    } else if (watched == wwCheckBox1) {
        // Only the right button acts here, and it leaves the box as it is.
        if (event->type() == QEvent::MouseButtonPress && mouse()->button() == Qt::RightButton) {
            Guard([this] { wwCheckBox1MouseDown(Qt::RightButton); });
            // The event ends here, so the check box never sees the right click.
            return true;
        }
    } else if (watched == ImageBAC) {
        if (event->type() == QEvent::MouseButtonRelease && mouse()->button() == Qt::LeftButton &&
            ImageBAC->rect().contains(mouse()->position().toPoint()))
            Guard([this] { ImageBACClick(); });
    } else if (watched == Panel1) {
        // Where a child lies under the pointer the move is ignored, so only the bare panel resets
        // the zone.
        if (event->type() == QEvent::MouseMove && !Panel1->childAt(mouse()->position().toPoint())) {
            const QPoint p = mouse()->position().toPoint();
            Guard([this, p] { PanelMouseMove(p.x(), p.y()); });
        }
    }
    return Form::eventFilter(watched, event);
}

// ---- Menus and buttons ---------------------------------------------------------------------------

void TFrm_Main::FlowUnitChanged()
{
    // The quality-control code carries the flow unit.
    model_.codeQC = dm_.CodeQC = GetBarCode();
}

void TFrm_Main::Menu7Click()
{
    TFrm_Test_Room room(dm_, this);
    room.resize(800, 600);
    // Another room changes the fans' sound: the offer rates both fans again.
    room.SetOnClose([] { plafo::Main().ClearFanChoices(); });
    room.ShowModal();
}

// Prices both grids anew and has the options picked again before the next offer.
void TFrm_Main::Reprice()
{
    dm_.OptionsChosen = false;
    Prix();
    PrixBA();
}

// Opens the picker with the options that go with the unit and its coil, then calculates the
// accessories from the outcome.
void TFrm_Main::RunOptionPicker()
{
    {
        const OptionPreselection proposed =
            PreselectedOptions(Program(), dm_.IconName, {&dm_.Batterie});
        OptionPickerSetup setup;
        setup.sizeCode = OptionSizeCode();
        setup.preselected = proposed.preselected;
        setup.preselectedInBase = proposed.inBase;
        TFrm_Options picker(dm_, setup, this);
        picker.ShowModal();
    }
    // Set however the picker was closed, as its result is not read; the offer will not ask again
    // until something resets the flag.
    dm_.OptionsChosen = true;
    plafo::CalculAccessoires(dm_);
}

void TFrm_Main::BitBtnWithColor2Click()
{
    // Brings the accessories up to date before the picker opens; RunOptionPicker calculates them
    // again afterwards.
    plafo::CalculAccessoires(dm_);
    RunOptionPicker();
}

void TFrm_Main::BitBtnWithColor3Click()
{
    // Makes the next activation restore the choices that FormClose stores.
    dm_.RememberChoices = true;
    SetModalResult(controls::mrOk);
}

void TFrm_Main::BitBtnWithColor4Click()
{
    // The drawing goes by the unit's article, the first code of the price grid. A code that is not
    // a number gives 0 and nothing opens.
    const int article = num::StrToIntDef(model_.unitGrid.FirstCode(), 0);
    if (article <= 0 || !plafo::DrawingInstalled(dm_, this, article))
        return;
    TFrm_Plan viewer(this);
    viewer.SetTag(article);
    viewer.ShowModal();
}

// Side 3 is the extract fan, with the extract flow and the exhaust path's pressure drop; side 6 is
// the supply fan, with the supply flow and the fresh air path. The pressure drop is calculated
// here, so the fan is rated against the present choices.
void TFrm_Main::RunFanWindow(int side)
{
    const double pdc = side == 3 ? CalculPDCAirVicie(false) : CalculPDCAirNeuf(false);
    plafo::ReportCalcIssues(dm_, this, pendingIssues_);
    plafo::RunSideFanWindow(dm_, side, side == 3 ? menu_.Edit4->text() : menu_.Edit1->text(), pdc, this);
}

// Makes the offer in a fixed order: price check, code, fans, accessories, options, total, dialog.
// The total comes after the options because it includes the accessories' prices.
void TFrm_Main::BitBtnWithColor1Click()
{
    // An offer with an unknown price is not made (the data error was told
    // when the grid was filled).
    if (!model_.unitGrid.PricesKnown() || model_.unitGrid.total == QLatin1String(offer::kUnknownPrice)) {
        controls::ShowMessage(this, dm_.Txt("txt1355"));
        return;
    }
    model_.codeQC = dm_.CodeQC = GetBarCode();
    // A fan already chosen is left alone; otherwise its window opens before the offer goes on.
    if (!plafo::Main().FanPulsionChoisi)
        RunFanWindow(6);
    if (!plafo::Main().FanExtractionChoisi)
        RunFanWindow(3);
    plafo::CalculAccessoires(dm_);
    if (!dm_.OptionsChosen)
        RunOptionPicker();
    model_.offerTotal = plafo::config::OfferTotal(model_.unitGrid.total, dm_.Accessoires4,
                                                  static_cast<int>(dm_.Accessoires1.size()));
    model_.offerTotalText = unitwindows::OfferTotalText(model_.offerTotal);
    dm_.TotalOffre = model_.offerTotal;
    // Without a registered dialog the work ends with the total stored in model_ and dm_.
    if (offerDialog())
        offerDialog()(this, model_);
}

// ---- Prices, code and pressure drops -----------------------------------------------------------------

void TFrm_Main::Prix()
{
    // Fills the unit's grid and weight from the price rows of the current key.
    QVector<offer::PriceDataError> errors;
    const UnitPrice price = UnitPriceOf(offer::LoadPriceRows(dm_.SeriesDb(), model_.modele, &errors));
    model_.unitGrid = price.grid;
    model_.weight = price.weight;
    unitwindows::ShowPriceGrid(StringGridDetail, model_.unitGrid);
    // Comes after the grid is stored, since the code takes its article from the grid's first line.
    model_.codeQC = dm_.CodeQC = GetBarCode();
    unitwindows::ReportPriceErrors(dm_, this, errors, reportedPriceErrors_);
}

// Prices the given rows without touching the window. The zh:: is needed because the member Prix
// hides the free function of that name.
UnitPrice TFrm_Main::UnitPriceOf(const QVector<PriceRow>& rows) const
{
    return zh::Prix(rows, model_.modele, model_.choices.preHeating == 1, UserPrices::Of(dm_));
}

// Prices the coil box from the same rows as the unit, with texts in the current language. It
// leaves the quality-control code alone, which takes nothing from the box.
void TFrm_Main::PrixBA()
{
    CoilBoxTexts texts;
    texts.forCoilBox = dm_.Txt("txt0803");
    texts.applicationCaption = wwRadioGroupBAC->ItemCaption(model_.choices.box.application);
    texts.valveKit = dm_.Txt("txt0802");
    texts.pump = dm_.Txt("txt0878");
    QVector<offer::PriceDataError> errors;
    model_.boxGrid = zh::PrixBA(offer::LoadPriceRows(dm_.SeriesDb(), model_.modele, &errors), model_.modele,
                                model_.choices.box, UserPrices::Of(dm_), texts);
    unitwindows::ShowPriceGrid(StringGridBA, model_.boxGrid);
    unitwindows::ReportPriceErrors(dm_, this, errors, reportedPriceErrors_);
}

QString TFrm_Main::GetBarCode()
{
    QcInput in;
    // A setting that is missing counts as 1, so the code is made unless it was switched off.
    in.enabled = platform::SettingsStore::User().ReadInteger(settingkeys::kUser, "BarCodeQC", 1) == 1;
    in.unitArticle = model_.unitGrid.FirstCode();
    in.key = model_.modele;
    in.preElectric = model_.choices.preHeating == 1;
    in.docLanguage = DocLanguageId();
    in.flowLs = dm_.DebitLS;
    return zh::GetBarCode(in);
}

// Copies the key, the inlet air and the heater choices into comp_. Both pressure drop methods call
// it first, because comp_ does not follow changes in the menu or in model_ by itself.
void TFrm_Main::PrepareComponents()
{
    comp_.modele = model_.modele;
    comp_.inlet = {menu_.Edit1->text(), menu_.Edit2->text(), menu_.Edit3->text(),
                   menu_.Edit4->text(), menu_.Edit5->text(), menu_.Edit6->text()};
    comp_.preElectric = model_.choices.preHeating == 1;
    comp_.postElectric = model_.choices.postHeating == 1;
}

double TFrm_Main::CalculPDCAirNeuf(bool PourLOT6)
{
    PrepareComponents();
    const plafo::PathResult result = comp_.CalculPDCAirNeuf(PourLOT6);
    // Issues are gathered here and not shown, as this method also runs where no message should
    // interrupt; wwRadioGroup1Click and RunFanWindow report them.
    pendingIssues_ += result.issues;
    return result.pdc;
}

// The exhaust side's counterpart, adding its issues to the same list.
double TFrm_Main::CalculPDCAirVicie(bool PourLOT6)
{
    PrepareComponents();
    const plafo::PathResult result = comp_.CalculPDCAirVicie(PourLOT6);
    pendingIssues_ += result.issues;
    return result.pdc;
}


}  // namespace zh
