// The configuration window of the Plafo program: the model chosen on the
// start window as a drawing made of zones, the option groups around it, the
// price grid of the unit under it, the view of the external coil module
// with its own options and price grid, the menu row and the command buttons
// that lead back to the start window or on to the offer.
//
// The window keeps its state in a plain model (Model()): model key, the
// item of every choice control, both price grids, the weight, the
// quality-control code and the offer total; the rules behind it are the
// plain functions of config/. The printing and the offer dialog read the
// model, never the widgets.
//
// Windows of other parts of the program (the fan windows, the external coil
// module's window, the offer dialogs, the drawing viewer) are opened
// through hooks the program installs (SetConfigurationHooks); a hook that
// is not installed opens nothing.
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "framework/Accessories.h"
#include "framework/unitwindows/ConfigWindowBase.h"

#include "series/plafo/calc/Components.h"
#include "series/plafo/config/Configuration.h"
#include "series/plafo/config/HotSpots.h"

#include "framework/unitwindows/ConfigParts.h"
#include "framework/unitwindows/PriceGrids.h"

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QString>

#include <array>
#include <functional>

class QPainter;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class QPushButton;
class TDM1;

namespace controls {
class CheckBox;
class LookupCombo;
class RadioGroup;
class StringGrid;
}  // namespace controls

namespace plafo {

class TFrm_Menu;
class TFrm_Main;

// What the offer road hands to the offer dialog.
struct OfferRequest {
    QString grossPrice;  // the offer total for the dialog's gross price (Edit5)
    bool crm = false;    // CrmSQL LinkedWithCRMVMG is 1: the CRM offer dialog
};

// The windows of other parts of the program that the configuration window
// opens. Each is created on demand, shown modally and released by the hook.
struct ConfigurationHooks {
    // The fan window of one air side, `side` 3 (exhaust) or 6 (supply), for
    // the side's flow text of the start window and the path's pressure drop
    // in Pa (CalculPDCAirVicie or CalculPDCAirNeuf); it hides `configWindow`
    // while it is open. Returns whether the side's fan is chosen afterwards.
    std::function<bool(TDM1& dm, int side, const QString& flowText, float pathPdc, QWidget* configWindow)>
        fanWindow;
    // The external coil module's window (fills the data module's Batterie).
    std::function<void(TFrm_Main& window)> coilWindow;
    // The offer dialog: prints or archives the offer itself.
    std::function<void(TFrm_Main& window, const OfferRequest& request)> offerDialog;
    // The drawing viewer for the unit's article code.
    std::function<void(TFrm_Main& window, int articleCode)> drawingViewer;
};
// Installs the hooks and returns the previous ones.
ConfigurationHooks SetConfigurationHooks(ConfigurationHooks hooks);
const ConfigurationHooks& InstalledConfigurationHooks();

// Whether the series database holds the data the configuration window of
// model `key` loads (config::CheckModelData). When it does not, the user is
// told which table is at fault (a message over `owner`) and false is
// returned. The start window asks it before a model's window is opened.
bool ModelDataLoads(TDM1& dm, QWidget* owner, const QString& key);

// The start window's model click: the configuration window of the data
// module's ModeleCourant, shown modally and released; nothing but the
// message of ModelDataLoads when the model's data cannot be loaded.
void OpenConfigurationWindow(TFrm_Menu& menu);

// The model of the configuration window that is open (the printing and the
// offer dialogs read it while the window stays open behind them), or null.
const config::ConfigModel* OpenConfigurationModel();

// What every series configuration window does alike.
// The data module's exchanger calculation as the component routine takes it.
Exchanger ExchangerOf(TDM1& dm);
// The fan window of a side through the installed hook (nothing without
// one): `window` hides meanwhile and shows again, also when it fails.
void RunSideFanWindow(TDM1& dm, int side, const QString& flow, double pdc, QWidget* window);
// Tells the user about the data errors met by the calculations, each once,
// and empties `pending`.
void ReportCalcIssues(TDM1& dm, QWidget* owner, CalcIssues& pending);
// Labels the picked accessories, packs those with a quantity with their
// totals and splits them into base-unit and optional ones.
using ::CalculAccessoires;

class TFrm_Main : public unitwindows::ConfigWindowBase {
    Q_OBJECT

public:
    // `menu` is the start window: its inlet edits hold the project's flows,
    // temperatures and humidities.
    TFrm_Main(TDM1& dm, TFrm_Menu& menu, QWidget* owner = nullptr);
    ~TFrm_Main() override;

    // The configuration as it stands. The model holds the choices: each
    // choice control writes its item into it when it is clicked or set.
    const config::ConfigModel& Model() const { return model_; }

    // ---- Frame, zones and hints -------------------------------------------------
    void Langue();
    void Image0MouseMove(int X, int Y);
    void Panel1MouseMove();
    // Loads the picture of the current model, heating variant and zone.
    void EditZoneImage0Change(QObject* Sender);
    void Image0Click();
    void Image1Click();
    void StringGridShowCellHint(controls::StringGrid* grid, int X, int Y);
    void wwDBLookupCombo1BeforeDropDown();
    void wwDBLookupCombo1Change();

    // ---- Option groups and the coil module view ------------------------------
    void wwRadioGroup1Click();
    void wwRadioGroupVEXClick();
    void wwRadioGroupRLClick();
    void wwRadioGroupKitCAClick();
    void wwCheckBox1Click();
    void wwCheckBox1MouseDown(Qt::MouseButton button);
    void wwRadioGroupBACChange();
    void wwRadioGroupBACClick();
    void wwRadioGroupBALClick();
    void wwRadioGroupBARClick();
    void wwRadioGroupBAV3VClick();
    void wwRadioGroupBAVEXClick();
    void ImageBACClick();
    void BitBtnWithColor5Click();
    bool ModuleViewOpen() const { return CoilBoxInFront(); }

    // ---- Menus, buttons and the offer road -------------------------------------
    void BitBtnWithColor1Click();  // offer
    void BitBtnWithColor2Click();  // option picker
    void BitBtnWithColor3Click();  // back, keeping the choices
    void BitBtnWithColor4Click();  // drawing viewer

    // ---- Prices, code, accessories and pressure drops ----------------------------
    void Prix();
    void PrixBA();
    QString GetBarCode();
    void CalculAccessoires();
    double CalculPDCAirNeuf(bool PourLOT6);
    double CalculPDCAirVicie(bool PourLOT6);
    void InitAll();
    void InitNV();

    // The picture files shown in Image0 and Image1 (empty when none).
    const QString& ShownPicture() const { return shownPicture_; }
    const QString& ShownSideView() const { return shownSideView_; }

    // Controls, named as their object names.
    QWidget* PanelHRplBA;
    QWidget* PanelDessin;
    QLabel* Image0;
    QWidget* PanelLateral;
    QLabel* Image1;
    controls::StringGrid* StringGridDetail;
    controls::RadioGroup* wwRadioGroupVEX;
    controls::RadioGroup* wwRadioGroupKitCA;
    controls::RadioGroup* wwRadioGroupRL;
    controls::RadioGroup* wwRadioGroup1;
    controls::RadioGroup* wwRadioGroup8;
    QWidget* Panel3;
    controls::CheckBox* wwCheckBox1;
    QWidget* PanelHabillage;
    controls::CheckBox* wwCheckBoxHabillage;
    QWidget* PanelPassiveHouse;
    controls::CheckBox* wwCheckBoxPassiveHouse;
    QToolButton* BitBtnWithColor1;
    QToolButton* BitBtnWithColor2;
    QToolButton* BitBtnWithColor3;
    QToolButton* BitBtnWithColor4;
    // The coil module view.
    QWidget* PanelDessinHRplBA;
    QWidget* PanelDessinBAVEX;
    QLabel* ImageDessinBAVEX;
    QWidget* PanelDessinBALeft;
    QLabel* ImageBAL;
    QLabel* ImageBAC;
    QWidget* PanelDessinBARight;
    QLabel* ImageBAR;

protected:
    void FormActivate() override;
    void FormClose() override;
    void ContentFitted() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction (MainWindow.cpp).
    void BuildConfigurationView();
    void BuildModuleView();
    void FormCreate();
    void ConnectHandlers();
    void RestoreChoices();
    // The model's choices from the controls as built, once, before the
    // controls write into the model on each click.
    void TakeBuiltChoices();
    // The application group: its change, then its click.
    void ApplicationGroupClick();

    // Zones and pictures (MainWindowZones.cpp).
    void SetKey(const QString& key);
    int HeatingVariant() const;
    // The picture file of table dessins for the model, a drawing number and a
    // zone; empty when there is none.
    QString DessinFile(int nodessin, int zone, int* larg = nullptr) const;
    QPixmap Picture(const QString& file, QSize size);
    void LoadZonePicture();
    void ShowSideView(const QString& name);
    // Places the drawing and its side view, designed at `design` for the
    // drawing scale `scale`, where they are seen whole (SeenDrawingPlace);
    // the zones' scale follows the size shown.
    void PlaceDrawing(QRect design, float scale);
    config::ZoneContext ZoneContextNow() const;
    void ShowGrid(controls::StringGrid* grid, const offer::PriceGrid& prices);

    // Groups (MainWindowGroups.cpp).
    void LayoutModuleDrawing();
    void DrawBavexFrame();
    void OpenModuleView();
    void CloseModuleView();
    void RunCoilWindow();
    void ConnectionClick(controls::RadioGroup* group, QLabel* image, QWidget* holder);

    // Menus and the offer road (MainWindowMenus.cpp).
    void RunFanWindow(int side);
    void RunOptionPicker();
    void Reprice() override;
    void FlowUnitChanged() override;
    void ReportPathIssues();
    // Tells the user about faults of the price table once (until they change).
    void ReportPriceErrors(const QVector<offer::PriceDataError>& errors);

    // Pressure drops.
    void PrepareComponents();

    TFrm_Menu& menu_;
    Components comp_;
    config::ConfigModel model_;
    CalcIssues pendingIssues_;
    QVector<offer::PriceDataError> reportedPriceErrors_;
    QString shownPicture_, shownSideView_;
    QRect drawingDesign_;
    float drawingScale_ = 1.0f;
    unitwindows::PictureCache pictures_;
    QImage bavexImage_;  // the module's outdoor frame (ImageDessinBAVEX)
    unitwindows::CellHints hints_;  // the row hints of the two price grids
};

}  // namespace plafo
