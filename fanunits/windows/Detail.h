// The detail window of a fan unit: the candidate chosen in a selection
// window with its identity, working point and electrical values, the full
// performance chart, the sound spectra, and the doors to the dimension
// drawing, the offer (option picker and unit price), the noise-rating
// curves, the sound test room, the verification grid and (AC) the motor
// temperature help. One layout for EC units (TFrm_Detail_ECM) and AC units
// (TFrm_Detail_AC).
#pragma once

#include "fanunits/windows/DataSheet.h"
#include "fanunits/windows/DetailView.h"
#include "fanunits/windows/FanProgram.h"
#include "framework/controls/Form.h"

#include <QAbstractButton>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QPainter;
class QPushButton;
class QPoint;
class QRect;

namespace controls {
class StringGrid;
}

namespace fanunits {

class TFrm_Menu;
struct SoundSpectrum;

// Paints a cell of the sound grids: the heading grid and the unit column
// white bold on navy, the values navy on white, every text centred.
void PaintSoundCell(QPainter& g, const QRect& rect, int col, bool heading, const QString& text);
// A one-row sound grid of nine columns named "StringGrid<number>" at `at`
// of `parent`, painted by PaintSoundCell (grid 1 is the band heading).
controls::StringGrid* MakeSoundGrid(QWidget* parent, int number, QPoint at, int colWidth);
// The sound block's grids (StringGrid1 .. 5) and captions (Label35 .. 42).
using SoundGrids = std::array<controls::StringGrid*, 5>;
using SoundTotals = std::array<QLabel*, 8>;
// Writes the four spectra (Lw, LwA, Lp, LpA) into grids 2 to 5 with their
// units and their totals after the total captions; or clears both.
void ShowSpectra(const SoundGrids& grids, const SoundTotals& captions,
                 const std::array<const std::array<float, 8>*, 4>& spectra, const std::array<float, 4>& totals);
void ClearSpectra(const SoundGrids& grids, const SoundTotals& captions);

class TFrm_Detail : public controls::Form {
    Q_OBJECT

public:
    // Set by the creator before the window is shown.
    QString codeid;  // the candidate's fan code id
    QString Tnumb;   // its test number

    // Opens the offer dialog once the price is stored (none: the offer road
    // ends with the price).
    std::function<void(TFrm_Detail&)> OpenOffer;

    QLabel* Image1;
    QPushButton* SpeedButton1 = nullptr;  // AC: motor temperature help
    QLabel *Label9, *Label19, *Label20;
    QLabel *Label11, *Label11LS, *Label21;  // flow row: m³/h, l/s and the unit
    std::array<QLabel*, kDetailRows> Captions{}, Values{}, Units{};
    QWidget* Panelson;
    QLabel* Label43;
    QPushButton *BitBtnWithColor1, *BitBtn6;
    std::array<controls::StringGrid*, 5> Grids{};       // StringGrid1 .. StringGrid5
    std::array<QLabel*, 8> SoundCaptions{};             // Label35 .. Label42
    QPushButton *BitBtn1, *BitBtn5, *BitBtn4, *BitBtn3, *BitBtn2;

    bool IsAc() const { return ac_; }
    // The activation sequence: captions, flow unit, chart and sound, the
    // chosen candidate, the accessory lists, the stored price, the values.
    void Refresh();
    void RefreshUniteDebit();
    void DessinerCourbe();
    void CalculSonVentilo(float R, float z);

    void BitBtn1Click();  // drawing
    void BitBtn2Click();  // close
    void BitBtn3Click();  // sound test room
    void BitBtn4Click();  // noise-rating curves
    void BitBtn5Click();  // offer
    void BitBtn6Click();  // verification
    void BitBtnWithColor1Click();
    void SpeedButton1Click();

    // The offer road without the picker: lists labelled, packed and split,
    // the price with the base articles stored. Returns the price text.
    QString StoreOfferPrice();
    // What the data sheet prints of the unit, as the window shows it now.
    DataSheetSnapshot SheetSnapshot();

    float FacteurDebit = 1;

protected:
    TFrm_Detail(TFrm_Menu& menu, const FanProgram& program, bool ac, QWidget* owner);
    void FormActivate() override;
    void FormClose() override;

private:
    void Build();
    void Translate();
    void ShowValues(const DetailView& view);
    void ShowSound(const SoundSpectrum& s);
    void ClearSound();
    void SizeAccessories();
    // The candidate of the window and its position, or nullptr.
    TECM_fans* Ec();
    VAZ_fans* Ac();
    int Position();

    TFrm_Menu& menu_;
    const FanProgram& program_;
    bool ac_;
};

class TFrm_Detail_ECM : public TFrm_Detail {
    Q_OBJECT
public:
    TFrm_Detail_ECM(TFrm_Menu& menu, const FanProgram& program, QWidget* owner = nullptr)
        : TFrm_Detail(menu, program, false, owner)
    {
    }
};

class TFrm_Detail_AC : public TFrm_Detail {
    Q_OBJECT
public:
    TFrm_Detail_AC(TFrm_Menu& menu, const FanProgram& program, QWidget* owner = nullptr)
        : TFrm_Detail(menu, program, true, owner)
    {
    }
};

// Connects the start window's detail hooks to the detail windows.
void ConnectDetailWindows(TFrm_Menu& menu, const FanProgram& program);

}  // namespace fanunits
