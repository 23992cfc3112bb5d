#include "framework/unitwindows/StartWindowBase.h"

#include "framework/controls/Controls.h"
#include "framework/controls/Guard.h"
#include "framework/DM1.h"
#include "framework/dialogs/MenuRow.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/numbers/Numbers.h"
#include "framework/Pictures.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/unitwindows/DealerBox.h"
#include "framework/unitwindows/StartFrame.h"
#include "framework/units/StartRules.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <limits>
#include <tuple>
#include <utility>

namespace unitwindows {

namespace {

using settingkeys::kUser;
const QString kHumidityMessage = "   0 < % < 100   ";

QString InitialValues() { return DM1->Profile().Section("InitialValues"); }

// Replaces an edit's text without running its change handler again.
void SetTextQuietly(QLineEdit* edit, const QString& text)
{
    const QSignalBlocker block(edit);
    edit->setText(text);
}

QLineEdit* MakeEdit(QWidget* parent, const QString& name, int x, int y)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, y, 50, 21);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// Whether typing could have produced `text` in an edit that takes `allowed`.
bool Typeable(const QString& text, controls::Allowed allowed)
{
    for (const QChar c : text)
        if (!c.isPrint() || !controls::KeyAccepted(c, allowed))
            return false;
    return true;
}

}  // namespace

StartWindowBase::StartWindowBase(QWidget* owner) : Form(owner)
{
    setObjectName("Frm_Menu");
    ShapeStartWindow(*this);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, 0, 1024, 768);
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);

    Label1 = controls::MakeLabel(Panel1, "Label1", QRect(0, 0, 100, 16));
    Label1->hide();
    using Handler = void (StartWindowBase::*)();
    static constexpr Handler menuClicks[] = {&StartWindowBase::Menu1Click, &StartWindowBase::Menu2Click,
                                             &StartWindowBase::Menu3Click, &StartWindowBase::Menu4Click,
                                             &StartWindowBase::Menu5Click, &StartWindowBase::Menu6Click};
    Menus = MakeMenuRow(Panel1);
    for (int i = 0; i < 6; ++i)
        connect(Menus[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, click = menuClicks[i]] { Guard([this, click] { (this->*click)(); }); });

    wwDBLookupCombo1 = MakeLanguagePicker(Panel1, 898);

    Image4 = controls::MakeLabel(Panel1, "Image4", QRect(359, 50, 300, 150));
    Image4->setAlignment(Qt::AlignCenter);

    LabelRend1 = controls::MakeLabel(Panel1, "LabelRend1", QRect(402, 570, 112, 22));
    LabelRend2 = controls::MakeLabel(Panel1, "LabelRend2", QRect(516, 570, 112, 22));
    for (QLabel* l : {LabelRend1, LabelRend2}) {
        QFont f = l->font();
        f.setPointSize(13);
        l->setFont(f);
    }
    Labeldiffdebits = controls::MakeLabel(Panel1, "Labeldiffdebits", QRect(9, 720, 1000, 18));
    Labeldiffdebits->setStyleSheet("color: #b00000");
    // On a low screen the menu row, the language picker and the message line
    // stay in view while the rest scrolls.
    QList<QWidget*> pinned(Menus.begin(), Menus.end());
    pinned << wwDBLookupCombo1 << Labeldiffdebits;
    SetPinned(pinned);
    QFont bold = Labeldiffdebits->font();
    bold.setBold(true);
    Labeldiffdebits->setFont(bold);

    BuildGroups();

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(10, 40, 60, 115);
    Memo1->setReadOnly(true);
    Memo1->setEnabled(false);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    FormCreate();
}

void StartWindowBase::RaiseLowerPart(int by) { RaiseUnderLogo(*this, *Panel1, *Image4, by); }

void StartWindowBase::BuildGroups()
{
    auto group = [this](const char* name, int x, int y) {
        auto* g = new QGroupBox(Panel1);
        g->setObjectName(name);
        g->setGeometry(x, y, 220, 100);
        return g;
    };
    // One line of a group: caption, edit, unit.
    auto line = [](QGroupBox* g, int row, const QString& label, const QString& edit, const QString& unitName,
                   const QString& unit, QLineEdit** out, QLabel** unitOut = nullptr) {
        const int y = 22 + 25 * row;
        controls::MakeLabel(g, label, QRect(8, y + 2, 106, 16));
        *out = MakeEdit(g, edit, 116, y);
        QLabel* u = controls::MakeLabel(g, unitName, QRect(170, y + 2, 46, 16));
        u->setText(unit);
        if (unitOut)
            *unitOut = u;
    };
    GroupBox1 = group("GroupBox1", 40, 415);
    line(GroupBox1, 0, "Label2", "Edit1", "Label5", num::FlowUnit(false), &Edit1, &Label5);
    Edit1LS = MakeEdit(GroupBox1, "Edit1LS", 116, 22);
    line(GroupBox1, 1, "Label3", "Edit2", "Label6", QString::fromUtf8("°C"), &Edit2);
    line(GroupBox1, 2, "Label4", "Edit3", "Label7", "%", &Edit3);

    GroupBox2 = group("GroupBox2", 760, 415);
    line(GroupBox2, 0, "Label8", "Edit4", "Label11", num::FlowUnit(false), &Edit4, &Label11);
    Edit4LS = MakeEdit(GroupBox2, "Edit4LS", 116, 22);
    line(GroupBox2, 1, "Label9", "Edit5", "Label12", QString::fromUtf8("°C"), &Edit5);
    line(GroupBox2, 2, "Label10", "Edit6", "Label13", "%", &Edit6);

    GroupBox3 = group("GroupBox3", 760, 280);
    line(GroupBox3, 0, "Label14", "Edit7", "Label17", QString::fromUtf8("°C"), &Edit7);
    line(GroupBox3, 1, "Label15", "Edit8", "Label18", "%", &Edit8);
    line(GroupBox3, 2, "Label16", "Edit9", "Label19", "kW", &Edit9);

    GroupBox4 = group("GroupBox4", 40, 280);
    line(GroupBox4, 0, "Label20", "Edit10", "Label23", QString::fromUtf8("°C"), &Edit10);
    line(GroupBox4, 1, "Label21", "Edit11", "Label24", "%", &Edit11);
    line(GroupBox4, 2, "Label22", "Edit12", "Label25", "kW", &Edit12);

    for (QLineEdit* e : {Edit7, Edit8, Edit9, Edit10, Edit11, Edit12})
        e->setReadOnly(true);
    Edit1LS->hide();
    Edit4LS->hide();

    // Typing takes the characters of each kind of value; a pasted text may
    // also bring a minus sign where the check bounds the value from below
    // (temperatures, humidities), which then clamps it.
    using controls::Allow;
    const controls::Allowed flows = Allow::Digits;
    const controls::Allowed signedNumbers = Allow::Digits | Allow::Minus | Allow::DecimalComma;
    const controls::Allowed numbers = Allow::Digits | Allow::DecimalComma;
    OnInletChange(Edit1, flows, flows, [this] { FlowChange(Edit1, Edit1LS, false, "debitpulsion"); });
    OnInletChange(Edit1LS, flows, flows, [this] { FlowChange(Edit1, Edit1LS, true, "debitpulsion"); });
    OnInletChange(Edit4, flows, flows, [this] { FlowChange(Edit4, Edit4LS, false, "debitextraction"); });
    OnInletChange(Edit4LS, flows, flows, [this] { FlowChange(Edit4, Edit4LS, true, "debitextraction"); });
    // The flows under the kit's rule: a refused key is told with the range,
    // a whole number from 1 to the program's limit in each unit (the change
    // handler tells and limits a flow above it). A field may stand empty
    // while the user types: a model asks for its flow (ConfirmSupplyFlow).
    const int flowLimit = DM1->Profile().flowLimit > 0 ? DM1->Profile().flowLimit : std::numeric_limits<int>::max();
    using Flow = std::tuple<QLineEdit*, bool, QGroupBox*, const char*>;
    for (auto [edit, ls, group, caption] :
         {Flow{Edit1, false, GroupBox1, "Label2"}, Flow{Edit1LS, true, GroupBox1, "Label2"},
          Flow{Edit4, false, GroupBox2, "Label8"}, Flow{Edit4LS, true, GroupBox2, "Label8"}}) {
        const QLabel* label = group->findChild<QLabel*>(caption);
        const double limit = ls ? units::FlowLimitLs(flowLimit) : flowLimit;
        controls::NumberField(edit, controls::NeededWholeNumber(limit), [group, label] {
            // A window whose group caption names the flow hides the line's label.
            const QString title = controls::CaptionName(group->title());
            return label->isHidden() ? title : title + " - " + controls::CaptionName(label->text());
        });
    }
    OnInletChange(Edit2, signedNumbers, signedNumbers,
                  [this] { TemperatureChange(Edit2, -20, 50, "Temppulsion"); });
    OnInletChange(Edit5, numbers, signedNumbers, [this] { TemperatureChange(Edit5, 0, 50, "Tempextraction"); });
    OnInletChange(Edit3, numbers, signedNumbers, [this] { HumidityChange(Edit3, "90", "HRpulsion"); });
    OnInletChange(Edit6, numbers, signedNumbers, [this] { HumidityChange(Edit6, "50", "HRextraction"); });
    // Their refused keys are told with the range (the change handlers tell
    // and limit a value outside it).
    using Inlet = std::pair<QLineEdit*, controls::NumberRule>;
    for (const auto& [edit, rule] :
         {Inlet{Edit2, controls::DecimalNumbers(-20, 50)}, Inlet{Edit5, controls::DecimalNumbers(0, 50)},
          Inlet{Edit3, controls::DecimalNumbers(0, 100)}, Inlet{Edit6, controls::DecimalNumbers(0, 100)}})
        controls::AcceptOnly(edit, edit == Edit2 ? signedNumbers : numbers,
                             [rule](QChar c) { return controls::KeyHint(rule, c); });
}

void StartWindowBase::FormCreate()
{
    DM1->RememberChoices = false;
    DM1->ReadUserValues();

    wwDBLookupCombo1->SetRows(LanguageRows(*DM1, false));
    wwDBLookupCombo1->SetOnBeforeDropDown([this] { wwDBLookupCombo1BeforeDropDown(); });

    ShowDealerInfo();
    ShowLogo(Image4, "logopathIntro", "logoIntro.bmp");
    DM1->DebitLS = false;
    DM1->DebitLSAffiche = false;
}

void StartWindowBase::FormShow() { wwDBLookupCombo1->SetKeyValue(QString::number(DM1->LangueId)); }

void StartWindowBase::FormActivate()
{
    Langue();
    // A program without stored inlet values starts with empty edits and
    // keeps what the user types for the run only.
    if (DM1->Profile().hasInitialValues) {
        const units::AirInlet inlet = units::ReadInitialValues(InitialValues());
        Edit1->setText(inlet.debitPulsion);
        Edit2->setText(inlet.tempPulsion);
        Edit3->setText(inlet.hrPulsion);
        Edit4->setText(inlet.debitExtraction);
        Edit5->setText(inlet.tempExtraction);
        Edit6->setText(inlet.hrExtraction);
    }
    DM1->DebitLS = platform::SettingsStore::User().ReadBool(kUser, "DebitL/S", false);
    DM1->DebitLSAffiche = !DM1->DebitLS;
    wwDBLookupCombo1->SetKeyValue(QString::number(DM1->LangueId));
    wwDBLookupCombo1->SetOnChange([this] { Guard([this] { wwDBLookupCombo1Change(); }); });
    RefreshUniteDebit();
}

QString StartWindowBase::WindowCaption() const { return DM1->SeriesCaption(); }

QList<QWidget*> StartWindowBase::ResultWidgets() const { return {LabelRend1, LabelRend2, GroupBox3, GroupBox4}; }

QLineEdit* StartWindowBase::InletWithoutNumber() const
{
    // The exchanger is rated from the m³/h flow edits; the user types in the
    // edit of the unit shown, so that one gets the cursor.
    const bool ls = DM1->DebitLS;
    const std::pair<QLineEdit*, QLineEdit*> inlets[] = {{Edit1, ls ? Edit1LS : Edit1}, {Edit2, Edit2}, {Edit3, Edit3},
                                                        {Edit4, ls ? Edit4LS : Edit4}, {Edit5, Edit5}, {Edit6, Edit6}};
    for (const auto& [rated, typed] : inlets)
        if (!num::TryStrToFloat(rated->text()))
            return typed;
    return nullptr;
}

bool StartWindowBase::ConfirmSupplyFlow()
{
    QLineEdit* edit = DM1->DebitLS ? Edit1LS : Edit1;
    // Not a number, 0 or above the limit, or left short by a refused key:
    // the field's own message.
    if (!controls::ConfirmField(edit))
        return false;
    const std::optional<double> flow = controls::FieldValue(edit);
    if (flow && *flow >= 1)
        return true;
    // Empty: the field lets it stand while the user types, a model needs a
    // flow.
    const std::optional<controls::NumberRule> rule = controls::RuleOf(edit);
    const std::int64_t limit = rule ? num::Round(rule->high) : 0;
    controls::ShowMessage(this, DM1->Txt("txt2630").arg(num::IntToStr(limit), num::FlowUnit(DM1->DebitLS)));
    edit->setFocus();
    edit->selectAll();
    return false;
}

bool StartWindowBase::ConfirmFlowFields()
{
    const bool ls = DM1->DebitLS;
    return controls::ConfirmField(ls ? Edit1LS : Edit1) && controls::ConfirmField(ls ? Edit4LS : Edit4);
}

void StartWindowBase::Langue()
{
    DM1->RereadLanguage();
    const auto txt = [](const char* key) { return DM1->Txt(key); };
    QString caption = WindowCaption();
    if (DM1->Env().developmentRun)
        caption += " (PROGRAMMATION)";
    setWindowTitle(caption);

    static const char* const menuKeys[] = {"txt0004", "txt0096", "txt0006", "txt0005", "txt0719", "txt0789"};
    for (int i = 0; i < 6; ++i)
        Menus[static_cast<size_t>(i)]->setText(txt(menuKeys[i]));
    GroupBox1->setTitle(" " + txt("txt0508") + " ");
    GroupBox2->setTitle(" " + txt("txt0509") + " ");
    GroupBox3->setTitle(" " + txt("txt0510") + " ");
    GroupBox4->setTitle(" " + txt("txt0511") + " ");
    auto setLabel = [this](const char* name, const QString& text) {
        if (auto* l = findChild<QLabel*>(name))
            l->setText(text);
    };
    for (const char* name : {"Label2", "Label8"})
        setLabel(name, txt("txt0110"));
    for (const char* name : {"Label3", "Label9", "Label14", "Label20"})
        setLabel(name, txt("txt0174"));
    for (const char* name : {"Label4", "Label10", "Label15", "Label21"})
        setLabel(name, txt("txt0156"));
    for (const char* name : {"Label16", "Label22"})
        setLabel(name, txt("txt0007"));
    TranslateModels();
    MAJMenu();
}

void StartWindowBase::MAJMenu()
{
    // A catalogue program's texts come with its data: its menu row has no
    // translation editor and starts with the company button.
    if (DM1->Profile().catalogue) {
        Menus[1]->hide();
        LayOutMenuRow(Menus, {0, 2, 4, 5, 3}, Label1->font());  // Menu1, Menu3, Menu5, Menu6, Menu4
        return;
    }
    LayOutMenuRow(Menus, {1, 0, 2, 4, 5, 3}, Label1->font());  // Menu2, Menu1, Menu3, Menu5, Menu6, Menu4
}

void StartWindowBase::ShowDealerInfo() { unitwindows::ShowDealerInfo(Memo1); }

void StartWindowBase::RefreshUniteDebit()
{
    if (DM1->DebitLSAffiche == DM1->DebitLS)
        return;
    DM1->DebitLSAffiche = DM1->DebitLS;
    controls::ShowFlowUnit(DM1->DebitLS, Edit1, Edit1LS, Label5);
    controls::ShowFlowUnit(DM1->DebitLS, Edit4, Edit4LS, Label11);
}

void StartWindowBase::UpdateFdlg(int MyCaption, QMessageBox& MyDlg)
{
    controls::UpdateFdlg(MyCaption, MyDlg, [](const QString& key) { return DM1->Txt(key); });
}

void StartWindowBase::ShowResults(bool visible)
{
    for (QWidget* w : ResultWidgets())
        w->setVisible(visible);
}

void StartWindowBase::HideResults()
{
    ShowResults(false);
    Labeldiffdebits->hide();
}

// ---- Inlet edits ----------------------------------------------------------------

void StartWindowBase::OnInletChange(QLineEdit* edit, controls::Allowed typed, controls::Allowed pasted,
                                    std::function<void()> handler)
{
    controls::AcceptOnly(edit, typed);
    connect(edit, &QLineEdit::textChanged, this, [this, edit, pasted, handler = std::move(handler)] {
        Guard([&] {
            HideResults();
            if (!Typeable(edit->text(), pasted)) {
                const QString refused = edit->text();
                SetTextQuietly(edit, lastTexts_[edit]);
                controls::ShowMessage(this, DM1->Txt("txt0985") + " '" + refused + "'");
                return;
            }
            handler();
            lastTexts_[edit] = edit->text();
        });
    });
}

void StartWindowBase::StoreInitialValue(const char* valueName, const QString& text)
{
    if (DM1->Profile().hasInitialValues)
        units::StoreInitialValue(InitialValues(), valueName, text);
}

void StartWindowBase::FlowChange(QLineEdit* m3h, QLineEdit* ls, bool inLs, const char* valueName)
{
    // Each edit of the pair works only in its own unit; it writes the other.
    if (DM1->DebitLS != inLs)
        return;
    QLineEdit* edit = inLs ? ls : m3h;
    // A program without a flow limit of its own takes any whole number.
    const int flowLimit = DM1->Profile().flowLimit > 0 ? DM1->Profile().flowLimit : std::numeric_limits<int>::max();
    const int limit = inLs ? units::FlowLimitLs(flowLimit) : flowLimit;
    const units::InletCheck check = units::CheckFlow(edit->text(), limit);
    if (!check.accepted)
        return;  // a text that is no whole number: nothing stored
    if (check.outOfRange) {
        controls::ShowMessage(this, DM1->Txt("txt0326") + " " + num::IntToStr(limit) + " " + num::FlowUnit(inLs));
        SetTextQuietly(edit, check.text);
    }
    QLineEdit* other = inLs ? m3h : ls;
    other->setText(units::FlowInOtherUnit(edit->text(), !inLs));
    StoreInitialValue(valueName, m3h->text());
}

void StartWindowBase::TemperatureChange(QLineEdit* edit, int low, int high, const char* valueName)
{
    // A text with decimals (or a lone "-") is used by the hover but not stored.
    const units::InletCheck check = units::CheckTemperature(edit->text(), low, high);
    if (!check.accepted)
        return;
    if (check.outOfRange) {
        controls::ShowMessage(this, DM1->Txt("txt0911") + QString::fromUtf8(" [%1°C..%2°C]").arg(low).arg(high));
        SetTextQuietly(edit, check.text);
    }
    StoreInitialValue(valueName, edit->text());
}

void StartWindowBase::HumidityChange(QLineEdit* edit, const char* reset, const char* valueName)
{
    const units::InletCheck check = units::CheckHumidity(edit->text(), reset);
    if (!check.accepted)
        return;
    if (check.outOfRange) {
        controls::ShowMessage(this, kHumidityMessage);
        SetTextQuietly(edit, check.text);
    }
    StoreInitialValue(valueName, edit->text());
}

// ---- Pointer, menu and language -----------------------------------------------------

void StartWindowBase::Panel1MouseMove() { HideResults(); }

bool StartWindowBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Panel1 && event->type() == QEvent::MouseMove) {
        // Only the panel itself, not a control on it that passed the move on.
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (!Panel1->childAt(pos))
            Panel1MouseMove();
    }
    return Form::eventFilter(watched, event);
}

void StartWindowBase::Menu1Click()
{
    TFrm_Company dlg(this);
    dlg.ShowModal();
}

void StartWindowBase::Menu2Click()
{
    hide();
    try {
        RunTranslationEditor();
    } catch (...) {
        Langue();
        show();
        throw;
    }
    Langue();
    show();
}

void StartWindowBase::Menu3Click()
{
    TFrm_devise dlg(this);
    dlg.ShowModal();
}

void StartWindowBase::Menu4Click()
{
    TFrm_About dlg(this);
    dlg.setWindowTitle(WithoutHotKey(DM1->Txt("txt0005")));
    dlg.ShowModal();
}

void StartWindowBase::Menu5Click()
{
    {
        TFrm_Unit dlg(this);
        dlg.ShowModal();
    }
    RefreshUniteDebit();
    FlowUnitChanged();
}

void StartWindowBase::Menu6Click()
{
    TFrm_MarkUp dlg(nullptr);
    dlg.ShowModal();
}

void StartWindowBase::wwDBLookupCombo1BeforeDropDown() { wwDBLookupCombo1->SetRows(LanguageRows(*DM1, true)); }

void StartWindowBase::wwDBLookupCombo1Change()
{
    if (const std::optional<int> id = TakePickedLanguage(*DM1, *wwDBLookupCombo1)) {
        LanguageChanged(*id);
        Langue();
    }
}

void StartWindowBase::Guard(const std::function<void()>& handler) { controls::Guard(this, handler); }

}  // namespace unitwindows
