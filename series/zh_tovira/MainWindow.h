// The configuration window of the Orvex ZH program: the model's drawing with
// its zones, the orientation, the electric pre-heater and the external coil
// box, the unit's and the coil box's price grids, the menu row and the
// command buttons that lead back to the start window or on to the offer.
//
// The window keeps its state in a plain model (Model()): model key, choices,
// both grids, weight, quality-control code and offer total. The rules behind
// it are the plain functions of config/ and calc/ (and the Plafo series'
// component routine with this series' layout).
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "framework/unitwindows/ConfigWindowBase.h"

#include "series/plafo/calc/Components.h"
#include "series/zh_tovira/config/Choices.h"
#include "series/zh_tovira/config/CoilBox.h"
#include "series/zh_tovira/config/ConfigModel.h"
#include "series/zh_tovira/config/Models.h"

#include "framework/unitwindows/ConfigParts.h"
#include "framework/unitwindows/PriceGrids.h"

#include <QPoint>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;
class TDM1;

namespace controls {
class CheckBox;
class LookupCombo;
class RadioGroup;
class StringGrid;
}  // namespace controls

namespace plafo {
class TFrm_Menu;
}

namespace zh {

// The offer dialog the offer button ends with (none: the offer road stops
// after the option picker).
using OfferDialog = std::function<void(QWidget* window, const ConfigModel& model)>;
void SetOfferDialog(OfferDialog dialog);

// The start window's model click: the configuration window of the data
// module's ModeleCourant, shown modally and released.
void OpenConfigurationWindow(plafo::TFrm_Menu& menu);

class TFrm_Main : public unitwindows::ConfigWindowBase {
    Q_OBJECT

public:
    TFrm_Main(TDM1& dm, plafo::TFrm_Menu& menu, QWidget* owner = nullptr);
    // A window of another program of the series: its component layout and
    // the window's width (0: this program's).
    TFrm_Main(TDM1& dm, plafo::TFrm_Menu& menu, QWidget* owner, const plafo::ComponentLayout& layout,
              int width = 0);

    const ConfigModel& Model() const { return model_; }

    virtual void Langue();
    void MAJMenu();
    // Drawing.
    void Image0MouseMove(int X, int Y);
    void Panel1MouseMove();
    void EditZoneImage0Change();
    void Image0Click();
    void Image0MouseDown(Qt::MouseButton button, int X, int Y);
    // Choices.
    void wwRadioGroupRLChange();
    // `fromGroup`: a click on the group itself (the pre-heater window shows);
    // false for a click on the drawing.
    void wwRadioGroup1Click(bool fromGroup);
    void wwCheckBox1Click();
    // A right click on the coil box's check box brings its panel back in
    // front when the box is chosen, and the unit's drawing when it is not;
    // the box stays as it is.
    void wwCheckBox1MouseDown(Qt::MouseButton button);
    void CoilBoxChanged();
    void wwRadioGroupBACClick();
    void ImageBACClick();  // rates the coil box's coil
    void BitBtnWithColor5Click();
    void wwDBLookupCombo1Change();
    // Menus (Menu1 to Menu6 are the base's) and buttons.
    void Menu7Click();
    void BitBtnWithColor1Click();  // offer
    void BitBtnWithColor2Click();  // options
    void BitBtnWithColor3Click();  // back, keeping the choices
    void BitBtnWithColor4Click();  // drawing viewer
    // Prices, code and pressure drops.
    void Prix();
    void PrixBA();
    virtual QString GetBarCode();
    // The documentation language the offer dialog's list shows and sets:
    // the chosen language's documentation language until the list changes
    // it; a language chosen afterwards takes over again.
    int& OfferDocumentationLanguage();
    double CalculPDCAirNeuf(bool PourLOT6);
    double CalculPDCAirVicie(bool PourLOT6);

    // The picture file shown in Image0 (empty when none).
    const QString& ShownPicture() const { return shownPicture_; }
    bool CoilBoxInFront() const { return boxInFront_; }

    QWidget* PanelHRsBA;
    QPushButton* Menu7;
    QLabel* Label1;
    QPlainTextEdit* Memo1;
    QWidget* PanelDessin;
    QLabel* Image0;
    controls::StringGrid* StringGridDetail;
    controls::RadioGroup* wwRadioGroupRL;
    controls::RadioGroup* wwRadioGroup1;
    QWidget* Panel3;
    controls::CheckBox* wwCheckBox1;
    QToolButton* BitBtnWithColor1;
    QToolButton* BitBtnWithColor2;
    QToolButton* BitBtnWithColor3;
    QToolButton* BitBtnWithColor4;
    // The coil box panel.
    controls::CheckBox* wwCheckBoxBAPompe;
    QWidget* PanelDessinHRsBA;
    QLabel* ImageBAC;

protected:
    void FormActivate() override;
    void FormClose() override;
    void ContentFitted() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // What a program of the series draws differently: the zone under a
    // point of the unit's picture, the drawing number of its pictures, a
    // pointer move over the main panel outside the picture (panel
    // coordinates) and the size code of its option list.
    virtual int ZoneAtPoint(int X, int Y) const;
    virtual int PictureNumber() const;
    virtual void PanelMouseMove(int X, int Y);
    virtual QString OptionSizeCode() const;
    // The program whose options the picker proposes.
    virtual SeriesProgram Program() const { return SeriesProgram::OrvexZH; }
    // The unit's price grid and weight from the rows of the model's prices.
    virtual UnitPrice UnitPriceOf(const QVector<PriceRow>& rows) const;

    void BuildConfigurationView();
    void BuildCoilBox();
    void FormCreate();
    void ConnectHandlers();
    void RestoreChoices();
    void SetKey(const QString& key);
    void RateExchanger(const QString& freshTemperature, const QString& freshHumidity);
    void PrepareComponents();
    void RunFanWindow(int side);
    void RunOptionPicker();
    void Reprice() override;
    void FlowUnitChanged() override;
    void ShowCoilBox(bool inFront);
    // Places the unit's drawing, designed at `design`, where it is seen
    // whole (SeenDrawingPlace); the pointer's places over it are read in the
    // design's pixels, where the zones' rectangles are.
    void PlaceDrawing(QRect design);
    // The file of drawing `number`, zone `zone` of the model (empty: none).
    QString DrawingFile(int number, int zone) const;
    void RunCoilWindow();
    int DocLanguageId() const;
    int offerDocLanguage_ = 0;  // 0: none chosen in the offer dialog
    bool restoringChoices_ = false;  // RestoreChoices is setting the controls

    plafo::TFrm_Menu& menu_;
    plafo::Components comp_;
    ConfigModel model_;
    plafo::CalcIssues pendingIssues_;
    QVector<offer::PriceDataError> reportedPriceErrors_;
    QString shownPicture_;
    QRect drawingDesign_;
    bool boxInFront_ = false;
    unitwindows::PictureCache pictures_;
    unitwindows::CellHints hints_;
};

}  // namespace zh
