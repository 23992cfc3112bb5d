// The configuration window of the catalogue programs for the model chosen
// on the start window: the choices of one unit (the window's model, which
// the controls show), the drawing of the unit body and of its four openings
// with their pointer zones, the texts and hints of every choice, the
// availability of the fan (and rotor) choices against the start window's
// flows, the remembered choices, the option picker and the back button.
// What differs between the series comes from the program's rules.
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "catalogue/kit/rules/CatalogueState.h"
#include "catalogue/kit/rules/ConfigRules.h"
#include "framework/controls/Form.h"
#include "framework/unitwindows/PriceGrids.h"

#include <QSet>

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace controls {
class CheckBox;
class LookupCombo;
class RadioGroup;
class StringGrid;
}  // namespace controls

namespace catalogue {

// The controls of one external box page (coil box or filter box): the
// drawing with its roof strip, the connection panels and pictures, the
// centre picture and the price grid.
struct BoxPage {
    QWidget* page = nullptr;
    QWidget* drawing = nullptr;
    QWidget *leftPanel = nullptr, *rightPanel = nullptr;
    QLabel *left = nullptr, *centre = nullptr, *right = nullptr, *roof = nullptr;
    controls::StringGrid* grid = nullptr;
    bool coil = true;  // the coil box (else the filter box)
};

class TFrm_Main : public controls::Form {
    Q_OBJECT

public:
    TFrm_Main(TDM1& dm, CatalogueState& state, std::unique_ptr<ConfigRules> rules, QWidget* owner = nullptr);
    ~TFrm_Main() override;

    const ConfigModel& Model() const { return model_; }
    const WindowFeatures& Features() const { return features_; }
    const QString& ModelCode() const { return state_.modelCode; }

    // ---- Texts and items ----
    void Langue();
    void AfficherCacherSingularites(QObject* sender);
    void ShowHintSurRadioGroup();
    void ShowGroupDimensionOnScreen();

    // ---- The hub and the choice handlers ----
    void wwRadioGroupCombiClick(QObject* sender);
    void wwRadioGroupRLClick();
    void wwRadioGroupROTORChange();
    void wwRadioGroupROTORClick(QObject* sender);
    void wwRadioGroupFANChange();
    void wwRadioGroupFANClick(QObject* sender);
    void wwRadioGroupVEXClick(QObject* sender);
    void wwRadioGroupDUCTChange();
    void OpeningClick(Opening opening, QObject* sender);
    void wwRadioGroup3Click(QObject* sender) { OpeningClick(PAV, sender); }
    void wwRadioGroup4Click(QObject* sender) { OpeningClick(AAF, sender); }
    void wwRadioGroup5Click(QObject* sender) { OpeningClick(PAF, sender); }
    void wwRadioGroup6Click(QObject* sender) { OpeningClick(AAV, sender); }
    void BitBtnBAClick();
    void BitBtnGFClick();

    // ---- Prices, accessories and the quality-control code ----
    // Prices the unit, or, while a click's handler runs, once at its end.
    void Prix(QObject* sender);
    void PrixBA(QObject* sender);
    void PrixGF(QObject* sender);
    void CalculAccessoires();
    QString GetBarCode() const;

    // ---- External coil box and filter box ----
    void wwRadioGroupBACChange();
    void wwRadioGroupBACClick(QObject* sender);
    void wwRadioGroupBALClick(QObject* sender);
    void wwRadioGroupBARClick(QObject* sender);
    void wwRadioGroupBAV3VClick();
    void wwRadioGroupBAVEXClick(QObject* sender);
    void wwRadioGroupGFCClick(QObject* sender);
    void wwRadioGroupGFLClick(QObject* sender);
    void wwRadioGroupGFRClick(QObject* sender);
    void wwRadioGroupGFVEXClick(QObject* sender);
    // The right mouse button on the box check boxes: reopens the page of a
    // checked box, closes the pages of an unchecked one.
    void wwCheckBox1MouseDown();
    void wwCheckBoxGFextClick();
    void wwCheckBoxGFextMouseDown();

    // ---- Climate, fan control and fire by-pass ----
    void wwRadioGroupClimateClick();
    void wwRadioGroupKitCAClick();
    void wwCheckBoxFireBPClick();

    // ---- Mounting, external coil group, pumps and dimension drawing ----
    void wwRadioGroupHVClick();
    // The hub's last step for the external coil group: item 0 (or none)
    // clears both external coil records, items 1 to 3 open the coil box.
    void ExternalCoilStep();
    void BitBtnWithColor5Click();

    // ---- Availability against the start window's flows ----
    void CheckRECFANdispo();
    void CheckRECdispo();
    void CheckFANdispo();

    // ---- Zones ----
    // Sets the five hover zones (index 0 = zone of Image1 ... 4 = Image5);
    // only the pictures whose zone changes are redrawn.
    void SetHoverZones(const std::array<int, 5>& zones);
    void ImageOpeningMouseMove(Opening opening);
    void Image3MouseMove(int x, int y);
    void Image6MouseMove();
    void Panel1MouseMove();
    // Computes both air paths, then opens the detail view of the opening.
    void ImageOpeningClick(Opening opening);

    // ---- Buttons ----
    void BitBtnWithColor2Click();
    void BitBtnWithColor3Click();
    void Menu1Click();
    void Menu7Click() {}
    // Leaves the unit picture's zone: no zone of the body is highlighted.
    void PanelDessinHRExit();

    QLabel* LabelModel;
    controls::RadioGroup *wwRadioGroupVEX, *wwRadioGroupRL, *wwRadioGroup1, *wwRadioGroupROTOR, *wwRadioGroupFAN,
        *wwRadioGroup8, *wwRadioGroupDUCT, *wwRadioGroupSMO, *wwRadioGroupT2TB2, *wwRadioGroupKitCA;
    std::array<controls::RadioGroup*, 4> OpeningGroups;  // wwRadioGroup3, 4, 5, 6
    controls::CheckBox *wwCheckBoxPrefiltre, *wwCheckBoxKitMontage, *wwCheckBox1, *wwCheckBoxGFext;
    controls::CheckBox* wwCheckBoxSilencieux;  // shown where the rules have a silencer
    QWidget *PanelKitMontage, *Panel1, *PanelHRbBA, *PanelWTGF, *PanelDessin;
    controls::RadioGroup *wwRadioGroupBAC, *wwRadioGroupBAL, *wwRadioGroupBAR, *wwRadioGroupBAV3V,
        *wwRadioGroupBAVEX, *wwRadioGroupGFC, *wwRadioGroupGFL, *wwRadioGroupGFR;
    controls::RadioGroup* wwRadioGroupGFVEX;
    // Climate and fire by-pass, shown where the program's rules have them.
    controls::RadioGroup* wwRadioGroupClimate;
    QWidget* PanelFireBP;
    controls::CheckBox* wwCheckBoxFireBP;
    QPushButton *BitBtnBA, *BitBtnGF;
    controls::StringGrid *StringGridDetail, *StringGridBA, *StringGridGF;
    QLabel* Label3;  // the quality-control code
    BoxPage CoilBoxPage, FilterBoxPage;
    QLabel *ImageBAL, *ImageBAC, *ImageBAR, *ImageDessinBAVEX;
    QLabel *ImageGFL, *ImageGFC, *ImageGFR, *ImageDessinGFVEX;
    QPushButton* Menu7;
    // Image1 (PAV), Image2 (AAF), Image3 (unit), Image4 (PAF), Image5 (AAV).
    std::array<QLabel*, 5> Images;
    // PanelOptionLeftTop (PAV), PanelOptionLeftBottom (AAF),
    // PanelOptionRightBottom (PAF), PanelOptionRightTop (AAV).
    std::array<QWidget*, 4> OptionPanels;
    QLabel *Image6, *Image7, *Image8;
    // The strip with the top view of the openings (picture layout TopStrip).
    QLabel* ImageTop;
    // The strip's pictures left to right when the rules give them: the
    // opening pictures among them are those of Images.
    std::vector<QLabel*> StripImages;
    std::array<QLineEdit*, 5> EditZoneImages;
    QLabel *LabelGroupW, *LabelGroupH, *LabelOptionsH, *Label1, *Label2;
    QTimer* TimerHint;
    std::array<QPushButton*, 6> Menus;
    controls::LookupCombo* wwDBLookupCombo1;
    QPushButton *BitBtnWithColor1, *BitBtnWithColor2, *BitBtnWithColor3;
    // Shown where the rules' features have them.
    controls::RadioGroup *wwRadioGroupHV, *wwRadioGroup9;
    QWidget *PanelPompe, *PanelBAPompe;
    controls::CheckBox *wwCheckBoxPompe, *wwCheckBoxBAPompe;
    QPushButton* BitBtnWithColor5;  // the dimension drawing
    // The captions at the drawing's corners: upper left, upper right, lower
    // left, lower right.
    std::array<QLabel*, 4> CornerLabels{};

protected:
    void FormActivate() override;
    // The view a click on an opening's picture opens once the air paths
    // are computed: the side view of the left ("D") or right ("G") pair.
    virtual void OpenDetailView(Opening opening);
    bool FormCloseQuery() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void ConnectHandlers();
    // The controls of the rules' features, and where the rules place them.
    void MakeFeatureControls();
    void PlaceFeatureControls();
    // The columns beside the drawing, when the rules place no controls.
    void LayOutColumns();
    // The notices the rules left in the model, told once.
    void TellNotices();
    // Shows the model in the controls without running their handlers.
    void ShowChoices();
    // The picture of drawing `number`, zone `zone` into `image`; false (the
    // picture unchanged) when there is no row or no file.
    bool LoadDrawing(QLabel* image, int number, int zone, int* larg = nullptr);
    void DrawRoof();
    // The body and the pictures beside or above it, as the rules' picture
    // layout has them.
    void LayOutPicture();
    // Where a top strip starts in the drawing panel, the panel made tall
    // enough for the strip, the body and the body's width.
    int StripTop(const TopStripLayout& strip);
    // The strip of the rules' pictures stands over the body.
    bool StripLayout() const;
    void DrawTopView();
    // The box pages and their handlers.
    BoxPage MakeBoxPage(QWidget* page, bool coil, const QString& suffix);
    void ShowPage(QWidget* page);
    void BoxCentreClick(BoxPage& box);
    void BoxSideClick(BoxPage& box, bool left);
    void BoxRoofClick(BoxPage& box);
    // Left, centre and right of a box redrawn.
    void BoxRedraw(BoxPage& box, QObject* sender);
    void BoxMouseDown(BoxPage& box);
    void BoxHint(BoxPage& box, QLabel* picture);
    // The coil box's application by the post-heating; a box just ticked
    // starts with the application the rules give it.
    void CoilApplicationRule(bool ticked = false);
    // The application item 0 (the 2-row heating coil) is offered.
    bool TwoRowCoilOffered() const;
    // The hub's steps for its sender (the antifreeze may hand them on).
    void HubSteps(HubSender sender, QObject* original);
    void ShowGrid(controls::StringGrid* grid, const offer::PriceGrid& prices);
    // Runs a click's handler: the steps of the hub ask for the unit's
    // pricing several times over (the body, each opening, the mounting),
    // the unit is priced once, when the handler ends, with its last choices.
    template <class Handler>
    void PricedOnce(const Handler& handler);
    void PriceUnit();
    // The quality-control code of the choices and the flow unit, shown.
    void ShowQualityCode();
    // The data errors met, each told to the user once per window.
    void Tell(const ComponentIssues& issues);
    void TellPriceErrors(const QVector<offer::PriceDataError>& errors);
    QVector<offer::PriceRow> PriceRows();
    void InitAll();
    void ClearCoils();
    int DesignFlow() const;
    QString Customize(const QString& name) const;
    Txt Translator();
    int OpeningZoneIndex(Opening opening) const;

    TDM1& dm_;
    CatalogueState& state_;
    std::unique_ptr<ConfigRules> rules_;
    WindowFeatures features_;
    ConfigModel model_;
    bool quiet_ = false;  // the controls are being set from the model
    int pricingHeld_ = 0;      // handlers running under PricedOnce
    bool pricingDue_ = false;  // a pricing was asked for meanwhile
    QSet<QString> told_;  // data errors already told
    unitwindows::CellHints hints_;
};

}  // namespace catalogue
