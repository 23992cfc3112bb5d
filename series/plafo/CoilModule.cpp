/*
 * Runs the coil window: the user picks an application, a coil, a fluid and the design values, a
 * library rates the coil, and the result is shown and written to dm_.Batterie. The change handlers
 * put the inputs into the arguments of one session shared by the whole process, hide the old
 * result and re-evaluate the calculation button. CalculerBatterie completes those arguments from
 * the field texts, calls the library and keeps the inputs with the record, so that a later
 * activation can restore them. FormActivate must set the application and load the coils before it
 * selects a fluid or a coil.
 */
#include "series/plafo/CoilModule.h"

#include "series/plafo/calc/Components.h"
#include "framework/LibraryOnDemand.h"
#include "framework/coilclient/Catalogue.h"
#include "framework/platform/SettingsKeys.h"
#include "series/plafo/coil/CoilOptions.h"
#include "framework/coilclient/LibraryErrors.h"
#include "framework/coilclient/NumericKeys.h"

#include "framework/controls/Controls.h"
#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/dialogs/SettingsDialogs.h"

#include <QComboBox>
#include <algorithm>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

namespace plafo {

using coilclient::Application;

namespace {

const QString kDegrees = QString::fromUtf8("\u00b0C");

// Left column: label, field and unit on one row. The labels have room for
// one long compound word ("Mediumeintrittstemperatur") before they wrap; the
// picture and the result panels stand right of the column.
constexpr int kLabelX = 8, kLabelW = 160, kEditX = 170, kEditW = 52, kUnitX = 225;
constexpr int kColumnW = 254, kPanelW = 592, kPanelH = 497, kPanelY = 62;
// Distance between two input rows: row(i) in BuildInputs is 68 + 28 * i, so row(3) stands at 152.
constexpr int kRow = 28;
// The altitudes (m) the coil library turns into an air pressure.
constexpr double kLowestAltitude = -500, kHighestAltitude = 7000;

QComboBox* MakeList(QWidget* parent, const char* name, const QRect& geometry, const QStringList& items = {})
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(geometry);
    c->setMaxVisibleItems(20);
    c->addItems(items);
    return c;
}

// The item of `list` that `index` names, or no item.
void SelectItem(QComboBox* list, int index) { list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1); }

// Signals stay blocked while the list is rebuilt, so no change handler sees a half-filled list.
// The list is left without a chosen item; the caller selects one and runs the handler itself where
// that is needed.
void Refill(QComboBox* list, const QStringList& items)
{
    const QSignalBlocker block(list);
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(-1);
}

}  // namespace

// Serves as the key and as the caption of the special coil's row in the coil list.
// JvDBLookupCombo1Change compares the key with it, so the two must stay the same text.
const QString TFrm_HRplBA_batteries::kOtherCoil = "Autre / Other";

// One session for the whole process, created at the first call. The library arguments, the results
// and the last inputs outlive the window, which is how a reopened window can restore its fields.
CoilSession& CoilModuleSession()
{
    static CoilSession session;
    return session;
}

TFrm_HRplBA_batteries::TFrm_HRplBA_batteries(TDM1& dm, CoilModuleContext context, QWidget* owner,
                                             SpecialCoilPanel panel)
    : Form(owner), dm_(dm), context_(std::move(context))
{
    setObjectName("Frm_HRplBA_batteries");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The width is 254 + 592 + 2 = 848 and the height 62 + 497 = 559, so the picture and both
    // panels fill the area to the right of the input column.
    setFixedSize(kColumnW + kPanelW + 2, kPanelY + kPanelH);
    SetCentreOnOwner(true);
    // The inputs come first because the special-coil panel takes its geometry from Image1, which
    // BuildInputs creates. PanelResultat is made after both and so lies over the picture.
    BuildInputs();
    if (panel == SpecialCoilPanel::WithTheWindow)
        BuildSpecialCoilPanel();
    PanelResultat = new QWidget(this);
    PanelResultat->setObjectName("PanelResultat");
    PanelResultat->setGeometry(kColumnW, kPanelY, kPanelW, kPanelH);
    PanelResultat->setAutoFillBackground(true);
    PanelResultat->hide();
    FormCreate();
}

// ---- Construction -----------------------------------------------------------------

QLineEdit* TFrm_HRplBA_batteries::NumericEdit(QWidget* parent, const char* name, const QRect& geometry,
                                              bool signedField)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(geometry);
    e->setAlignment(Qt::AlignRight);
    // The window itself filters the field's keys. numericEdits_ keeps the sign rule of each field,
    // which eventFilter looks up by the field's pointer, so a field missing from it would skip the
    // check of the whole text.
    e->installEventFilter(this);
    numericEdits_.emplace_back(e, signedField);
    // A refused key is told and refuses the keys typed on past it: "1e9"
    // stays 1, never becomes 19 (the fields with a range of their own get
    // the whole rule below).
    controls::Allowed allowed = controls::Allow::Digits | controls::Allow::DecimalComma;
    if (signedField)
        allowed |= controls::Allow::Minus;
    controls::AcceptOnly(e, allowed, [signedField](QChar c) {
        return controls::RefusalHintFor(c == u'-' && !signedField ? controls::RefusalHint::PositiveNumbersOnly
                                                                   : controls::RefusalHint::NumbersOnly);
    });
    return e;
}

void TFrm_HRplBA_batteries::BuildInputs()
{
    wwRadioGroup1 = new controls::RadioGroup(this);
    wwRadioGroup1->setObjectName("wwRadioGroup1");
    // Tall enough for the caption and a whole line of items (the first input
    // row starts at 64).
    wwRadioGroup1->setGeometry(8, 4, 620, 58);
    // Langue replaces these captions. What counts is the order of the items: their number is
    // converted to and from Application, and option.enabled is read by the same number.
    wwRadioGroup1->SetColumns(4);
    for (const char* item : {"Chauffage", "Refroidissement", "Condensation", "Evaporation"})
        wwRadioGroup1->AddItem(QString::fromLatin1(item));
    wwRadioGroup1->SetOnClick([this] { wwRadioGroup1Click(); });

    BitBtnWithColor1 = new QPushButton(this);
    BitBtnWithColor1->setObjectName("BitBtnWithColor1");
    BitBtnWithColor1->setGeometry(width() - 104, 16, 90, 30);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });

    auto row = [](int i) { return 68 + kRow * i; };
    auto label = [this](const char* name, int y) {
        // The label is 26 high and starts 4 above its row, so a caption wrapped onto two lines
        // stays level with the field, which is 21 high.
        QLabel* l = controls::MakeLabel(this, name, QRect(kLabelX, y - 4, kLabelW, 26));
        l->setWordWrap(true);
        return l;
    };
    auto edit = [this](const char* name, int y, bool signedField) {
        return NumericEdit(this, name, QRect(kEditX, y, kEditW, 21), signedField);
    };
    auto unit = [this](int y, const QString& text) {
        return controls::MakeLabel(this, "", QRect(kUnitX, y + 2, 29, 16), text);
    };

    Label33 = label("Label33", row(0));
    Edit33 = edit("Edit33", row(0), true);
    unit(row(0), "m");

    Label1 = controls::MakeLabel(this, "Label1", QRect(kLabelX, row(1) - 2, 184, 16));
    JvDBLookupCombo1 = new controls::LookupCombo(this);
    JvDBLookupCombo1->setObjectName("JvDBLookupCombo1");
    JvDBLookupCombo1->setGeometry(kLabelX, row(1) + 14, 160, 22);
    JvDBLookupCombo1->setMaxVisibleItems(26);
    JvDBLookupCombo1->SetOnChange([this] { JvDBLookupCombo1Change(); });
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton2->setGeometry(172, row(1) + 14, 22, 22);
    SpeedButton2->setText("...");
    SpeedButton2->setToolTip(QString::fromUtf8("Batterie sp\u00e9ciale"));
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });

    Label2 = controls::MakeLabel(this, "Label2", QRect(kLabelX, row(3) - 8, 184, 16));
    ComboBox2 = MakeList(this, "ComboBox2", QRect(kLabelX, row(3) + 8, 184, 22));
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });

    Label3 = label("Label3", row(4) + 10);
    Label3->setText("Glycol");
    // The share field and the grade list occupy the same row, since a fluid asks for one or the
    // other or for neither. Both start hidden, and ComboBox2Change shows the one that the chosen
    // fluid needs.
    Edit3 = edit("Edit3", row(4) + 10, false);
    Label3b = unit(row(4) + 10, "%");
    Label3b->setObjectName("Label3b");
    ComboBox3 = MakeList(this, "ComboBox3", QRect(kLabelX, row(4) + 10, 184, 22));
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] { ComboBox3Change(); });
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Edit3, Label3b, ComboBox3})
        w->hide();
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });

    Label32 = label("Label32", row(6));
    Edit32 = NumericEdit(this, "Edit32", QRect(kEditX, row(6), kEditW, 21), false);
    Edit32->setMaxLength(10);
    // Both flow fields lie on the same spot, and RefreshUniteDebit shows the one of the unit in
    // use. The handler of the visible field keeps the hidden one in step.
    Edit32LS = NumericEdit(this, "Edit32LS", QRect(kEditX, row(6), kEditW, 21), false);
    Edit32LS->setMaxLength(10);
    Label32Unit = controls::MakeLabel(this, "Label32Unit", QRect(kUnitX, row(6) + 2, 29, 16), num::FlowUnit(false));
    connect(Edit32, &QLineEdit::textChanged, this, [this] { Edit32Change(); });
    connect(Edit32LS, &QLineEdit::textChanged, this, [this] { Edit32LSChange(); });

    Label4 = label("Label4", row(7));
    Edit4 = edit("Edit4", row(7), true);
    unit(row(7), kDegrees);
    Label5 = label("Label5", row(8));
    Edit5 = edit("Edit5", row(8), false);
    unit(row(8), "%");
    Label6 = label("Label6", row(9));
    Edit6 = edit("Edit6", row(9), true);
    unit(row(9), kDegrees);
    Label7 = label("Label7", row(10));
    Edit7 = edit("Edit7", row(10), true);
    label7Unit_ = unit(row(10), kDegrees);
    Label95 = label("Label95", row(11));
    Edit95 = edit("Edit95", row(11), true);
    label95Unit_ = unit(row(11), kDegrees);
    // Edit95 is in this loop so that a new fixed outlet temperature hides the old result. It is
    // not in the next one, because the calculation button does not depend on it.
    for (QLineEdit* e : {Edit4, Edit5, Edit6, Edit7, Edit33, Edit95})
        connect(e, &QLineEdit::textChanged, this, [this, e] { FieldChange(e); });
    for (QLineEdit* e : {Edit4, Edit5, Edit6, Edit7, Edit33})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { FieldExit(e); });
    for (QLineEdit* e : {Edit3, Edit32, Edit32LS})
        connect(e, &QLineEdit::editingFinished, this, [this] { ShowHideBtnCalcul(); });
    // The fields without sign under the kit's rule: a refused key is told
    // with the range, a value outside it when the field is left.
    controls::NumberField(Edit32, controls::DecimalNumbers(1, 999999), Label32);
    // The limit matches the one in m³/h: 999999 / 3.6 is 277777.5, cut to 277777 l/s.
    controls::NumberField(Edit32LS, controls::DecimalNumbers(1, 277777), Label32);
    controls::NumberField(Edit3, controls::DecimalNumbers(0, 100), Label3);
    // The temperatures within what the coil calculation takes. An emptied
    // one stays empty, never refilled with a stored value the user did not
    // type: it has no value, and the calculation waits for it (its button is
    // disabled while a shown field is empty); the user may leave it to fill
    // another one first. The fixed outlet temperature may stay empty. The
    // altitude within what the coil library turns into an air pressure
    // (-500 to 7000 m); an emptied altitude is the stored one (FieldExit).
    controls::NumberField(Edit33, controls::DecimalNumbers(kLowestAltitude, kHighestAltitude), Label33);
    // Gives a range in which an empty field counts as still to be filled instead of being an
    // error; ShowHideBtnCalcul keeps the calculation off in the meantime.
    const auto pending = [](double low, double high) {
        controls::NumberRule rule = controls::DecimalNumbers(low, high);
        rule.emptyPending = true;
        return rule;
    };
    controls::NumberField(Edit4, pending(-100, 120), Label4);
    controls::NumberField(Edit5, pending(0, 100), Label5);
    controls::NumberField(Edit95, {-100, 120, true, true}, Label95);
    controls::NumberField(Edit6, pending(-100, 200), Label6);
    controls::NumberField(Edit7, pending(-100, 200), Label7);

    BitBtn2 = new QPushButton(this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setGeometry(kLabelX, row(13), 184, 30);
    BitBtn2->setEnabled(false);
    // The button is enabled as soon as the shown fields hold some text, which says nothing about
    // their ranges. ConfirmFields therefore has to agree before the calculation starts.
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        if (controls::ConfirmFields(this))
            CalculerBatterie();
    });

    Image1 = controls::MakeLabel(this, "Image1", QRect(kColumnW, kPanelY, kPanelW, kPanelH));
    Image1->setAlignment(Qt::AlignCenter);
}

// Creates the panel hidden and with neutral values; OpenSpecialCoilPanel later writes the
// session's arguments into it. Each list and field hides the results when it changes, because a
// shown result would no longer belong to the entries.
void TFrm_HRplBA_batteries::BuildSpecialCoilPanel()
{
    PanelBA = new QWidget(this);
    PanelBA->setObjectName("PanelBA");
    // Over the picture, wherever the window has moved it.
    PanelBA->setGeometry(Image1->geometry());
    PanelBA->setAutoFillBackground(true);
    PanelBA->hide();

    // Rows of the panel are 26 apart: row(14), the last one on the left, stands at 374, well
    // inside the panel's height of 497.
    auto row = [](int i) { return 10 + 26 * i; };
    auto caption = [this](int x, int y, const char* text) { controls::MakeLabel(PanelBA, "", QRect(x, y + 3, 160, 16), text); };
    auto list = [&](const char* name, int x, int i, const char* text, const QStringList& items, int width = 110) {
        caption(x, row(i), text);
        QComboBox* c = MakeList(PanelBA, name, QRect(x + 160, row(i), width, 22), items);
        connect(c, &QComboBox::currentIndexChanged, this, [this] { HideResults(); });
        return c;
    };
    auto edit = [&](const char* name, int x, int i, const char* text, const QString& value, bool signedField) {
        caption(x, row(i), text);
        QLineEdit* e = NumericEdit(PanelBA, name, QRect(x + 160, row(i), 70, 21), signedField);
        e->setText(value);
        connect(e, &QLineEdit::textChanged, this, [this] { HideResults(); });
        return e;
    };

    ComboBox34 = list("ComboBox34", 10, 0, "GEOMETRY", coilclient::GeometryItems());
    ComboBox35 = list("ComboBox35", 10, 1, "ROWSMAT", coilclient::TubeItems());
    ComboBox36 = list("ComboBox36", 10, 2, "FINSPACING (mm)", coilclient::FinSpacingItems());
    ComboBox37 = list("ComboBox37", 10, 3, "FINMAT", coilclient::FinItems());
    // The two header lists stay empty here because their items depend on the application.
    // OpenSpecialCoilPanel fills them each time the panel opens.
    ComboBox38 = list("ComboBox38", 10, 4, "HEADER_MAT", {});
    ComboBox39 = list("ComboBox39", 10, 5, "HEADER_TYPE", {});
    ComboBox40 = list("ComboBox40", 10, 6, "TYPEOFCIRCUITS", coilclient::CircuitTypeItems());
    Edit41 = edit("Edit41", 10, 7, "FREETUBES", "0", false);
    Edit42 = edit("Edit42", 10, 8, "MAXPRESSUREDROP (Pa)", "35000", false);
    Edit43 = edit("Edit43", 10, 9, "FOULINGFACTOR (m\u00b2K/W)", "0", true);
    Edit44 = edit("Edit44", 10, 10, "SAFETYFACTOR (0-1)", "0", false);
    Edit45 = edit("Edit45", 10, 11, "LENGHT (mm)", "0", false);
    Edit46 = edit("Edit46", 10, 12, "HEIGHT (mm)", "0", false);
    Edit47 = edit("Edit47", 10, 13, "NUMBEROFROWS", "0", false);
    Edit48 = edit("Edit48", 10, 14, "NUMBEROFCIRCUITS", "0", false);

    ComboBox49 = list("ComboBox49", 300, 0, "HEADERCONF", coilclient::HeaderConfigurationItems());
    ComboBox50 = list("ComboBox50", 300, 1, "AIR_STD", coilclient::AirPropertyItems(), 130);
    controls::MakeLabel(PanelBA, "", QRect(300, row(3) + 3, 200, 16), "Evaporation")->setStyleSheet("font-weight: bold");
    // The refrigerant fields start from the values the calculation takes
    // while the panel is not made.
    const coilclient::CoilFields first;
    Edit8 = edit("Edit8", 300, 4, "SuperHeating (K)", first.superHeating, false);
    Edit9 = edit("Edit9", 300, 5, "T\u00b0 condensation (\u00b0C)", first.tCondensation, false);
    Edit10 = edit("Edit10", 300, 6, "SubCooling (K)", first.subCoolingEvaporating, false);
    controls::MakeLabel(PanelBA, "", QRect(300, row(8) + 3, 200, 16), "Condensation")->setStyleSheet("font-weight: bold");
    Edit11 = edit("Edit11", 300, 9, "T\u00b0hot gas - T\u00b0Cond. (K)", first.hotGas, false);
    Edit12 = edit("Edit12", 300, 10, "SubCooling (K)", first.subCoolingCondensing, false);

    BitBtn1 = new QPushButton("OK", PanelBA);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setGeometry(480, 455, 100, 30);
    // OK runs the same handler as the "..." button. As the panel is open at that moment, the
    // handler applies the entries and closes it.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
}

// Makes the panel at its first use and does nothing when it exists already. Langue and
// EnableSpecialCoilPanel may have run before there was a panel, so their effects, the translated
// texts and the enabled state, are applied to it here.
void TFrm_HRplBA_batteries::MakeSpecialCoilPanel()
{
    if (PanelBA)
        return;
    BuildSpecialCoilPanel();
    TranslateSpecialCoilPanel();
    EnableSpecialCoilPanel(specialCoil_);
    // Made with the window, the panel's fields would follow the calculation
    // button in the tab order.
    QWidget* previous = BitBtn2;
    // Each focusable child is chained behind the one before it, starting from the calculation
    // button. Labels take no focus and are left out of the chain.
    for (QWidget* w : PanelBA->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->focusPolicy() != Qt::NoFocus) {
            QWidget::setTabOrder(previous, w);
            previous = w;
        }
}

// Only the air property list has translated items; the panel's other captions are fixed texts.
// Langue calls this whether or not the panel exists, hence the check.
void TFrm_HRplBA_batteries::TranslateSpecialCoilPanel()
{
    if (!ComboBox50)
        return;
    for (int i = 0; i < ComboBox50->count(); ++i)
        ComboBox50->setItemText(i, Txt(coilclient::AirPropertyKey(i)));
}

void TFrm_HRplBA_batteries::FormCreate()
{
    // The link to the CRM decides whether a special coil can be chosen: without it the "..."
    // button is hidden and FillCoilList leaves out the row of the special coil.
    crm_ = platform::SettingsStore::User().ReadInteger(settingkeys::kCrm, settingkeys::kLinkedWithCrm, 0) == 1;
    SpeedButton2->setVisible(crm_);
    // The coil list is filled by the activation, with the module's coils.
    Image1->setPixmap(LogoPicture("logopathAbout", "logoAbout.bmp", Image1->size()));
}

void TFrm_HRplBA_batteries::FillCoilList()
{
    QList<controls::LookupRow> rows;
    if (crm_)
        rows.push_back({kOtherCoil, kOtherCoil});
    // The type is both the key and the caption of its row. CalculerBatterie relies on this: it
    // saves the displayed text as the coil type, and RestoreInputs passes that text back as a key.
    for (const coilclient::CatalogueCoil& c : catalogue_)
        rows.push_back({c.BA_TYPE, c.BA_TYPE});
    JvDBLookupCombo1->SetRows(rows);
}

// Finds the catalogue coil of the selected key; with two coils of the same type the first one
// counts. Null means that nothing is selected or that the key is not in the catalogue, as for the
// special coil. The pointer leads into catalogue_ and must not be kept beyond the next activation,
// which replaces that list.
const coilclient::CatalogueCoil* TFrm_HRplBA_batteries::CurrentCatalogueRow() const
{
    const QString type = JvDBLookupCombo1->KeyValue();
    if (type.isEmpty())
        return nullptr;
    for (const coilclient::CatalogueCoil& c : catalogue_)
        if (c.BA_TYPE == type)
            return &c;
    return nullptr;
}

// ---- Activation and closing ----------------------------------------------------------

void TFrm_HRplBA_batteries::FormActivate()
{
    // Both flows are set, but only the field of the unit in use reacts, and it rewrites the other
    // by conversion. In l/s, Edit32 therefore ends with the value converted from Edit32LS, not
    // with the one from the context.
    Edit32->setText(context_.flowM3h);
    Edit32LS->setText(context_.flowLs);
    RefreshUniteDebit();

    // The option's application; a stored coil of another application the
    // option offers is shown again in its own.
    const coil::CoilOption& option = coil::CoilOptionOf(context_.coilOption);
    for (int i = 0; i < 4; ++i)
        wwRadioGroup1->SetItemEnabled(i, option.enabled[i]);
    Application stored = Application::Heating;
    // Restoring needs two things: the record names a known application, and the coil option offers
    // that application. Otherwise the window opens with the option's own application and the
    // default values.
    const bool restore = coilclient::ApplicationOfName(Record().NVapplication, stored) &&
                         option.enabled[static_cast<int>(stored)];
    const int item = static_cast<int>(restore ? stored : option.selected);
    // The click handler has to run even when the item is already chosen: it fills the fluid list
    // and shows the fields of the application, and the steps below build on both.
    if (wwRadioGroup1->ItemIndex() == item)
        wwRadioGroup1Click();
    else
        wwRadioGroup1->SetItemIndex(item);

    // The coil list holds the coils of the module's type only.
    const QString type = coil::ModuleCoilType(dm_.SeriesDb(), context_.modelKey, context_.coilOption);
    // A module without a coil type gets an empty catalogue and the database is not read. When
    // reading fails, the user is told and the window still opens, with an empty catalogue.
    try {
        catalogue_ = type.isEmpty() ? std::vector<coilclient::CatalogueCoil>() : coilclient::ReadCatalogue(dm_.SharedDb(), type);
    } catch (const std::exception& e) {
        catalogue_.clear();
        controls::ShowMessage(this, QString::fromStdString(e.what()));
    }
    // The rows must be in place before the inputs are restored or defaulted, since SelectCoilType
    // chooses a coil by its key.
    FillCoilList();

    if (restore)
        RestoreInputs();
    else
        FillDefaults();
}

// Fills the window for a module that has no coil to restore. The air state comes from
// dm_.JKVOutput, the coil is the first of the catalogue and the fluid is the application's
// default. The altitude and the fluid temperatures are those saved by FormClose, or the fixed
// texts given here when none are stored.
void TFrm_HRplBA_batteries::FillDefaults()
{
    const Application a = CurrentApplication();
    Edit4->setText(num::Fixed(dm_.JKVOutput[13], 15, 1));
    Edit5->setText(num::Fixed(dm_.JKVOutput[14], 15, 1));
    SelectCoilType(catalogue_.empty() ? QString() : catalogue_.front().BA_TYPE);
    SelectFluid(coilclient::DefaultFluidItem(a));

    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString section = DefaultValues();
    Edit33->setText(store.ReadString(section, "SeaLevel", "0"));
    switch (a) {
    case Application::Heating:
        Edit6->setText(store.ReadString(section, "TFluidInExternalHeating", "80"));
        Edit7->setText(store.ReadString(section, "TFluidOutExternalHeating", "60"));
        break;
    case Application::Cooling:
        Edit6->setText(store.ReadString(section, "TFluidInExternalCooling", "7"));
        Edit7->setText(store.ReadString(section, "TFluidOutExternalCooling", "12"));
        break;
    case Application::Condensing:
        Edit6->setText(store.ReadString(section, "TFluidExternalCondensing", "40"));
        // Refrigerants have a single temperature, held in Edit6. Edit7 is hidden for them, so a
        // water outlet temperature left over from before must not stay in it.
        Edit7->clear();
        break;
    case Application::Evaporating:
        Edit6->setText(store.ReadString(section, "TFluidExternalEvaporating", "5"));
        Edit7->clear();
        break;
    }
    ShowHideBtnCalcul();
}

// Fills the window from the stored coil and calculates it again when the inputs are complete. The
// record and the session's last inputs are read through references, and CalculerBatterie rewrites
// both, so nothing may read them after that call.
void TFrm_HRplBA_batteries::RestoreInputs()
{
    const Mybatterie& b = Record();
    const std::optional<CoilSession::Inputs>& last = CoilModuleSession().last;
    // The session's inputs are used only when the record saved with them equals the current one.
    // If another module's coil has replaced the record since, the comparison fails and the fields
    // are filled from the record's own texts.
    if (last && last->record == b) {
        // The fields exactly as they were for the stored result.
        const coilclient::CoilFields& f = last->fields;
        Edit33->setText(f.altitude);
        SelectCoilType(last->coilType);
        Edit4->setText(f.airInlet);
        Edit5->setText(f.humidity);
        // The fluid comes before the grade and the share: ComboBox2Change refills the grade list
        // and decides which of the two fields is shown.
        SelectFluid(last->fluidItem);
        SelectItem(ComboBox3, last->gradeItem);
        Edit3->setText(last->share);
        Edit6->setText(f.fluidInlet);
        Edit7->setText(f.fluidOutlet);
        Edit95->setText(f.fixedAirOutlet);
        // The refrigerant values live in fields of the special-coil panel, so the panel must exist
        // before they can be put back. It stays hidden.
        MakeSpecialCoilPanel();
        Edit8->setText(f.superHeating);
        Edit9->setText(f.tCondensation);
        Edit10->setText(f.subCoolingEvaporating);
        Edit11->setText(f.hotGas);
        Edit12->setText(f.subCoolingCondensing);
    } else {
        // A record this window did not write in this run: its texts.
        Edit33->setText(b.NVAltitude);
        SelectCoilType(b.NVmodele);
        Edit4->setText(b.NVTAirIn);
        Edit5->setText(b.NVHRIn);
        // The record holds the library's name of the fluid, not the caption.
        const int fluid = coilclient::FluidItems(CurrentApplication()).indexOf(b.NVfluide);
        // A fluid name that is not in the application's list leaves the fluid chosen by
        // wwRadioGroup1Click.
        if (fluid >= 0)
            SelectFluid(fluid);
        Edit3->setText(b.NVGlycol);
        if (coilclient::IsWater(CurrentApplication())) {
            Edit6->setText(b.NVEauTIn);
            Edit7->setText(b.NVEauTOut);
        } else {
            // For refrigerants Edit6 holds the evaporating or condensing temperature, so it is
            // filled from that field of the record and not from a water temperature.
            Edit6->setText(b.NVEvapCondTemp);
        }
    }
    ShowHideBtnCalcul();
    // The record alone is not enough to fill the result panel, so the results are calculated anew.
    // With a field still empty the button is disabled, and the window waits for the user.
    if (BitBtn2->isEnabled())
        CalculerBatterie();
}

// Saves the altitude and the fluid temperatures as the next defaults, the temperatures under the
// names of the current application. The flow and the air state are not saved: FormActivate takes
// the flow from the context and FillDefaults takes the air state from dm_. A failure to write is
// shown and goes no further.
void TFrm_HRplBA_batteries::FormClose()
{
    const QString section = DefaultValues();
    const auto write = [&](const char* name, const QLineEdit* edit) {
        // An emptied or refused field keeps the stored value.
        if (controls::FieldValue(edit))
            platform::SettingsStore::User().WriteString(section, name, edit->text().trimmed());
    };
    try {
        write("SeaLevel", Edit33);
        switch (CurrentApplication()) {
        case Application::Heating:
            write("TFluidInExternalHeating", Edit6);
            write("TFluidOutExternalHeating", Edit7);
            break;
        case Application::Cooling:
            write("TFluidInExternalCooling", Edit6);
            write("TFluidOutExternalCooling", Edit7);
            break;
        case Application::Condensing:
            write("TFluidExternalCondensing", Edit6);
            break;
        case Application::Evaporating:
            write("TFluidExternalEvaporating", Edit6);
            break;
        }
    } catch (const std::exception& e) {
        controls::ShowMessage(this, QString::fromStdString(e.what()));
    }
}

void TFrm_HRplBA_batteries::BitBtnWithColor1Click() { SetModalResult(controls::mrOk); }

// ---- Texts and units ---------------------------------------------------------------------

void TFrm_HRplBA_batteries::Langue()
{
    // Rereading comes first, because each Txt call below has to deliver the current language.
    dm_.RereadLanguage();
    setWindowTitle(Txt("txt0667"));
    wwRadioGroup1->SetCaption(Txt("txt0148"));
    // The four captions have consecutive keys: item 0 gives 149, padded to "txt0149", and item 3
    // gives "txt0152".
    for (int i = 0; i < 4; ++i)
        wwRadioGroup1->SetItemCaption(i, Txt(QString("txt%1").arg(149 + i, 4, 10, QChar('0'))));
    BitBtnWithColor1->setText(Txt("txt0029"));
    TranslateSpecialCoilPanel();
    Label1->setText(Txt("txt0013"));
    Label2->setText(Txt("txt0153"));
    // Label3 is left alone while no share is asked for; ComboBox2Change gives it its text when a
    // fluid with a share is chosen.
    if (ShareShown())
        Label3->setText(Txt("txt0180"));
    Label4->setText(Txt("txt0155"));
    Label5->setText(Txt("txt0156"));
    Label95->setText(Txt("txt0695"));
    BitBtn2->setText(Txt("txt0161"));
    Label32->setText(Txt("txt0110"));
    Label33->setText(Txt("txt0181"));

    const Application a = CurrentApplication();
    const bool water = coilclient::IsWater(a);
    // Edit6 changes its meaning with the application, and its caption follows: the fluid's inlet
    // for water, otherwise the condensing or the evaporating temperature.
    Label6->setText(Txt(water ? "txt0157" : a == Application::Condensing ? "txt0160" : "txt0159"));
    Label7->setText(Txt("txt0158"));
    // Hiding these fields also affects the calculation button: ShowHideBtnCalcul skips hidden
    // fields, so an empty Edit7 does not block a refrigerant coil.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit7, Label7, label7Unit_, Edit95, Label95, label95Unit_})
        w->setVisible(water);
    RenderResults();
}

// Shows the flow field of the unit in use and builds the result sections again in that unit from
// the kept calculation, without calling the library. CalculerBatterie also ends with this call to
// fill its panel.
void TFrm_HRplBA_batteries::RefreshUniteDebit()
{
    const bool ls = dm_.DebitLS;
    Edit32LS->setVisible(ls);
    Edit32->setVisible(!ls);
    Label32Unit->setText(num::FlowUnit(ls));
    if (calculation_) {
        shown_ = coilclient::ResultSections(*calculation_, ls);
        RenderResults();
    }
}

// Returns dm_'s own record, not a copy, so what the window assigns to it remains after the window
// is closed.
Mybatterie& TFrm_HRplBA_batteries::Record() { return dm_.Batterie; }

QString TFrm_HRplBA_batteries::DefaultValues() const { return dm_.Profile().Section("DefaultValues"); }

QString TFrm_HRplBA_batteries::Txt(const QString& key) const { return dm_.Txt(key); }

void TFrm_HRplBA_batteries::ConversionMessage(const QString& text)
{
    controls::ShowMessage(this, Txt("txt0985") + " '" + text + "'");
}

// ---- Application, coil type and fluid --------------------------------------------------------

Application TFrm_HRplBA_batteries::CurrentApplication() const
{
    // Heating stands when the radio group has no item that ApplicationOfItem can convert, so
    // callers get a usable application in any case.
    Application a = Application::Heating;
    coilclient::ApplicationOfItem(wwRadioGroup1->ItemIndex(), a);
    return a;
}

void TFrm_HRplBA_batteries::wwRadioGroup1Click()
{
    // Langue does more than translate here: it shows or hides the water fields, which the button's
    // state at the end of this handler depends on.
    Langue();
    if (PanelBA)
        PanelBA->hide();
    HideResults();
    const Application a = CurrentApplication();
    CoilModuleSession().args.MODE = coilclient::ModeOf(a);

    // The fluid list of the application; the same item stays chosen when
    // the new list has the same text there.
    const int item = ComboBox2->currentIndex();
    const QString text = ComboBox2->currentText();
    const QStringList items = FluidCaptions(a);
    Refill(ComboBox2, items);
    // SelectFluid runs even when the item stays the same, because the fluid's arguments and its
    // extra field must be set for the new application.
    SelectFluid(item >= 0 && item < items.size() && items.at(item) == text ? item : coilclient::DefaultFluidItem(a));
}

void TFrm_HRplBA_batteries::TranslateFluids()
{
    // The list is the application's: only its words change, the item chosen stays.
    if (const QStringList fluids = FluidCaptions(CurrentApplication()); fluids.size() == ComboBox2->count())
        for (int i = 0; i < ComboBox2->count(); ++i)
            ComboBox2->setItemText(i, fluids.at(i));
}

QStringList TFrm_HRplBA_batteries::FluidCaptions(Application a) const
{
    // Water and the glycols in the user's language; brands and refrigerants
    // as they stand. The library's names stay those of coilclient.
    QStringList captions = coilclient::FluidItems(a);
    // Each caption keeps the position of its library name, so an item number means the same fluid
    // in any language. A name without a key or without a translation stays as it is.
    for (QString& caption : captions)
        if (const QString key = coilclient::FluidNameKey(caption); !key.isEmpty())
            if (const QString translated = Txt(key); !translated.isEmpty())
                caption = translated;
    return captions;
}

void TFrm_HRplBA_batteries::SelectCoilType(const QString& type)
{
    // A newly loaded catalogue can hold the selected type again, and its data still has to reach
    // the session's arguments. When the key does not change, the handler is therefore called
    // directly.
    const QString before = JvDBLookupCombo1->KeyValue();
    JvDBLookupCombo1->SetKeyValue(type);
    // Choosing the type that is selected applies it all the same.
    if (JvDBLookupCombo1->KeyValue() == before)
        JvDBLookupCombo1Change();
}

// Puts the chosen catalogue coil into the session's arguments and locks the special-coil panel, or
// unlocks the panel for the special coil. With nothing selected the panel stays locked and the
// arguments are untouched.
void TFrm_HRplBA_batteries::JvDBLookupCombo1Change()
{
    if (PanelBA)
        PanelBA->hide();
    HideResults();
    if (const coilclient::CatalogueCoil* row = CurrentCatalogueRow()) {
        lastCatalogueRow_ = *row;
        CoilSession& s = CoilModuleSession();
        try {
            // WithCatalogueCoil gives back a new set of arguments. If a value of the row cannot be
            // converted, the assignment does not happen and the arguments keep the previous coil.
            s.args = coilclient::WithCatalogueCoil(s.args, *row);
        } catch (const num::ConversionError& e) {
            ConversionMessage(e.text());
        }
        EnableSpecialCoilPanel(false);
    } else {
        // The special coil keeps the arguments it has.
        EnableSpecialCoilPanel(JvDBLookupCombo1->KeyValue() == kOtherCoil);
    }
    ShowHideBtnCalcul();
}

// Signals are blocked while the item is set and the handler is called afterwards, so
// ComboBox2Change runs exactly once, whether or not the item has changed.
void TFrm_HRplBA_batteries::SelectFluid(int fluidItem)
{
    {
        const QSignalBlocker block(ComboBox2);
        SelectItem(ComboBox2, fluidItem);
    }
    ComboBox2Change();
}

// Uses isHidden instead of isVisible, because a child of a window that is not on screen yet counts
// as not visible. The answer depends only on whether the field itself was hidden.
bool TFrm_HRplBA_batteries::ShareShown() const { return !Edit3->isHidden(); }

bool TFrm_HRplBA_batteries::GradeShown() const { return !ComboBox3->isHidden(); }

// The fluid's extra value for the library: the number of the chosen grade, counted from 0, or the
// share as typed in percent. The third grade gives 2 and a share of 30 gives 30. A fluid with
// neither, an empty share or no chosen grade gives 0.
double TFrm_HRplBA_batteries::FluidSpecification() const
{
    if (GradeShown())
        return std::max(ComboBox3->currentIndex(), 0);
    if (ShareShown())
        return num::TryStrToFloat(Edit3->text()).value_or(0);
    return 0;
}

// Carries a newly chosen fluid into the arguments and shows the grade list, the share field or
// neither. A fluid code of 0 leaves the previous fluid in the arguments.
void TFrm_HRplBA_batteries::ComboBox2Change()
{
    const Application a = CurrentApplication();
    const int item = ComboBox2->currentIndex();
    const coilclient::FluidChoice fluid = coilclient::FluidOfItem(a, item);
    CoilSession& s = CoilModuleSession();
    if (fluid.code != 0)
        s.args.FLUID = fluid.code;

    // The grade list of a graded brine, keeping the grade when the new list
    // has the same text at its number.
    const int grade = ComboBox3->currentIndex();
    // The text is read together with the number before the list is refilled, since the same number
    // can stand for another grade in the new list.
    const QString gradeText = ComboBox3->currentText();
    const QStringList grades = coilclient::GradeItems(a, item);
    Refill(ComboBox3, grades);
    if (grade >= 0 && grade < grades.size() && grades.at(grade) == gradeText) {
        const QSignalBlocker block(ComboBox3);
        ComboBox3->setCurrentIndex(grade);
    }
    const bool share = fluid.extra == coilclient::FluidExtra::Share;
    ComboBox3->setVisible(fluid.extra == coilclient::FluidExtra::Grade);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit3, Label3, Label3b})
        w->setVisible(share);
    Label3->setText(share ? Txt("txt0180") : QString());

    // This must follow the visibility changes above, as FluidSpecification reads from them whether
    // a grade or a share applies. Refrigerants get 0.
    s.args.FLUIDSPECIFICATION = coilclient::IsWater(a) ? FluidSpecification() : 0;
    HideResults();
    ShowHideBtnCalcul();
}

void TFrm_HRplBA_batteries::ComboBox3Change()
{
    CoilModuleSession().args.FLUIDSPECIFICATION = FluidSpecification();
    HideResults();
    ShowHideBtnCalcul();
}

void TFrm_HRplBA_batteries::Edit3Change()
{
    HideResults();
    // An emptied share leaves the last value in the arguments. That does no harm to the
    // calculation, because the button is disabled while the shown field is empty.
    if (ShareShown() && !Edit3->text().isEmpty()) {
        try {
            CoilModuleSession().args.FLUIDSPECIFICATION = num::StrToFloat(Edit3->text());
        } catch (const num::ConversionError& e) {
            ConversionMessage(e.text());
        }
    }
    ShowHideBtnCalcul();
}

// ---- Fields ---------------------------------------------------------------------------------

void TFrm_HRplBA_batteries::FieldChange(QLineEdit* edit)
{
    // A shown result belongs to the inputs that gave it, so it disappears with the first change,
    // before the new text is even converted.
    HideResults();
    coilclient::Dllv5Arguments& args = CoilModuleSession().args;
    const bool water = coilclient::IsWater(CurrentApplication());
    const QString text = edit->text();
    if (!water && (edit == Edit6 || edit == Edit7)) {
        // For refrigerants the temperature typed in Edit6 is not a fluid inlet. Both fluid
        // temperatures are zeroed here, and the typed text reaches CompletedArguments through
        // CurrentFields.
        args.FLUIDINLETTEMPERATURE = 0;
        args.FLUIDOUTLETTEMPERATURE = 0;
    } else if (edit != Edit33 && edit != Edit95 && !text.isEmpty() && text != QLatin1String("-")) {
        // Reached only with text that could be a number: an empty field and a lone minus sign, the
        // start of a negative number, raise no message. The altitude and the fixed outlet
        // temperature have no argument here; they too travel through CurrentFields.
        try {
            const double value = num::StrToFloat(text);
            if (edit == Edit4)
                args.AIRINLETTEMPERATURE = value;
            else if (edit == Edit5)
                args.AIRINLETHUMIDITY = value / 100;
            else if (edit == Edit6)
                args.FLUIDINLETTEMPERATURE = value;
            else if (edit == Edit7)
                args.FLUIDOUTLETTEMPERATURE = value;
        } catch (const num::ConversionError& e) {
            ConversionMessage(e.text());
        }
    }
    ShowHideBtnCalcul();
}

void TFrm_HRplBA_batteries::Edit32Change()
{
    // Only the field of the unit in use acts. Without this check the two flow fields would answer
    // each other's setText, and the converted text could replace what the user is typing.
    if (dm_.DebitLS)
        return;
    HideResults();
    try {
        // The argument is in m³/s, so 3600 m³/h gives 1. An emptied field leaves the last flow in
        // the arguments, and the button is disabled meanwhile.
        if (!Edit32->text().isEmpty())
            CoilModuleSession().args.AIRFLOWRATE = num::StrToFloat(Edit32->text()) / 3600;
        Edit32LS->setText(coilclient::FlowLsOfM3h(Edit32->text()));
    } catch (const num::ConversionError& e) {
        ConversionMessage(e.text());
    }
    ShowHideBtnCalcul();
}

void TFrm_HRplBA_batteries::Edit32LSChange()
{
    if (!dm_.DebitLS)
        return;
    HideResults();
    try {
        // The same argument from l/s: 1000 l/s gives 1 m³/s. The converted text written to Edit32
        // below is also needed, since CurrentFields reads the flow from there in either unit.
        if (!Edit32LS->text().isEmpty())
            CoilModuleSession().args.AIRFLOWRATE = num::StrToFloat(Edit32LS->text()) / 1000;
        Edit32->setText(coilclient::FlowM3hOfLs(Edit32LS->text()));
    } catch (const num::ConversionError& e) {
        ConversionMessage(e.text());
    }
    ShowHideBtnCalcul();
}

void TFrm_HRplBA_batteries::FieldExit(QLineEdit* edit)
{
    // An emptied altitude is the stored one (sea level when none is stored);
    // an emptied temperature or humidity is refused by its field, never
    // replaced by a stored value the user did not type.
    if (edit == Edit33 && edit->text().trimmed().isEmpty())
        edit->setText(platform::SettingsStore::User().ReadString(DefaultValues(), "SeaLevel", "0"));
    ShowHideBtnCalcul();
}

void TFrm_HRplBA_batteries::DefaultByApplication(QLineEdit* edit)
{
    if (edit->text().isEmpty()) {
        static const char* const kApplicationNames[] = {"Heating", "Cooling", "Condensing", "Evaporating"};
        const QString application = kApplicationNames[static_cast<int>(CurrentApplication())];
        QString name;
        if (edit == Edit4)
            name = "TAirIn" + application;
        else if (edit == Edit5)
            name = "HRAirIn" + application;
        else if (edit == Edit6)
            name = "TFluidIn" + application;
        else if (edit == Edit7)
            name = "TFluidOut" + application;
        if (edit == Edit33)
            edit->setText(platform::SettingsStore::User().ReadString(DefaultValues(), "SeaLevel", "0"));
        else if (!name.isEmpty())
            edit->setText(platform::SettingsStore::User().ReadString(DefaultValues(), name, QString()));
    }
    ShowHideBtnCalcul();
}

// Enables the calculation when a coil and a fluid are chosen, a grade too if one is asked for, the
// special-coil panel is closed and no shown field is empty. Every handler that changes one of
// these has to call it afterwards. Edit95 is not checked because it may stay empty.
void TFrm_HRplBA_batteries::ShowHideBtnCalcul()
{
    bool enabled = !JvDBLookupCombo1->Text().isEmpty() && !ComboBox2->currentText().isEmpty() &&
                   (!GradeShown() || !ComboBox3->currentText().isEmpty()) && (!PanelBA || PanelBA->isHidden());
    for (const QLineEdit* e : {Edit3, Edit32, Edit32LS, Edit4, Edit5, Edit6, Edit7, Edit33})
        if (!e->isHidden() && e->text().isEmpty())
            enabled = false;
    BitBtn2->setEnabled(enabled);
}

// Checks each character typed into a numeric field against the text it would produce, before the
// field sees it. Returning true consumes the key; other events, and characters accepted as typed,
// go on to the base class and the field.
bool TFrm_HRplBA_batteries::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        for (const auto& [edit, signedField] : numericEdits_) {
            if (edit != watched)
                continue;
            const auto* key = static_cast<QKeyEvent*>(event);
            const QString typed = key->text();
            // Keys without a single printable character, such as Backspace and the arrows, and
            // combinations with Ctrl or Alt pass unchecked, so editing and shortcuts keep working.
            if (typed.size() != 1 || !typed.at(0).isPrint() ||
                (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                break;
            const QString text = edit->text();
            // A typed character replaces the selection, so the selected part is left out of the
            // check. With "2" selected in "12,5" and "3" typed, the character is judged between
            // "1" and ",5".
            const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
            const int length = edit->hasSelectedText() ? static_cast<int>(edit->selectedText().size()) : 0;
            const std::optional<QChar> c = coilclient::NumericKey(typed.at(0), text.left(start), text.mid(start + length),
                                                            signedField);
            if (!c) {
                // Told by the field's key filter, which refuses the keys
                // typed on past it too.
                controls::RefuseTypedKey(edit, typed.at(0));
                return true;
            }
            // NumericKey can answer with another character than the typed one. That one is
            // inserted, replacing any selection, and the key is consumed so that the original does
            // not follow it.
            if (*c != typed.at(0)) {
                edit->insert(QString(*c));
                return true;
            }
            break;
        }
    }
    return Form::eventFilter(watched, event);
}

// ---- Special-coil panel ------------------------------------------------------------------------

void TFrm_HRplBA_batteries::SpeedButton2Click()
{
    // Serves both the "..." button and the panel's OK. The first click makes the panel, which is
    // hidden at that point, and so opens it; a click while it is open applies the entries and
    // closes it. When an entry is not a number the panel stays open for correction.
    HideResults();
    MakeSpecialCoilPanel();
    if (!PanelBA->isHidden()) {
        if (ApplySpecialCoilPanel())
            PanelBA->hide();
    } else {
        OpenSpecialCoilPanel();
    }
    // The button state depends on whether the panel is open, so it is updated after either path.
    ShowHideBtnCalcul();
}

// Copies the session's arguments into the panel, for a catalogue coil as well, whose values can
// then be looked at but not edited.
void TFrm_HRplBA_batteries::OpenSpecialCoilPanel()
{
    const Application a = CurrentApplication();
    const coilclient::Dllv5Arguments& g = CoilModuleSession().args;
    Refill(ComboBox38, coilclient::HeaderMaterialItems(a));
    Refill(ComboBox39, coilclient::ConnectionItems(a));
    // These arguments count from 1 and the lists from 0: a GEOMETRY of 3 selects item 2. The value
    // 0 gives -1, which SelectItem shows as no choice.
    SelectItem(ComboBox34, g.GEOMETRY - 1);
    SelectItem(ComboBox35, g.TUBESTYPE - 1);
    SelectItem(ComboBox36, g.FINSPACING - 1);
    SelectItem(ComboBox37, g.FINTYPE - 1);
    SelectItem(ComboBox38, coilclient::ItemOfHeaderValue1(a, g.HEADERVALUE1));
    // Unlike the ones above, this argument counts from 0 like its list, as do HEADERCONFIGURATION
    // and AIRPROPERTIES. ApplySpecialCoilPanel has to use the same offsets in reverse.
    SelectItem(ComboBox39, g.HEADERVALUE2);
    SelectItem(ComboBox40, g.CIRCUITSTYPE - 1);
    SelectItem(ComboBox49, g.HEADERCONFIGURATION);
    SelectItem(ComboBox50, static_cast<int>(num::Round(g.AIRPROPERTIES)));
    Edit41->setText(num::IntToStr(g.NOTUSEDTUBES));
    Edit42->setText(num::FloatToStr(g.MAXALLOWFLUIDPRESSUREDROP));
    Edit43->setText(num::FloatToStr(g.FOULINGFACTOR));
    Edit44->setText(num::FloatToStr(g.SAFETYFACTOR));
    Edit45->setText(num::FloatToStr(g.RE_LENGTH));
    Edit46->setText(num::FloatToStr(g.RE_HEIGHT));
    Edit47->setText(num::FloatToStr(g.NROWS));
    Edit48->setText(num::FloatToStr(g.NCIRCUITS));
    PanelBA->show();
    PanelBA->raise();
}

bool TFrm_HRplBA_batteries::ApplySpecialCoilPanel()
{
    // A catalogue coil is only shown: its values stay the catalogue's.
    if (!specialCoil_)
        return true;
    const Application a = CurrentApplication();
    // The entries go into a copy that replaces the session's arguments only at the end. When a
    // text cannot be converted, the arguments stay as they were instead of being half updated.
    coilclient::Dllv5Arguments g = CoilModuleSession().args;
    try {
        // The reverse of OpenSpecialCoilPanel: item 2 becomes 3 again, and a list without a choice
        // (-1) becomes 0. The refrigerant fields Edit8 to Edit12 are not read here; CurrentFields
        // collects them at calculation time.
        g.GEOMETRY = ComboBox34->currentIndex() + 1;
        g.TUBESTYPE = ComboBox35->currentIndex() + 1;
        g.FINSPACING = ComboBox36->currentIndex() + 1;
        g.FINTYPE = ComboBox37->currentIndex() + 1;
        g.CIRCUITSTYPE = ComboBox40->currentIndex() + 1;
        g.FREEFINSPACING = 0;
        g.HEADERVALUE1 = coilclient::HeaderValue1OfItem(a, ComboBox38->currentIndex());
        g.HEADERVALUE2 = ComboBox39->currentIndex();
        g.NOTUSEDTUBES = num::StrToInt(Edit41->text());
        g.MAXALLOWFLUIDPRESSUREDROP = num::StrToFloat(Edit42->text());
        g.FOULINGFACTOR = num::StrToFloat(Edit43->text());
        g.SAFETYFACTOR = num::StrToFloat(Edit44->text());
        g.RE_LENGTH = num::StrToFloat(Edit45->text());
        g.RE_HEIGHT = num::StrToFloat(Edit46->text());
        g.NROWS = num::StrToFloat(Edit47->text());
        g.NCIRCUITS = num::StrToFloat(Edit48->text());
        g.HEADERCONFIGURATION = ComboBox49->currentIndex();
        g.AIRPROPERTIES = ComboBox50->currentIndex();
    } catch (const num::ConversionError& e) {
        ConversionMessage(e.text());
        return false;
    }
    CoilModuleSession().args = g;
    return true;
}

void TFrm_HRplBA_batteries::EnableSpecialCoilPanel(bool enabled)
{
    // The flag is kept even while there is no panel, and MakeSpecialCoilPanel applies it later. It
    // also tells ApplySpecialCoilPanel whether the entries may change the arguments.
    specialCoil_ = enabled;
    if (!PanelBA)
        return;
    // Only lists and fields are locked. The OK button stays usable, so the panel of a catalogue
    // coil can still be closed.
    for (QWidget* w : PanelBA->findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w))
            w->setEnabled(enabled);
}

// ---- Calculation ------------------------------------------------------------------------------

coilclient::CoilFields TFrm_HRplBA_batteries::CurrentFields() const
{
    // Collects the inputs as texts and not as numbers: CompletedArguments converts them for the
    // library, and RestoreInputs can put them back exactly as they were typed.
    coilclient::CoilFields f;
    f.altitude = Edit33->text();
    // Read from the m³/h field even when l/s is in use, because Edit32LSChange keeps it converted.
    f.flowM3h = Edit32->text();
    f.airInlet = Edit4->text();
    f.humidity = Edit5->text();
    f.fluidInlet = Edit6->text();
    f.fluidOutlet = Edit7->text();
    f.fixedAirOutlet = Edit95->text();
    // The refrigerant fields of the special-coil panel: their first values
    // while the panel is not made.
    if (PanelBA) {
        f.superHeating = Edit8->text();
        f.tCondensation = Edit9->text();
        f.subCoolingEvaporating = Edit10->text();
        f.hotGas = Edit11->text();
        f.subCoolingCondensing = Edit12->text();
    }
    return f;
}

// Completes the arguments, calls the library and returns true only when the session holds valid
// results. On each failure the user has already been told when it returns false, so the caller
// only has to clean up.
bool TFrm_HRplBA_batteries::ExecuterDllv5()
{
    CoilSession& s = CoilModuleSession();
    try {
        s.args = coilclient::CompletedArguments(s.args, CurrentApplication(), CurrentFields());
    } catch (const num::ConversionError&) {
        controls::ShowMessage(this, Txt("txt0185"));
        return false;
    }
    int code = 0;
    // The results of an earlier call (of this window or another) never
    // stand for this one.
    s.results = coilclient::Dllv5Results{};
    try {
        // The window waits for the library (at most its time limit).
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard puts the cursor back on a normal return and when the call throws. It has
        // already run when a handler below opens its message, so the message does not appear under
        // the wait cursor.
        const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        code = coilclient::CallDllv5(s.args, s.results);
    } catch (const ondemand::LibraryError& e) {
        // A library error brings its own explanation and is shown with it; other exceptions get
        // the general message of the handler below.
        controls::ShowMessage(this, e.message());
        return false;
    } catch (const std::exception&) {
        controls::ShowMessage(this, Txt("txt0185"));
        return false;
    }
    // A call that returns can still report an error by its code, which is then shown as a text in
    // the user's language.
    if (code != COILAB_OK) {
        controls::ShowMessage(this, coilclient::LibraryErrorMessage(code, [this](const QString& key) { return Txt(key); }));
        return false;
    }
    return true;
}

void TFrm_HRplBA_batteries::CalculerBatterie()
{
    CoilSession& s = CoilModuleSession();
    if (!ExecuterDllv5()) {
        // No result: nothing is shown, and no coil is carried into the offer.
        HideResults();
        // The record is reset together with the saved inputs. The next activation then finds
        // neither a coil of an earlier calculation nor inputs that claim to belong to one.
        InitNV(Record());
        s.last.reset();
        return;
    }
    coilclient::CoilCalculation c;
    c.application = CurrentApplication();
    c.args = s.args;
    c.results = s.results;
    c.coilType = JvDBLookupCombo1->Text();
    const coilclient::CatalogueCoil* row = CurrentCatalogueRow();
    c.catalogue = row != nullptr;
    // Only a catalogue coil has an article code; for the special coil it stays empty.
    c.codeId = row ? row->CODEID : QString();
    // Edit3 keeps its text when it is hidden, so a share typed for an earlier fluid must not get
    // into the result of a fluid without one.
    c.glycol = ShareShown() ? Edit3->text() : QString();
    // Has to be set before RefreshUniteDebit at the end, which builds the shown sections from it
    // and does nothing for the results without it.
    calculation_ = c;
    PanelResultat->show();
    PanelResultat->raise();
    Langue();
    Record() = coilclient::MakeBatterie(c);
    // The record is assigned before this line because the copy saved here is what RestoreInputs
    // compares with the current record. Saved earlier, it would be the old record and the
    // comparison would fail.
    s.last = CoilSession::Inputs{CurrentFields(), c.coilType, ComboBox2->currentIndex(), ComboBox3->currentIndex(),
                                 Edit3->text(), Record()};
    RefreshUniteDebit();
}

bool TFrm_HRplBA_batteries::ResultShown() const { return !PanelResultat->isHidden(); }

// Drops the shown calculation but leaves the record and the session's last inputs alone. After a
// mere change of input the record is still that of the last calculation; only a new calculation
// replaces or resets it.
void TFrm_HRplBA_batteries::HideResults()
{
    PanelResultat->hide();
    calculation_.reset();
    shown_.clear();
}

namespace {

// A name or code longer than its box (a development run's coil code) takes
// the free unit column and the room up to its caption, then a smaller size
// down to 70 %, then a second line, instead of losing its beginning; its
// whole text is its tip. Gives the height it adds below its row.
int FitLongValue(QLabel& value, const QRect& room)
{
    // A value that fits its box is left as it is and adds no height.
    if (value.fontMetrics().horizontalAdvance(value.text()) <= value.width())
        return 0;
    value.setGeometry(room);
    value.setToolTip(value.text());
    const QFont f = controls::FontToFit(value.font(), value.text(), room.width(), 0.7 * value.font().pointSizeF());
    value.setFont(f);
    if (QFontMetrics(f).horizontalAdvance(value.text()) <= room.width())
        return 0;
    value.setWordWrap(true);
    // Two lines at most: with a room 17 high the label becomes 34 high, and the 17 returned here
    // moves the following rows down.
    value.resize(room.width(), 2 * room.height());
    return room.height();
}

}  // namespace

void TFrm_HRplBA_batteries::RenderResults()
{
    // Rebuilds the panel from nothing, so a change of language or unit cannot leave old labels
    // behind. Only direct children are deleted, since each takes its own children with it.
    for (QWidget* w : PanelResultat->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete w;
    if (shown_.isEmpty())
        return;
    // Coil and design conditions on the left, capacity, air and fluid on the right.
    constexpr int kLine = 17;
    // The x position of each section by its number: the first two share the left column, the next
    // three the right one. ResultSections must not return more sections than there are entries
    // here.
    const int columns[] = {6, 6, 300, 300, 300};
    int y[] = {8, 8};
    for (int s = 0; s < shown_.size(); ++s) {
        const coilclient::ResultSection& section = shown_.at(s);
        const int x = columns[s];
        // Each column has its own running height. As a reference, it lets the rows below move
        // their column down, so the next section of that column starts under this one.
        int& line = y[x == columns[0] ? 0 : 1];
        QLabel* title = controls::MakeLabel(PanelResultat, "Label8", QRect(x, line, 280, kLine), Txt(section.titleKey));
        title->setStyleSheet("font-weight: bold; text-decoration: underline");
        line += kLine + 2;
        for (const coilclient::ResultRow& row : section.rows) {
            // A value without a unit (names, codes) may reach into the label column.
            const QRect valueBox =
                row.unit.isEmpty() ? QRect(x + 50, line, 182, kLine) : QRect(x + 150, line, 82, kLine);
            // The caption goes behind its neighbours, because a long value may reach over the
            // caption's box and must not be covered by it.
            controls::MakeLabel(PanelResultat, "", QRect(x, line, 150, kLine), Txt(row.labelKey))->lower();
            const QString value = row.valueKey.isEmpty() ? row.value : Txt(row.valueKey);
            QLabel* shownValue = controls::MakeLabel(PanelResultat, "", valueBox, value);
            shownValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (row.unit.isEmpty())
                line += FitLongValue(*shownValue, QRect(x + 40, line, 248, kLine));
            controls::MakeLabel(PanelResultat, "", QRect(x + 236, line, 52, kLine), row.unit);
            line += kLine;
            // A second value, with its own unit, takes a line of its own under the same caption.
            if (!row.value2.isEmpty()) {
                controls::MakeLabel(PanelResultat, "", QRect(x + 150, line, 82, kLine), row.value2)
                    ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                controls::MakeLabel(PanelResultat, "", QRect(x + 236, line, 52, kLine), row.unit2);
                line += kLine;
            }
        }
        line += 8;
    }
    // Widgets added to a parent that is already on screen stay hidden until they are shown, and
    // this method also runs while the panel is open.
    for (QLabel* l : PanelResultat->findChildren<QLabel*>())
        l->show();
}

}  // namespace plafo
