// The AC selection window: the AC fan units rated for the start window's
// duty point at their fixed speed, ranked by the distance of their working
// point from the duty point, four at a time, with the pole (and, laid out
// but hidden, the supply) filters.
#pragma once

#include "fanunits/windows/SelectionWindow.h"

#include <array>

class QRadioButton;

namespace fanunits {

class TFrm_Choix_AC : public SelectionWindow {
    Q_OBJECT

public:
    TFrm_Choix_AC(const FanProgram& program, const FanData& data, SelectionInput input, QWidget* owner = nullptr);

    QWidget* Panel7;
    QWidget* Panel8;   // poles
    QWidget* Panel10;  // supply
    // RadioButton5 .. RadioButton8: all, 6, 4, 2 poles; RadioButton9 ..
    // RadioButton12: all supplies, single-phase, three-phase 230 V and 400 V.
    std::array<QRadioButton*, 4> Poles;
    std::array<QRadioButton*, 4> Supplies;

    // The click of every filter button.
    void RadioButton1Click();

    const AC_fans& Candidates() const { return list_; }

protected:
    void RemplirDatas() override;
    int CandidateCount() const override { return static_cast<int>(list_.size()); }
    int ValidCount() const override { return LeadingValid(list_); }
    CandidateView ViewAt(int position) const override;
    void Translate() override;

private:
    const FanData& data_;
    AC_fans list_;
};

}  // namespace fanunits
