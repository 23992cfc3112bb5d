#include "framework/dialogs/SettingsDialogs.h"

#include "framework/controls/Controls.h"
#include "framework/DM1.h"
#include "framework/Money.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TFrm_MarkUp::TFrm_MarkUp(QWidget* owner) : Form(owner)
{
    setObjectName("Frm_MarkUp");
    setFixedSize(447, 122);
    SetCentreOnOwner(true);
    SetVisualTabOrder(true);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(12, 12, 200, 18);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(220, 10, 80, 21);
    controls::NumberField(
        Edit1, controls::KeepingTyped(controls::DecimalNumbers(kMarkupRange.low, kMarkupRange.high)), Label1);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(12, 40, 423, 36);
    Label2->setWordWrap(true);
    BitBtn1 = new QPushButton("OK", this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(186, 86, 75, 25);
    controls::Connect(BitBtn1, &QPushButton::clicked, this, [this] { SetModalResult(controls::mrOk); });
    SetDefaultButton(BitBtn1);

    Edit1->setText(platform::SettingsStore::User().ReadString(settingkeys::kUser, settingkeys::kMarkup, "1"));
}

void TFrm_MarkUp::FormActivate()
{
    setWindowTitle(WithoutHotKey(DM1->Txt("txt0789")));
    Label1->setText(DM1->Txt("txt0790"));
    Label2->setText(DM1->Txt("txt0811"));
}

bool TFrm_MarkUp::FormCloseQuery()
{
    // A factor that is no number or outside the range would print absurd
    // prices: the field says so and the dialog stays open with the text.
    // Escape (or the close icon) leaves it all the same, with the factor
    // as it was (FormClose stores only a factor the field takes).
    return ClosingResult() == controls::mrCancel || controls::ConfirmField(Edit1);
}

void TFrm_MarkUp::FormClose()
{
    if (const std::optional<double> factor = controls::FieldValue(Edit1)) {
        DM1->MarkupFacteur = *factor;
        platform::SettingsStore::User().WriteString(settingkeys::kUser, settingkeys::kMarkup, Edit1->text().trimmed());
    }
}
