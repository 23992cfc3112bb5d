// The Tovira program's windows: the Orvex ZH series' start and
// configuration windows for its one unit size. The start window's unit
// picture stands for the size's model button; the configuration window has
// a version, a fan-control and a colour group instead of the orientation,
// no pre-heater and no coil box, a post-heater that is always fitted, and
// pictures, zones, prices and code of its own (config/Tovira.h).
#pragma once

#include "series/zh_tovira/MainWindow.h"

#include <memory>

namespace zh::tovira {

class TFrm_Main : public zh::TFrm_Main {
    Q_OBJECT

public:
    TFrm_Main(TDM1& dm, plafo::TFrm_Menu& menu, QWidget* owner = nullptr);

    void Langue() override;
    QString GetBarCode() override;
    // A change of the version, the fan control or the colour.
    void wwRadioGroupUMAClick();

    controls::RadioGroup* wwRadioGroupUMA;
    controls::RadioGroup* wwRadioGroupKitCO2;
    controls::RadioGroup* wwRadioGroupColor;
    controls::RadioGroup* wwRadioGroup8;  // post-heating, hidden, always electric

protected:
    void FormActivate() override;
    void FormClose() override;
    int ZoneAtPoint(int X, int Y) const override;
    int PictureNumber() const override;
    void PanelMouseMove(int X, int Y) override;
    QString OptionSizeCode() const override;
    SeriesProgram Program() const override { return SeriesProgram::Tovira; }
    UnitPrice UnitPriceOf(const QVector<PriceRow>& rows) const override;
};

// The start window's click: the configuration window, shown modally and
// released.
void OpenConfigurationWindow(plafo::TFrm_Menu& menu);
// The program's main form: the start window whose unit picture sets the
// model code "1000".
std::unique_ptr<plafo::TFrm_Menu> MakeStartWindow();

}  // namespace zh::tovira
