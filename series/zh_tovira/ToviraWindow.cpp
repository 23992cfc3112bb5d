/*
 * Adapts the series' start and configuration windows to a unit of one size that comes in several
 * versions. The constructor lets the base window build itself, hides the groups that do not apply
 * and adds groups for version, fan control and colour. A click in one of these copies all three
 * choices into model_ and runs wwRadioGroupUMAClick(), which sets the model key and redoes
 * drawing, pressure drops and prices. The overrides at the end give the base window the prices,
 * code, zones and pictures for that key and those choices.
 */
#include "series/zh_tovira/ToviraWindow.h"

#include "series/zh_tovira/calc/Layout.h"
#include "series/zh_tovira/config/Tovira.h"

#include "series/plafo/MainState.h"
#include "series/plafo/StartWindow.h"

#include "framework/DM1.h"
#include "framework/controls/Controls.h"
#include "framework/dialogs/OptionPicker.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/RadioGroup.h"
#include "framework/controls/StringGrid.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/unitwindows/ConfigParts.h"
#include "framework/unitwindows/PriceGrids.h"
#include "framework/units/Clearing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace zh::tovira {

namespace {

constexpr int kPictureWidth = 720;
constexpr int kPictureHeight = 580;
// The picture stands right of the command buttons (kPictureLeft), the groups
// right of the picture in a column wide enough for the longest captions of
// the four languages ("Konstanter Volumenstrom (CA-Kit)").
constexpr int kGroupsLeft = kPictureLeft + kPictureWidth + 6;
constexpr int kGroupsWidth = 256;
// Handed to the base constructor as the window's width; it ends 3 pixels right of the groups, so
// widening the picture or the groups widens the window too.
constexpr int kWidth = kGroupsLeft + kGroupsWidth + 3;
// The groups stand one below the other from the top, so that on a low screen,
// where the band of the commands at the bottom stays in view, the lowest
// (the colour) is seen without scrolling.
constexpr int kGroupsGap = 10;
constexpr QRect kVersionGroup{kGroupsLeft, 30, kGroupsWidth, 200};
// QRect::bottom() is the last row inside the rectangle, hence the + 1. The version group covers
// rows 30 to 229, so this group starts at 240, ends at 309, and the colour group starts at 320.
constexpr QRect kFanControlGroup{kGroupsLeft, kVersionGroup.bottom() + 1 + kGroupsGap, kGroupsWidth, 70};
constexpr QRect kColourGroup{kGroupsLeft, kFanControlGroup.bottom() + 1 + kGroupsGap, kGroupsWidth, 55};

// The captions keep the order of Versions(), because wwRadioGroupUMAClick() uses the clicked
// item's index to look up the version there.
QStringList VersionCaptions()
{
    QStringList captions;
    for (const Version& v : Versions())
        captions << v.caption;
    return captions;
}

}  // namespace

void OpenConfigurationWindow(plafo::TFrm_Menu& menu)
{
    TFrm_Main window(*DM1, menu, &menu);
    window.ShowModal();
}

std::unique_ptr<plafo::TFrm_Menu> MakeStartWindow()
{
    static const plafo::StartModels models = [] {
        plafo::StartModels m;
        m.buttons = {{"SpeedButton1000", "1000", "txt0712", "", false}};
        m.lefts = {357};
        // The key is ignored: with a single size the picture is the same whatever is hovered.
        m.picture = [](const QString&) { return QString("TOV1000_0.svg"); };
        m.fallbackPicture = "TOV1000_0.svg";
        m.pictureButton = "SpeedButton1000";
        return m;
    }();
    DM1->RememberChoices = false;
    auto menu = std::make_unique<plafo::TFrm_Menu>(nullptr, models);
    menu->ExplainNoResult = nullptr;
    menu->OpenConfiguration = OpenConfigurationWindow;
    return menu;
}

// While the base constructor runs, virtual calls reach the base class's versions; the overrides of
// this class, such as OptionSizeCode(), count from this body on. The base also has to come first
// because its controls are hidden and moved here.
TFrm_Main::TFrm_Main(TDM1& dm, plafo::TFrm_Menu& menu, QWidget* owner)
    : zh::TFrm_Main(dm, menu, owner, ToviraLayout(), kWidth)
{
    using unitwindows::MakeGroup;
    // No orientation, pre-heater choice, coil box or sound test room.
    for (QWidget* hidden : std::initializer_list<QWidget*>{wwRadioGroupRL, wwRadioGroup1, Panel3, Menu7})
        hidden->hide();
    wwRadioGroup8 = MakeGroup(Panel1, "wwRadioGroup8", {5, 250, 140, 70}, {"Aucun", "Electrique"});
    wwRadioGroup8->SetItemIndex(1);
    wwRadioGroup8->hide();
    // The hidden group gets no click handler here, so the model is set by hand to match item 1.
    // GetBarCode() reads the post-heater from the model, not from the group.
    model_.choices.postHeating = 1;

    wwRadioGroupUMA = MakeGroup(Panel1, "wwRadioGroupUMA", kVersionGroup, VersionCaptions());
    wwRadioGroupKitCO2 = MakeGroup(Panel1, "wwRadioGroupKitCO2", kFanControlGroup, {"Débit constant", "CO2"});
    wwRadioGroupColor = MakeGroup(Panel1, "wwRadioGroupColor", kColourGroup, {"RAL 9002", "RAL 7016"});
    wwRadioGroupColor->SetColumns(2);
    for (controls::RadioGroup* g : {wwRadioGroupUMA, wwRadioGroupKitCO2, wwRadioGroupColor})
        g->SetItemIndex(0);
    // The installation switches the versions other than the plain and the
    // UMA one on; a value that is missing or not a truth value leaves the
    // version off.
    for (int item : {1, 3, 4, 5})
        wwRadioGroupUMA->SetItemEnabled(
            item, dm.CustomizeSwitch(QString("TRadioButton(wwRadioGroupUMA.Controls[%1]).Enabled").arg(item))
                      .value_or(false));

    // Every opening starts with the first version.
    model_.modele = dm.ModeleCourant = Versions()[0].modelCode;
    // The four accessory lists get one entry per option of this program's catalogue, so an
    // option's index fits in each of them.
    const qsizetype options = OptionCatalogue(dm_, OptionSizeCode()).size();
    for (QVector<MyAccessories>* list : {&dm_.Accessoires1, &dm_.Accessoires2, &dm_.Accessoires3, &dm_.Accessoires4})
        list->resize(options);

    PlaceDrawing(QRect(kPictureLeft, kPictureTop, kPictureWidth, kPictureHeight));
    // The grid moves to 4 pixels below the picture's designed height; a change of kPictureHeight
    // carries it along.
    StringGridDetail->move(StringGridDetail->x(), kPictureTop + kPictureHeight + 4);

    // The handlers are attached last, after the first items were selected above, so building the
    // window cannot start a recalculation through them. Whichever group is clicked, all three
    // indexes are copied, and before wwRadioGroupUMAClick(), which takes the version from the
    // model.
    for (controls::RadioGroup* g : {wwRadioGroupUMA, wwRadioGroupKitCO2, wwRadioGroupColor}) {
        g->raise();
        g->SetOnClick([this] {
            Guard([this] {
                model_.choices.version = wwRadioGroupUMA->ItemIndex();
                model_.choices.fanControl = wwRadioGroupKitCO2->ItemIndex();
                model_.choices.colour = wwRadioGroupColor->ItemIndex();
                wwRadioGroupUMAClick();
            });
        });
    }
}

void TFrm_Main::FormActivate()
{
    Guard([this] {
        model_.zone = 0;
        EditZoneImage0->setText("0");
        Langue();
        // The current language is selected before the handler below is set, so this first
        // selection cannot run that handler.
        wwDBLookupCombo1->SetKeyValue(QString::number(dm_.LangueId));
        wwDBLookupCombo1->SetOnChange([this] { Guard([this] { wwDBLookupCombo1Change(); }); });
        EditZoneImage0Change();
        Prix();
        CalculPDCAirNeuf(false);
        CalculPDCAirVicie(false);
    });
}

// The data module and the series' main state outlive this window. Without this clearing, the coil,
// the options flag and the fan choices would still be there at the next opening.
void TFrm_Main::FormClose()
{
    units::InitNV(dm_.Batterie);
    dm_.OptionsChosen = false;
    plafo::Main().ClearFanChoices();
}

void TFrm_Main::Langue()
{
    TranslateFrame({BitBtnWithColor1, BitBtnWithColor2, BitBtnWithColor3, BitBtnWithColor4});
    unitwindows::TranslateGroup(dm_, wwRadioGroup1, "txt0534", {"txt0519", "txt0532"});
    unitwindows::TranslateGroup(dm_, wwRadioGroup8, "txt0533", {"txt0519", "txt0532"});
    MAJMenu();
    unitwindows::TranslateGroup(dm_, wwRadioGroupKitCO2, "txt0709", {"txt0711", "txt0871"});
    // Colour and version get a translated title only; their items, the RAL numbers and the
    // captions from Versions(), stay as they were built.
    wwRadioGroupColor->SetCaption(dm_.Txt("txt0923"));
    wwRadioGroupUMA->SetCaption(dm_.Txt("txt0924"));
    TranslateCoilBox();
}

// Also runs when only the colour or the fan control changes, so such a click drops the rated
// components, the chosen fans and the chosen options as well. The old results go first, then the
// key is set, and drawing, pressure drops and prices follow for the new key.
void TFrm_Main::wwRadioGroupUMAClick()
{
    comp_.InitAll(dm_.FanPulsion, dm_.FanExtraction);
    plafo::Main().ClearFanChoices();
    dm_.OptionsChosen = false;
    // Keeps the index inside Versions() whatever the model holds: -1 becomes 0, and a number past
    // the end becomes the last version.
    const int version = std::clamp(model_.choices.version, 0, static_cast<int>(Versions().size()) - 1);
    SetKey(Versions()[static_cast<size_t>(version)].modelCode);
    EditZoneImage0Change();
    CalculPDCAirNeuf(false);
    CalculPDCAirVicie(false);
    wwRadioGroup1Click(false);
    Prix();
}

UnitPrice TFrm_Main::UnitPriceOf(const QVector<PriceRow>& rows) const
{
    return tovira::Prix(rows, {model_.modele, model_.choices.colour, model_.choices.fanControl}, UserPrices::Of(dm_));
}

QString TFrm_Main::GetBarCode()
{
    QcInput in;
    // A setting that was not stored reads as 1, so the code is on unless another number is stored.
    in.enabled = platform::SettingsStore::User().ReadInteger(settingkeys::kUser, "BarCodeQC", 1) == 1;
    // Taken from the unit's price grid, which therefore has to be filled before the code is asked
    // for.
    in.unitArticle = model_.unitGrid.FirstCode();
    in.postElectric = model_.choices.postHeating == 1;
    in.language = dm_.LangueId;
    in.flowLs = dm_.DebitLS;
    in.fanControl = model_.choices.fanControl;
    return tovira::GetBarCode(in);
}

int TFrm_Main::ZoneAtPoint(int X, int Y) const { return tovira::ZoneAt(model_.modele, X, Y); }

int TFrm_Main::PictureNumber() const { return DrawingNumber(model_.modele, model_.choices.colour); }

void TFrm_Main::PanelMouseMove(int X, int Y)
{
    // The panel answers with its own coordinates: left of the picture its
    // points fall in the rectangles of the extract side.
    Image0MouseMove(X, Y);
}

QString TFrm_Main::OptionSizeCode() const { return "10"; }

}  // namespace zh::tovira
