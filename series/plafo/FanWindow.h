// The fan windows: one fan of the unit, supply or exhaust, at the duty point
// of its air side. On the left the chart of the fan curve, the system curve
// and the working points; on the right the values and the sound panel. The
// user types the external pressure; the window rates the fan again 250 ms
// after the last keystroke, refuses a pressure above what the fan can
// deliver, and closing hands the result to the offer.
//
// Two windows share layout, chart, rating and life cycle:
// - TFrm_Detail_ZOV (here): fans rated from their tabulated curves, sound
//   estimated from flow, pressure and speed (calc/FanSound.h);
// - TFrm_Detail_ZOVEBM (FanWindowEBM.h): the EC fans of twelve model keys,
//   whose sound comes from the fan sound library.
//
// How to open one (the configuration window's zones 3 and 6, the offer
// road, the printing):
//
//   // Zone click or offer road: the side's flow text of the start window
//   // and the path's pressure drop (CalculPDCAirNeuf / CalculPDCAirVicie
//   // with false, which also fill SingTab). Hides `configWindow` while the
//   // fan window is open; closing stores the result. True when the side's
//   // fan is chosen afterwards.
//   RunFanWindow(dm, FanSide::Supply, flowText, pathPdc, configWindow);
//
//   // Printing: the same rating without a window, on copies. It returns
//   // what closing would store and changes nothing in the data module.
//   std::optional<FanInputs> in = FanInputsFor(dm, FanSide::Supply, flowText, pathPdc, issues);
//   FanRun run = RateFanHidden(dm, *in);   // run.working.KWFan ...
//
// FanInputsFor reads the model key, the side's remembered external
// pressure, the exchanger result and the internal-resistance record from
// the data module; a caller that computes at another point (the ecodesign
// reference point) changes the fields of its copy before rating.
//
// Closing with a valid result (OK or the close icon, not while a rating is
// pending) copies it into FanPulsion (side 6) or FanExtraction (side 3) and
// FanCourant, stores the external pressure in PDCExt and sets the side's
// fan-chosen flag (plafo::Main()). A window whose last rating failed, or
// whose fan sound library gave no sound, hands nothing over: the side's
// record is emptied and its flag cleared, so the offer road rates it again.
#pragma once

#include "series/plafo/calc/FanRun.h"

#include "framework/controls/Form.h"

#include "framework/Records.h"

#include <QAbstractButton>  // Form's button pointers need the complete type
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QTimer;
class QVBoxLayout;
class TDM1;

namespace controls {
class StringGrid;
}

namespace plafo {

class FanWindowBase;

// The zone click and the offer road (see the top of this file).
bool RunFanWindow(TDM1& dm, FanSide side, const QString& flowText, float pathPdc, QWidget* configWindow);

// Dialogs the fan windows open that belong elsewhere; the program installs
// them. A button whose dialog is not installed stays hidden.
struct FanWindowDialogs {
    // The fan's dimension drawing (drawing number: the fan name idventilo
    // read as a whole number).
    std::function<void(QWidget* fanWindow, int drawing)> drawingViewer;
    // The sound-unit help.
    std::function<void(QWidget* fanWindow)> help;
    // The window of the fans rated from their tabulated curves, for a
    // program whose window shows more (none: TFrm_Detail_ZOV).
    std::function<std::unique_ptr<FanWindowBase>(TDM1& dm)> tabulatedWindow;
};
// Returns the previous ones.
FanWindowDialogs SetFanWindowDialogs(FanWindowDialogs dialogs);
// Installs the fan windows' drawing viewer and help window (the framework's
// TFrm_Plan and TFrm_Help_Unit) and makes RunFanWindow the configuration
// windows' fan window (ConfigurationHooks::fanWindow); the other hooks stay.
void InstallFanWindows();

// Draws the fan chart on a canvas of W × H pixels: curves with the flow
// divided by f (1 for m³/h, 3.6 for l/s); the system curve, the duty lines
// and the points only for a rated fan; its texts in the font `family`.
void DessinerCourbe(QPainter& painter, int W, int H, const TZOV_fans& fan, bool rated, float f,
                    const QString& family = QStringLiteral("Tahoma"));

// What both fan windows share.
class FanWindowBase : public controls::Form {
    Q_OBJECT

public:
    // The opener's inputs: Tag, caption, Label11, Label11LS, Label44 and
    // the side's remembered external pressure.
    void SetInputs(const FanInputs& in, const QString& caption);
    const FanInputs& Inputs() const { return in_; }
    FanSide Side() const { return in_.side; }
    // The last rating.
    const FanRun& Run() const { return run_; }

    // Rates for the external pressure (empty = "0") and shows the result.
    void RemplirDatas(const QString& maPdcExt);
    // Redraws the chart from the last rating.
    void DessinerCourbe();
    void RefreshUniteDebit();
    // The external pressure changed: OK is disabled until the timer rated it.
    void EditPDCExterneChange();
    // 250 ms after the last change: checks the pressure against what the
    // fan can deliver, rates and draws, enables OK.
    void Timer1Timer();
    void BitBtnWithColor1Click();  // drawing viewer
    void BitBtnWithColor3Click();  // sound test room
    void BitBtnWithColor4Click();  // NR curves
    void BitBtnWithColor5Click();  // help

    // The flow factor of the chart: 1 (m³/h) or 3.6 (l/s).
    float FlowFactor() const { return f_; }
    // The font family of the chart's texts.
    const QString& ChartFontFamily() const { return chartFamily_; }
    QTimer* Timer1 = nullptr;

protected:
    FanWindowBase(TDM1& dm, FanKind kind, QWidget* owner);
    // A program whose chart writes in another font than Tahoma.
    void SetChartFontFamily(const QString& family) { chartFamily_ = family; }
    // The rating behind RemplirDatas, and what the fan can deliver with no
    // external pressure (the check of a typed pressure): a program that
    // rates its fans otherwise replaces them.
    virtual FanRun Rate(const QString& maPdcExt);
    virtual float Available();
    // The sound test room closed: another room changes every fan's sound,
    // so the configuration asks for the fans again.
    virtual void TestRoomClosed();
    void FormActivate() override;
    bool FormCloseQuery() override;
    void FormClose() override;
    // After every rating has been shown: a program's own sound panel.
    virtual void RatingShown() {}
    // The drawing the drawing button shows: the fan name read as a whole
    // number. A program whose fans are named otherwise replaces it. None
    // when there is no drawing to show; the user has then been told why.
    virtual std::optional<int> FanDrawing();
    // Whether the window steps aside while the drawing viewer is open.
    virtual bool HidesForDrawing() const { return true; }
    // Puts `panel` in place of the sound grids, the sound test room and NR
    // buttons and the sound help button, which stay hidden.
    void ReplaceSoundPanel(QWidget* panel);
    // A band grid of the sound panel: nine cells, the header white on navy.
    controls::StringGrid* grid(const char* name, bool header);

    TDM1& dm_;

private:
    class Chart;

    void build();
    void Langue();
    void showRun();
    void showIssues();

    FanKind kind_;
    QVBoxLayout* soundColumn_ = nullptr;
    FanInputs in_;
    FanRun run_;
    float f_ = 1;
    QString chartFamily_ = QStringLiteral("Tahoma");
    QString lastIssues_;

    Chart* Image1 = nullptr;
    QLineEdit* EditPDCExterne = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QLabel *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    QLabel *Label11 = nullptr, *Label11LS = nullptr, *Label12 = nullptr, *Label12c = nullptr;
    QLabel *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr;
    QLabel *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label29 = nullptr;
    QLabel *Label30 = nullptr, *Label32 = nullptr, *Label33 = nullptr, *Label35 = nullptr, *Label36 = nullptr;
    QLabel *Label37 = nullptr, *Label38 = nullptr, *Label39 = nullptr, *Label40 = nullptr, *Label41 = nullptr;
    QLabel *Label42 = nullptr, *Label43 = nullptr, *Label44 = nullptr;
    controls::StringGrid *StringGrid1 = nullptr, *StringGrid2 = nullptr, *StringGrid3 = nullptr;
    controls::StringGrid *StringGrid4 = nullptr, *StringGrid5 = nullptr;
    QPushButton *BitBtnWithColor1 = nullptr, *BitBtnWithColor2 = nullptr, *BitBtnWithColor3 = nullptr;
    QPushButton *BitBtnWithColor4 = nullptr, *BitBtnWithColor5 = nullptr;
};

// The fan window of the fans rated from their tabulated curves.
class TFrm_Detail_ZOV : public FanWindowBase {
    Q_OBJECT
public:
    explicit TFrm_Detail_ZOV(TDM1& dm, QWidget* owner = nullptr);
};

}  // namespace plafo
