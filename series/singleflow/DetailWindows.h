// The detail windows of the single-flow program: the fan picked in a
// selection window with its identity, its values at the working and duty
// points (selection tab), its catalogue and motor data with the nominal
// installation data (data sheet tab), the chart and the sound in the test
// room, and the doors to the drawing viewer, the offer, the noise-rating
// curves, the test room, the verification grid and the motor-temperature
// help. One layout for AC fans (TFrm_Detail_AC) and EC fans
// (TFrm_Detail_ECM); the sound grids are painted as the fan-unit detail
// window paints them.
#pragma once

#include "framework/controls/Form.h"
#include "framework/dialogs/DrawingViewer.h"

#include <QAbstractButton>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace controls {
class StringGrid;
}
namespace fanunits {
class TFrm_Verif;
struct TECM_fans;
struct VAZ_fans;
}

namespace singleflow {

struct DetailContent;

class TFrm_Detail : public controls::Form {
    Q_OBJECT

public:
    ~TFrm_Detail() override;

    // Set by the selection window before the window is shown.
    QString codeid;  // the candidate's id
    QString Tnumb;   // its test number

    // Opens the offer dialog over the window (none: the offer button is
    // disabled).
    std::function<void(TFrm_Detail&)> OpenOffer;

    QLabel* Image1;
    QPushButton* SpeedButton1;  // "Tm ?": AC only, while a limit is labelled
    QWidget* Panelid;
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2;  // data sheet, selection
    QWidget* Panel4;
    QWidget* Panelson;
    QLabel* Label43;
    QRadioButton* RadioButton1 = nullptr;  // AC: sound at C
    QRadioButton* RadioButton2 = nullptr;  // AC: sound at the duty point A
    QPushButton *BitBtn6, *BitBtn7;
    std::array<controls::StringGrid*, 5> Grids{};  // StringGrid1 .. StringGrid5
    std::array<QLabel*, 8> SoundCaptions{};        // Label35 .. Label42 in grid order
    controls::StringGrid* StringGrid6;
    controls::StringGrid* StringGrid7 = nullptr;  // AC only
    QPushButton *BitBtn1, *BitBtn5, *BitBtn4, *BitBtn3, *BitBtn2;

    bool IsAc() const { return ac_; }
    // A value label by its name ("Label11"), nullptr when the window has none.
    QLabel* Label(const QString& name) const;

    float FacteurDebit = 1;
    // The activation: tabs, translations, flow unit, chart and sound, values.
    void Refresh();
    void RefreshUniteDebit();
    void Courbes();
    void CalculSonVentilo(float R, float z);

    void RadioButton1Click();
    void BitBtn1Click();  // drawing
    void BitBtn2Click();  // close
    void BitBtn3Click();  // test room
    void BitBtn4Click();  // noise-rating curves
    void BitBtn5Click();  // offer
    void BitBtn6Click();  // verification
    void BitBtn7Click();  // help
    void SpeedButton1Click();

    fanunits::TFrm_Verif& Verif() { return *verif_; }

protected:
    TFrm_Detail(bool ac, QWidget* owner);
    void FormActivate() override;

private:
    void Build();
    void BuildSound();
    void BuildGrids();
    void Translate();
    void Show(const DetailContent& content);
    void ClearSound();
    // The room values of the settings, a damaged value taking its default.
    std::pair<float, float> RoomValues() const;
    fanunits::VAZ_fans* Ac() const;
    fanunits::TECM_fans* Ec() const;

    bool ac_;
    std::unique_ptr<fanunits::TFrm_Verif> verif_;
};

class TFrm_Detail_AC : public TFrm_Detail {
    Q_OBJECT
public:
    explicit TFrm_Detail_AC(QWidget* owner = nullptr) : TFrm_Detail(true, owner) {}
};

class TFrm_Detail_ECM : public TFrm_Detail {
    Q_OBJECT
public:
    explicit TFrm_Detail_ECM(QWidget* owner = nullptr) : TFrm_Detail(false, owner) {}
};

// The drawing viewer of the single-flow program: the drawing named after
// the code id of the detail window that opened it, for the fan kind of the
// start window; none (an empty viewer) when the file is missing.
class TFrm_Plan : public ::TFrm_Plan {
    Q_OBJECT
public:
    explicit TFrm_Plan(const TFrm_Detail& detail);

protected:
    QString DrawingName() const override;

private:
    const TFrm_Detail& detail_;
};

// The drawing file name of the detail window's fan (<code>.wmf), empty
// when the window is not of the start window's fan kind or the code is no
// plain file name.
QString FanDrawingName(const TFrm_Detail& detail);

// What the offer button of the detail windows opens; the program sets it
// once at start (none: the button is disabled).
void SetDetailOffer(std::function<void(TFrm_Detail&)> open);

// Opens the detail window of a listed candidate of the current fan kind,
// modally over `owner`; nothing for a candidate that is not listed.
void ShowDetailWindow(QWidget* owner, bool ac, const QString& codeid, const QString& Tnumb);

}  // namespace singleflow
