#include "launcher/MenuWindow.h"

#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/controls/EditableCombo.h"
#include "framework/controls/Guard.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/Make.h"
#include "framework/controls/MessageDlg.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/platform/System.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <stdexcept>

namespace launcher {

namespace {

constexpr QRgb kCaptionColour = qRgb(0, 100, 179);
constexpr QRgb kHoverColour = qRgb(0, 133, 66);
constexpr int kTileWidth = 180, kTileHeight = 120, kTilesPerRow = 5;

// The two queries on the country table: every country, and the countries
// the country list offers. NOTXT is the key of the country's name in the
// translation table.
const char* const kCountryColumns =
    "SELECT DISTINCT LCID, COUNTRY_LOC, COUNTRY, LISTED, PAYS, NOTXT, Nolt, Tuvik, Ruvo, ToviraQV, Kvadra, Femo, "
    "Hamora, LirenaQVDOVI, LirenaQVUMA, LirenaWTUMA, OrvexZH, OrvexZHYK, OrvexZHOUT, OrvexQVN, OrvexQV, "
    "OrvexQVYK, OrvexQVUMA, OrvexQVUMAYK, OrvexWT, OrvexWTUMA, OrvexKelto, Varnel, PlafoQV, Kelto "
    "FROM SoftByCountry ";
const QString kQryCountry = QString(kCountryColumns) + "ORDER BY COUNTRY_LOC";

// Filter lists: object name, caption key, item keys. The indoor/outdoor
// caption is made of its two item texts.
struct FilterDef {
    const char* name;
    const char* caption;
    std::array<const char*, 3> items;
};
constexpr std::array<FilterDef, FilterCount> kFilterDefs = {{
    {"wwDBComboBoxAHU", "txt0930", {"txt0931", "txt0932", nullptr}},
    {"wwDBComboBoxVEX", nullptr, {"txt0528", "txt0529", nullptr}},
    {"wwDBComboBoxFLOW", "txt0933", {"txt0934", "txt0935", nullptr}},
    {"wwDBComboBoxFAN", "txt0936", {"txt0937", "txt0938", "txt0939"}},
    {"wwDBComboBoxREC", "txt0940", {"txt0941", "txt0942", "txt0943"}},
    {"wwDBComboBoxNV", "txt0944", {"txt0945", "txt0946", nullptr}},
    {"wwDBComboBoxDIR", "txt0947", {"txt0948", "txt0949", nullptr}},
    {"wwDBComboBoxEUR", "txt0950", {"txt0951", "txt0952", nullptr}},
}};
// Places of the filter rows: left column application, indoor/outdoor, air
// flows (below country and language); right column the other five.
constexpr std::array<QPoint, FilterCount> kFilterPlaces = {{
    {20, 70}, {20, 95}, {20, 120}, {400, 20}, {400, 45}, {400, 70}, {400, 95}, {400, 120},
}};

// The country table read once and kept with the data module until the
// shared database changes: the country detection, the tiles' availability,
// the country list and the country names in each language all ask it.
std::shared_ptr<const QList<CountryRow>> CountryTable()
{
    return DM1->Kept<QList<CountryRow>>("LauncherCountries", [] {
        QSqlQuery q(DM1->SharedDb());
        q.setForwardOnly(true);
        if (!q.exec(kQryCountry))
            throw DataModuleError(q.lastError().text());
        // The columns by place, found once by name.
        const QSqlRecord columns = q.record();
        const int lcid = columns.indexOf("LCID"), country = columns.indexOf("COUNTRY"),
                  textKey = columns.indexOf("NOTXT"), listed = columns.indexOf("LISTED");
        std::array<int, TileCount> tileColumns;
        for (size_t i = 0; i < TileCount; ++i)
            tileColumns[i] = columns.indexOf(Tiles()[i].key);
        auto rows = std::make_shared<QList<CountryRow>>();
        while (q.next()) {
            CountryRow row;
            row.lcid = q.value(lcid).toString();
            row.country = q.value(country).toString();
            row.textKey = q.value(textKey).toString();
            row.listed = !q.value(listed).toString().isEmpty();
            for (size_t i = 0; i < TileCount; ++i)
                row.available[i] = !q.value(tileColumns[i]).toString().isEmpty();
            rows->push_back(row);
        }
        return std::shared_ptr<const QList<CountryRow>>(std::move(rows));
    });
}

QFont BoldFont(const char* family, int points)
{
    QFont f(family, points);
    f.setBold(true);
    return f;
}

void SetTextColour(QWidget* w, QRgb colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(colour));
    w->setPalette(p);
}

}  // namespace

const TFrm_Menu::TileControls& TFrm_Menu::TileSet::at(const QString& key) const
{
    if (const auto it = made_.find(key); it != made_.end())
        return it->second;
    const Tile* tile = FindTile(key);
    if (!tile)
        throw std::out_of_range("no tile " + key.toStdString());
    return made_.emplace(key, make_(*tile)).first->second;
}

const TFrm_Menu::TileControls* TFrm_Menu::TileSet::Made(const QString& key) const
{
    const auto it = made_.find(key);
    return it == made_.end() ? nullptr : &it->second;
}

TFrm_Menu::TFrm_Menu(QWidget* owner)
    : controls::Form(owner), TileWidgets([this](const Tile& tile) { return MakeTile(tile); })
{
    setObjectName("Frm_Menu");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(1024, 768);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    background.setColor(QPalette::WindowText, QColor(0x66, 0x66, 0x66));
    setPalette(background);
    setAutoFillBackground(true);
    setFont(BoldFont("Tahoma", 8));
    setMouseTracking(true);
    installEventFilter(this);

    using controls::Make;
    using controls::MakeLabel;
    LabelCOUNTRY = MakeLabel(this, "LabelCOUNTRY", QRect(20, 20, 145, 21));
    wwDBLookupComboCOUNTRY = Make<controls::LookupCombo>(this, "wwDBLookupComboCOUNTRY", QRect(170, 20, 180, 21));
    wwDBLookupComboCOUNTRY->setMaxVisibleItems(20);
    // Editable, so that it can show the user's own country name, which need
    // not be a country of the list.
    controls::MakeEditable(*wwDBLookupComboCOUNTRY);
    wwDBLookupComboCOUNTRY->setInsertPolicy(QComboBox::NoInsert);
    wwDBLookupComboCOUNTRY->lineEdit()->installEventFilter(this);
    wwDBLookupComboCOUNTRY->lineEdit()->setMouseTracking(true);
    LabelTRAD = MakeLabel(this, "LabelTRAD", QRect(20, 45, 145, 21));
    wwDBComboBoxTRAD = Make<QComboBox>(this, "wwDBComboBoxTRAD", QRect(170, 45, 180, 21));
    for (int list = 0; list < FilterCount; ++list) {
        const QPoint at = kFilterPlaces[list];
        const QString name = kFilterDefs[list].name;
        FilterCaptions[list] = MakeLabel(this, "Label" + name.mid(12), QRect(at.x(), at.y(), 145, 21));
        QComboBox* combo = Make<QComboBox>(this, name, QRect(at.x() + 150, at.y(), 180, 21));
        controls::MakeEditable(*combo);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems({"-", QString(), QString()});
        if (kFilterDefs[list].items[2])
            combo->addItem(QString());
        combo->setCurrentIndex(0);
        combo->lineEdit()->installEventFilter(this);
        Filters[list] = combo;
        controls::Connect(combo, &QComboBox::editTextChanged, this, [this, combo] {
            if (!filling_)
                wwDBComboBoxFiltreChange(combo);
        });
    }
    Image4 = MakeLabel(this, "Image4", QRect(783, 8, 200, 100));
    Image4->setAlignment(Qt::AlignCenter);
    Image4->installEventFilter(this);
    BitBtnClearFilter = Make<QPushButton>(this, "BitBtnClearFilter", QRect(783, 114, 200, 25));
    controls::OnClick(BitBtnClearFilter, [this] { BitBtnClearFilterClick(); });
    FlowPanel1 = Make<QWidget>(this, "FlowPanel1", QRect(58, 200, 903, 490));
    FlowPanel1->setMouseTracking(true);
    FlowPanel1->installEventFilter(this);
    Label1 = MakeLabel(this, "Label1", QRect(10, 710, 1000, 16));
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Label1->setFont(BoldFont("Tahoma", 10));
    SetTextColour(Label1, qRgb(255, 0, 0));
    Label1->hide();
    LabelChooseCountry = MakeLabel(FlowPanel1, "LabelChooseCountry", QRect(0, 200, 903, 40));
    LabelChooseCountry->setAlignment(Qt::AlignCenter);
    LabelChooseCountry->setWordWrap(true);
    LabelChooseCountry->hide();
    LabelNoMatch = MakeLabel(FlowPanel1, "LabelNoMatch", QRect(0, 200, 903, 40));
    LabelNoMatch->setAlignment(Qt::AlignCenter);
    LabelNoMatch->setWordWrap(true);
    LabelNoMatch->hide();
    wwDBLookupComboCOUNTRY->installEventFilter(this);
    wwDBLookupComboCOUNTRY->setMouseTracking(true);
    wwDBLookupComboCOUNTRY->SetOnBeforeDropDown([this] {
        // The country list offers the listed countries, read when it opens.
        FillCountryList(wwDBLookupComboCOUNTRY->currentText());
    });
    wwDBLookupComboCOUNTRY->SetOnChange([this] {
        if (!filling_)
            wwDBComboBoxFiltreChange(wwDBLookupComboCOUNTRY);
    });
    controls::Connect(wwDBComboBoxTRAD, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            wwDBComboBoxTRADChange();
    });
    for (const Tile& tile : Tiles())
        available_[tile.key] = false;
    FormCreate();
}

TFrm_Menu::~TFrm_Menu() = default;

QString TFrm_Menu::Txt(const char* key) const
{
    return DM1->Txt(QString::fromLatin1(key));
}

TFrm_Menu::TileControls TFrm_Menu::MakeTile(const Tile& tile)
{
    const QString key = tile.key;
    auto* panel = controls::Make<QFrame>(FlowPanel1, "Panel" + key, QRect(0, 0, kTileWidth, kTileHeight));
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setAutoFillBackground(true);
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, QColor(0xD0, 0xD0, 0xD0));
    panel->setPalette(p);
    QLabel* image = controls::MakeLabel(panel, "Image" + key, QRect(32, 18, 100, 100));
    image->setAlignment(Qt::AlignCenter);
    const QImage picture = LoadKeptPicture(DM1->DrawingsFolder() + key + ".svg", QSize(100, 100));
    if (!picture.isNull())
        image->setPixmap(QPixmap::fromImage(picture));
    QLabel* caption = controls::MakeLabel(panel, "Label" + key, QRect(5, 2, 170, 15), tile.caption);
    caption->setFont(BoldFont("Calibri", 10));
    SetTextColour(caption, kCaptionColour);
    for (QWidget* w : {static_cast<QWidget*>(panel), static_cast<QWidget*>(image), static_cast<QWidget*>(caption)}) {
        w->setMouseTracking(true);
        w->setCursor(Qt::PointingHandCursor);
        w->installEventFilter(this);
    }
    const bool enabled = enabled_[size_t(&tile - Tiles().data())];
    image->setVisible(enabled);
    caption->setVisible(enabled);
    panel->hide();
    return {panel, image, caption};
}

void TFrm_Menu::FormCreate()
{
    ReadEnableValues();
    DectectCountry();
    catalogue_ = false;
    move(0, 0);

    // The languages 1 to 4 of the translation table, in their order.
    DM1->RereadLanguage();
    filling_ = true;
    for (const TDM1::Language& language : DM1->Languages())
        if (language.id > 0 && language.id < 5)
            wwDBComboBoxTRAD->addItem(language.name);
    const int item = DM1->LangueId - 1;
    wwDBComboBoxTRAD->setCurrentIndex(item >= 0 && item < wwDBComboBoxTRAD->count() ? item : 0);
    filling_ = false;
    wwDBComboBoxTRADChange();

    LoadLogo();
    const auto machine = [](const char* name) { return TDM1::GetRegistryHKLMValue(kMachineCatalog, name); };
    QStringList title;
    for (const QString& part : {machine("ApplicationTitle"), machine("SuiteVersion"), machine("SuiteDate")})
        if (!part.isEmpty())
            title << part;
    setWindowTitle(title.isEmpty() ? DM1->Profile().title : title.join(" - "));
}

void TFrm_Menu::ReadEnableValues()
{
    // "Enable<key>" shows or hides a tile's picture and caption; the panel
    // stays with the filtering. A value that is missing or no Boolean
    // leaves the tile as installed: shown. Read once at the start, before
    // any tile is made.
    for (size_t i = 0; i < TileCount; ++i)
        enabled_[i] = BoolText(TDM1::GetRegistryHKLMValue(kMachineCatalog, QString("Enable") + Tiles()[i].key))
                          .value_or(true);
}

void TFrm_Menu::LoadLogo()
{
    // The user's logo file, else the catalogue logo of the Drawings folder;
    // a file that cannot be read leaves the logo area empty.
    QString file = platform::SettingsStore::User().ReadString(settingkeys::kPath, "logopathCatalog", QString());
    if (file.isEmpty())
        file = ResolvePicture(DM1->DrawingsFolder(), "logoCatalog.svg");
    const QImage logo = file.isEmpty() ? QImage() : LoadKeptPicture(file);
    if (logo.isNull()) {
        Image4->clear();
        return;
    }
    Image4->setPixmap(QPixmap::fromImage(logo.scaled(Image4->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// ---- Country and filters ---------------------------------------------------------

QString TFrm_Menu::LCIDToCountryName() const
{
    const QString name = LocaleCountryName(UserLocale());
    return name.isEmpty() ? Txt("txt1754") : name;
}

QString TFrm_Menu::CountryName(const CountryRow& row) const
{
    const QString name = row.textKey.isEmpty() ? QString() : DM1->Txt(row.textKey);
    return name.isEmpty() ? row.country : name;
}

void TFrm_Menu::FillCountryList(const QString& shown)
{
    QList<controls::LookupRow> rows;
    for (const CountryRow& row : *CountryTable())
        if (row.listed)
            rows.push_back({row.lcid, CountryName(row)});
    const bool was = filling_;
    filling_ = true;
    wwDBLookupComboCOUNTRY->SetRows(rows);
    if (wwDBLookupComboCOUNTRY->KeyValue().isEmpty())
        wwDBLookupComboCOUNTRY->setEditText(shown);
    filling_ = was;
}

QString TFrm_Menu::UserCountryInLanguage() const
{
    // The system names countries in English; in another language the
    // table's name of the user's country stands in for it.
    if (DM1->LangueId != 1 && !userLcid_.isEmpty())
        for (const CountryRow& row : *CountryTable())
            if (row.lcid == userLcid_)
                return CountryName(row);
    return LCIDToCountryName();
}

void TFrm_Menu::DectectCountry()
{
    detecting_ = true;
    const QLocale locale = UserLocale();
    userLcid_ = LocaleLcid(locale);
    userCountry_ = UserCountryInLanguage();
    chosenLcid_ = "-1";
    for (const CountryRow& row : *CountryTable())
        if (!userLcid_.isEmpty() && row.lcid == userLcid_)
            chosenLcid_ = userLcid_;
    // The list shows the user's country name until a country is picked.
    filling_ = true;
    wwDBLookupComboCOUNTRY->SetKeyValue(QString());
    wwDBLookupComboCOUNTRY->setEditText(userCountry_);
    filling_ = false;
    wwDBComboBoxFiltreChange(wwDBLookupComboCOUNTRY);
}

void TFrm_Menu::wwDBComboBoxFiltreChange(QObject* sender)
{
    // A country picked in the list chooses it; an attribute change keeps the
    // country last chosen.
    if (!detecting_ && sender == wwDBLookupComboCOUNTRY && !wwDBLookupComboCOUNTRY->KeyValue().isEmpty())
        chosenLcid_ = wwDBLookupComboCOUNTRY->KeyValue();
    FilterCountry(chosenLcid_);
    ShowTiles();
}

void TFrm_Menu::FilterCountry(const QString& lcid)
{
    for (const CountryRow& row : *CountryTable()) {
        if (row.lcid != lcid)
            continue;
        for (size_t i = 0; i < Tiles().size(); ++i)
            available_[Tiles()[i].key] = row.available[i];
        break;
    }
    detecting_ = false;
}

int TFrm_Menu::FilterIndex(FilterList list) const
{
    const QComboBox* combo = Filters[list];
    const QString text = combo->currentText();
    if (combo->currentIndex() >= 0 && combo->itemText(combo->currentIndex()) == text)
        return combo->currentIndex();
    return combo->findText(text, Qt::MatchFixedString);
}

void TFrm_Menu::ShowTiles()
{
    FilterIndexes filters;
    for (int list = 0; list < FilterCount; ++list)
        filters[list] = FilterIndex(FilterList(list));
    // The tiles move: none is under the pointer until it moves again.
    Panel1MouseMove();
    // The tile area arranges the visible tiles left to right, five a row.
    int place = 0;
    for (const Tile& tile : Tiles()) {
        const bool visible = TileVisible(tile, available_.value(tile.key), filters);
        // A tile never shown is not made.
        const TileControls* w = visible ? &TileWidgets.at(tile.key) : TileWidgets.Made(tile.key);
        if (!w)
            continue;
        if (visible) {
            w->panel->move(place % kTilesPerRow * kTileWidth, place / kTilesPerRow * kTileHeight);
            ++place;
        }
        w->panel->setVisible(visible);
    }
    // An unknown locale leaves the country open: an empty tile area then
    // says what to do rather than looking broken.
    LabelChooseCountry->setVisible(place == 0 && chosenLcid_ == "-1");
    // Filters that leave no tile (a typed text naming no item among them)
    // say so, rather than leaving the tile area empty without a word.
    const bool filtered = std::any_of(filters.begin(), filters.end(), [](int index) { return index != 0; });
    LabelNoMatch->setVisible(place == 0 && chosenLcid_ != "-1" && filtered);
}

void TFrm_Menu::wwDBComboBoxFiltreDblClick(QComboBox* list)
{
    list->setCurrentIndex(0);
    list->setEditText(list->itemText(0));
}

void TFrm_Menu::BitBtnClearFilterClick()
{
    for (QComboBox* list : Filters)
        wwDBComboBoxFiltreDblClick(list);
}

// ---- Language ------------------------------------------------------------------

void TFrm_Menu::wwDBComboBoxTRADChange()
{
    DM1->LangueId = wwDBComboBoxTRAD->currentIndex() + 1;
    platform::SettingsStore::User().WriteInteger(settingkeys::kUser, settingkeys::kLanguageId, DM1->LangueId);
    Langue();
}

void TFrm_Menu::Langue()
{
    DM1->RereadLanguage();
    filling_ = true;
    for (int list = 0; list < FilterCount; ++list) {
        const FilterDef& def = kFilterDefs[list];
        for (int item = 0; item < 3; ++item)
            if (def.items[item])
                Filters[list]->setItemText(item + 1, Txt(def.items[item]));
        FilterCaptions[list]->setText(def.caption ? Txt(def.caption) : Txt("txt0528") + "/" + Txt("txt0529"));
    }
    filling_ = false;
    LabelCOUNTRY->setText(Txt("txt0954"));
    LabelTRAD->setText(Txt("txt0001"));
    BitBtnClearFilter->setText(Txt("txt0953"));
    Label1->setText(Txt("txt0955"));
    LabelChooseCountry->setText(Txt("txt1756"));
    LabelNoMatch->setText(Txt("txt1757"));
    // The country names in the new language: the user's country while no
    // country is picked, and the list once it has been read.
    userCountry_ = UserCountryInLanguage();
    const bool picked = !wwDBLookupComboCOUNTRY->KeyValue().isEmpty();
    if (wwDBLookupComboCOUNTRY->count() > 0)
        FillCountryList(userCountry_);
    else if (!picked) {
        const bool was = filling_;
        filling_ = true;
        wwDBLookupComboCOUNTRY->setEditText(userCountry_);
        filling_ = was;
    }
    // The translated texts name the same items: the filters keep their effect.
    ShowTiles();
}

void TFrm_Menu::FormActivate()
{
    const int item = DM1->LangueId - 1;
    filling_ = true;
    wwDBComboBoxTRAD->setCurrentIndex(item >= 0 && item < wwDBComboBoxTRAD->count() ? item : 0);
    filling_ = false;
}

void TFrm_Menu::FormClose()
{
    platform::SettingsStore::User().WriteInteger(settingkeys::kUser, settingkeys::kLanguageId,
                                                 wwDBComboBoxTRAD->currentIndex() + 1);
}

// ---- Pointer ---------------------------------------------------------------------

const Tile* TFrm_Menu::TileOf(QObject* widget) const
{
    for (const auto& [key, w] : TileWidgets)
        if (widget == w.panel || widget == w.image || widget == w.caption)
            return FindTile(key);
    return nullptr;
}

void TFrm_Menu::MyImageMouseMove(QWidget* sender)
{
    catalogue_ = false;
    const Tile* hit = TileOf(sender);
    for (const auto& [key, w] : TileWidgets)
        SetTextColour(w.caption, hit && key == QLatin1String(hit->key) ? kHoverColour : kCaptionColour);
    if (hit)
        catalogue_ = hit->catalogue;
    Label1->setVisible(hit && catalogue_);
}

void TFrm_Menu::Panel1MouseMove()
{
    catalogue_ = false;
    Label1->hide();
    for (const auto& [key, w] : TileWidgets)
        SetTextColour(w.caption, kCaptionColour);
}

void TFrm_Menu::MyImageMouseDown(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                                 bool doubleClick)
{
    const Tile* tile = TileOf(sender);
    if (!tile || doubleClick || running_ || (modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return;
    if (button == Qt::LeftButton)
        StartProgram(*tile);
    else if (button == Qt::RightButton && tile->catalogue)
        OpenDesignTool();
}

void TFrm_Menu::StartProgram(const Tile& tile)
{
    const TDM1::Environment& env = DM1->Env();
    const QString file = ProgramFile(tile, env.programFolder, env.developmentRun);
    const QFileInfo info(file);
    if (!info.isFile()) {
        controls::MessageDlg(this, Txt("txt1750").arg(tile.caption, QDir::toNativeSeparators(file)),
                             controls::DlgType::Information, {});
        return;
    }
    if (!info.isExecutable()) {
        controls::MessageDlg(this, Txt("txt1751").arg(tile.caption, Txt("txt1755")), controls::DlgType::Error, {});
        return;
    }
    // The launcher steps aside while the program runs and comes back, as
    // it was, when the program ends.
    running_ = true;
    hide();
    platform::CurrentShell().RunAndWait(file, {}, 200, [] { QCoreApplication::processEvents(); });
    show();
    running_ = false;
}

void TFrm_Menu::OpenDesignTool()
{
    const QString address = TDM1::GetRegistryHKLMValue(kMachineCatalog, "ZorvikAddress").trimmed();
    if (address.isEmpty())
        controls::MessageDlg(this, Txt("txt1752"), controls::DlgType::Information, {});
    else if (!platform::CurrentShell().OpenAddress(address))
        controls::MessageDlg(this, Txt("txt1753").arg(address), controls::DlgType::Warning, {});
}

bool TFrm_Menu::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        // A country typed before the list was ever opened completes and
        // chooses from the listed countries: the list is read when the
        // field first takes the focus, as when it first opens.
        if ((widget == wwDBLookupComboCOUNTRY || widget == wwDBLookupComboCOUNTRY->lineEdit()) &&
            wwDBLookupComboCOUNTRY->count() == 0)
            controls::Guard(this, [this] { FillCountryList(wwDBLookupComboCOUNTRY->currentText()); });
        break;
    case QEvent::MouseMove:
    case QEvent::Enter:
        if (widget == FlowPanel1 || widget == this) {
            controls::Guard(this, [this] { Panel1MouseMove(); });
        } else if (widget == wwDBLookupComboCOUNTRY || widget == wwDBLookupComboCOUNTRY->lineEdit() || TileOf(widget)) {
            controls::Guard(this, [this, widget] { MyImageMouseMove(widget); });
            // A move over a tile ends here: passed on to the tile area it
            // would read as a move over the background.
            if (event->type() == QEvent::MouseMove && TileOf(widget))
                return true;
        }
        break;
    case QEvent::Leave:
        // The pointer left a tile (its panel holds the picture and caption).
        for (const auto& [key, w] : TileWidgets)
            if (widget == w.panel)
                controls::Guard(this, [this] { Panel1MouseMove(); });
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
        if (TileOf(widget)) {
            controls::Guard(this, [&] { MyImageMouseDown(widget, mouse->button(), mouse->modifiers(), doubleClick); });
            return true;
        }
        if (widget == Image4 && mouse->button() == Qt::LeftButton && !doubleClick) {
            controls::Guard(this, [this] { BitBtnClearFilterClick(); });
            return true;
        }
        if (doubleClick && (widget == wwDBLookupComboCOUNTRY || widget == wwDBLookupComboCOUNTRY->lineEdit())) {
            controls::Guard(this, [this] { DectectCountry(); });
            return true;
        }
        if (doubleClick)
            for (QComboBox* list : Filters)
                if (watched == list->lineEdit()) {
                    controls::Guard(this, [this, list] { wwDBComboBoxFiltreDblClick(list); });
                    return true;
                }
        break;
    }
    default:
        break;
    }
    return controls::Form::eventFilter(watched, event);
}

}  // namespace launcher
