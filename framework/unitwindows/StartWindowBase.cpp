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
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <limits>
#include <tuple>
#include <utility>

namespace unitwindows {

namespace {

using settingkeys::kUser;

QString InitialValues() { return DM1->Profile().Section("InitialValues"); }

QLineEdit* MakeEdit(QWidget* parent, const QString& name, int x, int y)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, y, 50, 21);
    e->setAlignment(Qt::AlignRight);
    return e;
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
    // Its colour through the palette: a style sheet would draw the same
    // pixels, but costs the parsing and a style of its own at every start.
    QPalette red = Labeldiffdebits->palette();
    red.setColor(QPalette::WindowText, QColor(0xb0, 0x00, 0x00));
    Labeldiffdebits->setPalette(red);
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

    // The six inlet fields are number fields: a text is used, stored and
    // rated only as the field shows it and accepts it; a refused one (no
    // number, out of range, emptied) is told with the field's name and range
    // when the user leaves the field or confirms, and stores nothing. A flow
    // is a whole number from 1 to the program's limit in each unit and may
    // stand empty while the user types (a model asks for it); the
    // temperatures and humidities take a decimal comma, and their refused
    // keys stand as typed ("1e9" is refused as a whole, not read as 19).
    const int flowLimit = DM1->Profile().flowLimit > 0 ? DM1->Profile().flowLimit : std::numeric_limits<int>::max();
    using Inlet = std::tuple<QLineEdit*, controls::NumberRule, QGroupBox*, const char*>;
    const Inlet inlets[] = {
        {Edit1, controls::NeededWholeNumber(flowLimit), GroupBox1, "Label2"},
        {Edit1LS, controls::NeededWholeNumber(units::FlowLimitLs(flowLimit)), GroupBox1, "Label2"},
        {Edit4, controls::NeededWholeNumber(flowLimit), GroupBox2, "Label8"},
        {Edit4LS, controls::NeededWholeNumber(units::FlowLimitLs(flowLimit)), GroupBox2, "Label8"},
        {Edit2, controls::KeepingTyped(controls::DecimalNumbers(units::kOutdoorTemperature.low,
                                                                units::kOutdoorTemperature.high)),
         GroupBox1, "Label3"},
        {Edit3, controls::KeepingTyped(controls::DecimalNumbers(0, 100)), GroupBox1, "Label4"},
        {Edit5, controls::KeepingTyped(controls::DecimalNumbers(units::kExtractTemperature.low,
                                                                units::kExtractTemperature.high)),
         GroupBox2, "Label9"},
        {Edit6, controls::KeepingTyped(controls::DecimalNumbers(0, 100)), GroupBox2, "Label10"},
    };
    for (const auto& [edit, rule, group, caption] : inlets) {
        const QLabel* label = group->findChild<QLabel*>(caption);
        controls::NumberField(edit, rule, [group, label] {
            // A window whose group caption names the flow hides the line's label.
            const QString title = controls::CaptionName(group->title());
            return label->isHidden() ? title : title + " - " + controls::CaptionName(label->text());
        });
        // Whatever changes, the shown results no longer match the inputs.
        connect(edit, &QLineEdit::textChanged, this, [this] { Guard([this] { HideResults(); }); });
        // Leaving a field accepts its text: an accepted value is stored.
        connect(edit, &QLineEdit::editingFinished, this, [this] { Guard([this] { StoreInlet(); }); });
    }
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Guard([this] { FlowChange(Edit1, Edit1LS, false); }); });
    connect(Edit1LS, &QLineEdit::textChanged, this, [this] { Guard([this] { FlowChange(Edit1, Edit1LS, true); }); });
    connect(Edit4, &QLineEdit::textChanged, this, [this] { Guard([this] { FlowChange(Edit4, Edit4LS, false); }); });
    connect(Edit4LS, &QLineEdit::textChanged, this, [this] { Guard([this] { FlowChange(Edit4, Edit4LS, true); }); });
}

StartWindowBase::~StartWindowBase()
{
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->disconnect(this);
}

void StartWindowBase::FormCreate()
{
    DM1->RememberChoices = false;
    DM1->ReadUserValues();

    wwDBLookupCombo1->SetRows(LanguageRows(*DM1));
    wwDBLookupCombo1->SetOnBeforeDropDown([this] { wwDBLookupCombo1BeforeDropDown(); });

    ShowDealerInfo();
    ShowLogo(Image4, "logopathIntro", "logoIntro.bmp");
    DM1->DebitLS = false;
    DM1->DebitLSAffiche = false;
}

void StartWindowBase::FormShow()
{
    wwDBLookupCombo1->SetKeyValue(QString::number(DM1->LangueId));
    // Back from a later window, whose Units menu may have changed the flow
    // unit: the edits, their captions and the model area take it over.
    if (activated_ && shownLs_ != DM1->DebitLS) {
        RefreshUniteDebit();
        FlowUnitChanged();
    }
}

void StartWindowBase::FormClose() { StoreInlet(); }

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
    activated_ = true;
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
        if (!controls::FieldValue(typed) || !controls::FieldValue(rated))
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
    return AskForFlow(edit, true);
}

bool StartWindowBase::AskForFlow(QLineEdit* edit, bool supply)
{
    const std::optional<double> flow = controls::FieldValue(edit);
    if (flow && *flow >= 1)
        return true;
    // Empty: the field lets it stand while the user types, a model needs a
    // flow. The supply flow is "the air flow" of the window; the extract
    // flow's message names its field.
    const std::optional<controls::NumberRule> rule = controls::RuleOf(edit);
    const std::int64_t limit = rule ? num::Round(rule->high) : 0;
    if (supply) {
        controls::ShowMessage(this, DM1->Txt("txt2630").arg(num::IntToStr(limit), num::FlowUnit(DM1->DebitLS)));
    } else if (rule) {
        controls::NumberRule needed = *rule;
        needed.emptyPending = false;
        controls::ShowMessage(this, controls::RefusalMessage(controls::CaptionName(GroupBox2->title()), needed));
    }
    edit->setFocus();
    edit->selectAll();
    return false;
}

bool StartWindowBase::ConfirmFlowFields()
{
    const bool ls = DM1->DebitLS;
    for (QLineEdit* edit : {ls ? Edit1LS : Edit1, Edit2, Edit3, ls ? Edit4LS : Edit4, Edit5, Edit6})
        if (!controls::ConfirmField(edit))
            return false;
    StoreInlet();
    return true;
}

bool StartWindowBase::ConfirmInlet()
{
    const bool ls = DM1->DebitLS;
    if (!ConfirmFlowFields())
        return false;
    QLineEdit* supply = ls ? Edit1LS : Edit1;
    QLineEdit* extract = ls ? Edit4LS : Edit4;
    return AskForFlow(supply, true) && (!extract->isVisibleTo(this) || AskForFlow(extract, false));
}

void StartWindowBase::StoreInlet()
{
    if (!DM1->Profile().hasInitialValues)
        return;
    // The flows are kept in m³/h whichever unit the user types in.
    using Value = std::pair<QLineEdit*, const char*>;
    for (const auto& [edit, name] : {Value{Edit1, "debitpulsion"}, Value{Edit2, "Temppulsion"},
                                     Value{Edit3, "HRpulsion"}, Value{Edit4, "debitextraction"},
                                     Value{Edit5, "Tempextraction"}, Value{Edit6, "HRextraction"}}) {
        QLineEdit* typed = edit == Edit1 && DM1->DebitLS ? Edit1LS : edit == Edit4 && DM1->DebitLS ? Edit4LS : edit;
        if (controls::FieldValue(typed) && controls::FieldValue(edit))
            StoreInitialValue(name, edit->text().trimmed());
    }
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
    // Compared with this window's own unit: the flow-unit dialog of another
    // window marks the data module's shown unit as its own.
    if (shownLs_ == DM1->DebitLS)
        return;
    shownLs_ = DM1->DebitLS;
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

void StartWindowBase::StoreInitialValue(const char* valueName, const QString& text)
{
    if (DM1->Profile().hasInitialValues)
        units::StoreInitialValue(InitialValues(), valueName, text);
}

void StartWindowBase::FlowChange(QLineEdit* m3h, QLineEdit* ls, bool inLs)
{
    // Each edit of the pair works only in its own unit; it writes the other:
    // the converted value of an accepted flow, nothing for a refused one, so
    // that no rating takes a flow the user's field refuses.
    if (DM1->DebitLS != inLs)
        return;
    QLineEdit* edit = inLs ? ls : m3h;
    QLineEdit* other = inLs ? m3h : ls;
    other->setText(controls::FieldValue(edit) ? units::FlowInOtherUnit(edit->text().trimmed(), !inLs) : QString());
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

void StartWindowBase::wwDBLookupCombo1BeforeDropDown() { wwDBLookupCombo1->SetRows(LanguageRows(*DM1)); }

void StartWindowBase::wwDBLookupCombo1Change()
{
    if (const std::optional<int> id = TakePickedLanguage(*DM1, *wwDBLookupCombo1)) {
        LanguageChanged(*id);
        Langue();
    }
}

void StartWindowBase::Guard(const std::function<void()>& handler) { controls::Guard(this, handler); }

}  // namespace unitwindows
