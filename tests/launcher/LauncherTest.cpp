// The catalogue launcher: its data module start, the country of the tiles,
// the filter lists, the language, and the start of the tiles' programs.
#include "launcher/MenuWindow.h"
#include "launcher/Tiles.h"
#include "programs/VelmoraDigitalCatalog/Profile.h"
#include "tests/support/ProgramTree.h"

#include "framework/controls/LookupCombo.h"
#include "framework/controls/MessageDlg.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/platform/System.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

using launcher::TFrm_Menu;
using platform::SettingsStore;
using testenv::ScopedEnv;

namespace {

const ProgramProfile& Launcher() { return profiles::VelmoraDigitalCatalog(); }

const QStringList kAllTiles = {"Ruvo", "ToviraQV", "Kvadra", "Femo", "Hamora", "OrvexZH", "OrvexZHYK",
                               "OrvexQVN", "OrvexQVUMA", "OrvexWT", "OrvexWTUMA", "OrvexKelto", "PlafoQV",
                               "Kelto", "LirenaQVUMA", "LirenaWTUMA", "LirenaQVDOVI"};
const QStringList kCatalogueTiles = {"OrvexZH", "OrvexQVN", "OrvexQVUMA", "OrvexWT", "OrvexWTUMA",
                                     "OrvexKelto", "LirenaQVUMA", "LirenaWTUMA", "LirenaQVDOVI"};

// The tiles the window shows, in their order.
QStringList VisibleTiles(const TFrm_Menu& menu)
{
    QStringList keys;
    for (const launcher::Tile& tile : launcher::Tiles())
        if (menu.TileWidgets.at(tile.key).panel->isVisibleTo(menu.FlowPanel1))
            keys << tile.key;
    return keys;
}

// A launcher on a development tree whose user is in `locale`.
struct LauncherTree {
    ScopedEnv locale;
    ProgramTree tree;
    explicit LauncherTree(const QString& localeName = "fr_BE",
                          const std::function<void(ProgramTree&)>& beforeStart = {})
        : locale("VELMORA_LOCALE", localeName), tree(Launcher(), true, beforeStart)
    {
    }
    // An executable program file at the place the launcher starts it from.
    QString AddProgram(const char* program, bool executable = true) const
    {
        const QString folder = tree.root.path() + "/programs/" + program;
        QDir().mkpath(folder);
        QFile f(folder + "/" + program);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        f.setPermissions(executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                    : QFile::ReadOwner | QFile::WriteOwner);
        return f.fileName();
    }
};

// Records what the launcher asks of the shell, and whether its window was
// visible while the started program ran; runs programs for real.
struct RecordingShell : platform::Shell {
    QWidget* window = nullptr;
    QStringList started, opened;
    std::vector<bool> visibleWhileRunning;
    bool OpenAddress(const QString& address) override
    {
        opened << address;
        return IsAllowedAddress(address);
    }
    int RunAndWait(const QString& program, const QStringList& arguments, int pollMs,
                   const std::function<void()>& onPoll) override
    {
        started << program;
        visibleWhileRunning.push_back(window && window->isVisible());
        return Shell::RunAndWait(program, arguments, pollMs, onPoll);
    }
};

struct ShellScope {
    RecordingShell* shell;
    std::unique_ptr<platform::Shell> previous;
    explicit ShellScope(QWidget* window)
    {
        auto owned = std::make_unique<RecordingShell>();
        shell = owned.get();
        shell->window = window;
        previous = platform::SetShell(std::move(owned));
    }
    ~ShellScope() { platform::SetShell(std::move(previous)); }
};

}  // namespace

// ---- Data module --------------------------------------------------------------------

// The shared database is registered where this run keeps it: created on the
// first start, left alone when it is where it was, re-pointed when the tree
// moved; an installed run of the second brand (icon name in any case)
// keeps it in that brand's folder. The launcher has no series database.
TEST(LauncherDataModule, CreateOrAlterTheSharedDatabase)
{
    testenv::TempRoot root;
    const QString programs = root.path() + "/programs";
    testenv::CopyDevelopmentTree(root.path(), "VelmoraDigitalCatalog");
    const auto start = [&](const QString& programFolder, bool development) {
        auto dm = std::make_unique<TDM1>(Launcher(), TDM1::Environment{programFolder, root.appDataDir() + "/", development});
        dm->DataModuleCreate();
        return dm->RegistrationStatements();
    };
    const QString devShared = programs + "/Common Files/";
    EXPECT_EQ(start(programs + "/VelmoraDigitalCatalog/", true),
              QStringList{"CREATE DATABASE \"DatasVelmoraGroup\" PATH '" + devShared + "'"});
    EXPECT_EQ(start(programs + "/VelmoraDigitalCatalog/", true), QStringList{});

    const QString moved = root.path() + "/moved";
    ASSERT_TRUE(QDir().rename(programs, moved));
    EXPECT_EQ(start(moved + "/VelmoraDigitalCatalog/", true),
              QStringList{"ALTER DATABASE \"DatasVelmoraGroup\" PATH '" + moved + "/Common Files/'"});

    // Installed runs: the engine's catalogue lives with the shared data.
    struct Row {
        const char* icon;
        const char* group;
    };
    for (const Row& row : {Row{"brantel.ico", "Brantel Group"}, Row{"VELMORA.ICO", "Velmora Group"},
                           Row{"", "Velmora Group"}}) {
        SCOPED_TRACE(row.icon);
        SettingsStore(root.settingsDir() + "/machine.reg", false).WriteString(settingkeys::kMachineCommun, settingkeys::kIconName, row.icon);
        const QString shared = root.appDataDir() + "/" + row.group + "/Common Files/";
        QDir(shared).removeRecursively();
        QDir().mkpath(shared);
        ASSERT_TRUE(QFile::copy(moved + "/Common Files/DatasVelmoraGroup.sqlite", shared + "DatasVelmoraGroup.sqlite"));
        EXPECT_EQ(start(root.path() + "/opt/VelmoraDigitalCatalog/", false),
                  QStringList{"CREATE DATABASE \"DatasVelmoraGroup\" PATH '" + shared + "'"});
    }
    // Only the user's language is a launcher default; no series sections.
    EXPECT_EQ(SettingsStore::User().ReadString(settingkeys::kUser, settingkeys::kLanguageId, ""), "1");
    EXPECT_TRUE(SettingsStore::User().SubSections("").filter("Serie").isEmpty());
}

// A shared database without the country table stops the start with a
// message instead of opening a window without tiles.
TEST(LauncherDataModule, MissingCountryTableStopsTheStart)
{
    testenv::TempRoot root;
    const QString folder = testenv::CopyDevelopmentTree(root.path(), "VelmoraDigitalCatalog");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "launcher-damage");
        db.setDatabaseName(root.path() + "/programs/Common Files/DatasVelmoraGroup.sqlite");
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec("DROP TABLE SoftByCountry"));
        db.close();
    }
    QSqlDatabase::removeDatabase("launcher-damage");
    TDM1 dm(Launcher(), {folder, root.appDataDir(), true});
    try {
        dm.DataModuleCreate();
        FAIL() << "the start went on";
    } catch (const DataModuleError& e) {
        EXPECT_TRUE(e.message().contains("SoftByCountry")) << e.what();
    }
}

// Price settings stored out of range are told at the launcher too, each
// with its text, also when the stored language is 0 or -1 (English then).
TEST(LauncherDataModule, StoredValuesOutOfRangeAreToldWithTheirText)
{
    for (const char* language : {"1", "0", "-1", "4"}) {
        ProgramTree tree(Launcher(), true, [language](ProgramTree&) {
            SettingsStore user = ProgramTree::User();
            user.WriteString(settingkeys::kUser, settingkeys::kLanguageId, language);
            user.WriteString(settingkeys::kUser, settingkeys::kTaux, "0");
            user.WriteString(settingkeys::kUser, settingkeys::kCoeff, "1000000000");
            user.WriteString(settingkeys::kUser, settingkeys::kCoeffNet, "0,0000001");
            user.WriteString(settingkeys::kUser, settingkeys::kMarkup, "99999999999");
        });
        const QStringList notices = tree.dm->TakeSettingNotices();
        ASSERT_EQ(notices.size(), 4) << language;
        for (const QString& notice : notices)
            EXPECT_TRUE(notice.contains(QRegularExpression("^\\S.{40,}"))) << language << ": " << qPrintable(notice);
        if (std::atoi(language) < 2) {
            EXPECT_EQ(notices[0], "The stored value for the exchange rate is out of range: 0 (range 0,0001 to "
                                  "100000). The value 1 is used until you change it.")
                << language;
        }
    }
}

// ---- Country ------------------------------------------------------------------------

TEST(LauncherCountry, LocaleIdentifiers)
{
    struct Row {
        const char* locale;
        const char* lcid;
        const char* country;
    };
    for (const Row& row : {Row{"fr_BE", "2060", "Belgium"}, Row{"nl_BE", "2067", "Belgium"},
                           Row{"de_AT", "3079", "Austria"}, Row{"en_GB", "2057", "United Kingdom"},
                           Row{"en_US", "1033", "United States"}, Row{"ja_JP", "", "Japan"}, Row{"C", "", ""}}) {
        SCOPED_TRACE(row.locale);
        const QLocale locale(row.locale);
        EXPECT_EQ(launcher::LocaleLcid(locale), row.lcid);
        EXPECT_EQ(launcher::LocaleCountryName(locale), row.country);
    }
}

// The user's locale chooses the country row, and the tiles of the series
// sold there; a locale without a row shows no tile until a country is
// picked.
TEST(LauncherCountry, DetectionFromTheLocale)
{
    const QStringList germany = {"OrvexZH", "OrvexQVN", "OrvexQVUMA", "OrvexWT", "OrvexWTUMA", "PlafoQV",
                                 "LirenaQVUMA", "LirenaWTUMA", "LirenaQVDOVI"};
    struct Row {
        const char* locale;
        const char* userLcid;
        const char* chosen;
        const char* country;
        QStringList tiles;
    };
    const std::vector<Row> rows = {
        {"fr_BE", "2060", "2060", "Belgium", kAllTiles},
        {"de_DE", "1031", "1031", "Germany", germany},
        {"en_US", "1033", "1033", "United States", {"OrvexWT"}},  // in the table, not in the list
        {"ja_JP", "", "-1", "Japan", {}},
        {"C", "", "-1", "Unknown", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.locale);
        LauncherTree tree(row.locale);
        TFrm_Menu menu;
        EXPECT_EQ(menu.UserLcid(), row.userLcid);
        EXPECT_EQ(menu.ChosenLcid(), row.chosen);
        EXPECT_EQ(menu.UserCountryName(), row.country);
        EXPECT_EQ(menu.wwDBLookupComboCOUNTRY->currentText(), row.country);
        EXPECT_EQ(VisibleTiles(menu), row.tiles);
        // With no country known, the empty tile area asks for one.
        EXPECT_EQ(!menu.LabelChooseCountry->isHidden(), QString(row.chosen) == "-1");
    }
}

// Picking a country shows its tiles; a filter change keeps that country; a
// double click on the country list goes back to the detected one.
TEST(LauncherCountry, PickedCountryAndRedetection)
{
    LauncherTree tree("de_DE");
    TFrm_Menu menu;
    menu.wwDBLookupComboCOUNTRY->showPopup();  // fills the list of listed countries
    menu.wwDBLookupComboCOUNTRY->hidePopup();
    EXPECT_EQ(menu.wwDBLookupComboCOUNTRY->currentText(), "Germany");  // still the user's country
    QStringList listed;
    for (int i = 0; i < menu.wwDBLookupComboCOUNTRY->count(); ++i)
        listed << menu.wwDBLookupComboCOUNTRY->itemText(i);
    EXPECT_FALSE(listed.contains("United States"));
    EXPECT_EQ(listed.first(), "Belgium (French)");  // by local name: Belgique, België, ...

    menu.wwDBLookupComboCOUNTRY->SetKeyValue("2057");  // United Kingdom
    EXPECT_EQ(menu.ChosenLcid(), "2057");
    EXPECT_TRUE(menu.LabelChooseCountry->isHidden());
    EXPECT_EQ(VisibleTiles(menu), (QStringList{"Ruvo", "OrvexZH", "OrvexWT", "PlafoQV", "Kelto"}));
    menu.Filters[launcher::AirFlows]->setCurrentIndex(1);  // single flow
    EXPECT_EQ(VisibleTiles(menu), (QStringList{"Ruvo", "Kelto"}));
    menu.BitBtnClearFilterClick();
    EXPECT_EQ(menu.ChosenLcid(), "2057");
    EXPECT_EQ(VisibleTiles(menu).size(), 5);

    // A double click on the list's text.
    QWidget* text = menu.wwDBLookupComboCOUNTRY->lineEdit();
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), text->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(text, &doubleClick);
    EXPECT_EQ(menu.ChosenLcid(), "1031");
    EXPECT_EQ(menu.wwDBLookupComboCOUNTRY->currentText(), "Germany");
    EXPECT_TRUE(VisibleTiles(menu).contains("OrvexQVUMA"));
    EXPECT_FALSE(VisibleTiles(menu).contains("Ruvo"));
}

// A country typed into the field before its list was ever opened completes
// from the listed countries, and Return chooses it.
TEST(LauncherCountry, ACountryTypedBeforeTheListOpensCompletesAndIsChosen)
{
    LauncherTree tree("de_DE");
    TFrm_Menu menu;
    // The window system tells the list, which hands focus and keys to its
    // text.
    QComboBox* list = menu.wwDBLookupComboCOUNTRY;
    QLineEdit* text = list->lineEdit();
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(list, &focus);
    text->selectAll();
    for (const QChar c : QStringLiteral("Unit")) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(list, &key);
    }
    EXPECT_EQ(text->text(), "United Kingdom");
    EXPECT_EQ(text->selectedText(), "ed Kingdom");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list, &enter);
    EXPECT_EQ(menu.ChosenLcid(), "2057");
    EXPECT_EQ(VisibleTiles(menu), (QStringList{"Ruvo", "OrvexZH", "OrvexWT", "PlafoQV", "Kelto"}));
}

// The country table is read once for the window's many questions, and
// again once the shared database has changed: a series no longer sold in
// the chosen country loses its tile, a country newly listed joins the list.
TEST(LauncherCountry, TheCountryTableIsReadAgainAfterAChange)
{
    LauncherTree tree("de_DE");
    TFrm_Menu menu;
    menu.wwDBLookupComboCOUNTRY->showPopup();  // fills the list of listed countries
    menu.wwDBLookupComboCOUNTRY->hidePopup();
    ASSERT_EQ(menu.wwDBLookupComboCOUNTRY->findText("United States"), -1);
    menu.wwDBLookupComboCOUNTRY->SetKeyValue("2057");  // United Kingdom
    ASSERT_TRUE(VisibleTiles(menu).contains("Ruvo"));

    QSqlQuery change(DM1->SharedDb());
    ASSERT_TRUE(change.exec("UPDATE SoftByCountry SET Ruvo = '' WHERE LCID = '2057'"));
    ASSERT_TRUE(change.exec("UPDATE SoftByCountry SET LISTED = '1' WHERE LCID = '1033'"));
    menu.wwDBComboBoxFiltreChange(menu.Filters[launcher::Application]);
    EXPECT_EQ(menu.ChosenLcid(), "2057");
    EXPECT_FALSE(VisibleTiles(menu).contains("Ruvo"));
    EXPECT_TRUE(VisibleTiles(menu).contains("PlafoQV"));
    menu.wwDBLookupComboCOUNTRY->showPopup();
    menu.wwDBLookupComboCOUNTRY->hidePopup();
    EXPECT_NE(menu.wwDBLookupComboCOUNTRY->findText("United States"), -1);
}

// The country names follow the launcher's language: the user's country
// while none is picked, the list, and the country picked in it.
TEST(LauncherCountry, CountryNamesInTheFourLanguages)
{
    LauncherTree tree("de_DE");
    TFrm_Menu menu;
    menu.wwDBLookupComboCOUNTRY->showPopup();
    menu.wwDBLookupComboCOUNTRY->hidePopup();
    const struct {
        int item;
        const char *user, *firstListed, *picked;
    } cases[] = {
        {1, "Allemagne", "Belgique (francophone)", "Royaume-Uni"},
        {2, "Duitsland", "België (Franstalig)", "Verenigd Koninkrijk"},
        {3, "Deutschland", "Belgien (Französisch)", "Vereinigtes Königreich"},
        {0, "Germany", "Belgium (French)", "United Kingdom"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.item);
        menu.wwDBLookupComboCOUNTRY->SetKeyValue(QString());
        menu.DectectCountry();
        menu.wwDBComboBoxTRAD->setCurrentIndex(k.item);
        EXPECT_EQ(menu.wwDBLookupComboCOUNTRY->currentText(), QString::fromUtf8(k.user));
        EXPECT_EQ(menu.wwDBLookupComboCOUNTRY->itemText(0), QString::fromUtf8(k.firstListed));
        menu.wwDBLookupComboCOUNTRY->SetKeyValue("2057");
        EXPECT_EQ(menu.wwDBLookupComboCOUNTRY->currentText(), QString::fromUtf8(k.picked));
        EXPECT_EQ(menu.ChosenLcid(), "2057");
    }
}

// ---- Filters ------------------------------------------------------------------------

// Every filter list against the tile table, alone and combined, in a
// country where every series is sold. A text typed into a list that names
// no item hides every tile; a text naming an item counts as that item.
// Filters that leave no tile say so in the tile area.
TEST(LauncherFilters, Matrix)
{
    using namespace launcher;
    struct Row {
        const char* what;
        std::vector<std::pair<FilterList, QString>> set;  // list -> item index or typed text
        QStringList tiles;
    };
    const std::vector<Row> rows = {
        {"all on -", {}, kAllTiles},
        {"vertical", {{SupplyDirection, "2"}},
         {"Ruvo", "Kvadra", "Hamora", "OrvexQVUMA", "OrvexWTUMA", "PlafoQV", "LirenaQVUMA", "LirenaWTUMA", "LirenaQVDOVI"}},
        {"ventilation", {{Application, "2"}}, {"Kvadra", "Femo", "Hamora"}},
        {"outdoor", {{IndoorOutdoor, "2"}}, {"Kvadra", "Femo", "OrvexQVN", "OrvexWT", "OrvexKelto", "PlafoQV", "Kelto"}},
        {"no fan", {{FanType, "3"}}, {"Ruvo", "Kelto"}},
        {"backward blades", {{FanType, "2"}}, kCatalogueTiles.mid(0, 5) + kCatalogueTiles.mid(6)},
        {"rotating wheel", {{HeatRecovery, "2"}}, {"OrvexWT", "OrvexWTUMA", "LirenaWTUMA"}},
        {"no heat recovery", {{HeatRecovery, "3"}}, {"Ruvo", "Kvadra", "Femo", "Hamora", "OrvexKelto", "Kelto"}},
        {"Eurovent", {{Eurovent, "1"}}, kCatalogueTiles},
        {"not Eurovent", {{Eurovent, "2"}}, {"Ruvo", "ToviraQV", "Kvadra", "Femo", "Hamora", "OrvexZHYK", "PlafoQV", "Kelto"}},
        {"double flow without post heating", {{AirFlows, "2"}, {PostHeating, "2"}}, {"ToviraQV"}},
        {"single flow with post heating", {{AirFlows, "1"}, {PostHeating, "1"}}, {"Ruvo", "OrvexKelto", "Kelto"}},
        {"vertical counterflow Eurovent", {{SupplyDirection, "2"}, {HeatRecovery, "1"}, {Eurovent, "1"}},
         {"OrvexQVUMA", "LirenaQVUMA", "LirenaQVDOVI"}},
        {"indoor horizontal forward", {{IndoorOutdoor, "1"}, {SupplyDirection, "1"}, {FanType, "1"}},
         {"ToviraQV", "Kvadra", "Hamora", "OrvexZHYK", "OrvexKelto", "PlafoQV"}},
        {"typed item text", {{Application, "text:ventilation"}}, {"Kvadra", "Femo", "Hamora"}},
        {"typed unknown text", {{Eurovent, "text:maybe"}}, {}},
        {"typed empty text", {{FanType, "text:"}}, {}},
    };
    LauncherTree tree("fr_BE");
    TFrm_Menu menu;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        menu.BitBtnClearFilterClick();
        for (const auto& [list, value] : row.set) {
            if (value.startsWith("text:"))
                menu.Filters[list]->setEditText(value.mid(5));
            else
                menu.Filters[list]->setCurrentIndex(value.toInt());
        }
        EXPECT_EQ(VisibleTiles(menu), row.tiles);
        EXPECT_EQ(!menu.LabelNoMatch->isHidden(), row.tiles.isEmpty());
    }
    EXPECT_EQ(menu.LabelNoMatch->text(), DM1->Txt("txt1757"));
    EXPECT_FALSE(menu.LabelNoMatch->text().isEmpty());
    EXPECT_NE(menu.LabelNoMatch->text(), "txt1757");
    // The visible tiles fill the tile area from its start, five a row.
    menu.BitBtnClearFilterClick();
    menu.Filters[Eurovent]->setCurrentIndex(1);
    EXPECT_EQ(menu.TileWidgets.at("OrvexZH").panel->pos(), QPoint(0, 0));
    EXPECT_EQ(menu.TileWidgets.at("OrvexKelto").panel->pos(), QPoint(0, 120));
    // A double click on a list puts it back on "-"; a click on the logo
    // clears every list.
    QWidget* eurovent = menu.Filters[Eurovent]->lineEdit();
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(5, 5), eurovent->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(eurovent, &doubleClick);
    EXPECT_EQ(menu.Filters[Eurovent]->currentText(), "-");
    EXPECT_EQ(VisibleTiles(menu), kAllTiles);
    menu.Filters[FanType]->setCurrentIndex(3);
    menu.Filters[IndoorOutdoor]->setEditText("nowhere");
    EXPECT_EQ(VisibleTiles(menu), QStringList{});
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), menu.Image4->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(menu.Image4, &click);
    EXPECT_EQ(VisibleTiles(menu), kAllTiles);
    EXPECT_TRUE(menu.LabelNoMatch->isHidden());
}

// ---- Language -------------------------------------------------------------------------

// The language list shows the four languages; a change is stored and
// translates the lists in place, so the chosen items keep their effect. A
// stored language that is no number, or no language of the list, starts
// in English.
TEST(LauncherLanguage, ChangeTranslatesInPlaceAndIsStored)
{
    LauncherTree tree("fr_BE");
    TFrm_Menu menu;
    ASSERT_EQ(menu.wwDBComboBoxTRAD->count(), 4);
    QComboBox* direction = menu.Filters[launcher::SupplyDirection];
    direction->setCurrentIndex(2);
    const QStringList vertical = VisibleTiles(menu);
    EXPECT_EQ(direction->currentText(), "Vertical");

    menu.wwDBComboBoxTRAD->setCurrentIndex(1);  // Français
    EXPECT_EQ(SettingsStore::User().ReadString(settingkeys::kUser, settingkeys::kLanguageId, ""), "2");
    EXPECT_EQ(direction->currentIndex(), 2);
    EXPECT_EQ(direction->currentText(), "Vertical");
    EXPECT_EQ(menu.Filters[launcher::Eurovent]->itemText(1), "Oui");
    EXPECT_EQ(menu.LabelCOUNTRY->text(), "Pays");
    EXPECT_EQ(menu.FilterCaptions[launcher::IndoorOutdoor]->text(), DM1->Txt("txt0528") + "/" + DM1->Txt("txt0529"));
    EXPECT_EQ(VisibleTiles(menu), vertical);

    menu.wwDBComboBoxTRAD->setCurrentIndex(3);  // Deutsch
    EXPECT_EQ(direction->currentText(), "Vertikal");
    EXPECT_EQ(menu.BitBtnClearFilter->text(), "Filter zurücksetzen");

    // Closing the window stores the language it shows.
    SettingsStore::User().WriteString(settingkeys::kUser, settingkeys::kLanguageId, "2");
    menu.show();
    menu.close();
    EXPECT_EQ(SettingsStore::User().ReadString(settingkeys::kUser, settingkeys::kLanguageId, ""), "4");

    for (const char* stored : {"abc", "7", "0"}) {
        SCOPED_TRACE(stored);
        SettingsStore::User().WriteString(settingkeys::kUser, settingkeys::kLanguageId, stored);
        TFrm_Menu again;
        EXPECT_EQ(again.wwDBComboBoxTRAD->currentIndex(), 0);
        EXPECT_EQ(again.LabelTRAD->text(), "Language");
        EXPECT_EQ(SettingsStore::User().ReadString(settingkeys::kUser, settingkeys::kLanguageId, ""), "1");
    }
}

// ---- Tiles --------------------------------------------------------------------------------

// "Enable<key>" "0" hides a tile's picture and caption, but the filters keep
// the panel and a click on it still starts the program; a missing value, or
// one that is no Boolean, shows them.
TEST(LauncherTiles, EnableValueAgainstMissingValue)
{
    LauncherTree tree("fr_BE", [](ProgramTree& t) {
        platform::SettingsStore machine = t.Machine();
        machine.WriteString(launcher::kMachineCatalog, "EnableRuvo", "0");
        machine.WriteString(launcher::kMachineCatalog, "EnableKelto", "maybe");
        machine.WriteString(launcher::kMachineCatalog, "EnableFemo", "1");
        machine.WriteString(launcher::kMachineCatalog, "ApplicationTitle", "Velmora Digital Catalog");
        machine.WriteString(launcher::kMachineCatalog, "SuiteVersion", "2026.4");
        machine.WriteString(launcher::kMachineCatalog, "SuiteDate", "18/12/2026");
    });
    TFrm_Menu menu;
    EXPECT_EQ(menu.windowTitle(), "Velmora Digital Catalog - 2026.4 - 18/12/2026");
    menu.show();
    struct Row {
        const char* key;
        bool shown;
    };
    for (const Row& row : {Row{"Ruvo", false}, Row{"Kelto", true}, Row{"Femo", true}, Row{"PlafoQV", true}}) {
        SCOPED_TRACE(row.key);
        const TFrm_Menu::TileControls& w = menu.TileWidgets.at(row.key);
        EXPECT_TRUE(w.panel->isVisible());
        EXPECT_EQ(w.image->isVisible(), row.shown);
        EXPECT_EQ(w.caption->isVisible(), row.shown);
    }
    EXPECT_FALSE(menu.TileWidgets.at("PlafoQV").image->pixmap().isNull());
    const QString ruvo = tree.AddProgram("Ruvo");
    ShellScope shell(&menu);
    menu.MyImageMouseDown(menu.TileWidgets.at("Ruvo").panel, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(shell.shell->started, QStringList{ruvo});
}

// A left click starts the tile's program from the build tree and hides the
// launcher until the program ends; a program that is not there, or cannot
// be run, starts nothing and says so. Other buttons and modifier keys do
// nothing but the right click on a catalogue tile, which opens the design
// tool's configured address.
TEST(LauncherTiles, Clicks)
{
    LauncherTree tree("fr_BE");
    const QString plafo = tree.AddProgram("PlafoQV");
    tree.AddProgram("Kelto", false);
    TFrm_Menu menu;
    menu.show();
    ShellScope shell(&menu);
    controls::MessageRecorder messages;
    struct Row {
        const char* what;
        const char* key;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        bool doubleClick;
        QStringList started;
        QStringList opened;
        const char* message;  // part of the message shown, or nullptr
    };
    const std::vector<Row> rows = {
        {"left", "PlafoQV", Qt::LeftButton, Qt::NoModifier, false, {plafo}, {}, nullptr},
        {"missing program", "Ruvo", Qt::LeftButton, Qt::NoModifier, false, {}, {}, "Ruvo is not installed"},
        {"not executable", "Kelto", Qt::LeftButton, Qt::NoModifier, false, {}, {}, "Kelto could not be started"},
        {"shift", "PlafoQV", Qt::LeftButton, Qt::ShiftModifier, false, {}, {}, nullptr},
        {"double click", "PlafoQV", Qt::LeftButton, Qt::NoModifier, true, {}, {}, nullptr},
        {"middle", "PlafoQV", Qt::MiddleButton, Qt::NoModifier, false, {}, {}, nullptr},
        {"right, no catalogue", "PlafoQV", Qt::RightButton, Qt::NoModifier, false, {}, {}, nullptr},
        {"right with ctrl", "OrvexWT", Qt::RightButton, Qt::ControlModifier, false, {}, {}, nullptr},
        {"right, no address set up", "OrvexWT", Qt::RightButton, Qt::NoModifier, false, {}, {}, "No address"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        shell.shell->started.clear();
        shell.shell->visibleWhileRunning.clear();
        messages.Clear();
        const TFrm_Menu::TileControls& w = menu.TileWidgets.at(row.key);
        menu.MyImageMouseDown(w.image, row.button, row.modifiers, row.doubleClick);
        EXPECT_EQ(shell.shell->started, row.started);
        EXPECT_EQ(shell.shell->opened, row.opened);
        if (row.message) {
            ASSERT_EQ(messages.Texts().size(), 1);
            EXPECT_TRUE(messages.Texts()[0].contains(row.message)) << messages.Texts()[0].toStdString();
        } else {
            EXPECT_TRUE(messages.Texts().isEmpty());
        }
        if (!row.started.isEmpty()) {
            EXPECT_EQ(shell.shell->visibleWhileRunning, std::vector<bool>{false});
        }
        EXPECT_TRUE(menu.isVisible());
    }
    tree.tree.Machine().WriteString(launcher::kMachineCatalog, "ZorvikAddress", "https://zorvik.example/design");
    menu.MyImageMouseDown(menu.TileWidgets.at("LirenaWTUMA").caption, Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(shell.shell->opened, QStringList{"https://zorvik.example/design"});
    messages.Clear();
    tree.tree.Machine().WriteString(launcher::kMachineCatalog, "ZorvikAddress", "file:///etc/passwd");
    menu.MyImageMouseDown(menu.TileWidgets.at("LirenaWTUMA").caption, Qt::RightButton, Qt::NoModifier);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("could not be opened"));
}

// The hint line shows while the pointer rests on a catalogue tile, whose
// caption takes the hover colour.
TEST(LauncherTiles, Hover)
{
    LauncherTree tree("fr_BE");
    TFrm_Menu menu;
    menu.show();
    menu.MyImageMouseMove(menu.TileWidgets.at("OrvexWT").image);
    EXPECT_TRUE(menu.CatalogueFlag());
    EXPECT_TRUE(menu.Label1->isVisible());
    EXPECT_EQ(menu.TileWidgets.at("OrvexWT").caption->palette().color(QPalette::WindowText), QColor(0, 133, 66));
    EXPECT_EQ(menu.TileWidgets.at("PlafoQV").caption->palette().color(QPalette::WindowText), QColor(0, 100, 179));
    menu.MyImageMouseMove(menu.TileWidgets.at("PlafoQV").panel);
    EXPECT_FALSE(menu.CatalogueFlag());
    EXPECT_FALSE(menu.Label1->isVisible());
    // The pointer's own events: a move over a tile's picture stays with the
    // tile; one over the empty tile area leaves it.
    const auto moveOver = [](QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    };
    moveOver(menu.TileWidgets.at("OrvexZH").image);
    EXPECT_TRUE(menu.Label1->isVisible());
    EXPECT_EQ(menu.TileWidgets.at("OrvexZH").caption->palette().color(QPalette::WindowText), QColor(0, 133, 66));
    // Leaving the tile, or the tiles moving under the pointer, ends the hover.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(menu.TileWidgets.at("OrvexZH").panel, &leave);
    EXPECT_FALSE(menu.Label1->isVisible());
    moveOver(menu.TileWidgets.at("OrvexZH").caption);
    ASSERT_TRUE(menu.Label1->isVisible());
    menu.Filters[launcher::SupplyDirection]->setCurrentIndex(2);
    EXPECT_FALSE(menu.Label1->isVisible());
    moveOver(menu.TileWidgets.at("OrvexWTUMA").image);
    ASSERT_TRUE(menu.Label1->isVisible());
    moveOver(menu.FlowPanel1);
    EXPECT_FALSE(menu.Label1->isVisible());
    EXPECT_EQ(menu.TileWidgets.at("OrvexZH").caption->palette().color(QPalette::WindowText), QColor(0, 100, 179));
}

// The program files of the tiles: beside the launcher's folder, in the
// build tree under the program's name, once installed in the series folder.
TEST(LauncherTiles, ProgramFiles)
{
    using launcher::FindTile;
    using launcher::ProgramFile;
    EXPECT_EQ(ProgramFile(*FindTile("PlafoQV"), "/b/programs/VelmoraDigitalCatalog/", true), "/b/programs/PlafoQV/PlafoQV");
    EXPECT_EQ(ProgramFile(*FindTile("OrvexWT"), "/b/programs/VelmoraDigitalCatalog/", true),
              "/b/programs/OrvexWTcata/OrvexWTcata");
    EXPECT_EQ(ProgramFile(*FindTile("OrvexKelto"), "/opt/velmora/Catalog/", false),
              "/opt/velmora/Orvex Kelto Catalog/OrvexKeltocata");
    EXPECT_EQ(FindTile("Nolt"), nullptr);
}

// The tiles are made when first shown: none while no country is known. The
// tiles a chosen country then shows are the tiles a start in that country
// shows at once: the same places, the same pixels, the picture and caption
// hidden by the machine's setting, the pointer's colours.
TEST(LauncherTiles, TilesMadeWhenACountryIsChosenAreTheTilesMadeAtOnce)
{
    const auto disableRuvo = [](ProgramTree& t) {
        t.Machine().WriteString(launcher::kMachineCatalog, "EnableRuvo", "0");
    };
    struct Shown {
        QPoint place;
        bool image, caption;
        QImage pixels, hovered;
    };
    const auto shown = [](TFrm_Menu& menu) {
        std::map<QString, Shown> tiles;
        for (const QString& key : VisibleTiles(menu)) {
            const TFrm_Menu::TileControls& w = menu.TileWidgets.at(key);
            menu.MyImageMouseMove(w.caption);
            const QImage hovered = w.panel->grab().toImage();
            menu.Panel1MouseMove();
            tiles[key] = {w.panel->pos(), w.image->isVisible(), w.caption->isVisible(),
                          w.panel->grab().toImage(), hovered};
        }
        return tiles;
    };
    std::map<QString, Shown> atOnce;
    {
        LauncherTree tree("fr_BE", disableRuvo);
        TFrm_Menu menu;
        menu.show();
        atOnce = shown(menu);
    }
    ASSERT_EQ(atOnce.size(), size_t(kAllTiles.size()));

    LauncherTree tree("C", disableRuvo);
    TFrm_Menu menu;
    menu.show();
    EXPECT_EQ(menu.TileWidgets.begin(), menu.TileWidgets.end());
    menu.wwDBLookupComboCOUNTRY->showPopup();  // fills the list of listed countries
    menu.wwDBLookupComboCOUNTRY->hidePopup();
    menu.wwDBLookupComboCOUNTRY->SetKeyValue("2060");  // Belgium (French)
    EXPECT_EQ(VisibleTiles(menu), kAllTiles);
    const std::map<QString, Shown> later = shown(menu);
    for (const auto& [key, tile] : atOnce) {
        SCOPED_TRACE(key.toStdString());
        ASSERT_TRUE(later.count(key));
        const Shown& made = later.at(key);
        EXPECT_EQ(made.place, tile.place);
        EXPECT_EQ(made.image, tile.image);
        EXPECT_EQ(made.caption, tile.caption);
        EXPECT_EQ(made.image, key != "Ruvo");
        EXPECT_EQ(made.pixels, tile.pixels);
        EXPECT_EQ(made.hovered, tile.hovered);
        EXPECT_EQ(made.hovered != made.pixels, made.caption);  // a hidden caption takes no colour
    }
}
