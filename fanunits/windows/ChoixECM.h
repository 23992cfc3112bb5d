// The EC selection window: the EC fan units of the chosen casing type rated
// for the start window's duty point, ranked by total efficiency, four at a
// time; Kvadra lets the user change the casing type here.
#pragma once

#include "fanunits/windows/SelectionWindow.h"

class QRadioButton;

namespace fanunits {

class TFrm_Choix_ECM : public SelectionWindow {
    Q_OBJECT

public:
    // `data`: the series and EC fan tables, read by the caller.
    TFrm_Choix_ECM(const FanProgram& program, const FanData& data, SelectionInput input, QWidget* owner = nullptr);

    QWidget* Panel7;
    QRadioButton* RadioButton1;  // ZOV3
    QRadioButton* RadioButton2;  // ZOV5
    QRadioButton* RadioButton3;  // wZOV

    void RadioButton5Click();  // RadioButton1
    void RadioButton2Click();
    void RadioButton3Click();

    const ECM_fans& Candidates() const { return list_; }
    const QString& TypeVentilo() const { return input_.TypeVentilo; }

protected:
    void RemplirDatas() override;
    int CandidateCount() const override { return static_cast<int>(list_.size()); }
    int ValidCount() const override { return LeadingValid(list_); }
    CandidateView ViewAt(int position) const override;
    void Translate() override;

private:
    void ChooseType(const QString& type);

    const FanData& data_;
    ECM_fans list_;
};

}  // namespace fanunits
