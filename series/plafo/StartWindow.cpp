#include "plafo/StartWindow.h"

#include "framework/controls/Controls.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/controls/Guard.h"
#include "framework/DM1.h"
#include "framework/exchanger/Exchanger.h"
#include "framework/numbers/Numbers.h"
#include "framework/Pictures.h"
#include "framework/platform/Settings.h"
#include "framework/dialogs/MenuRow.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/unitwindows/DealerBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace plafo {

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

}  // namespace

// ---- Models -------------------------------------------------------------------

const std::vector<ModelButton>& ModelButtons()
{
    static const std::vector<ModelButton> buttons = {
        {"SpeedButton450", "450 YK R", "txt0544", "450 YK", false},
        {"SpeedButton450UP", "450T YK R", "txt0544", "450T YK", false},
        {"SpeedButton600", "600 YK R", "txt0544", "600 YK", false},
        {"SpeedButton800", "800 YK R", "txt0544", "800 YK", false},
        {"SpeedButton1000", "1000 YK R", "txt0544", "1000 YK", false},
        {"SpeedButton300UPECO", "300T R", "txt0900", "300T", true},
        {"SpeedButton400UPECO", "400T R", "txt0900", "400T", true},
        {"SpeedButton450ECO", "450 BE R", "txt0544", "450 BE", true},
        {"SpeedButton450ECOHP", "450 R", "txt0544", "450", true},
    };
    return buttons;
}

QString ModelPicture(const QString& modelKey)
{
    static const std::vector<std::pair<QString, QString>> pictures = {
        {"300T R", "300UPECO_0.wmf"}, {"400T R", "300UPECO_0.wmf"}, {"450 YK R", "450_0.wmf"},
        {"450T YK R", "450UP_0.wmf"},  {"450 BE R", "450ECO_0.wmf"},  {"450 R", "450ECO_0.wmf"},
        {"600 YK R", "600_0.wmf"},     {"800 YK R", "800_0.wmf"},     {"1000 YK R", "1200_0.wmf"},
    };
    for (const auto& [key, file] : pictures)
        if (key == modelKey)
            return file;
    return "800_0.wmf";
}

std::optional<units::FlowRange> ModelFlowRange(const QString& modelKey)
{
    QSqlQuery q(DM1->SeriesDb());
    q.prepare("SELECT DEBITMIN, DEBITMAX FROM HR WHERE MODELE = ?");
    q.addBindValue(modelKey);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return units::FlowRange{num::StrToFloat(q.value(0).toString()), num::StrToFloat(q.value(1).toString())};
}

// ---- The window -----------------------------------------------------------------

TFrm_Menu::TFrm_Menu(QWidget* owner) : Form(owner)
{
    setObjectName("Frm_Menu");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(1024, 768);
    move(0, 0);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(pal);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, 0, 1024, 768);
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);

    Label1 = controls::MakeLabel(Panel1, "Label1", QRect(0, 0, 100, 16));
    Label1->hide();
    using Handler = void (TFrm_Menu::*)();
    static constexpr Handler menuClicks[] = {&TFrm_Menu::Menu1Click, &TFrm_Menu::Menu2Click, &TFrm_Menu::Menu3Click,
                                             &TFrm_Menu::Menu4Click, &TFrm_Menu::Menu5Click, &TFrm_Menu::Menu6Click};
    Menus = MakeMenuRow(Panel1);
    for (int i = 0; i < 6; ++i)
        connect(Menus[static_cast<size_t>(i)], &QPushButton::clicked, this,
                [this, click = menuClicks[i]] { Guard([this, click] { (this->*click)(); }); });

    wwDBLookupCombo1 = MakeLanguagePicker(Panel1, 898);

    Image4 = controls::MakeLabel(Panel1, "Image4", QRect(359, 50, 300, 150));
    Image4->setAlignment(Qt::AlignCenter);
    Image1 = controls::MakeLabel(Panel1, "Image1", QRect(277, 200, 464, 400));
    Image1->setAlignment(Qt::AlignCenter);

    for (const ModelButton& m : ModelButtons()) {
        auto* b = new QPushButton(Panel1);
        b->setObjectName(m.name);
        b->setProperty("modelKey", QString(m.key));
        b->resize(150, 50);
        b->setMouseTracking(true);
        b->installEventFilter(this);
        b->setIconSize(QSize(36, 30));
        const QPixmap picture = FittedPicture(ResolvePicture(DM1->DrawingsFolder(), ModelPicture(m.key)), b->iconSize());
        if (!picture.isNull())
            b->setIcon(picture);
        connect(b, &QPushButton::clicked, this, [this, b] { Guard([this, b] { SpeedButton450Click(b); }); });
        SpeedButtons.push_back(b);
    }

    LabelRend1 = controls::MakeLabel(Panel1, "LabelRend1", QRect(402, 570, 112, 22));
    LabelRend2 = controls::MakeLabel(Panel1, "LabelRend2", QRect(516, 570, 112, 22));
    for (QLabel* l : {LabelRend1, LabelRend2}) {
        QFont f = l->font();
        f.setPointSize(13);
        l->setFont(f);
    }
    Labeldiffdebits = controls::MakeLabel(Panel1, "Labeldiffdebits", QRect(9, 720, 1000, 18));
    Labeldiffdebits->setStyleSheet("color: #b00000");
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

void TFrm_Menu::BuildGroups()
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

    using controls::Allow;
    for (QLineEdit* e : {Edit1, Edit1LS, Edit4, Edit4LS})
        controls::AcceptOnly(e, Allow::Digits);
    controls::AcceptOnly(Edit2, Allow::Digits | Allow::Minus | Allow::DecimalComma);
    for (QLineEdit* e : {Edit3, Edit5, Edit6})
        controls::AcceptOnly(e, Allow::Digits | Allow::DecimalComma);

    auto onChange = [this](QLineEdit* e, std::function<void()> handler) {
        connect(e, &QLineEdit::textChanged, this, [this, handler] { Guard(handler); });
    };
    onChange(Edit1, [this] { FlowChange(Edit1, Edit1LS, false, "debitpulsion"); });
    onChange(Edit1LS, [this] { FlowChange(Edit1, Edit1LS, true, "debitpulsion"); });
    onChange(Edit4, [this] { FlowChange(Edit4, Edit4LS, false, "debitextraction"); });
    onChange(Edit4LS, [this] { FlowChange(Edit4, Edit4LS, true, "debitextraction"); });
    onChange(Edit2, [this] { TemperatureChange(Edit2, -20, 50, "Temppulsion"); });
    onChange(Edit5, [this] { TemperatureChange(Edit5, 0, 50, "Tempextraction"); });
    onChange(Edit3, [this] { HumidityChange(Edit3, "90", "HRpulsion"); });
    onChange(Edit6, [this] { HumidityChange(Edit6, "50", "HRextraction"); });
}

void TFrm_Menu::FormCreate()
{
    DM1->RememberChoices = false;
    DM1->ReadUserValues();

    wwDBLookupCombo1->SetRows(LanguageRows(*DM1, false));
    wwDBLookupCombo1->SetOnBeforeDropDown([this] { wwDBLookupCombo1BeforeDropDown(); });

    ShowDealerInfo();
    Image4->setPixmap(LogoPicture("logopathIntro", "logoIntro.bmp", Image4->size()));
    DM1->DebitLS = false;
    DM1->DebitLSAffiche = false;

    for (size_t i = 0; i < SpeedButtons.size(); ++i)
        if (ModelButtons()[i].optional)
            SpeedButtons[i]->setVisible(
                DM1->CustomizeSwitch(QString(ModelButtons()[i].name) + ".Visible").value_or(false));
    LayOutModelButtons();
    ShowResults(false);
    Labeldiffdebits->hide();
}

// The five standard models stand in one row at the bottom; the optional
// models that the installation switches on get a second row below it, so
// that every model button is inside the window.
void TFrm_Menu::LayOutModelButtons()
{
    static const int lefts[] = {114, 274, 438, 594, 754};
    std::vector<QPushButton*> extra;
    int standard = 0;
    for (size_t i = 0; i < SpeedButtons.size(); ++i) {
        if (!ModelButtons()[i].optional)
            SpeedButtons[i]->move(lefts[standard++], 630);
        else if (!SpeedButtons[i]->isHidden())
            extra.push_back(SpeedButtons[i]);
    }
    const int step = 160;
    int left = (width() - (static_cast<int>(extra.size()) * step - 10)) / 2;
    for (QPushButton* b : extra) {
        b->move(left, 686);
        left += step;
    }
    Labeldiffdebits->move(9, extra.empty() ? 720 : 742);
}

void TFrm_Menu::FormShow()
{
    wwDBLookupCombo1->SetKeyValue(QString::number(DM1->LangueId));
}

void TFrm_Menu::FormActivate()
{
    Langue();
    const units::AirInlet inlet = units::ReadInitialValues(InitialValues());
    Edit1->setText(inlet.debitPulsion);
    Edit2->setText(inlet.tempPulsion);
    Edit3->setText(inlet.hrPulsion);
    Edit4->setText(inlet.debitExtraction);
    Edit5->setText(inlet.tempExtraction);
    Edit6->setText(inlet.hrExtraction);
    DM1->DebitLS = platform::SettingsStore::User().ReadBool(kUser, "DebitL/S", false);
    DM1->DebitLSAffiche = !DM1->DebitLS;
    wwDBLookupCombo1->SetKeyValue(QString::number(DM1->LangueId));
    wwDBLookupCombo1->SetOnChange([this] { Guard([this] { wwDBLookupCombo1Change(); }); });
    RefreshUniteDebit();
}

void TFrm_Menu::Langue()
{
    DM1->LangueId = platform::SettingsStore::User().ReadInteger(kUser, settingkeys::kLanguageId, 1);
    const auto txt = [](const char* key) { return DM1->Txt(key); };
    QString caption = DM1->SeriesCaption();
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
    for (size_t i = 0; i < SpeedButtons.size(); ++i)
        SpeedButtons[i]->setText(txt(ModelButtons()[i].captionKey) + "\n" + ModelButtons()[i].line2);
    MAJMenu();
}

void TFrm_Menu::MAJMenu()
{
    LayOutMenuRow(Menus, {1, 0, 2, 4, 5, 3}, Label1->font());  // Menu2, Menu1, Menu3, Menu5, Menu6, Menu4
}

void TFrm_Menu::ShowDealerInfo() { unitwindows::ShowDealerInfo(Memo1); }

void TFrm_Menu::ShowGoodImage()
{
    const QString folder = DM1->DrawingsFolder();
    QString file = ResolvePicture(folder, ModelPicture(DM1->ModeleCourant));
    if (file.isEmpty())
        file = ResolvePicture(folder, "800_0.wmf");
    if (file == shownPicture_)
        return;
    shownPicture_ = file;
    Image1->setPixmap(FittedPicture(file, Image1->size()));
}

void TFrm_Menu::RefreshUniteDebit()
{
    if (DM1->DebitLSAffiche == DM1->DebitLS)
        return;
    DM1->DebitLSAffiche = DM1->DebitLS;
    controls::ShowFlowUnit(DM1->DebitLS, Edit1, Edit1LS, Label5);
    controls::ShowFlowUnit(DM1->DebitLS, Edit4, Edit4LS, Label11);
}

void TFrm_Menu::UpdateFdlg(int MyCaption, QMessageBox& MyDlg)
{
    controls::UpdateFdlg(MyCaption, MyDlg, [](const QString& key) { return DM1->Txt(key); });
}

// ---- Inlet edits ----------------------------------------------------------------

void TFrm_Menu::StoreInitialValue(const char* valueName, const QString& text)
{
    units::StoreInitialValue(InitialValues(), valueName, text);
}

void TFrm_Menu::FlowChange(QLineEdit* m3h, QLineEdit* ls, bool inLs, const char* valueName)
{
    // Each edit of the pair works only in its own unit; it writes the other.
    if (DM1->DebitLS != inLs)
        return;
    QLineEdit* edit = inLs ? ls : m3h;
    const int flowLimit = DM1->Profile().flowLimit;
    const int limit = inLs ? units::FlowLimitLs(flowLimit) : flowLimit;
    const units::InletCheck check = units::CheckFlow(edit->text(), limit);
    if (!check.accepted)
        return;  // a pasted text that is no whole number: nothing stored
    if (check.outOfRange) {
        controls::ShowMessage(this, DM1->Txt("txt0326") + " " + num::IntToStr(limit) + " " +
                                        num::FlowUnit(inLs));
        SetTextQuietly(edit, check.text);
    }
    QLineEdit* other = inLs ? m3h : ls;
    other->setText(units::FlowInOtherUnit(edit->text(), !inLs));
    StoreInitialValue(valueName, m3h->text());
}

void TFrm_Menu::TemperatureChange(QLineEdit* edit, int low, int high, const char* valueName)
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

void TFrm_Menu::HumidityChange(QLineEdit* edit, const char* reset, const char* valueName)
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

// ---- Models ---------------------------------------------------------------------

QPushButton* TFrm_Menu::ModelButtonFor(const QString& modelKey) const
{
    for (size_t i = 0; i < SpeedButtons.size(); ++i)
        if (modelKey == ModelButtons()[i].key)
            return SpeedButtons[i];
    return nullptr;
}

void TFrm_Menu::ShowResults(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{LabelRend1, LabelRend2, GroupBox3, GroupBox4})
        w->setVisible(visible);
}

void TFrm_Menu::SpeedButton450MouseMove(QAbstractButton* button)
{
    DM1->ModeleCourant = button->property("modelKey").toString();
    ShowGoodImage();
    try {
        exchanger::CalculJKV(*DM1, Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text());
        const std::optional<units::FlowRange> range = ModelFlowRange(DM1->ModeleCourant);
        const units::ExchangerView view = units::ViewExchanger(DM1->JKVInput, DM1->JKVOutput, range);
        if (view.results) {
            LabelRend1->setText(view.rend1);
            LabelRend2->setText(view.rend2);
            QLineEdit* edits[6] = {Edit7, Edit8, Edit9, Edit10, Edit11, Edit12};
            for (int i = 0; i < 6; ++i)
                edits[i]->setText(view.outlet[static_cast<size_t>(i)]);
            // A note left by another model must not stand beside this model's results
            // (the mouse can go from one button to the next without crossing the panel).
            Labeldiffdebits->hide();
        } else if (view.note != units::ExchangerView::Note::Keep) {
            QString note = DM1->Txt("txt0595");
            if (view.note == units::ExchangerView::Note::OutOfRange) {
                // Tell the user why the model gives no result: its flow range.
                note.clear();
                if (range) {
                    const bool ls = DM1->DebitLS;
                    auto shown = [ls](double q) { return num::IntToStr(ls ? num::M3hToLs(q) : num::Round(q)); };
                    note = DM1->Txt("txt0993") + " " + shown(range->min) + " - " + shown(range->max) + " " +
                           num::FlowUnit(ls);
                }
            }
            Labeldiffdebits->setText(note);
            Labeldiffdebits->show();
        }
        ShowResults(view.results);
    } catch (const std::exception&) {
        ShowResults(false);  // an edit that holds no number: no result, no message
    }
}

void TFrm_Menu::SpeedButton450Click(QAbstractButton*)
{
    if (LabelRend1->isHidden() || !OpenConfiguration)
        return;
    hide();
    try {
        OpenConfiguration(*this);
    } catch (...) {
        show();
        Langue();
        Image1->update();
        throw;
    }
    show();
    Langue();
    Image1->update();
}

void TFrm_Menu::Panel1MouseMove()
{
    ShowResults(false);
    Labeldiffdebits->hide();
}

bool TFrm_Menu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (auto* b = qobject_cast<QPushButton*>(watched); b && b->property("modelKey").isValid()) {
            Guard([this, b] { SpeedButton450MouseMove(b); });
        } else if (watched == Panel1 && event->type() == QEvent::MouseMove) {
            // Only the panel itself, not a control on it that passed the move on.
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            if (!Panel1->childAt(pos))
                Panel1MouseMove();
        }
    }
    return Form::eventFilter(watched, event);
}

// ---- Menu and language ----------------------------------------------------------

void TFrm_Menu::Menu1Click()
{
    TFrm_Company dlg(this);
    dlg.ShowModal();
}

void TFrm_Menu::Menu2Click()
{
    if (!OpenTranslationEditor)
        return;
    hide();
    try {
        OpenTranslationEditor(*this);
    } catch (...) {
        Langue();
        show();
        throw;
    }
    Langue();
    show();
}

void TFrm_Menu::Menu3Click()
{
    TFrm_devise dlg(this);
    dlg.ShowModal();
}

void TFrm_Menu::Menu4Click()
{
    TFrm_About dlg(this);
    dlg.setWindowTitle(WithoutHotKey(DM1->Txt("txt0005")));
    dlg.ShowModal();
}

void TFrm_Menu::Menu5Click()
{
    {
        TFrm_Unit dlg(this);
        dlg.ShowModal();
    }
    RefreshUniteDebit();
}

void TFrm_Menu::Menu6Click()
{
    TFrm_MarkUp dlg(nullptr);
    dlg.ShowModal();
}

void TFrm_Menu::wwDBLookupCombo1BeforeDropDown()
{
    wwDBLookupCombo1->SetRows(LanguageRows(*DM1, true));
}

void TFrm_Menu::wwDBLookupCombo1Change()
{
    if (TakePickedLanguage(*DM1, *wwDBLookupCombo1))
        Langue();
}

void TFrm_Menu::Guard(const std::function<void()>& handler) { controls::Guard(this, handler); }

}  // namespace plafo
