/*
 * Lets the user switch the rated EC casing type and rebuilds the candidate list for it. The choice
 * lives as text in input_.TypeVentilo: ChooseType writes it before RemplirDatas and Button1Click
 * run, and ShowInput turns it back into a checked button. ViewAt then builds each panel's content
 * from the refilled list_.
 */
#include "fanunits/windows/ChoixECM.h"

#include "framework/controls/Controls.h"
#include "framework/controls/Guard.h"
#include "framework/DM1.h"

#include <QRadioButton>

namespace fanunits {

TFrm_Choix_ECM::TFrm_Choix_ECM(const FanProgram& program, const FanData& data, SelectionInput input,
                               ECM_fans& list, QWidget* owner)
    : RankedSelection(program, data, std::move(input), list, owner)
{
    setObjectName("Frm_Choix_ECM");
    Panel7 = controls::Make<QWidget>(Panel6, "Panel7", QRect(0, 0, 762, 100));
    RadioButton1 = controls::Make<QRadioButton>(Panel7, "RadioButton1", QRect(10, 7, 420, 17), "ZOV3");
    RadioButton2 = controls::Make<QRadioButton>(Panel7, "RadioButton2", QRect(10, 31, 420, 17), "ZOV5");
    RadioButton3 = controls::Make<QRadioButton>(Panel7, "RadioButton3", QRect(10, 55, 420, 17), "wZOV");
    TFrm_Choix_ECM::ShowInput();
    // The connected lambda copies click because it outlives this call of bind, whose parameters
    // are gone by the time a button is pressed.
    const auto bind = [this](QRadioButton* b, void (TFrm_Choix_ECM::*click)()) {
        connect(b, &QRadioButton::clicked, this, [this, click] { controls::Guard(this, [&] { (this->*click)(); }); });
    };
    // The handler names don't follow the button names: RadioButton1 runs RadioButton5Click, which
    // chooses ZOV3.
    bind(RadioButton1, &TFrm_Choix_ECM::RadioButton5Click);
    bind(RadioButton2, &TFrm_Choix_ECM::RadioButton2Click);
    bind(RadioButton3, &TFrm_Choix_ECM::RadioButton3Click);
    // Femo casings come in one type: the start window's.
    Panel7->setVisible(program.ecTypeChoice);
}

void TFrm_Choix_ECM::ShowInput()
{
    // The type shown is the type rated (the start window's).
    RadioButton1->setChecked(true);
    // Checking a button unchecks its siblings, so "ZOV5" moves the mark from RadioButton1 to
    // RadioButton2. Any text other than these two leaves ZOV3 marked.
    RadioButton2->setChecked(input_.TypeVentilo == "ZOV5");
    RadioButton3->setChecked(input_.TypeVentilo == "wZOV");
}

void TFrm_Choix_ECM::Translate()
{
    // The panel is hidden in this case, so its buttons can keep the captions given in the
    // constructor.
    if (!program_.ecTypeChoice)
        return;
    RadioButton1->setText(DM1->Txt("txt0720"));
    RadioButton2->setText(DM1->Txt("txt0721"));
    RadioButton3->setText(DM1->Txt("txt0722"));
}

void TFrm_Choix_ECM::RadioButton5Click() { ChooseType("ZOV3"); }
void TFrm_Choix_ECM::RadioButton2Click() { ChooseType("ZOV5"); }
void TFrm_Choix_ECM::RadioButton3Click() { ChooseType("wZOV"); }

void TFrm_Choix_ECM::ChooseType(const QString& type)
{
    // The page stays where it is: the new list is shown from the same position.
    input_.TypeVentilo = type;
    RemplirDatas();
    Button1Click();
}

void TFrm_Choix_ECM::RemplirDatas()
{
    const auto request = BaseRequest<EcRequest>();
    list_ = SelectEC(*data_, request, program_.rules);
}

CandidateView TFrm_Choix_ECM::ViewAt(int position) const
{
    // DebitLS is read on each call, so a changed flow unit takes effect when the view is next
    // built, without a new rating.
    return ViewEcCandidate(list_[static_cast<std::size_t>(position)], DM1->DebitLS,
                           [](const QString& key) { return DM1->Txt(key); });
}

}  // namespace fanunits
