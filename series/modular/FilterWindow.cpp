/*
 * Shows a filter's details in a fixed-size dialog of ten caption and value rows, and opens a modal
 * help window that closes when it loses the focus. The constructor lays the rows out from a table,
 * and each activation translates the captions from the same table by the same index. SetFlow
 * writes the air flow in two units into two labels on the same spot, and FormActivate applies the
 * user's choice of unit.
 */
#include "series/modular/FilterWindow.h"

#include "framework/DM1.h"
#include "framework/controls/FlowFields.h"
#include "framework/controls/Make.h"
#include "framework/controls/MessageDlg.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/numbers/Numbers.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace modular {

namespace {

struct Row {
    int top;
    const char* key;
    bool number;  // numbers stand right-aligned a little further left
    const char* unit;
};
// The index ties this table to kDesign, Captions and Values. Code below relies on 2 being the make
// and 5 the air flow, so moving a row means changing those too.
constexpr Row kRows[10] = {
    {15, "txt0262", false, ""},  {35, "txt0263", false, ""},     {55, "txt0264", false, ""},
    {75, "txt0055", false, ""},  {95, "txt0090", true, ""},      {120, "txt0110", true, ""},
    {140, "txt0175", true, "m/s"}, {160, "txt0176", true, "Pa"}, {185, "txt0375", true, "m\u00b3"},
    {205, "txt0376", true, "s"},
};
// The captions of the form, before translation.
const char* const kDesign[10] = {"Classe", "Type", "Marque", "Dimensions", "Quantit\u00e9",
                                 "D\u00e9bit d'air ", "Vitesse d'air ", "Perte de charge", "Volume de charbon",
                                 "Dur\u00e9e de contact"};

}  // namespace

TFrm_detail_filtre::TFrm_detail_filtre(TDM1& dm, QWidget* owner) : Form(owner), dm_(dm)
{
    setObjectName("Frm_detail_filtre");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(314, 295);
    SetCentreOnOwner(true);
    setStyleSheet("QDialog { background: #f0f0f0; }");
    setWindowTitle(QString::fromUtf8("D\u00e9tail du filtre"));
    for (int i = 0; i < 10; ++i) {
        const Row& r = kRows[i];
        // Object names count from 1: the flow at index 5 is "Label6" with its value in "Label6a".
        const QString n = QString::number(i + 1);
        Captions[static_cast<size_t>(i)] =
            controls::MakeLabel(this, "Label" + n, QRect(15, r.top, 150, 16), QString::fromUtf8(kDesign[i]));
        // A number's field runs from 153 to 203, which leaves 5 pixels before the unit at 208.
        QLabel* v = controls::MakeLabel(this, "Label" + n + "a", QRect(r.number ? 153 : 169, r.top, r.number ? 50 : 140, 16));
        if (r.number)
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Values[static_cast<size_t>(i)] = v;
        if (*r.unit)
            controls::MakeLabel(this, "Label" + n + "b", QRect(208, r.top, 40, 16), QString::fromUtf8(r.unit));
    }
    // Lies exactly over Values[5], whose row also has top 120; moving that row means moving this
    // label and the unit.
    Label6aLS = controls::MakeLabel(this, "Label6aLS", QRect(153, 120, 50, 16));
    Label6aLS->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label6b = controls::MakeLabel(this, "Label6b", QRect(208, 120, 40, 16));
    // The make of the filter is not shown.
    Captions[2]->hide();
    // Hidden rather than left out, so the indexes of the later rows hold.
    Values[2]->hide();
    BitBtn1 = new QPushButton(QString::fromUtf8("&Fermer"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(106, 245, 100, 35);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TFrm_detail_filtre::SetFlow(const QString& m3h)
{
    Values[5]->setText(m3h);
    const std::optional<double> q = num::TryStrToFloat(m3h);
    // 3600 m³/h reads 1000 in l/s; a text that is no number appears unchanged in both labels.
    Label6aLS->setText(q ? num::IntToStr(num::M3hToLs(*q)) : m3h);
}

void TFrm_detail_filtre::FormActivate()
{
    // Settings and language are read again first, because the texts and DebitLS used below depend
    // on them.
    dm_.ReadUserValues();
    dm_.RereadLanguage();
    setWindowTitle(dm_.Txt("txt0265"));
    for (int i = 0; i < 10; ++i)
        Captions[static_cast<size_t>(i)]->setText(dm_.Txt(kRows[i].key));
    BitBtn1->setText(dm_.Txt("txt0029"));
    controls::ShowFlowUnit(dm_.DebitLS, Values[5], Label6aLS, Label6b);
}

void TFrm_detail_filtre::BitBtn1Click() { SetModalResult(controls::mrOk); }

namespace {

// Closes the help window when another window takes the focus.
class CloseOnDeactivate : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowDeactivate)
            if (auto* w = qobject_cast<QWidget*>(watched))
                w->close();
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void ShowHelpUnit(QWidget* owner)
{
    TFrm_Help_Unit help(owner);
    // Declared after its parent so that it is destroyed first and leaves the parent's child list;
    // otherwise the help window would delete an object on the stack.
    CloseOnDeactivate closer(&help);
    help.installEventFilter(&closer);
    help.ShowModal();
}

}  // namespace modular
