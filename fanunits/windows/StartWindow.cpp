#include "fanunits/windows/StartWindow.h"

#include "fanunits/windows/ChoixAC.h"
#include "fanunits/windows/ChoixECM.h"
#include "fanunits/windows/IdleSteps.h"
#include "fanunits/windows/Verif.h"
#include "framework/controls/Controls.h"
#include "framework/controls/FlowFields.h"
#include "framework/controls/Guard.h"
#include "framework/controls/KeyFilter.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/RadioGroup.h"
#include "framework/Captions.h"
#include "framework/DM1.h"
#include "framework/dialogs/MenuRow.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/dialogs/TranslationEditor.h"
#include "framework/numbers/Numbers.h"
#include "framework/Pictures.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/unitwindows/DealerBox.h"
#include "framework/unitwindows/StartFrame.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <limits>

namespace fanunits {

namespace {

const QColor kTextColour(0x66, 0x66, 0x66);

void SetTextQuietly(QLineEdit* edit, const QString& text)
{
    const QSignalBlocker block(edit);
    edit->setText(text);
}

void SetColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}


}  // namespace

TFrm_Menu::TFrm_Menu(const FanProgram& program, QWidget* owner) : Form(owner), program_(program)
{
    setObjectName("Frm_Menu");
    unitwindows::ShapeStartWindow(*this);
    QPalette text = palette();
    text.setColor(QPalette::WindowText, kTextColour);
    setPalette(text);
    QFont bold("Tahoma");
    bold.setPointSize(8);
    bold.setBold(true);
    setFont(bold);

    Panel1 = controls::Make<QWidget>(this, "Panel1", QRect(0, 0, 1024, 768));
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);
    Label1 = controls::MakeLabel(Panel1, "Label1", QRect(0, 0, 100, 16));
    Label1->hide();

    using Handler = void (TFrm_Menu::*)();
    static constexpr Handler menuClicks[] = {&TFrm_Menu::Menu1Click, &TFrm_Menu::Menu2Click, &TFrm_Menu::Menu3Click,
                                             &TFrm_Menu::Menu4Click, &TFrm_Menu::Menu5Click, &TFrm_Menu::Menu6Click};
    Menus = MakeMenuRow(Panel1);
    for (std::size_t i = 0; i < Menus.size(); ++i)
        connect(Menus[i], &QPushButton::clicked, this,
                [this, click = menuClicks[i]] { controls::Guard(this, [this, click] { (this->*click)(); }); });
    wwDBLookupCombo1 = MakeLanguagePicker(Panel1, 898);

    Image4 = controls::MakeLabel(Panel1, "Image4", QRect(359, 50, 300, 150));
    Image4->setAlignment(Qt::AlignCenter);

    BuildDutyPoint();
    BuildCasings();

    wwRadioGroup2 = controls::Make<controls::RadioGroup>(Panel1, "wwRadioGroup2", QRect(40, 560, 185, 70));
    wwRadioGroup2->AddItem("AC");
    wwRadioGroup2->AddItem("EC");
    wwRadioGroup2->hide();
    // Placed outside the window: it only takes the keyboard focus.
    Button1 = controls::Make<QPushButton>(Panel1, "Button1", QRect(-200, -200, 75, 25));

    Memo1 = controls::Make<QPlainTextEdit>(Panel1, "Memo1", QRect(10, 40, 60, 115));
    Memo1->setReadOnly(true);
    Memo1->setEnabled(false);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The start-window creation every unit program shares: user values,
    // languages, dealer box, intro logo, flow unit not yet shown.
    DM1->RememberChoices = false;
    DM1->ReadUserValues();
    wwDBLookupCombo1->SetRows(LanguageRows(*DM1));
    wwDBLookupCombo1->SetOnBeforeDropDown([this] { wwDBLookupCombo1->SetRows(LanguageRows(*DM1)); });
    unitwindows::ShowDealerInfo(Memo1);
    unitwindows::PlaceDealerBoxAtRight(Memo1, *Panel1);
    ShowLogo(Image4, "logopathIntro", "logoIntro.bmp");
    DM1->DebitLS = false;
    DM1->DebitLSAffiche = false;
    wwRadioGroup2->SetItemIndex(1);  // EC
    // Everything in sight on a 768 pixel screen.
    unitwindows::RaiseUnderLogo(*this, *Panel1, *Image4);
    // The fan tables are read while the program waits for its user, those
    // of the motor chosen first, so that the first selection window opens
    // as fast as the ones after it. A table that cannot be read is read
    // again, and told, when its window opens.
    const auto keep = [this](FanKind kind) -> std::shared_ptr<const FanData> {
        QStringList problems;
        if (!DM1)
            return nullptr;
        return KeptFanData(*DM1, program_.layout, kind, problems);
    };
    const auto chosen = [this] { return wwRadioGroup2->ItemIndex() == 0 ? FanKind::AC : FanKind::EC; };
    // Then the selection windows are made, hidden, that of the chosen motor
    // first: a click shows them. Last, what their first paint would draw
    // once is drawn ahead.
    const auto make = [this, keep](FanKind kind) {
        if (const auto data = keep(kind))
            kind == FanKind::AC ? MakeSelection(acWindow_, *data, ACFans) : MakeSelection(ecWindow_, *data, ECMFans);
    };
    const auto drawAhead = [this](FanKind kind) {
        SelectionWindow* window = kind == FanKind::AC ? static_cast<SelectionWindow*>(acWindow_.get()) : ecWindow_.get();
        return !window || window->Activated() || window->DrawAhead();
    };
    const auto other = [chosen] { return chosen() == FanKind::AC ? FanKind::EC : FanKind::AC; };
    AfterFirstIdle(*this, {[=] { keep(chosen()); },
                           [=] {
                               keep(FanKind::EC);
                               keep(FanKind::AC);
                           },
                           [=] { make(chosen()); },
                           [=] {
                               make(FanKind::EC);
                               make(FanKind::AC);
                           },
                           [=] { return drawAhead(chosen()); }, [=] { return drawAhead(other()); }});
}

TFrm_Menu::~TFrm_Menu() = default;

void TFrm_Menu::BuildDutyPoint()
{
    GroupBox1 = controls::Make<QGroupBox>(Panel1, "GroupBox1", QRect(40, 250, 330, 85));
    Label0 = controls::MakeLabel(GroupBox1, "Label0", QRect(10, 24, 185, 16));
    wwEdit1 = controls::Make<QLineEdit>(GroupBox1, "wwEdit1", QRect(200, 22, 60, 21));
    wwEdit1LS = controls::Make<QLineEdit>(GroupBox1, "wwEdit1LS", QRect(200, 22, 60, 21));
    Label2 = controls::MakeLabel(GroupBox1, "Label2", QRect(267, 24, 55, 16), num::FlowUnit(false));
    Label3 = controls::MakeLabel(GroupBox1, "Label3", QRect(10, 52, 185, 16));
    wwEdit2 = controls::Make<QLineEdit>(GroupBox1, "wwEdit2", QRect(200, 50, 60, 21));
    Label4 = controls::MakeLabel(GroupBox1, "Label4", QRect(267, 52, 55, 16), "Pa");
    for (QLineEdit* e : {wwEdit1, wwEdit1LS, wwEdit2})
        e->setAlignment(Qt::AlignRight);
    // The unit's picture is the way on: a new user is told so.
    LabelHint = controls::MakeLabel(Panel1, "LabelHint", QRect(42, 345, 328, 48));
    LabelHint->setWordWrap(true);
    LabelHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    wwEdit1LS->hide();
    // The duty fields are number fields: a text is used only as the field
    // shows it and accepts it. A refused key is told with the range a
    // selection needs, from 1 (the rating would take a 0 as 1); a refused
    // text (pasted, or above the limit) stays as typed and is told with the
    // field's name and range when the user leaves the field or clicks a
    // casing. A field may stand empty while the user types: the casing click
    // asks for it.
    connect(wwEdit1, &QLineEdit::textChanged, this, [this] { controls::Guard(this, [this] { FlowChange(false); }); });
    connect(wwEdit1LS, &QLineEdit::textChanged, this, [this] { controls::Guard(this, [this] { FlowChange(true); }); });
    const int flowLimit = DM1->Profile().flowLimit > 0 ? DM1->Profile().flowLimit : std::numeric_limits<int>::max();
    controls::NumberField(wwEdit1, controls::NeededWholeNumber(double(flowLimit)), Label0);
    controls::NumberField(wwEdit1LS, controls::NeededWholeNumber(double(FlowLimitInLs(flowLimit))), Label0);
    controls::NumberField(wwEdit2, controls::NeededWholeNumber(kPressureLimit), Label3);
}

void TFrm_Menu::BuildCasings()
{
    const QString folder = DM1->DrawingsFolder();
    const auto picture = [&](const QString& name, const QRect& place, const QString& file) {
        QLabel* image = controls::MakeLabel(Panel1, name, place);
        image->setAlignment(Qt::AlignCenter);
        const QString path = ResolvePicture(folder, file);
        if (!path.isEmpty())
            image->setPixmap(QPixmap::fromImage(LoadKeptPicture(path, place.size())));
        image->installEventFilter(this);
        return image;
    };
    Image1 = picture("Image1", QRect(380, 240, 420, 420), program_.name + ".svg");
    Image1->setCursor(Qt::PointingHandCursor);
    Image6 = picture("Image6", QRect(840, 250, 120, 120), program_.name + "CasingMono.svg");
    Image7 = picture("Image7", QRect(840, 400, 120, 120), program_.name + "CasingDuo.svg");
    Image8 = picture("Image8", QRect(840, 550, 120, 120), program_.name + "CasingQuattro.svg");
    Label9 = controls::MakeLabel(Panel1, "Label9", QRect(840, 372, 120, 16), "MONO");
    Label7 = controls::MakeLabel(Panel1, "Label7", QRect(840, 522, 120, 16), "DUO");
    Label5 = controls::MakeLabel(Panel1, "Label5", QRect(840, 672, 120, 16), "QUATTRO");
    for (QWidget* w : std::initializer_list<QWidget*>{Image6, Image7, Image8, Label9, Label7, Label5})
        w->hide();
}

void TFrm_Menu::FormShow() { wwDBLookupCombo1->SetKeyValue(QString::number(DM1->LangueId)); }

void TFrm_Menu::FormActivate()
{
    Langue();
    DM1->DebitLS = platform::SettingsStore::User().ReadBool(settingkeys::kUser, "DebitL/S", false);
    DM1->DebitLSAffiche = !DM1->DebitLS;
    wwDBLookupCombo1->SetKeyValue(QString::number(DM1->LangueId));
    wwDBLookupCombo1->SetOnChange([this] { controls::Guard(this, [this] { wwDBLookupCombo1Change(); }); });
    RefreshUniteDebit();
}

TFrm_Verif& TFrm_Menu::Verif()
{
    if (!verif_)
        verif_ = new TFrm_Verif(this);
    return *verif_;
}

void TFrm_Menu::Langue()
{
    DM1->RereadLanguage();
    const auto txt = [](const char* key) { return DM1->Txt(key); };
    setWindowTitle(DM1->SeriesCaption() + (DM1->Env().developmentRun ? " (PROGRAMMATION)" : ""));
    static const char* const menuKeys[] = {"txt0004", "txt0096", "txt0006", "txt0005", "txt0719", "txt0789"};
    for (std::size_t i = 0; i < Menus.size(); ++i)
        Menus[i]->setText(txt(menuKeys[i]));
    GroupBox1->setTitle(" " + txt("txt0210") + " ");
    Label0->setText(txt("txt0110"));
    Label3->setText(txt("txt0211"));
    LabelHint->setText(txt("txt1990"));
    Image1->setToolTip(txt("txt1990"));
    wwRadioGroup2->SetCaption(txt("txt0010"));
    wwRadioGroup2->SetItemCaption(0, txt("txt0011"));
    wwRadioGroup2->SetItemCaption(1, txt("txt0012"));
    LayOutMenuRow(Menus, {1, 0, 2, 4, 5, 3}, Label1->font());
}

void TFrm_Menu::RefreshUniteDebit()
{
    if (DM1->DebitLSAffiche == DM1->DebitLS)
        return;
    DM1->DebitLSAffiche = DM1->DebitLS;
    controls::ShowFlowUnit(DM1->DebitLS, wwEdit1, wwEdit1LS, Label2);
}

// ---- Duty point ----------------------------------------------------------------

void TFrm_Menu::FlowChange(bool inLs)
{
    // Each edit of the pair works only in its own unit; it writes the other:
    // the converted value of an accepted flow, nothing for a refused one, so
    // that the selection never takes a flow the user's field refuses.
    if (DM1->DebitLS != inLs)
        return;
    QLineEdit* edit = inLs ? wwEdit1LS : wwEdit1;
    SetTextQuietly(inLs ? wwEdit1 : wwEdit1LS,
                   controls::FieldValue(edit) ? FlowInOtherUnit(edit->text(), inLs, DM1->Profile().flowLimit)
                                              : QString());
}

// ---- Casing and selection ----------------------------------------------------------

void TFrm_Menu::Image1Click(const QString& config)
{
    if (program_.configurations)
        ConfigCaisson = config;
    // A field may hold what a refused key left of the typed text ("900" of
    // "900,5") or a number out of its range (0): told with the range, the
    // text kept and selected, nothing opened.
    if (!controls::ConfirmFields(GroupBox1))
        return;
    // The selection needs both: an empty one is asked for and gets the cursor.
    for (QLineEdit* needed : {DM1->DebitLS ? wwEdit1LS : wwEdit1, wwEdit2}) {
        if (needed->text().isEmpty()) {
            controls::ShowMessage(this, DM1->Txt("txt0212"));
            needed->setFocus();
            return;
        }
    }
    if (wwRadioGroup2->ItemIndex() == 0)
        TypeVentilo = "AC";
    else
        TypeVentilo = program_.configurations && config != "MONO" ? QString("wZOV") : program_.ecType;
    OpenSelection();
}

void TFrm_Menu::OpenSelection()
{
    const bool ac = TypeVentilo == "AC";
    QStringList problems;
    const std::shared_ptr<const FanData> kept =
        KeptFanData(*DM1, program_.layout, ac ? FanKind::AC : FanKind::EC, problems);
    if (!kept) {
        // Without its tables the selection would show an empty list as if no
        // unit fitted the duty point.
        controls::ShowMessage(this, DM1->Txt("txt1780") + "\n" + problems.join('\n'));
        return;
    }
    const FanData& data = *kept;
    TellUnreadableFans(this, data);
    const SelectionInput input{wwEdit1->text(), wwEdit2->text(), TypeVentilo, ConfigCaisson};
    if (ac)
        ShowSelection(acWindow_, data, input, ACFans, OpenDetailAC);
    else
        ShowSelection(ecWindow_, data, input, ECMFans, OpenDetailEC);
}

template <class Window, class List>
void TFrm_Menu::MakeSelection(std::unique_ptr<Window>& window, const FanData& data, List& list)
{
    if (window)
        return;
    window = std::make_unique<Window>(program_, data, SelectionInput{}, list);
    // Polished now rather than as it first shows.
    window->ensurePolished();
}

template <class Window, class List>
void TFrm_Menu::ShowSelection(std::unique_ptr<Window>& window, const FanData& data, const SelectionInput& input,
                              List& list, const DetailOpener& openDetail)
{
    MakeSelection(window, data, list);
    window->Reopen(data, input);
    window->OpenDetail = openDetail;
    window->ShowModal();
}

bool TFrm_Menu::eventFilter(QObject* watched, QEvent* event)
{
    const std::pair<QLabel*, std::pair<QLabel*, const char*>> casings[] = {
        {Image1, {nullptr, "MONO"}}, {Image6, {Label9, "MONO"}}, {Image7, {Label7, "DUO"}}, {Image8, {Label5, "QUATTRO"}}};
    for (const auto& [image, choice] : casings) {
        if (watched != image)
            continue;
        if (event->type() == QEvent::MouseButtonRelease) {
            controls::Guard(this, [&] { Image1Click(choice.second); });
            return true;
        }
        if (event->type() == QEvent::Enter && choice.first) {
            SetColour(choice.first, Qt::red);
            Button1->setFocus();
        }
    }
    if (watched == Panel1 && event->type() == QEvent::MouseMove)
        for (QLabel* l : {Label9, Label7, Label5})
            SetColour(l, kTextColour);
    return Form::eventFilter(watched, event);
}

// ---- Menu and language -------------------------------------------------------------

void TFrm_Menu::Menu1Click()
{
    TFrm_Company dlg(this);
    dlg.ShowModal();
}

void TFrm_Menu::Menu2Click()
{
    TFrm_language editor(this);
    editor.ShowModal();
    Langue();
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

void TFrm_Menu::wwDBLookupCombo1Change()
{
    if (TakePickedLanguage(*DM1, *wwDBLookupCombo1))
        Langue();
}

}  // namespace fanunits
