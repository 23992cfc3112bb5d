// The configuration window: construction, presets by model, activation with
// the remembered choices, closing, translation and the menu row.
#include "series/plafo/MainWindow.h"

#include "series/plafo/MainState.h"
#include "series/plafo/StartWindow.h"
#include "series/plafo/config/ModelData.h"
#include "series/plafo/config/ModelKeys.h"

#include "framework/controls/Controls.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/controls/Guard.h"
#include "framework/DM1.h"
#include "framework/exchanger/Exchanger.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/dialogs/MenuRow.h"
#include "framework/dialogs/OptionPicker.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/unitwindows/ConfigParts.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace plafo {

namespace {

const QColor kBackground(240, 240, 240);
constexpr int kWidth = 1018;
constexpr int kHeight = 740;

ConfigurationHooks& Hooks()
{
    static ConfigurationHooks hooks;
    return hooks;
}

using unitwindows::MakeBoxPanel;
using unitwindows::MakeCommand;
using unitwindows::MakeGroup;
using unitwindows::MakePicture;

}  // namespace

ConfigurationHooks SetConfigurationHooks(ConfigurationHooks hooks) { return std::exchange(Hooks(), std::move(hooks)); }

const ConfigurationHooks& InstalledConfigurationHooks() { return Hooks(); }

namespace {
TFrm_Main* openWindow = nullptr;
}

const config::ConfigModel* OpenConfigurationModel()
{
    return openWindow ? &openWindow->Model() : nullptr;
}

bool ModelDataLoads(TDM1& dm, QWidget* owner, const QString& key)
{
    const std::optional<config::ModelDataFault> fault = config::CheckModelData(dm.SeriesDb(), key);
    if (!fault)
        return true;
    const QString what = fault->detail.isEmpty() ? dm.Txt("txt1357") + " " + fault->table + " (" + key + ")"
                                                 : dm.Txt("txt1358") + " " + fault->table + ": " + fault->detail;
    controls::ShowMessage(owner, dm.Txt("txt1356") + "\n" + what);
    return false;
}

void OpenConfigurationWindow(TFrm_Menu& menu)
{
    if (!ModelDataLoads(*DM1, &menu, DM1->ModeleCourant))
        return;
    TFrm_Main window(*DM1, menu, &menu);
    window.ShowModal();
}

Exchanger ExchangerOf(TDM1& dm)
{
    return [&dm](const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
                 const QString& f) { exchanger::CalculJKV(dm, a, b, c, d, e, f); };
}

TFrm_Main::TFrm_Main(TDM1& dm, TFrm_Menu& menu, QWidget* owner)
    : ConfigWindowBase(dm, QSize(kWidth, kHeight), owner),
      menu_(menu),
      comp_(dm.SharedDb(), dm.Profile(), dm.SingTab, dm.JKVOutput, ExchangerOf(dm))
{
    openWindow = this;
    model_.modele = dm.ModeleCourant;
    BuildModuleView();
    BuildConfigurationView();
    FormCreate();
    TakeBuiltChoices();
    ConnectHandlers();
}

TFrm_Main::~TFrm_Main()
{
    if (openWindow == this)
        openWindow = nullptr;
}

void TFrm_Main::BuildConfigurationView()
{
    BuildMainPanel();

    PanelDessin = new QWidget(Panel1);
    PanelDessin->setObjectName("PanelDessin");
    PanelDessin->setGeometry(185, 30, 720, 570);
    Image0 = MakePicture(PanelDessin, "Image0");
    Image0->setGeometry(0, 0, 720, 570);
    Image0->setMouseTracking(true);
    Image0->installEventFilter(this);

    PanelLateral = new QWidget(Panel1);
    PanelLateral->setObjectName("PanelLateral");
    PanelLateral->setAutoFillBackground(true);
    PanelLateral->setGeometry(PanelDessin->geometry());
    Image1 = MakePicture(PanelLateral, "Image1");
    Image1->setGeometry(0, 0, 720, 570);
    Image1->installEventFilter(this);
    PanelLateral->hide();

    StringGridDetail = new controls::StringGrid(Panel1);
    StringGridDetail->setObjectName("StringGridDetail");
    StringGridDetail->setGeometry(209, 615, 600, 107);

    wwRadioGroupVEX = MakeGroup(Panel1, "wwRadioGroupVEX", {5, 40, 170, 70}, {"Intérieure", "Extérieure"});
    wwRadioGroupKitCA = MakeGroup(Panel1, "wwRadioGroupKitCA", {5, 115, 170, 70},
                                  {"Couple constant", "Débit constant (Kit CA)"});
    wwRadioGroupRL = MakeGroup(Panel1, "wwRadioGroupRL", {5, 115, 170, 70}, {"Right", "Left"});
    wwRadioGroup1 = MakeGroup(Panel1, "wwRadioGroup1", {5, 190, 170, 70}, {"Aucun", "Electrique"});
    wwRadioGroup8 = MakeGroup(Panel1, "wwRadioGroup8", {5, 265, 170, 70}, {"Aucun", "Electrique"});
    wwCheckBox1 = MakeBoxPanel(Panel1, "Panel3", "wwCheckBox1", {5, 345, 180, 45}, &Panel3);
    wwCheckBox1->installEventFilter(this);
    wwCheckBoxHabillage =
        MakeBoxPanel(Panel1, "PanelHabillage", "wwCheckBoxHabillage", {5, 400, 180, 45}, &PanelHabillage);
    wwCheckBoxPassiveHouse =
        MakeBoxPanel(Panel1, "PanelPassiveHouse", "wwCheckBoxPassiveHouse", {5, 455, 180, 45}, &PanelPassiveHouse);
    // The groups start on item 0, as the start window's key is indoor and
    // right-handed: a restored item that differs runs the group's handler,
    // so the key always agrees with the groups.
    wwRadioGroupVEX->SetItemIndex(0);
    wwRadioGroupKitCA->SetItemIndex(0);
    wwRadioGroupRL->SetItemIndex(0);
    wwRadioGroup1->SetItemIndex(0);
    wwRadioGroup8->SetItemIndex(0);

    BitBtnWithColor4 = MakeCommand(Panel1, "BitBtnWithColor4", {5, 510, 170, 65}, QStyle::SP_FileDialogContentsView);
    BitBtnWithColor2 = MakeCommand(Panel1, "BitBtnWithColor2", {5, 585, 170, 65}, QStyle::SP_FileDialogListView);
    BitBtnWithColor3 = MakeCommand(Panel1, "BitBtnWithColor3", {5, 660, 170, 65}, QStyle::SP_ArrowBack);
    BitBtnWithColor1 = MakeCommand(Panel1, "BitBtnWithColor1", {838, 660, 170, 65}, QStyle::SP_DialogSaveButton);
    PinFrame({StringGridDetail, BitBtnWithColor4, BitBtnWithColor2, BitBtnWithColor3, BitBtnWithColor1});

    // The menu row and the language picker stay usable over the module view.
    for (QPushButton* b : Menus)
        b->raise();
    wwDBLookupCombo1->raise();
}

void TFrm_Main::BuildModuleView()
{
    PanelHRplBA = BuildCoilBoxPanel("PanelHRplBA");
    KeepCoilBoxWhole();

    PanelDessinHRplBA = new QWidget(PanelHRplBA);
    PanelDessinHRplBA->setObjectName("PanelDessinHRplBA");
    PanelDessinHRplBA->setGeometry(304, 197, 410, 222);
    PanelDessinBAVEX = new QWidget(PanelDessinHRplBA);
    PanelDessinBAVEX->setObjectName("PanelDessinBAVEX");
    ImageDessinBAVEX = MakePicture(PanelDessinBAVEX, "ImageDessinBAVEX");
    PanelDessinBALeft = new QWidget(PanelDessinHRplBA);
    PanelDessinBALeft->setObjectName("PanelDessinBALeft");
    ImageBAL = MakePicture(PanelDessinBALeft, "ImageBAL");
    ImageBAC = MakePicture(PanelDessinHRplBA, "ImageBAC");
    ImageBAC->setCursor(Qt::PointingHandCursor);
    ImageBAC->installEventFilter(this);
    PanelDessinBARight = new QWidget(PanelDessinHRplBA);
    PanelDessinBARight->setObjectName("PanelDessinBARight");
    ImageBAR = MakePicture(PanelDessinBARight, "ImageBAR");
    PanelDessinHRplBA->installEventFilter(this);  // lays the pictures out on resize

}

void TFrm_Main::FormCreate()
{
    const QString key = model_.modele;
    PanelHRplBA->lower();

    const bool fanControl = config::HasFanControl(key);
    if (!fanControl)
        wwRadioGroupKitCA->SetItemIndex(0);
    wwRadioGroupKitCA->setVisible(fanControl);

    const bool tModel = config::IsTModel(key);
    for (controls::RadioGroup* g : {wwRadioGroup1, wwRadioGroup8}) {
        if (!tModel)
            g->SetItemIndex(0);
        g->setVisible(tModel);
    }
    if (!tModel)
        wwCheckBoxHabillage->SetChecked(false);
    PanelHabillage->setVisible(tModel);
    wwCheckBoxPassiveHouse->SetChecked(false);
    PanelPassiveHouse->hide();

    // Every accessory list holds a place per catalogue row of the model.
    const qsizetype options = OptionCatalogue(dm_, config::SizeCode(key)).size();
    for (QVector<MyAccessories>* list : {&dm_.Accessoires1, &dm_.Accessoires2, &dm_.Accessoires3, &dm_.Accessoires4})
        list->resize(options);

    const bool compact = config::IsCompactModel(key);
    wwRadioGroupVEX->setVisible(!compact);
    wwRadioGroupRL->setVisible(!compact);

    const config::DrawingFrame frame = config::DrawingFrameOf(key);
    const int w = frame.Width(), h = frame.Height();
    PlaceDrawing(QRect((Panel1->width() - w) / 2, 40, w, h), frame.scale);
    // The option column stands in front of the drawing's margins.
    for (QWidget* c : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c != PanelDessin && c != PanelLateral)
            c->raise();

    // Price grids: six columns, article rows, the total last.
    for (controls::StringGrid* grid : {StringGridDetail, StringGridBA})
        unitwindows::SetUpPriceGrid(
            grid, [this, grid](int x, int y) { StringGridShowCellHint(grid, x, y); }, kBackground);

    wwDBLookupCombo1->SetRows(LanguageRows(dm_));
}

void TFrm_Main::ConnectHandlers()
{
    using Handler = void (TFrm_Main::*)();
    // Each choice control writes its item into the model before its handler
    // runs, for a user's click and for an item set by code alike; the
    // handlers and everything after them read the model.
    using config::Choices;
    const auto group = [this](controls::RadioGroup* g, int Choices::*field, Handler handler) {
        g->SetOnClick([this, g, field, handler] {
            Guard([this, g, field, handler] {
                model_.choices.*field = g->ItemIndex();
                (this->*handler)();
            });
        });
    };
    const auto box = [this](controls::CheckBox* b, bool Choices::*field, Handler handler) {
        b->SetOnClick([this, b, field, handler] {
            Guard([this, b, field, handler] {
                model_.choices.*field = b->Checked();
                (this->*handler)();
            });
        });
    };
    group(wwRadioGroup1, &Choices::preHeating, &TFrm_Main::wwRadioGroup1Click);
    group(wwRadioGroup8, &Choices::postHeating, &TFrm_Main::wwRadioGroup1Click);
    box(wwCheckBoxHabillage, &Choices::metalCasing, &TFrm_Main::wwRadioGroup1Click);
    box(wwCheckBoxPassiveHouse, &Choices::passiveHouse, &TFrm_Main::wwRadioGroup1Click);
    group(wwRadioGroupVEX, &Choices::mounting, &TFrm_Main::wwRadioGroupVEXClick);
    group(wwRadioGroupRL, &Choices::orientation, &TFrm_Main::wwRadioGroupRLClick);
    group(wwRadioGroupKitCA, &Choices::fanControl, &TFrm_Main::wwRadioGroupKitCAClick);
    box(wwCheckBox1, &Choices::coilModule, &TFrm_Main::wwCheckBox1Click);
    // The application group's change clears the coil result before its click runs.
    group(wwRadioGroupBAC, &Choices::application, &TFrm_Main::ApplicationGroupClick);
    group(wwRadioGroupBAL, &Choices::leftConnection, &TFrm_Main::wwRadioGroupBALClick);
    group(wwRadioGroupBAR, &Choices::rightConnection, &TFrm_Main::wwRadioGroupBARClick);
    group(wwRadioGroupBAV3V, &Choices::valveKit, &TFrm_Main::wwRadioGroupBAV3VClick);
    group(wwRadioGroupBAVEX, &Choices::moduleMounting, &TFrm_Main::wwRadioGroupBAVEXClick);

    const auto click = [this](QAbstractButton* b, Handler handler) {
        connect(b, &QAbstractButton::clicked, this, [this, handler] { Guard([this, handler] { (this->*handler)(); }); });
    };
    static constexpr Handler menuClicks[] = {&TFrm_Main::Menu1Click, &TFrm_Main::Menu2Click, &TFrm_Main::Menu3Click,
                                             &TFrm_Main::Menu4Click, &TFrm_Main::Menu5Click, &TFrm_Main::Menu6Click};
    for (int i = 0; i < 6; ++i)
        click(Menus[static_cast<size_t>(i)], menuClicks[i]);
    click(BitBtnWithColor1, &TFrm_Main::BitBtnWithColor1Click);
    click(BitBtnWithColor2, &TFrm_Main::BitBtnWithColor2Click);
    click(BitBtnWithColor3, &TFrm_Main::BitBtnWithColor3Click);
    click(BitBtnWithColor4, &TFrm_Main::BitBtnWithColor4Click);
    click(BitBtnWithColor5, &TFrm_Main::BitBtnWithColor5Click);

    connect(EditZoneImage0, &QLineEdit::textChanged, this,
            [this] { Guard([this] { EditZoneImage0Change(EditZoneImage0); }); });
    wwDBLookupCombo1->SetOnBeforeDropDown([this] { wwDBLookupCombo1BeforeDropDown(); });
}

void TFrm_Main::FormActivate()
{
    Guard([this] {
        Main().ZoneCourante = 0;
        Langue();
        wwDBLookupCombo1->SetKeyValue(QString::number(dm_.LangueId));
        wwDBLookupCombo1->SetOnChange([this] { Guard([this] { wwDBLookupCombo1Change(); }); });
        if (!dm_.RememberChoices)
            dm_.RememberedChoices.fill(0);
        RestoreChoices();
        EditZoneImage0Change(this);
        Prix();
        CalculPDCAirNeuf(false);
        CalculPDCAirVicie(false);
    });
}

void TFrm_Main::RestoreChoices()
{
    namespace slot = config::slot;
    const config::RememberedChoices& stored = dm_.RememberedChoices;
    const auto restore = [&stored](controls::RadioGroup* g, int index, int fallback) {
        const int remembered = stored[static_cast<size_t>(index)];
        g->SetItemIndex(config::RestoredItem(
            remembered, g->ItemCount(), [g](int item) { return g->ItemEnabled(item); }, fallback));
    };
    // A group the model does not offer is no choice of this configuration: it
    // stays on item 0, so a hidden orientation never turns a unit left-handed
    // and a hidden heater is never added to the air path.
    const config::OfferedGroups offered = config::OfferedGroupsOf(model_.modele);
    const auto restoreOffered = [&](controls::RadioGroup* g, int index, bool isOffered) {
        if (isOffered)
            restore(g, index, 0);
        else
            g->SetItemIndex(0);
    };
    restoreOffered(wwRadioGroupRL, slot::Orientation, offered.mountingAndOrientation);
    restoreOffered(wwRadioGroup1, slot::PreHeating, offered.heating);
    restoreOffered(wwRadioGroupVEX, slot::Mounting, offered.mountingAndOrientation);
    restoreOffered(wwRadioGroup8, slot::PostHeating, offered.heating);
    restoreOffered(wwRadioGroupKitCA, slot::FanControl, offered.fanControl);
    if (wwCheckBox1->isEnabled())
        wwCheckBox1->SetChecked(stored[slot::CoilModule] != 0);
    wwRadioGroupBAC->SetItemEnabled(0, false);
    restore(wwRadioGroupBAC, slot::Application, 1);
    restore(wwRadioGroupBAL, slot::LeftConnection, 0);
    restore(wwRadioGroupBAR, slot::RightConnection, 0);
    restore(wwRadioGroupBAV3V, slot::ValveKit, 0);
    restore(wwRadioGroupBAVEX, slot::ModuleMounting, 0);
}

void TFrm_Main::FormClose()
{
    InitNV();
    dm_.OptionsChosen = false;
    Main().ClearFanChoices();
    config::StoreChoices(dm_.RememberedChoices, model_.choices, config::OfferedGroupsOf(model_.modele));
}

void TFrm_Main::TakeBuiltChoices()
{
    config::Choices& c = model_.choices;
    c.preHeating = wwRadioGroup1->ItemIndex();
    c.postHeating = wwRadioGroup8->ItemIndex();
    c.mounting = wwRadioGroupVEX->ItemIndex();
    c.orientation = wwRadioGroupRL->ItemIndex();
    c.fanControl = wwRadioGroupKitCA->ItemIndex();
    c.metalCasing = wwCheckBoxHabillage->Checked();
    c.passiveHouse = wwCheckBoxPassiveHouse->Checked();
    c.coilModule = wwCheckBox1->Checked();
    c.application = wwRadioGroupBAC->ItemIndex();
    c.leftConnection = wwRadioGroupBAL->ItemIndex();
    c.rightConnection = wwRadioGroupBAR->ItemIndex();
    c.valveKit = wwRadioGroupBAV3V->ItemIndex();
    c.moduleMounting = wwRadioGroupBAVEX->ItemIndex();
}

// ---- Translation and the menu row ----------------------------------------------

void TFrm_Main::Langue()
{
    TranslateFrame({BitBtnWithColor1, BitBtnWithColor2, BitBtnWithColor3, BitBtnWithColor4});
    const auto txt = [this](const char* key) { return dm_.Txt(key); };
    const auto group = [this](controls::RadioGroup* g, const char* caption, std::initializer_list<const char*> items) {
        unitwindows::TranslateGroup(dm_, g, caption, items);
    };
    group(wwRadioGroupVEX, "txt0535", {"txt0528", "txt0529"});
    group(wwRadioGroup1, "txt0534", {"txt0519", "txt0532"});
    group(wwRadioGroup8, "txt0812", {"txt0519", "txt0532"});
    group(wwRadioGroupRL, "txt0799", {"txt0800", "txt0801"});
    MAJMenu();
    group(wwRadioGroupKitCA, "txt0709", {"txt0710", "txt0711"});
    wwCheckBox1->setText(txt("txt0667"));
    TranslateCoilBox();
    wwCheckBoxHabillage->setText(txt("txt0787"));
    wwCheckBoxPassiveHouse->setText(txt("txt0838"));
}


void TFrm_Main::wwDBLookupCombo1BeforeDropDown()
{
    wwDBLookupCombo1->SetRows(LanguageRows(dm_));
}

void TFrm_Main::wwDBLookupCombo1Change()
{
    if (!TakePickedLanguage(dm_, *wwDBLookupCombo1))
        return;
    Langue();
    // The code carries the document language; the module's labels the texts.
    model_.codeQC = dm_.CodeQC = GetBarCode();
    PrixBA();
}


}  // namespace plafo
