#include "framework/DM1.h"

#include "framework/Money.h"
#include "framework/Pictures.h"
#include "framework/QtTexts.h"
#include "framework/StartTexts.h"

#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/platform/System.h"

#include <algorithm>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

TDM1* DM1 = nullptr;

namespace {

QAtomicInt moduleCount;

QString withSlash(QString folder)
{
    if (!folder.isEmpty() && !folder.endsWith('/'))
        folder += '/';
    return folder;
}

// Two folder texts name the same folder: equal, or equal without regard to
// case and resolving to the same existing folder (a case-insensitive file
// system, or a link). On a case-sensitive file system a folder whose name
// differs only in case is another folder.
bool sameFolder(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    if (a.toUpper() != b.toUpper())
        return false;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

struct FamilyDef {
    const char* prefix;   // table name without the language number
    const char* key;      // key column
    bool seriesFilter;    // key table has the program's series column
    bool url;             // text table has a URL column
};

constexpr FamilyDef familyDefs[] = {
    {"languages", "NOTXT", true, false},
    {"description", "MODEL", true, false},
    {"listeoptions", "NUM", true, true},
    {"absorption", "NUM", false, false},
    {"livraison", "ID", false, false},
    {"payement", "ID", false, false},
};
constexpr int familyCount = sizeof(familyDefs) / sizeof(familyDefs[0]);

}  // namespace

// Texts of one family in one language, read in one query the first time a
// key of the family is asked for.
struct TDM1::FamilyCache {
    int language = -1;
    struct Entry { QString text, url; };
    QHash<QString, Entry> entries;
};

TDM1::Environment TDM1::Environment::Current()
{
    Environment e;
    e.programFolder = platform::ProgramFolder();
    e.commonAppData = platform::CommonAppDataFolder();
    e.developmentRun = platform::IsDevelopmentRun(e.programFolder);
    return e;
}

TDM1::TDM1(const ProgramProfile& profile, Environment env, QObject* parent)
    : QObject(parent), profile_(profile), env_(std::move(env)),
      families_(new FamilyCache[familyCount])
{
    SingTab.resize(static_cast<size_t>(std::max(profile_.componentSlots, 0)));
    env_.programFolder = withSlash(env_.programFolder);
    env_.commonAppData = withSlash(env_.commonAppData);
    const int n = moduleCount.fetchAndAddRelaxed(1);
    sharedConnection_ = QString("DatasVelmoraGroup-%1").arg(n);
    seriesConnection_ = QString("%1-%2").arg(profile_.seriesDatabase).arg(n);
    workOutFolders();
}

TDM1::~TDM1()
{
    statements_.clear();  // before their connection goes
    for (StampSource& source : stampSources_) {
        source.statement.reset();
        if (source.fd >= 0)
            ::close(source.fd);
    }
    for (const QString& c : {sharedConnection_, seriesConnection_}) {
        if (QSqlDatabase::contains(c)) {
            QSqlDatabase::database(c, false).close();
            QSqlDatabase::removeDatabase(c);
        }
    }
    if (DM1 == this)
        DM1 = nullptr;
}

QString TDM1::VelmoraFolder(const QString& folder)
{
    const QString rest = folder.left(folder.size() - 1);
    const qsizetype sep = std::max(rest.lastIndexOf('/'), rest.lastIndexOf('\\'));
    const QString parent = sep < 0 ? QString() : rest.left(sep + 1);
    return parent.size() < 4 ? folder : parent;
}

void TDM1::workOutFolders()
{
    const QString group = IconName.toUpper() == "BRANTEL.ICO" ? "Brantel Group" : GroupKey;
    if (env_.developmentRun) {
        sharedFolder_ = VelmoraFolder(env_.programFolder) + "Common Files/";
        seriesFolder_ = env_.programFolder + "Datas/";
    } else {
        sharedFolder_ = env_.commonAppData + group + "/Common Files/";
        seriesFolder_ = env_.commonAppData + group + "/" + profile_.seriesFolder + "/";
    }
    // A program that works on the shared database alone has no series folder.
    if (profile_.seriesDatabase.isEmpty())
        seriesFolder_.clear();
}

// The engine's configuration folder follows the same rule as the shared data.
QString TDM1::EngineFolder() const { return sharedFolder_; }

void TDM1::DataModuleCreate()
{
    // A user's settings file that cannot be read, or is no settings file,
    // stops the start before anything would be written to it; one of the
    // machine is told, and its values read as absent.
    if (const std::optional<QString> problem = platform::SettingsStore::User().Problem())
        throw DataModuleError(*problem);
    if (const std::optional<QString> problem = platform::SettingsStore::Machine().Problem())
        settingNotices_ << *problem;
    MAJRegistry();  // also settles the data folders (they follow the brand)
    RemoveStaleTemporaryFiles();
    try {
        engine_ = std::make_unique<Engine>(EngineFolder());
        // A program whose data all live in the shared database has no series one.
        std::vector<std::pair<QString, QString>> databases = {{"DatasVelmoraGroup", sharedFolder_}};
        if (!profile_.seriesDatabase.isEmpty())
            databases.emplace_back(profile_.seriesDatabase, seriesFolder_);
        registerDatabases(databases);
        engine_->Open("DatasVelmoraGroup", sharedConnection_);
        if (!profile_.seriesDatabase.isEmpty())
            engine_->Open(profile_.seriesDatabase, seriesConnection_);
    } catch (const EngineError& e) {
        throw DataModuleError(e.message());
    }
    // A data set that lacks a table the program reads stops here, with the
    // table and its file named, rather than with the first statement that
    // fails on it in some window.
    const NeededTables needed = TablesNeeded(profile_);
    CheckTables(SharedDb(), needed.shared);
    if (!profile_.seriesDatabase.isEmpty())
        CheckTables(SeriesDb(), needed.series);
    ReadUserValues();
}

TDM1::NeededTables TDM1::TablesNeeded(const ProgramProfile& profile)
{
    // The interface texts (the key table and the English texts every other
    // language falls back on) and the list of languages, for every program.
    NeededTables needed{{"languages00", "languages01", "Traductions"}, {}};
    needed.shared << profile.sharedTables;
    // What the data set of each program holds and the program reads.
    static const QHash<QString, std::pair<QStringList, QStringList>> byProgram = [] {
        QHash<QString, std::pair<QStringList, QStringList>> h;
        const QStringList unit = {"HR", "dessins", "prix", "options"};
        for (const char* program : {"PlafoQV", "OrvexZHYK", "OrvexWTcata", "OrvexQVNcata", "OrvexQVUMAcata",
                                    "OrvexWTUMAcata", "OrvexZHcata", "LirenaQVUMAcata", "LirenaQVDOVIcata",
                                    "LirenaWTUMAcata"})
            h.insert(program, {unit, {"Fan_ecm"}});
        h.insert("ToviraQV", {unit + QStringList{"BruitMesure"}, {"Fan_ecm"}});
        for (const char* program : {"Kelto", "OrvexKeltocata"})
            h.insert(program, {{"dessins", "prix", "options", "orvexkelto"}, {"Fan_ecm"}});
        h.insert("Kvadra", {{"kvadra", "options"}, {"Fan_ecm", "Fan_ac"}});
        h.insert("Femo", {{"femo", "options"}, {"Fan_ecm", "Fan_ac"}});
        h.insert("Hamora", {{}, {"Fan_ecm", "Fan_ac"}});
        return h;
    }();
    if (const auto it = byProgram.constFind(profile.program); it != byProgram.constEnd()) {
        needed.series << it->first;
        needed.shared << it->second;
    }
    return needed;
}

void TDM1::CheckTables(const QSqlDatabase& db, const QStringList& tables)
{
    QSet<QString> present;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (q.exec("SELECT name FROM sqlite_master WHERE type IN ('table', 'view')"))
        while (q.next())
            present.insert(q.value(0).toString().toLower());
    for (const QString& table : tables)
        if (!present.contains(table.toLower()))
            throw DataModuleError(starttexts::Of(starttexts::Text::MissingTable)
                                      .arg(table, QDir::toNativeSeparators(db.databaseName())));
}

void TDM1::RemoveStaleTemporaryFiles() const
{
    const QStringList folders = {QFileInfo(platform::SettingsStore::User().filePath()).absolutePath(),
                                 sharedFolder_, seriesFolder_};
    for (const QString& folder : folders)
        if (!folder.isEmpty())
            platform::RemoveStaleTemporaryFiles(folder);
}

bool TDM1::registeredAs(const QString& name, const QString& folder) const
{
    const std::optional<QString> recorded = engine_->RegisteredPath(name);
    return recorded && !recorded->isEmpty() && sameFolder(*recorded, folder);
}

void TDM1::registerDatabases(const std::vector<std::pair<QString, QString>>& databases)
{
    // The registrations rarely change: they are read first, together and
    // without the catalogue's write lock, which every other program
    // starting then would wait for.
    {
        Engine::ReadStep reading(*engine_);
        if (std::all_of(databases.begin(), databases.end(),
                        [&](const auto& database) { return registeredAs(database.first, database.second); }))
            return;
    }
    for (const auto& [name, folder] : databases)
        registerDatabase(name, folder);
}

void TDM1::registerDatabase(const QString& name, const QString& folder)
{
    // Several programs may start at once on a fresh machine: the query and
    // the registration that follows it are one step for the catalogue.
    Engine::Transaction step(*engine_);
    const std::optional<QString> recorded = engine_->RegisteredPath(name);
    if (!recorded || recorded->isEmpty())
        engine_->CreateDatabase(name, folder);
    else if (!sameFolder(*recorded, folder))
        engine_->AlterDatabase(name, folder);
    step.Commit();
}

QStringList TDM1::RegistrationStatements() const
{
    return engine_ ? engine_->Statements() : QStringList();
}

QSqlDatabase TDM1::SharedDb() const { return QSqlDatabase::database(sharedConnection_, false); }
QSqlDatabase TDM1::SeriesDb() const { return QSqlDatabase::database(seriesConnection_, false); }

namespace {

// What tells whether a database has changed since the stamp was taken: the
// rows this connection has written, and the version SQLite gives the file,
// which moves with every commit of another connection. The statement is
// prepared once per connection (the kept data is looked up many times per
// document) and reset after each reading, so that it holds no read
// transaction open; one that no longer runs (its connection closed and
// opened again) is prepared anew.
void AddStatementStamps(const QSqlDatabase& db, std::unique_ptr<QSqlQuery>& statement, std::vector<qint64>& stamps)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!statement) {
            statement = std::make_unique<QSqlQuery>(db);
            if (!statement->prepare("SELECT total_changes(), data_version FROM pragma_data_version")) {
                statement.reset();
                break;
            }
        }
        if (statement->exec() && statement->next()) {
            stamps.push_back(statement->value(0).toLongLong());
            stamps.push_back(statement->value(1).toLongLong());
            statement->finish();
            return;
        }
        statement.reset();
    }
    stamps.insert(stamps.end(), {-1, -1});
}

// sqlite3_total_changes of the SQLite library the Qt driver loaded (it is
// linked to the system's libsqlite3, which nothing else in a program
// loads): a counter of the connection read without a statement. Null when
// the library is not loaded under that name.
using TotalChanges = int (*)(void*);
TotalChanges totalChangesCall()
{
    static const TotalChanges call = [] {
        TotalChanges found = nullptr;
        if (void* library = ::dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD)) {
            found = reinterpret_cast<TotalChanges>(::dlsym(library, "sqlite3_total_changes"));
            ::dlclose(library);  // still loaded by the driver
        }
        return found;
    }();
    return call;
}

// The connection's sqlite3 handle, or null.
void* sqliteHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0 ? *static_cast<void* const*>(handle.constData())
                                                                            : nullptr;
}

}  // namespace

// The stamps of one database, without a statement where SQLite allows it:
// the connection's handle and its count of changed rows (its own writes,
// committed or not), and the file change counter of the database's header
// (offset 24), which every commit of any connection moves in SQLite's
// rollback-journal mode, read from a descriptor kept open. A file in WAL
// mode, whose header does not move, or a driver whose library cannot be
// reached, is asked by the statement.
void TDM1::addStamps(const QSqlDatabase& db, int which, std::vector<qint64>& stamps) const
{
    StampSource& source = stampSources_[which];
    if (!db.isOpen()) {
        source.statement.reset();
        return;
    }
    void* handle = sqliteHandle(db);
    const TotalChanges totalChanges = handle ? totalChangesCall() : nullptr;
    if (totalChanges) {
        const QString file = db.databaseName();
        if (source.file != file) {
            if (source.fd >= 0)
                ::close(source.fd);
            source.file = file;
            source.fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
        }
        unsigned char header[28];
        if (source.fd >= 0 && ::pread(source.fd, header, sizeof header, 0) == ssize_t(sizeof header)
            && header[18] == 1 && header[19] == 1) {
            const qint64 counter = qint64(header[24]) << 24 | header[25] << 16 | header[26] << 8 | header[27];
            stamps.insert(stamps.end(), {qint64(reinterpret_cast<quintptr>(handle)), totalChanges(handle), counter});
            return;
        }
    }
    AddStatementStamps(db, source.statement, stamps);
}

void TDM1::forgetKeptIfChanged() const
{
    std::vector<qint64> stamps;
    stamps.reserve(6);
    addStamps(SharedDb(), 0, stamps);
    stamps.push_back(-2);  // between the two databases' stamps, which differ in number
    addStamps(SeriesDb(), 1, stamps);
    if (stamps != keptStamps_) {
        kept_.clear();
        keptStamps_ = std::move(stamps);
    }
}

void TDM1::ForgetKept() const { kept_.clear(); }

QString TDM1::DrawingFile(const QString& name) const
{
    const QString folder = DrawingsFolder();
    // A name the folder holds as written is found without listing the
    // folder; the listing, kept, finds the others whatever their case.
    if (QString file = ResolvePicture(folder, name, QStringList()); !file.isEmpty())
        return file;
    const std::shared_ptr<const QStringList> entries = Kept<QStringList>(
        "DrawingsEntries", [&] { return std::make_shared<const QStringList>(PictureEntries(folder)); });
    return ResolvePicture(folder, name, *entries);
}

QSqlQuery* TDM1::SeriesStatement(const QString& sql) const
{
    auto& kept = statements_[sql];
    if (!kept) {
        auto q = std::make_unique<QSqlQuery>(SeriesDb());
        if (!q->prepare(sql)) {
            qWarning("Cannot prepare %s: %s", qPrintable(sql), qPrintable(q->lastError().text()));
            statements_.erase(sql);
            return nullptr;
        }
        kept = std::move(q);
    }
    kept->finish();
    return kept.get();
}

double TDM1::BoundFactor(const char* name, const char* what, double value, const FactorRange& range)
{
    if (range.Holds(value))
        return value;
    // Nothing or less is no factor at all (the dialogs read it so): 1. A
    // factor beyond the range takes the nearest bound.
    const double used = value <= 0 ? 1.0 : std::clamp(value, range.low, range.high);
    const QString stored = num::FloatToStr(value);
    if (toldFactors_.insert(QString(name) + '=' + stored).second)
        settingNotices_ << Txt("txt1450").arg(Txt(what), stored, num::FloatToStr(range.low),
                                              num::FloatToStr(range.high), num::FloatToStr(used));
    return used;
}

QStringList TDM1::TakeSettingNotices()
{
    return std::exchange(settingNotices_, {});
}

void TDM1::RereadLanguage()
{
    // Languages are numbered from 1; a stored 0 or less reads as English.
    LangueId = std::max(1, platform::SettingsStore::User().ReadInteger(settingkeys::kUser, settingkeys::kLanguageId, 1));
}

void TDM1::ReadUserValues()
{
    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString user = settingkeys::kUser;
    // A factor stored by an earlier version may lie outside the range the
    // dialogs accept today: it is bounded, and the user told once.
    auto number = [&](const char* name, const QString& fallback) { return StoredNumber(user, name, fallback); };
    auto factor = [&](const char* name, const char* what, const FactorRange& range) {
        return BoundFactor(name, what, num::StrToFloatDef(number(name, "1"), 1.0), range);
    };
    // First: the notices are in it. Languages are numbered from 1; a stored
    // 0 or less reads as English.
    LangueId = std::max(1, store.ReadInteger(user, settingkeys::kLanguageId, 1));
    Devise = store.ReadString(user, settingkeys::kDevise, "EUR");
    TauxDevise = factor(settingkeys::kTaux, "txt1451", kRateRange);
    CoeffPrix = factor(settingkeys::kCoeff, "txt1452", kCoefficientRange);
    CoeffNetPrix = factor(settingkeys::kCoeffNet, "txt1453", kCoefficientRange);
    MarkupFacteur = factor(settingkeys::kMarkup, "txt1454", kMarkupRange);
    NbDecimales = num::StrToIntDef(number(settingkeys::kDecimales, "2"), 2);
}

// ---- Settings -------------------------------------------------------------

QString TDM1::StoredNumber(const QString& section, const QString& name, const QString& fallback)
{
    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString text = store.ReadString(section, name, fallback);
    if (text.trimmed().isEmpty() || num::TryStrToFloat(text))
        return text;
    if (toldFactors_.insert(section + '\\' + name + '=' + text).second)
        settingNotices_ << Txt("txt2730").arg(name, section, QDir::toNativeSeparators(store.filePath()), text, fallback);
    return fallback;
}

QString TDM1::GetRegistryHKLMValue(const QString& keyName, const QString& valueName)
{
    return platform::SettingsStore::Machine().ReadString(keyName, valueName, QString());
}

std::optional<bool> BoolText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare("True", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare("False", Qt::CaseInsensitive) == 0)
        return false;
    if (const std::optional<int> n = num::TryStrToInt(t))
        return *n != 0;
    return std::nullopt;
}

std::optional<bool> TDM1::CustomizeSwitch(const QString& name) const
{
    return BoolText(GetRegistryHKLMValue(QString(GroupKey) + "\\" + profile_.seriesKey + "\\Customize", name));
}

void TDM1::MAJRegistry()
{
    IconName = GetRegistryHKLMValue(settingkeys::kMachineCommun, settingkeys::kIconName);
    workOutFolders();  // the data folders depend on the installation's brand
    if (IconName.toUpper() != "VELMORA.ICO" && !IconName.isEmpty() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QIcon icon(IconName);
        if (!icon.isNull() && QFileInfo::exists(IconName))
            QGuiApplication::setWindowIcon(icon);
    }

    std::vector<SettingDefault> rows;
    auto add = [&rows](const QString& section, std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values)
            rows.push_back({section, name, value});
    };
    add(settingkeys::kPath, {{"LogoPathPrint", ""}, {"LogoPathIntro", ""}, {"LogoPathAbout", ""}});
    add(settingkeys::kUser, {{settingkeys::kLanguageId, "1"}, {settingkeys::kUserName, ""}});
    static const char* const addressNames[] = {"Adresse1", "Adresse2", "Adresse3", "Adresse4", "Tel", "Fax", "Email", "Web"};
    for (const char* name : addressNames)
        rows.push_back({settingkeys::kUser, name, GetRegistryHKLMValue(settingkeys::kMachineCommun, name)});
    const size_t afterAddress = rows.size();
    add(settingkeys::kUser,
        {{settingkeys::kDevise, "EUR"}, {settingkeys::kTaux, "1"}, {settingkeys::kCoeff, "1"},
         {settingkeys::kCoeffNet, "1"}, {settingkeys::kDecimales, "2"}, {"AccesKMQ", "A"},
         {settingkeys::kBarCodeQC, "1"}, {settingkeys::kMarkup, "1"}, {settingkeys::kDebitLS, "0"}});
    add(settingkeys::kLastOffre, {{"Prix", ""}, {"Societe", ""}, {"NomContact", ""}, {"PrenomContact", ""},
                              {"SexeContact", ""}, {"FaxContact", ""}, {"TelContact", ""}, {"Concerne", ""},
                              {"References", ""}, {"Localite", ""}, {"Remise", ""}, {"Quantite", ""},
                              {"Paiement", ""}, {"Delai", ""}, {"Commentaire1", ""}, {"Commentaire2", ""},
                              {"Validite", ""}, {"ShowPrixAvecDetail", "1"}, {"ShowPrixBrut", "1"}});
    add(settingkeys::kDealer, {{"Showdealer", "no"}, {"Dealer1", ""}, {"Dealer2", ""}, {"Dealer3", ""},
                           {"Dealer4", ""}, {"Dealer5", ""}, {"Dealer6", ""}, {"Dealer7", ""}, {"Dealer8", ""}});
    // A program without a series (the launcher) keeps no series sections.
    const bool series = !profile_.seriesKey.isEmpty();
    if (series && profile_.hasSoundTestRoom)
        add(profile_.Section("SoundTestRoom"),
            {{"LAST", "1"}, {"AB", "3,9"}, {"AD", "4,4"}, {"AE", "2,3"}, {"ABCD", "8"}, {"EFGH", "11"},
             {"DCGH", "11"}, {"CBFG", "11"}, {"BFEA", "11"}, {"AEHD", "11"}, {"L", "3"}, {"d", "3"},
             {"Q", "1"}, {"Config", "1"}, {"R", "600000000"}, {"z", "20,40"}});
    if (series)
        add(profile_.Section("PDF"), {{"jpgquality", "70"}, {"jpgdpi", "200"}});
    if (series && profile_.hasInitialValues)
        add(profile_.Section("InitialValues"),
            {{"DebitPulsion", "1000"}, {"TempPulsion", "-10"}, {"HRPulsion", "90"}, {"DebitExtraction", "1000"},
             {"TempExtraction", "22"}, {"HRExtraction", "50"}, {"Patm", "1013"}});
    for (const auto& [name, value] : profile_.defaultValues)
        rows.push_back({profile_.Section("DefaultValues"), name, value});

    // One write for every default: the file is read, changed and replaced
    // once per start, not once per value.
    std::vector<platform::SettingsStore::Change> changes;
    changes.reserve(rows.size() + std::size(addressNames));
    for (size_t i = 0; i < rows.size(); ++i) {
        const SettingDefault& row = rows[i];
        if (!row.value.isEmpty())
            changes.push_back({row.section, row.name, row.value, true});
        // An installation branded ULVORA keeps the user's address equal to
        // the machine's (the e-mail address stays the user's).
        if (i + 1 == afterAddress && IconName.toUpper() == "ULVORA.ICO") {
            for (const char* name : addressNames) {
                if (QString(name) != "Email")
                    changes.push_back({settingkeys::kUser, name, GetRegistryHKLMValue(settingkeys::kMachineCommun, name)});
            }
        }
    }
    platform::SettingsStore::User().WriteStrings(changes);
}

// ---- Translations ---------------------------------------------------------

QString TDM1::C00(int nr)
{
    return nr >= 0 && nr <= 9 ? QString("0%1").arg(nr) : QString::number(nr);
}

TDM1::FamilyCache& TDM1::family(TextFamily f)
{
    FamilyCache& cache = families_[static_cast<int>(f)];
    if (cache.language == LangueId)
        return cache;
    cache.entries.clear();
    cache.language = LangueId;
    // Qt's own dialogs speak the language the program's texts are read in.
    qttexts::Use(LangueId);

    const FamilyDef& def = familyDefs[static_cast<int>(f)];
    const QString prefix = def.prefix;
    const QString key = def.key;
    const QString filter = def.seriesFilter
        ? QString(" WHERE k.\"%1\" IS NOT NULL AND k.\"%1\" <> ''")
              .arg(key == "NUM" ? profile_.OptionColumn() : profile_.ProgramColumn())
        : QString();
    QSqlDatabase db = SharedDb();
    // The current language's table may not exist: every text then comes
    // from language 01. No language is numbered below 1 (00 is the key table).
    const QString current = LangueId >= 1 && db.tables().contains(prefix + C00(LangueId), Qt::CaseInsensitive)
        ? prefix + C00(LangueId) : prefix + "01";
    // A text the current language leaves empty (or has no row for) is its
    // English one, with the English row's address. The database chooses, so
    // that each row hands over one text and one address; in English the
    // fallback is the row itself and is not joined a second time.
    const bool english = current.compare(prefix + "01", Qt::CaseInsensitive) == 0;
    const QString url = def.url ? "URL" : QString();
    const auto chosen = [&](const QString& column) {
        if (column.isEmpty())
            return QString("NULL");
        if (english)
            return "t." + column;
        return QString("CASE WHEN t.LANGUE <> '' THEN t.%1 ELSE f.%1 END").arg(column);
    };
    const QString fallback = english ? QString() : QString(" LEFT JOIN %1 f ON f.%2 = k.%2").arg(prefix + "01", key);
    const auto read = [&](const QString& where) {
        const QString sql = QString("SELECT k.%1, %2, %3 FROM %4 k LEFT JOIN %5 t ON t.%1 = k.%1%6%7")
                                .arg(key, chosen("LANGUE"), chosen(url), prefix + "00", current, fallback, where);
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(sql)) {
            qWarning("Cannot read the %s texts: %s", def.prefix, qPrintable(q.lastError().text()));
            return;
        }
        while (q.next())
            cache.entries.insert(q.value(0).toString(), {q.value(1).toString(), q.value(2).toString()});
    };
    read(filter);
    // A key table whose column of this program is gone or emptied (a damaged
    // data set) would leave every caption and message without its text: the
    // interface texts are then read for every program.
    if (cache.entries.isEmpty() && !filter.isEmpty() && f == TextFamily::Languages)
        read(QString());
    return cache;
}

QString TDM1::Text(TextFamily f, const QString& key)
{
    const FamilyCache& cache = family(f);
    const auto it = cache.entries.constFind(key);
    return it == cache.entries.constEnd() ? QString() : it->text;
}

QString TDM1::OptionUrl(int num)
{
    const FamilyCache& cache = family(TextFamily::ListeOptions);
    const auto it = cache.entries.constFind(QString::number(num));
    return it == cache.entries.constEnd() ? QString() : it->url;
}

void TDM1::InvalidateTexts()
{
    for (int i = 0; i < familyCount; ++i)
        families_[i].language = -1;
}

QVector<TDM1::Language> TDM1::Languages() const
{
    QVector<Language> out;
    QSqlQuery q(SharedDb());
    if (q.exec("SELECT LANGUEID, LANGUE FROM Traductions ORDER BY LANGUEID"))
        while (q.next())
            out.push_back({q.value(0).toInt(), q.value(1).toString()});
    return out;
}

bool TDM1::OptionBaseFlag(const QString& qty, const QString& net, bool userChoice)
{
    if (qty.isEmpty() || !net.isEmpty())
        return false;
    return userChoice;
}

// ---- Services ---------------------------------------------------------------

QString TDM1::ApplicationVersion(const QString& longOrShort) const
{
    const std::optional<platform::VersionInfo> v = platform::ProgramVersion();
    if (!v)
        throw DataModuleError("Les informations de version de sont pas inclues");
    QString text = QString("%1.%2").arg(v->major).arg(v->minor);
    if (longOrShort == "Long")
        text += QString(".%1.%2").arg(v->release).arg(v->build);
    return text;
}

QDateTime TDM1::GetApplicationDateTime(const QString& witchDate, const QString& fileName) const
{
    const std::optional<platform::FileTimes> t = platform::ReadFileTimes(fileName);
    if (!t)
        throw DataModuleError(QString("Cannot read the times of %1").arg(fileName));
    if (witchDate == "Created")
        return t->created;
    if (witchDate == "Accessed")
        return t->accessed;
    return t->modified;
}

bool TDM1::PDF_CSV_AreNotInUse(const QString& fileName, bool csv) const
{
    if (platform::IsFileInUse(fileName))
        return false;
    QString stem = fileName;
    const qsizetype dot = stem.lastIndexOf('.');
    if (dot > stem.lastIndexOf('/'))
        stem.truncate(dot);
    // The CSV pair when it is written; the documentation copy beside the
    // offer always.
    if (csv && (platform::IsFileInUse(stem + "_IdBase.csv") || platform::IsFileInUse(stem + "_IdOption.csv")))
        return false;
    return !platform::IsFileInUse(stem + "_Datasheet.pdf");
}

QString TDM1::TextSoundTestRoom(bool inSentence)
{
    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString section = profile_.Section("SoundTestRoom");
    const QString last = store.ReadString(section, "LAST", QString());
    static const char* const captions[] = {"txt0052", "txt0053", "txt0054"};
    static const char* const inText[] = {"txt1400", "txt1401", "txt1402"};
    QString text;
    if (last == "1" || last == "2" || last == "3")
        text = Txt((inSentence ? inText : captions)[last.toInt() - 1]);
    return text + " (d=" + store.ReadString(section, "L", QString()) + "m)";
}

QString TDM1::IdM3forCSV(const QString& idcode, const QDateTime& now)
{
    static const QDateTime switchDate(QDate(2023, 5, 25), QTime(0, 0), Qt::LocalTime);
    if (now < switchDate)
        return "C_" + idcode;
    static const QStringList renamed = {"010002", "010003", "010004", "010007",
                                        "010009", "020009", "020016", "020055"};
    return renamed.contains(idcode) ? "G" + idcode : idcode;
}
