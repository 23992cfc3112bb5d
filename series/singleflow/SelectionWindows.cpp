#include "series/singleflow/SelectionWindows.h"

#include "fanunits/windows/DutyPoint.h"
#include "framework/controls/Controls.h"
#include "framework/controls/FlowFields.h"
#include "framework/controls/Guard.h"
#include "framework/DM1.h"
#include "series/singleflow/DetailWindows.h"
#include "series/singleflow/SelectionState.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

namespace singleflow {

using namespace fanunits;

const FanProgram& HamoraProgram()
{
    static const FanProgram program{"Hamora", {}, RatingRules::SingleFlow(), {}, false, false, false, false, {}};
    return program;
}

namespace {

QString Txt(const char* key) { return DM1->Txt(key); }

// Writes a field without running its change handler.
void SetQuietly(QLineEdit* edit, const QString& text)
{
    const QSignalBlocker block(edit);
    edit->setText(text);
}

}  // namespace

// ---- What both windows share ----------------------------------------------------------

DutySelection::DutySelection(SelectionWindow& window, FanData& fans, FanKind kind)
    : window_(window), fans_(fans), kind_(kind)
{
    PanelDuty = Group("PanelDuty", 0, 254);
    // Each caption has two lines beside its field: a long one ("Externe
    // statische Pressung") wraps instead of being cut; a short one stands
    // on the field's middle as before.
    const auto caption = [this](const QString& name, int fieldTop) {
        QLabel* label = controls::MakeLabel(PanelDuty, name, QRect(8, fieldTop - 6, 140, 34));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return label;
    };
    Label121 = caption("Label121", 18);
    Edit1 = controls::Make<QLineEdit>(PanelDuty, "Edit1", QRect(150, 18, 55, 21));
    Edit1LS = controls::Make<QLineEdit>(PanelDuty, "Edit1LS", QRect(150, 18, 55, 21));
    Label123 = controls::MakeLabel(PanelDuty, "Label123", QRect(210, 20, 40, 16));
    Label122 = caption("Label122", 53);
    Edit2 = controls::Make<QLineEdit>(PanelDuty, "Edit2", QRect(150, 53, 55, 21));
    Label124 = controls::MakeLabel(PanelDuty, "Label124", QRect(210, 55, 40, 16), "Pa");
    // Five digits of m³/h (flows above 2777 l/s need them), the l/s field
    // bounded by the same flow, four of Pa, each from 1 (0 is no duty
    // point). A field may stand empty: no duty point yet, the range is shown
    // without values. A refused key is told with the range; a refused text
    // (pasted, or above the limit) stays as typed, is told with the field's
    // name and range when the user leaves the field or clicks a candidate
    // (SelectionWindow), and rates nothing.
    controls::NumberField(Edit1, controls::NeededWholeNumber(kFlowLimit), Label121);
    controls::NumberField(Edit1LS, controls::NeededWholeNumber(double(FlowLimitInLs(kFlowLimit))), Label121);
    controls::NumberField(Edit2, controls::NeededWholeNumber(9999), Label122);
    OnChange(Edit1, &DutySelection::Edit1Change);
    OnChange(Edit1LS, &DutySelection::Edit1LSChange);
    OnChange(Edit2, &DutySelection::Edit2Change);

    QWidget* right = window.BitBtn1->parentWidget();
    JvDBLookupCombo1 = controls::Make<QComboBox>(right, "JvDBLookupCombo1", QRect(6, 38, 242, 22));
    JvDBLookupCombo1->setMaxVisibleItems(kind == FanKind::AC ? 30 : 20);
    QObject::connect(JvDBLookupCombo1, &QComboBox::activated, &window,
                     [this] { controls::Guard(&window_, [this] { JvDBLookupCombo1Change(); }); });

    Timer1 = new QTimer(&window);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    Timer1->setInterval(10);
    QObject::connect(Timer1, &QTimer::timeout, &window, [this] { controls::Guard(&window_, [this] { Timer1Timer(); }); });
}

QWidget* DutySelection::Group(const QString& name, int left, int width)
{
    return controls::Make<QWidget>(window_.Panel6, name, QRect(left, 0, width, 100));
}

std::vector<QRadioButton*> DutySelection::Radios(QWidget* group, int first, int count, int columns)
{
    std::vector<QRadioButton*> buttons;
    const int perColumn = (count + columns - 1) / columns;
    const int width = group->width() / columns - 10;
    for (int i = 0; i < count; ++i) {
        const QRect place(8 + (i / perColumn) * (width + 10), 4 + 18 * (i % perColumn), width, 17);
        auto* b = controls::Make<QRadioButton>(group, "RadioButton" + QString::number(first + i), place);
        QObject::connect(b, &QRadioButton::clicked, &window_,
                         [this] { controls::Guard(&window_, [this] { RadioButton1Click(); }); });
        buttons.push_back(b);
    }
    buttons.front()->setChecked(true);
    return buttons;
}

void DutySelection::OnChange(QLineEdit* edit, void (DutySelection::*handler)())
{
    QObject::connect(edit, &QLineEdit::textChanged, &window_,
                     [this, handler] { controls::Guard(&window_, [&] { (this->*handler)(); }); });
}

void DutySelection::Restart()
{
    Timer1->stop();
    Timer1->start();
}

// Each edit of the flow pair works only in its own unit and writes the
// other: the converted value of an accepted flow, nothing for a refused one,
// so that the rating never takes a flow the shown field refuses.
void DutySelection::FlowChange(bool inLs)
{
    if (DM1->DebitLS != inLs)
        return;
    QLineEdit* edit = inLs ? Edit1LS : Edit1;
    SetQuietly(inLs ? Edit1 : Edit1LS,
               controls::FieldValue(edit) ? FlowInOtherUnit(edit->text(), inLs, kFlowLimit) : QString());
    Restart();
}

void DutySelection::Edit1Change() { FlowChange(false); }

void DutySelection::Edit1LSChange() { FlowChange(true); }

void DutySelection::Edit2Change() { Restart(); }

void DutySelection::Timer1Timer()
{
    Timer1->stop();
    window_.FirstIndex = 0;
    window_.Refresh();
}

void DutySelection::RadioButton1Click()
{
    {
        const QSignalBlocker block(JvDBLookupCombo1);
        JvDBLookupCombo1->setCurrentIndex(0);
    }
    ApplyFilter();
}

void DutySelection::JvDBLookupCombo1Change() { ApplyFilter(); }

void DutySelection::ApplyFilter()
{
    byName_ = true;
    window_.FirstIndex = 0;
    window_.Refresh();
}

void DutySelection::ShowNoChoice()
{
    // Emptied as the user empties them (the fields forget a refused key);
    // the rating they would start is the window's showing.
    for (QLineEdit* edit : {Edit1, Edit1LS, Edit2})
        edit->clear();
    Timer1->stop();
    Families.front()->setChecked(true);
    {
        const QSignalBlocker block(JvDBLookupCombo1);
        JvDBLookupCombo1->setCurrentIndex(0);
    }
    byName_ = false;
}

FanFilter DutySelection::ControlsFilter() const
{
    FanFilter filter;
    filter.acces = ReadAccesKMQ();
    filter.name = JvDBLookupCombo1->currentData().toString();
    if (!filter.name.isEmpty())
        return filter;
    for (std::size_t i = 0; i < Families.size(); ++i)
        if (Families[i]->isChecked())
            filter.family = FamilyPrefix(static_cast<int>(i));
    return OwnFilter(filter);
}

DutyPoint DutySelection::ListFilteredFans()
{
    // Every rating reads the filter the controls show, also after the
    // window has been active again (a detail window closed).
    ListFansAsUnits(fans_, FilteredCodes(fans_, ControlsFilter(), byName_));
    return {TypedFlow(), TypedPressure()};
}

QString DutySelection::TypedFlow() const
{
    // The m³/h field holds the shown field's accepted flow (itself, or the
    // converted l/s flow), nothing for a refused one.
    return controls::FieldValue(DM1->DebitLS ? Edit1LS : Edit1) ? Edit1->text().trimmed() : QString();
}

QString DutySelection::TypedPressure() const
{
    return controls::FieldValue(Edit2) ? Edit2->text().trimmed() : QString();
}

ViewContext DutySelection::Context() const
{
    return {State().NoDutyPoint, window_.FacteurDebit, State().AccesKMQ == "C", TypedFlow(), TypedPressure()};
}

void DutySelection::FillNameList()
{
    const QString picked = JvDBLookupCombo1->currentData().toString();
    const QSignalBlocker block(JvDBLookupCombo1);
    JvDBLookupCombo1->clear();
    JvDBLookupCombo1->addItem("< - >", QString());
    for (const auto& [shown, name] : NameList(fans_, kind_, ReadAccesKMQ()))
        JvDBLookupCombo1->addItem(shown, name);
    JvDBLookupCombo1->setCurrentIndex(std::max(0, JvDBLookupCombo1->findData(picked)));
}

void DutySelection::ShowFlowUnit()
{
    controls::ShowFlowUnit(DM1->DebitLS, Edit1, Edit1LS, Label123);
}

void DutySelection::TranslateDuty()
{
    Label121->setText(Txt("txt0110"));
    Label122->setText(Txt("txt0211"));
    Families[0]->setText(Txt("txt0043"));
    FillNameList();
    ShowFlowUnit();
}

// ---- AC ---------------------------------------------------------------------------------

TFrm_Choix_AC::TFrm_Choix_AC(FanData& fans, QWidget* owner)
    : SingleFlowSelection(fans, State().AC_fans, FanKind::AC, owner)
{
    setObjectName("Frm_Choix_AC");
    setWindowTitle("Hamora Serie - AC");
    OpenDetail = [this](const QString& codeid, const QString& test) { ShowDetailWindow(this, true, codeid, test); };
    Families = Radios(Group("PanelFamily", 254, 170), 1, 4);
    Families.push_back(Radios(Families[0]->parentWidget(), 13, 1).front());
    Families.back()->move(8, 4 + 18 * 4);
    Families.front()->setChecked(true);
    Poles = Radios(Group("PanelPoles", 424, 130), 5, 4);
    QWidget* supply = Group("PanelSupply", 554, 208);
    const std::vector<QRadioButton*> s1 = Radios(supply, 9, 2);     // all, single-phase
    const std::vector<QRadioButton*> s2 = Radios(supply, 11, 2);    // three-phase 230 V, 400 V
    const std::vector<QRadioButton*> s3 = Radios(supply, 14, 1);    // multi-speed
    Supplies = {s1[0], s1[1], s3[0], s2[0], s2[1]};
    for (std::size_t i = 0; i < Supplies.size(); ++i)
        Supplies[i]->move(8, 4 + 18 * static_cast<int>(i));
    Supplies[0]->setChecked(true);
}

void TFrm_Choix_AC::ShowInput()
{
    SingleFlowSelection::ShowInput();
    Poles.front()->setChecked(true);
    Supplies.front()->setChecked(true);
}

void TFrm_Choix_AC::Translate()
{
    TranslateDuty();
    static const char* const families[] = {"txt0398", "txt0399", "txt0400", "txt0422"};
    for (int i = 0; i < 4; ++i)
        Families[static_cast<std::size_t>(i + 1)]->setText(Txt(families[i]));
    Poles[0]->setText(Txt("txt0043"));
    static const char* const poles[] = {"6 ", "4 ", "2 "};
    for (int i = 0; i < 3; ++i)
        Poles[static_cast<std::size_t>(i + 1)]->setText(poles[i] + Txt("txt0367"));
    static const char* const supplies[] = {"txt0043", "txt0414", "txt0423", "txt0369", "txt0370"};
    for (std::size_t i = 0; i < Supplies.size(); ++i)
        Supplies[i]->setText(Txt(supplies[i]));
}

QString TFrm_Choix_AC::FamilyPrefix(int index) const
{
    static const char* const prefixes[] = {"D", "DD", "DS", "DP", "DF"};
    return prefixes[index];
}

FanFilter TFrm_Choix_AC::OwnFilter(FanFilter filter) const
{
    static const char* const poles[] = {"", "6", "4", "2"};
    for (std::size_t i = 0; i < Poles.size(); ++i)
        if (Poles[i]->isChecked())
            filter.poles = poles[i];
    static constexpr SupplyChoice supplies[] = {SupplyChoice::All, SupplyChoice::SinglePhase, SupplyChoice::MultiSpeed,
                                                SupplyChoice::Three230, SupplyChoice::Three400};
    for (std::size_t i = 0; i < Supplies.size(); ++i)
        if (Supplies[i]->isChecked())
            filter.supply = supplies[i];
    return filter;
}

void TFrm_Choix_AC::RemplirDatas() { RemplirDatasAC(State(), fans_, ListFilteredFans()); }

CandidateView TFrm_Choix_AC::ViewAt(int position) const
{
    return ViewAc(list_[static_cast<std::size_t>(position)], Context(), [](const QString& key) { return DM1->Txt(key); });
}

// ---- EC ---------------------------------------------------------------------------------

TFrm_Choix_ECM::TFrm_Choix_ECM(FanData& fans, QWidget* owner)
    : SingleFlowSelection(fans, State().ECM_fans, FanKind::EC, owner)
{
    setObjectName("Frm_Choix_ECM");
    setWindowTitle("Hamora Serie - ZOV");
    OpenDetail = [this](const QString& codeid, const QString& test) { ShowDetailWindow(this, false, codeid, test); };
    Families = Radios(Group("PanelFamily", 254, 300), 1, 6, 2);
}

void TFrm_Choix_ECM::Translate()
{
    TranslateDuty();
    static const char* const families[] = {"txt0398", "txt0399", "txt0400", "txt0422", "txt0891"};
    for (int i = 0; i < 5; ++i)
        Families[static_cast<std::size_t>(i + 1)]->setText(Txt(families[i]));
}

QString TFrm_Choix_ECM::FamilyPrefix(int index) const
{
    static const char* const prefixes[] = {"", "DD", "DS", "DP", "DF", "BW"};
    return prefixes[index];
}

void TFrm_Choix_ECM::RemplirDatas() { RemplirDatasEC(State(), fans_, ListFilteredFans()); }

CandidateView TFrm_Choix_ECM::ViewAt(int position) const
{
    return ViewEc(list_[static_cast<std::size_t>(position)], Context(), [](const QString& key) { return DM1->Txt(key); });
}

}  // namespace singleflow
