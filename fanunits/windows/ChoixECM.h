// The EC selection window: the EC fan units of the chosen casing type rated
// for the start window's duty point, ranked by total efficiency, four at a
// time; Kvadra lets the user change the casing type here.
#pragma once

#include "fanunits/windows/SelectionWindow.h"

class QRadioButton;

namespace fanunits {

class TFrm_Choix_ECM : public RankedSelection<ECM_fans> {
    Q_OBJECT

public:
    TFrm_Choix_ECM(const FanProgram& program, const FanData& data, SelectionInput input, ECM_fans& list,
                   QWidget* owner = nullptr);

    // The casing type rated (Kvadra; Femo hides the panel): RadioButton1
    // ZOV3, RadioButton2 ZOV5, RadioButton3 wZOV.
    QWidget* Panel7;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;

    void RadioButton5Click();  // RadioButton1
    void RadioButton2Click();
    void RadioButton3Click();

    const QString& TypeVentilo() const { return input_.TypeVentilo; }

protected:
    void ShowInput() override;
    void RemplirDatas() override;
    CandidateView ViewAt(int position) const override;
    void Translate() override;

private:
    void ChooseType(const QString& type);
};

}  // namespace fanunits
