// The AC selection window: the AC fan units rated for the start window's
// duty point at their fixed speed, ranked by the distance of their working
// point from the duty point, four at a time, with the pole (and, laid out
// but hidden, the supply) filters.
#pragma once

#include "fanunits/windows/SelectionWindow.h"

#include <array>

class QRadioButton;

namespace fanunits {

class TFrm_Choix_AC : public RankedSelection<AC_fans> {
    Q_OBJECT

public:
    TFrm_Choix_AC(const FanProgram& program, const FanData& data, SelectionInput input, AC_fans& list,
                  QWidget* owner = nullptr);

    // The filters: poles on Panel8, supply on Panel10; Panel7 stays empty.
    QWidget *Panel8, *Panel10, *Panel7;
    // RadioButton5 .. RadioButton8: all, 6, 4, 2 poles; RadioButton9 ..
    // RadioButton12: all supplies, single-phase, three-phase 230 V and 400 V.
    std::array<QRadioButton*, 4> Poles;
    std::array<QRadioButton*, 4> Supplies;

    // The click of every filter button.
    void RadioButton1Click();

protected:
    void ShowInput() override;
    void RemplirDatas() override;
    CandidateView ViewAt(int position) const override;
    void Translate() override;
};

}  // namespace fanunits
