#include "framework/dialogs/FilterDetail.h"

#include "framework/DM1.h"
#include "framework/controls/FlowFields.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

#include <QGridLayout>
#include <QLabel>

TFrm_detail_filtre::TFrm_detail_filtre(TDM1& dm, const MySING& filter, QWidget* owner)
    : Form(owner), dm_(dm), filter_(filter)
{
    setObjectName("Frm_detail_filtre");
    SetCentreOnOwner(true);
    SetVisualTabOrder(true);
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(14);
    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    struct Line {
        QLabel** caption;
        const char* captionName;
        QLabel** value;
        const char* valueName;
        QLabel** unit;
        const char* unitName;
    };
    const Line lines[] = {
        {&Label1, "Label1", &Label1a, "Label1a", nullptr, nullptr},
        {&Label2, "Label2", &Label2a, "Label2a", nullptr, nullptr},
        {&Label3, "Label3", &Label3a, "Label3a", nullptr, nullptr},
        {&Label4, "Label4", &Label4a, "Label4a", nullptr, nullptr},
        {&Label5, "Label5", &Label5a, "Label5a", nullptr, nullptr},
        {&Label6, "Label6", &Label6a, "Label6a", &Label6b, "Label6b"},
        {&Label7, "Label7", &Label7a, "Label7a", &Label7b, "Label7b"},
        {&Label8, "Label8", &Label8a, "Label8a", &Label8b, "Label8b"},
        {&Label9, "Label9", &Label9a, "Label9a", &Label9b, "Label9b"},
    };
    int row = 0;
    for (const Line& l : lines) {
        *l.caption = label(l.captionName);
        *l.value = label(l.valueName);
        grid->addWidget(*l.caption, row, 0);
        grid->addWidget(*l.value, row, 1, Qt::AlignRight);
        if (l.unit) {
            *l.unit = label(l.unitName);
            grid->addWidget(*l.unit, row, 2);
        }
        ++row;
    }
    // The flow in l/s stands in the place of the flow in m³/h.
    Label6aLS = label("Label6aLS");
    grid->addWidget(Label6aLS, 5, 1, Qt::AlignRight);
    Label6aLS->hide();
    Label7b->setText("m/s");
    Label8b->setText("Pa");
    Label9b->setText("Pa");
    setMinimumWidth(360);
}

void TFrm_detail_filtre::FormActivate()
{
    dm_.RereadLanguage();
    setWindowTitle(dm_.Txt("txt0265"));
    const std::pair<QLabel*, const char*> captions[] = {
        {Label1, "txt0262"}, {Label2, "txt0263"}, {Label3, "txt0264"}, {Label4, "txt0055"}, {Label5, "txt0090"},
        {Label6, "txt0110"}, {Label7, "txt0175"}, {Label8, "txt0176"}, {Label9, "txt0890"}};
    for (const auto& [l, key] : captions)
        l->setText(dm_.Txt(key));

    const MySING& f = filter_;
    Label1a->setText(f.txt2);
    Label2a->setText(f.txt1);
    Label3a->setText(f.txt3);
    Label4a->setText(f.Dim_ext);
    Label5a->setText(f.Qty);
    Label6a->setText(num::Fixed(f.debit, 6, 0));
    Label7a->setText(num::Fixed(f.Vitesse, 7, 2));
    Label8a->setText(num::Fixed(f.PDC, 7, 0));
    Label9a->setText(f.D);
    const std::optional<int> flow = num::TryStrToInt(Label6a->text());
    Label6aLS->setText(flow ? num::IntToStr(num::M3hToLs(*flow)) : QString());
    RefreshUniteDebit();
}

void TFrm_detail_filtre::RefreshUniteDebit()
{
    controls::ShowFlowUnit(dm_.DebitLS, Label6a, Label6aLS, Label6b);
}
