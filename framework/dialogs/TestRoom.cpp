/*
 * Computes the acoustic constant R of a room and the attenuation Z at a listener, and runs the
 * dialog that edits, shows and stores them. Picking one of three rooms fills the fields, the
 * source positions and the six face materials while loading_ holds back calculation; Calcul() then
 * reads the fields back as text, runs TestRoomCalcul() and writes the result through
 * showFigures(). Later edits, material choices and navigator moves take the same path. valid_
 * records whether figures are on screen, and R and Z go to the settings only after a fresh
 * Calcul() has left it true.
 */
#include "framework/controls/Guard.h"
#include "framework/dialogs/TestRoom.h"

#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/controls/KeyFilter.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/NumberField.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kSquareFeet = 10.764;  // ft² per m²
constexpr double kFourPi = 12.566370614359172954;
constexpr double kDefaultR2 = 98.01;     // (3.3 · 3 m)², ft²
// Replaces 1 minus the mean absorption when that is exactly zero, so that R becomes very large but
// stays finite.
constexpr double kFullAbsorption = 0.0001;

// Settings names of the six faces, in face order.
const std::array<const char*, 6> kFaceNames = {"ABCD", "EFGH", "DCGH", "CBFG", "BFEA", "AEHD"};

// Gives none for a text that is not a number and for zero or less, so Edit4Exit() can skip its
// comparison when a dimension is unusable.
std::optional<double> positive(const QString& text)
{
    const std::optional<double> v = num::TryStrToFloat(text);
    if (!v || *v <= 0)
        return std::nullopt;
    return v;
}

}  // namespace

// ---- Figures --------------------------------------------------------------------

std::optional<RoomFigures> TestRoomCalcul(const RoomInput& room)
{
    // Works in square feet: R' = absorption / (1 - mean absorption), and Z comes from the direct
    // part Q / (4π r²) plus the reverberant part 4 / R'. Worked: a 5 m cube with 0.2 on each face
    // has 150 m² of surface and 30 m² of absorption, so k = 0.8 and R = 37.5 m², or R' = 403.65
    // ft². With Q = 2 and L = 3 m the sum is 0.00162 + 0.00991 = 0.01153, and Z is about 8.88 dB.
    const double ab = room.AB, ad = room.AD, ae = room.AE;
    // The form !(x > 0) also refuses a NaN, which x <= 0 would let through. Q may be 0: the direct
    // part then drops out and 4 / R' alone decides Z.
    if (!(ab > 0 && ad > 0 && ae > 0) || (room.L && !(*room.L > 0)) || room.Q < 0)
        return std::nullopt;
    // The order is that of RoomInput::alpha and kFaceNames: floor and ceiling, then walls
    // alternating between AB × AE and AD × AE. Changing it here alone would pair coefficients with
    // the wrong areas.
    const std::array<double, 6> areas = {ab * ad, ab * ad, ab * ae, ad * ae, ab * ae, ad * ae};
    double absorption = 0, surface = 0;
    for (size_t i = 0; i < 6; ++i) {
        const double s = kSquareFeet * areas[i];
        surface += s;
        absorption += s * room.alpha[i];
    }
    // Exactly zero when each coefficient is 1, because absorption and surface are then the same
    // sum. A 100 m cube has 60000 m² of surface and so gets R = 60000 / 0.0001 = 600 million m².
    double k = 1 - absorption / surface;
    if (k == 0)
        k = kFullAbsorption;
    const double rPrime = absorption / k;  // ft²
    // Zero means that no face absorbs anything; a negative value comes from a mean absorption
    // above 1, which turns k negative.
    if (!(rPrime > 0) || !std::isfinite(rPrime))
        return std::nullopt;
    // A distance is turned into feet at 3.3 per metre before it is squared: 2 m gives 6.6² = 43.56
    // ft².
    const double r2 = room.L ? std::pow(3.3 * *room.L, 2) : kDefaultR2;
    const double denominator = room.Q / (kFourPi * r2) + 4 / rPrime;
    if (!(denominator > 0))
        return std::nullopt;
    // R goes back to square metres, but the logarithm is taken of the sum in feet and 10.5 goes
    // with it. Turning only r2 or rPrime into metres would shift Z.
    return RoomFigures{rPrime / kSquareFeet, 10 * std::log10(1 / denominator) - 10.5};
}

// Q picks which length limits the distance. With AB = 3.9, AD = 4.4 and AE = 2.3: Q = 4 gives 3.9,
// Q = 1 gives √(1.95² + 1.15²) = 2.26, Q = 2 gives √(3.9² + 1.15²) = 4.07 and Q = 8 gives √(3.9² +
// 2.2²) = 4.48. The default of 0, also reached with the -1 of a missing source position, makes
// Edit4Exit() refuse any distance above zero.
double RoomLMax(int Q, double AB, double AD, double AE)
{
    switch (Q) {
    case 0:
    case 4: return AB;
    case 1: return std::sqrt(std::pow(AB / 2, 2) + std::pow(AE / 2, 2));
    case 2: return std::sqrt(AB * AB + std::pow(AE / 2, 2));
    case 8: return std::sqrt(AB * AB + std::pow(AD / 2, 2));
    default: return 0;
    }
}

// showFigures() puts these texts into Label27 and Label28, and the settings are written from the
// labels, so a change of format here also changes what is stored.
QString RoomRText(double R) { return num::Fixed(R, 9, 0); }
QString RoomZText(double Z) { return num::Fixed(Z, 6, 2); }

// ---- Dialog -------------------------------------------------------------------------

TFrm_Test_Room::TFrm_Test_Room(TDM1& dm, QWidget* owner) : controls::Form(owner), dm_(dm)
{
    // dm_ is kept as a reference and must outlive the dialog. Captions, materials and the room are
    // loaded by FormActivate(), so until then the labels are empty and valid_ is false.
    setObjectName("Frm_Test_Room");
    // A single border without border icons: the close button closes.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    SetCentreOnOwner(true);
    SetVisualTabOrder(true);
    resize(800, 600);
    build();
}

// Creates and wires the controls, once, from the constructor. The edit signals are connected last,
// after Edit4 has its starting 3 and the result labels exist, because a textChanged runs Calcul(),
// which writes to those labels.
void TFrm_Test_Room::build()
{
    auto* main = new QVBoxLayout(this);
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(name);
        return w;
    };

    GroupBox1 = static_cast<QGroupBox*>(named(new QGroupBox(this), "GroupBox1"));
    auto* rooms = new QHBoxLayout(GroupBox1);
    auto* group = new QButtonGroup(this);
    RadioButton1 = static_cast<QRadioButton*>(named(new QRadioButton(GroupBox1), "RadioButton1"));
    RadioButton2 = static_cast<QRadioButton*>(named(new QRadioButton(GroupBox1), "RadioButton2"));
    RadioButton3 = static_cast<QRadioButton*>(named(new QRadioButton(GroupBox1), "RadioButton3"));
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3}) {
        group->addButton(b);
        rooms->addWidget(b);
    }
    // QRadioButton sends clicked for a user's click but not for setChecked(), so the handlers can
    // check their own button without being called again.
    controls::Connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    controls::Connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    controls::Connect(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButton3Click(); });
    main->addWidget(GroupBox1);

    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    auto lineEdit = [this](const char* name, bool readOnly) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setReadOnly(readOnly);
        return e;
    };

    // Dimensions and materials.
    Panel3 = named(new QWidget(this), "Panel3");
    auto* grid = new QGridLayout(Panel3);
    labels_[0] = label("Label1");
    grid->addWidget(labels_[0], 0, 0);
    Edit1 = lineEdit("Edit1", false);
    Edit2 = lineEdit("Edit2", false);
    Edit3 = lineEdit("Edit3", false);
    auto* dims = new QHBoxLayout;
    for (auto [edit, caption] : {std::pair{Edit1, "AB"}, std::pair{Edit2, "AD"}, std::pair{Edit3, "AE"}}) {
        dims->addWidget(new QLabel(caption, Panel3));
        dims->addWidget(edit);
    }
    grid->addLayout(dims, 0, 1, 1, 3);
    labels_[1] = label("Label8");
    grid->addWidget(labels_[1], 1, 0);
    static const char* const faceLabels[6] = {"Label15", "Label16", "Label17", "Label18", "Label19", "Label20"};
    for (int i = 0; i < 6; ++i) {
        // Slots 2 to 7 of labels_ belong to faces 0 to 5. The combo's handler carries the face
        // index, so the grid rows, the arrays and kFaceNames must keep the same numbering.
        labels_[static_cast<size_t>(2 + i)] = label(faceLabels[i]);
        auto* combo = new controls::LookupCombo(Panel3);
        combo->setObjectName(QString("wwDBLookupCombo%1").arg(i + 1));
        combos_[static_cast<size_t>(i)] = combo;
        auto* material = lineEdit(qPrintable(QString("Edit%1").arg(16 + i)), true);
        auto* alpha = lineEdit(qPrintable(QString("Edit%1").arg(10 + i)), true);
        materialEdits_[static_cast<size_t>(i)] = material;
        alphaEdits_[static_cast<size_t>(i)] = alpha;
        grid->addWidget(labels_[static_cast<size_t>(2 + i)], 2 + i, 0);
        grid->addWidget(material, 2 + i, 1);
        grid->addWidget(combo, 2 + i, 2);
        grid->addWidget(alpha, 2 + i, 3);
        combo->SetOnChange([this, i] { MaterialCloseUp(i); });
    }
    main->addWidget(Panel3);

    // Source and listener.
    GroupBox2 = static_cast<QGroupBox*>(named(new QGroupBox(this), "GroupBox2"));
    auto* source = new QGridLayout(GroupBox2);
    labels_[8] = label("Label21");
    labels_[9] = label("Label22");
    DBEdit7 = lineEdit("DBEdit7", true);
    Edit4 = lineEdit("Edit4", false);
    Edit4->setText("3");
    Image2 = static_cast<QLabel*>(named(new QLabel(GroupBox2), "Image2"));
    Image2->setFixedSize(200, 150);
    wwDBNavigator1 = named(new QWidget(GroupBox2), "wwDBNavigator1");
    auto* nav = new QHBoxLayout(wwDBNavigator1);
    auto* prior = new QToolButton(wwDBNavigator1);
    prior->setObjectName("Prior");
    prior->setArrowType(Qt::LeftArrow);
    auto* next = new QToolButton(wwDBNavigator1);
    next->setObjectName("Next");
    next->setArrowType(Qt::RightArrow);
    nav->addWidget(prior);
    nav->addWidget(next);
    controls::Connect(prior, &QToolButton::clicked, this, [this] { MoveConfig(-1); });
    controls::Connect(next, &QToolButton::clicked, this, [this] { MoveConfig(1); });
    source->addWidget(labels_[8], 0, 0);
    source->addWidget(DBEdit7, 0, 1);
    source->addWidget(labels_[9], 1, 0);
    source->addWidget(Edit4, 1, 1);
    source->addWidget(Image2, 0, 2, 3, 1);
    source->addWidget(wwDBNavigator1, 2, 1);
    main->addWidget(GroupBox2);

    // Result.
    auto* result = new QHBoxLayout;
    labels_[10] = label("Label24");
    Label27 = label("Label27");
    Label28 = label("Label28");
    result->addWidget(labels_[10]);
    result->addWidget(new QLabel("R =", this));
    result->addWidget(Label27);
    result->addWidget(new QLabel("Z =", this));
    result->addWidget(Label28);
    result->addStretch();
    main->addLayout(result);
    LabelStatus = label("LabelStatus");
    LabelStatus->setWordWrap(true);
    LabelStatus->setStyleSheet("color: rgb(255, 0, 0)");
    main->addWidget(LabelStatus);

    auto* buttons = new QHBoxLayout;
    BitBtnWithColor1 = static_cast<QPushButton*>(named(new QPushButton(this), "BitBtnWithColor1"));
    BitBtnWithColor2 = static_cast<QPushButton*>(named(new QPushButton(this), "BitBtnWithColor2"));
    buttons->addStretch();
    buttons->addWidget(BitBtnWithColor1);
    buttons->addWidget(BitBtnWithColor2);
    main->addLayout(buttons);
    controls::Connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    controls::Connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });

    // Dimensions and distance in metres, above zero.
    const controls::NumberRule metres = controls::DecimalNumbers(0.1, 1000);
    // The captions are still empty at this point, because langue() sets them later; the field
    // therefore gets a callback for its name instead of a finished text.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4})
        controls::NumberField(e, metres, [this, e] { return fieldName(e); });
    // The event filter catches entering and leaving a field. textChanged catches each keystroke,
    // but also texts set from code, which loading_ keeps from calculating while a room is loaded.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) {
        e->installEventFilter(this);
        controls::Connect(e, &QLineEdit::textChanged, this, [this] { Calcul(); });
    }
}

QString TFrm_Test_Room::fieldName(const QLineEdit* edit) const
{
    // An edit that is none of Edit4, Edit1 and Edit2 is named AE, so a further field would need
    // its own case.
    if (edit == Edit4)
        return controls::CaptionName(labels_[9]->text());
    const char* dim = edit == Edit1 ? "AB" : edit == Edit2 ? "AD" : "AE";
    return controls::CaptionName(labels_[0]->text()) + " " + dim;
}

std::optional<QString> TFrm_Test_Room::refusal() const
{
    // A text that no further key can make a number ("1e9", letters, a
    // paste) is refused at once, so that no figures of an earlier value
    // stand beside it; digits with at most one decimal separator are a
    // number being typed.
    static const QRegularExpression beingTyped(QStringLiteral("^-?[0-9]*[.,]?[0-9]*$"));
    // The first refused field in this order gives the message. The pattern accepts an empty text,
    // "-" and "3,", but not "3,4,5". A field without a rule is passed over.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) {
        const QString text = e->text().trimmed();
        if (num::TryStrToFloat(text) || beingTyped.match(text).hasMatch())
            continue;
        if (const std::optional<controls::NumberRule> rule = controls::RuleOf(e))
            return controls::RefusalMessage(fieldName(e), *rule);
    }
    // A distance its field refuses (out of its range). (A dimension out of
    // range gives a room that cannot be computed.)
    if (num::TryStrToFloat(Edit4->text())) {
        // A distance that does not parse yet never gets here, so an unfinished entry is not
        // reported as out of range.
        const std::optional<controls::NumberRule> rule = controls::RuleOf(Edit4);
        if (rule && !controls::NumberValue(Edit4->text(), *rule))
            return controls::RefusalMessage(fieldName(Edit4), *rule);
    }
    return std::nullopt;
}

QString TFrm_Test_Room::section() const { return dm_.Profile().Section("SoundTestRoom"); }

void TFrm_Test_Room::FormActivate()
{
    // Materials must come first, since loading a room looks up each face's material in materials_.
    // With no stored choice room 2 is loaded; a stored value other than 1, 2 or 3 loads none.
    loadMaterials();
    langue();
    const QString last = platform::SettingsStore::User().ReadString(section(), "LAST", "2");
    if (last == "1")
        RadioButton1Click();
    else if (last == "2")
        RadioButton2Click();
    else if (last == "3")
        RadioButton3Click();
}

void TFrm_Test_Room::langue()
{
    setWindowTitle(dm_.SeriesCaption());
    GroupBox1->setTitle(dm_.Txt("txt0051"));
    RadioButton1->setText(dm_.Txt("txt0052"));
    RadioButton2->setText(dm_.Txt("txt0053"));
    RadioButton3->setText(dm_.Txt("txt0054"));
    labels_[0]->setText(dm_.Txt("txt0055"));
    labels_[1]->setText(dm_.Txt("txt0056"));
    labels_[2]->setText(dm_.Txt("txt0057"));
    labels_[3]->setText(dm_.Txt("txt0058"));
    // Faces 2 to 5 share one word and are numbered 1 to 4: labels_[4] ends in 1 and labels_[7] in
    // 4.
    for (int i = 0; i < 4; ++i)
        labels_[static_cast<size_t>(4 + i)]->setText(dm_.Txt("txt0059") + QString(" %1").arg(i + 1));
    BitBtnWithColor1->setText(dm_.Txt("txt0060"));
    GroupBox2->setTitle(dm_.Txt("txt0061"));
    labels_[8]->setText(dm_.Txt("txt0062"));
    labels_[9]->setText(dm_.Txt("txt0063"));
    labels_[10]->setText(dm_.Txt("txt0064"));
    BitBtnWithColor2->setText(dm_.Txt("txt0029"));
}

void TFrm_Test_Room::loadMaterials()
{
    materials_.clear();
    QSqlQuery q(dm_.SharedDb());
    q.setForwardOnly(true);
    // The cast sorts by number, so 2 comes before 10; the second key settles ties. If the query
    // fails the list stays empty, the faces show nothing and no room can be computed.
    if (q.exec("SELECT NUM, ALPHA FROM absorption00 ORDER BY CAST(NUM AS INTEGER), NUM")) {
        while (q.next()) {
            const QString num = q.value(0).toString();
            materials_.push_back({num, dm_.Text(TextFamily::Absorption, num), q.value(1).toDouble()});
        }
    }
    QList<controls::LookupRow> rows;
    for (const Material& m : materials_)
        rows.push_back({m.num, m.name + "  (" + num::FloatToStr(m.alpha) + ")"});
    // Keeps a change reported by a combo during SetRows() from reaching setFace() and Calcul();
    // MaterialCloseUp() returns while loading_ is set.
    loading_ = true;
    for (controls::LookupCombo* combo : combos_)
        combo->SetRows(rows);
    loading_ = false;
}

void TFrm_Test_Room::filterConfigs(const QString& where)
{
    // Replaces the list of source positions and selects the one with the lowest directivity. A
    // DIRECT that is not a whole number is kept as -1, which readRoom() treats as no usable
    // position.
    configs_.clear();
    QSqlQuery q(dm_.SharedDb());
    q.setForwardOnly(true);
    // The filter is one of the dialog's own three conditions, never user text.
    if (q.exec("SELECT NUM, ROOM, DIRECT FROM RoomConfig WHERE " + where + " ORDER BY DIRECT")) {
        while (q.next())
            configs_.push_back({q.value(0).toString(), q.value(1).toString(), num::StrToIntDef(q.value(2).toString(), -1)});
    }
    // -1 stands for no row; the refresh below then empties DBEdit7 and the picture.
    config_ = configs_.isEmpty() ? -1 : 0;
    RoomConfigDataChange();
}

void TFrm_Test_Room::RoomConfigDataChange()
{
    // Brings the factor, the picture and the navigator in line with config_. DBEdit7 is also what
    // the settings are written from, so code that moves config_ must call this afterwards.
    const bool hasRow = config_ >= 0 && config_ < configs_.size();
    DBEdit7->setText(hasRow ? QString::number(configs_[config_].direct) : QString());
    Image2->clear();
    if (hasRow) {
        const QString file = ResolvePicture(dm_.DrawingsFolder(), configs_[config_].room + ".wmf");
        // A picture that is not found or cannot be read leaves the label empty and does not affect
        // the figures.
        const QImage picture = file.isEmpty() ? QImage() : LoadPicture(file, Image2->size());
        if (!picture.isNull())
            Image2->setPixmap(QPixmap::fromImage(picture));
    }
    wwDBNavigator1->setVisible(configs_.size() >= 2);
    if (!loading_)
        Calcul();
}

void TFrm_Test_Room::MoveConfig(int delta)
{
    const int target = config_ + delta;
    // Stops at both ends without wrapping. With no rows config_ is -1, and a step forward to 0
    // fails the size test.
    if (target < 0 || target >= configs_.size() || target == config_)
        return;
    config_ = target;
    RoomConfigDataChange();
}

int TFrm_Test_Room::currentQ() const
{
    return config_ >= 0 && config_ < configs_.size() ? configs_[config_].direct : -1;
}

void TFrm_Test_Room::setFace(int face, const QString& num)
{
    // Fills the face's name and coefficient from materials_. readRoom() takes the coefficient from
    // this text, so an empty one makes the room impossible to compute.
    const auto i = static_cast<size_t>(face);
    // Kept even when the number is unknown, so save() writes back the number that was loaded.
    faceNum_[i] = num;
    const auto it = std::find_if(materials_.begin(), materials_.end(), [&](const Material& m) { return m.num == num; });
    // A material that is not in the table shows nothing (and the room then
    // cannot be computed), never the figures of another row.
    alphaEdits_[i]->setText(it == materials_.end() ? QString() : num::FloatToStr(it->alpha));
    materialEdits_[i]->setText(it == materials_.end() ? QString() : it->name);
    // SetKeyValue() must not come back here through MaterialCloseUp(). The old value is restored
    // rather than set to false, because the room loaders call this with loading_ already true and
    // need it to stay so.
    const bool wasLoading = std::exchange(loading_, true);
    combos_[i]->SetKeyValue(num);
    loading_ = wasLoading;
}

void TFrm_Test_Room::setRoom(int room, bool editable, const QStringList& dims, const QString& l)
{
    // Callers set loading_ first, since each setText() below can fire Calcul() with a half-loaded
    // room. dims must hold three texts. Edit4 lies outside Panel3, so the distance can be edited
    // in each of the three rooms.
    room_ = room;
    Panel3->setEnabled(editable);
    Panel3->setStyleSheet(editable ? "QLabel { color: rgb(102, 102, 102); }" : "QLabel { color: rgb(128, 128, 128); }");
    Edit1->setText(dims[0]);
    Edit2->setText(dims[1]);
    Edit3->setText(dims[2]);
    Edit4->setText(l);
}

void TFrm_Test_Room::RadioButton1Click()
{
    // Everything but the distance is fixed. loading_ is released before the last line, so the
    // whole load ends in one calculation; the other two loaders follow the same order.
    loading_ = true;
    const platform::SettingsStore store = platform::SettingsStore::User();
    setRoom(1, false, {"100", "100", "100"}, store.ReadString(section(), "L", "3"));
    filterConfigs("NUM = '0'");
    for (int face = 0; face < 6; ++face)
        setFace(face, "12");
    loading_ = false;
    RadioButton1->setChecked(true);
    Calcul();
}

void TFrm_Test_Room::RadioButton2Click()
{
    // Nothing is read from the settings here: material 8 goes on face 0 and 11 on the other five.
    loading_ = true;
    setRoom(2, false, {"3,9", "4,4", "2,3"}, "3");
    filterConfigs("NUM = '4'");
    for (int face = 0; face < 6; ++face)
        setFace(face, face == 0 ? "8" : "11");
    loading_ = false;
    RadioButton2->setChecked(true);
    Calcul();
}

void TFrm_Test_Room::RadioButton3Click()
{
    // The defaults repeat the dimensions, distance and materials of room 2, so a user who has
    // saved nothing starts from that room.
    loading_ = true;
    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString s = section();
    setRoom(3, true,
            {store.ReadString(s, "AB", "3,9"), store.ReadString(s, "AD", "4,4"), store.ReadString(s, "AE", "2,3")},
            store.ReadString(s, "L", "3"));
    filterConfigs("NUM <> '0'");
    for (int face = 0; face < 6; ++face)
        setFace(face, store.ReadString(s, kFaceNames[static_cast<size_t>(face)], face == 0 ? "8" : "11"));
    // The saved source position; the first one when none has that factor.
    const int q = num::StrToIntDef(store.ReadString(s, "Q", "4"), 4);
    // filterConfigs() has already selected row 0, which therefore stays when no row has the saved
    // factor.
    for (int i = 0; i < configs_.size(); ++i)
        if (configs_[i].direct == q) {
            config_ = i;
            break;
        }
    // Needed a second time: filterConfigs() refreshed the display for row 0, and config_ may have
    // moved since.
    RoomConfigDataChange();
    loading_ = false;
    RadioButton3->setChecked(true);
    Calcul();
}

void TFrm_Test_Room::MaterialCloseUp(int face)
{
    if (loading_)
        return;
    setFace(face, combos_[static_cast<size_t>(face)]->KeyValue());
    Calcul();
}

std::optional<RoomInput> TFrm_Test_Room::readRoom(bool& typing) const
{
    // typing becomes true only when a dimension or a non-empty distance does not parse. A missing
    // coefficient or source position also gives no room but leaves it false, and that difference
    // tells Calcul() whether to keep or clear the figures.
    typing = false;
    RoomInput room;
    const auto dim = [&typing](const QLineEdit* e, float& out) {
        const std::optional<double> v = num::TryStrToFloat(e->text());
        if (!v) {
            typing = true;
            return false;
        }
        out = num::AsSingle(*v);
        return true;
    };
    if (!dim(Edit1, room.AB) || !dim(Edit2, room.AD) || !dim(Edit3, room.AE))
        return std::nullopt;
    // An empty distance is allowed and leaves L unset, which TestRoomCalcul() takes as 3 m. An
    // empty dimension counts as still being typed.
    if (!Edit4->text().isEmpty()) {
        float l = 0;
        if (!dim(Edit4, l))
            return std::nullopt;
        room.L = l;
    }
    for (size_t i = 0; i < 6; ++i) {
        const std::optional<double> a = num::TryStrToFloat(alphaEdits_[i]->text());
        if (!a)
            return std::nullopt;
        room.alpha[i] = num::AsSingle(*a);
    }
    room.Q = currentQ();
    if (room.Q < 0)
        return std::nullopt;
    return room;
}

void TFrm_Test_Room::Calcul()
{
    // Refusal is tested before typing, because a refused text may also fail to parse and must
    // clear the old figures instead of leaving them.
    if (loading_)
        return;
    bool typing = false;
    const std::optional<RoomInput> room = readRoom(typing);
    // A refused number shows no figures, only why.
    if (const std::optional<QString> refused = refusal()) {
        // showFigures() writes its own general message, so the specific reason has to be set after
        // it.
        showFigures(std::nullopt);
        LabelStatus->setText(*refused);
        return;
    }
    if (typing)
        return;  // a number being typed: the figures stay as they were
    showFigures(room ? TestRoomCalcul(*room) : std::nullopt);
}

void TFrm_Test_Room::showFigures(const std::optional<RoomFigures>& figures)
{
    // The one place that sets valid_, so the flag, both labels and the status text change
    // together.
    valid_ = figures.has_value();
    Label27->setText(valid_ ? RoomRText(figures->R) : QString());
    Label28->setText(valid_ ? RoomZText(figures->Z) : QString());
    LabelStatus->setText(valid_ ? QString() : dm_.Txt("txt0990"));
}

bool TFrm_Test_Room::eventFilter(QObject* watched, QEvent* event)
{
    // Handles the focus change first, then passes the event on so the field still gets its normal
    // focus behaviour.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && event->type() == QEvent::FocusIn)
        EditEnter(edit);
    else if (edit && event->type() == QEvent::FocusOut) {
        if (edit == Edit4)
            Edit4Exit();
        else
            Edit1Exit(edit);
    }
    return controls::Form::eventFilter(watched, event);
}

// One text is shared by the four fields: it belongs to the field entered last, and only
// Edit4Exit() uses it.
void TFrm_Test_Room::EditEnter(QLineEdit* edit) { remembered_ = edit->text(); }

void TFrm_Test_Room::Edit1Exit(QLineEdit* edit)
{
    // A dimension the field refuses is told by the field and computes nothing.
    if (controls::FieldValue(edit))
        Calcul();
}

void TFrm_Test_Room::Edit4Exit()
{
    const std::optional<double> l = controls::FieldValue(Edit4);
    if (!l)
        return;  // told by the field
    const std::optional<double> ab = positive(Edit1->text()), ad = positive(Edit2->text()), ae = positive(Edit3->text());
    // Skipped when a dimension is not above zero. In room 2 with Q = 4 the limit is AB = 3.9, so 4
    // is refused and the earlier text returns.
    if (ab && ad && ae && *l > RoomLMax(currentQ(), *ab, *ad, *ae)) {
        controls::ShowMessage(this, dm_.Txt("txt0854"));
        // If this changes the text, textChanged runs Calcul(), so no call is needed here.
        Edit4->setText(remembered_);
        return;
    }
    Calcul();
}

void TFrm_Test_Room::save()
{
    // Writes under the user room's keys whichever room is loaded, so saving while room 2 is shown
    // copies it there. "L" is also the key that RadioButton1Click() reads.
    platform::SettingsStore store = platform::SettingsStore::User();
    const QString s = section();
    store.WriteString(s, "AB", Edit1->text());
    store.WriteString(s, "AD", Edit2->text());
    store.WriteString(s, "AE", Edit3->text());
    for (size_t i = 0; i < 6; ++i)
        store.WriteString(s, kFaceNames[i], faceNum_[i]);
    store.WriteString(s, "L", Edit4->text());
    store.WriteString(s, "Q", DBEdit7->text());
    // The room used last ("d", "Config", "R", "Z") is what the fan windows
    // and the offers read: it changes only when the user room is that room,
    // and only together with its figures, so that a saved distance never
    // stands beside another room's attenuation.
    if (store.ReadString(s, "LAST", "2") != "3")
        return;
    // Recomputed so that the labels written below match the fields as they are now; an invalid
    // result leaves the four stored values untouched.
    Calcul();
    if (!valid_)
        return;
    store.WriteString(s, "d", Edit4->text());
    store.WriteString(s, "Config", DBEdit7->text());
    store.WriteString(s, "R", Label27->text());
    store.WriteString(s, "Z", Label28->text());
}

void TFrm_Test_Room::BitBtnWithColor1Click()
{
    if (controls::ConfirmFields(this))
        save();
}

void TFrm_Test_Room::BitBtnWithColor2Click()
{
    if (!controls::ConfirmFields(this))
        return;
    Calcul();
    if (!valid_) {
        // No figures to store: the fan windows would turn sound power into
        // sound pressure with a room that does not exist.
        controls::ShowMessage(this, dm_.Txt("txt0990"));
        return;
    }
    platform::SettingsStore store = platform::SettingsStore::User();
    const QString s = section();
    // room_ is the room loaded last, set by setRoom(). For room 3, LAST has to be written before
    // save(), which reads it back to decide whether the figures are stored too.
    if (room_ == 1) {
        store.WriteString(s, "LAST", "1");
        store.WriteString(s, "L", Edit4->text());
        store.WriteString(s, "Q", DBEdit7->text());
    } else if (room_ == 2) {
        store.WriteString(s, "LAST", "2");
    } else if (room_ == 3) {
        store.WriteString(s, "LAST", "3");
        save();
    }
    store.WriteString(s, "d", Edit4->text());
    store.WriteString(s, "Config", DBEdit7->text());
    store.WriteString(s, "R", Label27->text());
    store.WriteString(s, "Z", Label28->text());
    SetModalResult(controls::mrOk);
}

void TFrm_Test_Room::FormClose()
{
    // The callback is optional, and calling an empty std::function would throw.
    if (onClose_)
        onClose_();
}
