#include "framework/dialogs/SettingsDialogs.h"

#include "framework/controls/Controls.h"
#include "framework/DM1.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

#include <QPushButton>

TFrm_Unit::TFrm_Unit(QWidget* owner) : Form(owner)
{
    setObjectName("Frm_Unit");
    setFixedSize(179, 140);
    SetCentreOnOwner(true);
    SetVisualTabOrder(true);
    wwRadioGroup1 = new controls::RadioGroup(this);
    wwRadioGroup1->setObjectName("wwRadioGroup1");
    wwRadioGroup1->setGeometry(10, 8, 159, 89);
    wwRadioGroup1->SetItems({QString::fromUtf8("m³/h"), "l/s"});
    wwRadioGroup1->SetOnClick([this] { wwRadioGroup1Click(); });
    // The choice is confirmed by its own button (and Return), as in the
    // other settings dialogs.
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("BitBtnOK");
    ok->setGeometry(54, 104, 75, 27);
    connect(ok, &QPushButton::clicked, this, [this] { SetModalResult(controls::mrOk); });
    SetDefaultButton(ok);
    // The caption is there before the window is first shown, which widens
    // it to the caption's whole width.
    setWindowTitle(DM1->SeriesCaption());
    // The opener compares the unit shown with the unit chosen when this
    // dialog closes.
    DM1->DebitLSAffiche = DM1->DebitLS;
}

void TFrm_Unit::FormActivate()
{
    wwRadioGroup1->SetItemIndex(DM1->DebitLS ? 1 : 0);
    Langue();
}

void TFrm_Unit::Langue()
{
    DM1->RereadLanguage();
    setWindowTitle(DM1->SeriesCaption());
    wwRadioGroup1->SetCaption(DM1->Txt("txt0718"));
}

void TFrm_Unit::wwRadioGroup1Click()
{
    if (wwRadioGroup1->ItemIndex() >= 0)
        DM1->DebitLS = wwRadioGroup1->ItemIndex() == 1;
}

void TFrm_Unit::FormClose()
{
    platform::SettingsStore::User().WriteBool(settingkeys::kUser, settingkeys::kDebitLS, wwRadioGroup1->ItemIndex() == 1);
}
