/*
 * Edits the nine values of the user's name and address. One index from 0 to 8 ties together the
 * label, the edit, its caption and its name in ValueNames(), so an order changed in one place must
 * change in the others. FormActivate loads the edits from the settings store and FormClose writes
 * them back without testing the modal result. In between, Edit2Change warns about a long address
 * and Edit9Exit shortens the web address.
 */
#include "framework/dialogs/SettingsDialogs.h"

#include "framework/controls/Controls.h"
#include "framework/DM1.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kAddressLimit = 180;  // characters of the first six fields, joined

}  // namespace

const QStringList& TFrm_Company::ValueNames()
{
    static const QStringList names = {"username", "adresse1", "adresse2", "adresse3", "adresse4",
                                      "tel",      "fax",      "email",    "web"};
    return names;
}

TFrm_Company::TFrm_Company(QWidget* owner) : Form(owner)
{
    setObjectName("Frm_Company");
    setFixedSize(394, 274);
    SetCentreOnOwner(true);
    SetVisualTabOrder(true);
    for (int i = 0; i < 9; ++i) {
        // Spreads nine rows evenly from 15 to 201. Multiplying before the integer division keeps
        // the last row exact: row 1 is at 15 + 186 / 8 = 38, row 8 at 201.
        const int top = 15 + (201 - 15) * i / 8;
        auto* label = new QLabel(this);
        label->setObjectName(QString("Label%1").arg(i + 1));
        label->setGeometry(5, top + 3, 91, 16);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString("Edit%1").arg(i + 1));
        edit->setGeometry(101, top, 250, 21);
        // textChanged also fires when FormActivate loads a text, so the warning is right from the
        // start. The handler uses LabelWarning, which is created further down, so no text may be
        // set before that.
        controls::Connect(edit, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
        Labels[static_cast<size_t>(i)] = label;
        Edits[static_cast<size_t>(i)] = edit;
    }
    controls::Connect(Edits[8], &QLineEdit::editingFinished, this, [this] { Edit9Exit(); });
    LabelWarning = controls::MakeLabel(this, "LabelWarning", QRect(5, 224, 384, 15));
    LabelWarning->setStyleSheet("color: #b00000");
    LabelWarning->hide();
    BitBtnWithColor2 = new QPushButton(this);
    BitBtnWithColor2->setObjectName("BitBtnWithColor2");
    BitBtnWithColor2->setGeometry(147, 240, 100, 25);
    controls::Connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { SetModalResult(controls::mrOk); });
}

void TFrm_Company::FormActivate()
{
    DM1->RereadLanguage();
    setWindowTitle(caption_.isEmpty() ? DM1->SeriesCaption() : caption_);
    const QString address = DM1->Txt("txt0031");
    // Nine entries in the order of the edits; the loop below reads them by index.
    const QStringList captions = {DM1->Txt("txt0030"), DM1->Txt("txt0067"), address, address, address,
                                  "Tel.", "Fax.", "E-mail", "Web"};
    for (int i = 0; i < 9; ++i)
        Labels[static_cast<size_t>(i)]->setText(captions[i]);
    BitBtnWithColor2->setText(DM1->Txt("txt0029"));

    const platform::SettingsStore store = platform::SettingsStore::User();
    for (int i = 0; i < 9; ++i)
        Edits[static_cast<size_t>(i)]->setText(store.ReadString(settingkeys::kUser, ValueNames()[i], QString()));

    // A branded installation keeps the machine's address (start-up rewrites
    // it from there): only the name and the e-mail address stay editable.
    if (DM1->IconName.toUpper() == "ULVORA.ICO")
        for (int i : {1, 2, 3, 4, 5, 6, 8})
            Edits[static_cast<size_t>(i)]->setEnabled(false);
}

void TFrm_Company::Edit2Change()
{
    // The warning stands in the dialog: a message box at every change would
    // take the keys typed after it.
    QStringList parts;
    for (int i = 0; i < 6; ++i)
        parts << Edits[static_cast<size_t>(i)]->text();
    // The separators count too: five times three characters leave 165 for the six texts. The
    // warning does not block typing or saving.
    const bool tooLong = parts.join(" - ").size() > kAddressLimit;
    LabelWarning->setText(DM1->Txt("txt0992"));
    LabelWarning->setVisible(tooLong);
}

QString TFrm_Company::RemoveHttpfromText(const QString& Txt)
{
    const qsizetype at = Txt.toUpper().indexOf("://");
    return at < 0 ? Txt : Txt.mid(at + 3);
}

void TFrm_Company::Edit9Exit()
{
    const QString text = RemoveHttpfromText(Edits[8]->text());
    // Setting an unchanged text would still move the cursor and clear the undo history.
    if (text != Edits[8]->text())
        Edits[8]->setText(text);
}

void TFrm_Company::FormClose()
{
    // The web field may still have the focus when the form closes, so its text is shortened here
    // before it is stored.
    Edit9Exit();
    platform::SettingsStore store = platform::SettingsStore::User();
    // Disabled edits are written as well, with the values loaded into them.
    for (int i = 0; i < 9; ++i)
        store.WriteString(settingkeys::kUser, ValueNames()[i], Edits[static_cast<size_t>(i)]->text());
}
