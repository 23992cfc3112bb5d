// The electric heater windows: the data of the pre-heater (component record
// KWin) and of the post-heater (KWout). The configuration window creates
// one when the heater's zone of the drawing is clicked (only with electric
// heating chosen), fills it with Fill from the heater's component record,
// shows it modally and releases it.
//
// Beside them, the outdoor frame of the external coil module, which the
// configuration window draws and clears on its image ImageDessinBAVEX when
// the module's mounting changes.
#pragma once

#include "framework/controls/Form.h"

#include "framework/Records.h"

#include <QAbstractButton>  // Form's button pointers need the complete type
#include <QImage>
#include <QString>

class QLabel;
class QPushButton;
class TDM1;

namespace plafo {

// What both heater windows show; the pre-heater adds its power (Label8).
class HeaterWindow : public controls::Form {
    Q_OBJECT

public:
    // Captions, values and the flow unit as the heater's record has them.
    void Fill(const MySING& heater, const QString& caption);
    // Shows the flow in the user's unit (m³/h or l/s).
    void RefreshUniteDebit();

protected:
    HeaterWindow(TDM1& dm, bool showsPower, QWidget* owner);
    void FormActivate() override;

private:
    TDM1& dm_;
    bool showsPower_;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label2a = nullptr, *Label2aLS = nullptr, *Label2b = nullptr;
    QLabel *Label3 = nullptr, *Label3a = nullptr, *Label4 = nullptr, *Label4a = nullptr, *Label5 = nullptr;
    QLabel *Label6 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr;
    QLabel *Label12 = nullptr, *Label13 = nullptr, *Label15 = nullptr, *Label17 = nullptr;
    QPushButton* BitBtnWithColor1 = nullptr;
};

// The pre-heater window: filled from record 7 (KWin).
class TFrm_detail_KWin : public HeaterWindow {
    Q_OBJECT
public:
    explicit TFrm_detail_KWin(TDM1& dm, QWidget* owner = nullptr);
};

// The post-heater window: filled from record 8 (KWout).
class TFrm_detail_KWout : public HeaterWindow {
    Q_OBJECT
public:
    explicit TFrm_detail_KWout(TDM1& dm, QWidget* owner = nullptr);
};

// Widths the outdoor frame is laid out on, in pixels.
struct BavexLayout {
    int panelDessinBALeft = 0;   // PanelDessinBALeft
    int panelOptionBALeft = 0;   // PanelOptionBALeft
    int imageBAL = 0, imageBAC = 0, imageBAR = 0;  // the module's three pictures
};

// Fills the image light grey and draws the frame's outline from
// frameTop pixels above the bottom to 1 above it, round the module's three
// pictures with 10 pixels on each side. The catalogue programs frame from 8.
void AjouterBAVEX(QImage& image, const BavexLayout& layout, int frameTop = 11);
// A new empty image of the same size, filled light grey.
void SupprimerBAVEX(QImage& image);

}  // namespace plafo
