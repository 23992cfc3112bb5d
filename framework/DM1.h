// The data module: the program's one owner of its local databases (the
// shared database DatasVelmoraGroup and the series database), the settings
// defaults, the translation lookups, a few small services, and the
// selection state that the windows write and the printing reads.
//
// A program creates one TDM1, stores it in DM1, and runs DataModuleCreate
// before any window exists.
#pragma once

#include "framework/Engine.h"
#include "framework/Profile.h"
#include "framework/Records.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_map>
#include <vector>

struct FactorRange;

// A start-up or service failure the user must be told about.
class DataModuleError : public std::runtime_error {
public:
    explicit DataModuleError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A Boolean text as the platform reads it: "0" false, any other whole number
// true, "True" and "False" in any case; anything else (an empty text
// included) is no Boolean.
std::optional<bool> BoolText(const QString& text);

// Text families of the translation tables: a key table F00 and one text
// table per language, F01, F02, ...
enum class TextFamily { Languages, Description, ListeOptions, Absorption, Livraison, Payement };

class TDM1 : public QObject {
    Q_OBJECT

public:
    // Where the program runs: its folder, the machine's application-data
    // folder and whether it is a development run. Current() asks the platform.
    struct Environment {
        QString programFolder;  // ends with '/'
        QString commonAppData;  // ends with '/'
        bool developmentRun = false;
        static Environment Current();
    };

    explicit TDM1(const ProgramProfile& profile, Environment env = Environment::Current(),
                  QObject* parent = nullptr);
    ~TDM1() override;

    // The start-up sequence: number format, settings defaults, the two data
    // folders, registration of both databases, opening them, the user's
    // currency, coefficients, decimals and language. Throws DataModuleError
    // with a message for the user when the databases cannot be started; the
    // program then ends.
    void DataModuleCreate();

    // The tables a program cannot start without, in its shared and its
    // series database.
    struct NeededTables {
        QStringList shared, series;
    };
    static NeededTables TablesNeeded(const ProgramProfile& profile);
    // Throws DataModuleError naming the first of `tables` that `db` lacks,
    // and its file.
    static void CheckTables(const QSqlDatabase& db, const QStringList& tables);

    // Removes the temporary files that writers killed while writing left in
    // the settings folder and the two data folders (platform::
    // RemoveStaleTemporaryFiles); DataModuleCreate runs it once the folders
    // are known.
    void RemoveStaleTemporaryFiles() const;

    const ProgramProfile& Profile() const { return profile_; }
    const Environment& Env() const { return env_; }

    // ---- Folders and databases -------------------------------------------
    // Parent of a folder ending with a separator, with a trailing separator;
    // the folder itself when the parent text would be shorter than 4
    // characters (a root).
    static QString VelmoraFolder(const QString& folder);
    QString SharedFolder() const { return sharedFolder_; }
    QString SeriesFolder() const { return seriesFolder_; }
    QString EngineFolder() const;
    QString DrawingsFolder() const { return env_.programFolder + "Drawings/"; }
    // The file of a picture of the Drawings folder (ResolvePicture); the
    // folder, which holds hundreds of drawings, is listed once and kept
    // (Kept) for the names that differ from a file in case only.
    QString DrawingFile(const QString& name) const;
    // Catalogue statements (CREATE/ALTER DATABASE) executed by this start.
    QStringList RegistrationStatements() const;
    QSqlDatabase SharedDb() const;   // DatasVelmoraGroup
    QSqlDatabase SeriesDb() const;   // the series database of the profile
    // A statement on the series database, prepared the first time `sql` is
    // asked for and kept with the data module, so that a routine called
    // many times (the exchanger rating in the heater searches) binds and
    // runs it without preparing it again. Null when it cannot be prepared.
    // The statements are the module's cache, not its data: a const data
    // module keeps them too.
    QSqlQuery* SeriesStatement(const QString& sql) const;
    // Data read from the databases that windows would otherwise read again
    // at every opening (the fan tables of a selection window): made by
    // `make` the first time `key` is asked for, and kept until either
    // database changes (a write through this data module's connections or a
    // commit of another connection). `make` gives a null pointer when the
    // data could not be read: nothing is kept then, and the next call tries
    // again.
    template <class T, class Make>
    std::shared_ptr<const T> Kept(const QString& key, Make&& make) const
    {
        forgetKeptIfChanged();
        if (const auto it = kept_.find(key); it != kept_.end())
            return std::static_pointer_cast<const T>(it->second);
        std::shared_ptr<const T> made = make();
        if (made)
            kept_[key] = made;
        return made;
    }
    // Forgets the kept data (after a change the stamps cannot see, such as
    // a table created or dropped through this data module's connections).
    void ForgetKept() const;

    // ---- Settings ----------------------------------------------------------
    // Reads the user's currency, rate, coefficients, mark-up, decimals and
    // language from Commun\User. A value that is not a number takes its
    // default: a damaged setting must not keep the program from starting. A
    // rate, coefficient or mark-up outside the range of framework/Money.h
    // (stored by an earlier version) takes the nearest bound, or 1 when it
    // is not above 0, and leaves a notice for the user (once per value).
    void ReadUserValues();
    // A number of the user's settings: its text, or `fallback` when it is
    // absent; a text that is no number takes `fallback` too, and leaves a
    // notice naming the value, its section and the settings file (once).
    QString StoredNumber(const QString& section, const QString& name, const QString& fallback);
    // Reads the user's language (Languageid of Commun\User) again: every
    // window does so before it translates its captions.
    void RereadLanguage();
    // The notices of settings read out of range that have not yet been
    // shown, translated; taking them empties the list.
    QStringList TakeSettingNotices();
    // Adds a notice (translated) to be shown with the others.
    void AddSettingNotice(const QString& notice) { settingNotices_ << notice; }
    // Writes every missing per-user default and sets IconName.
    void MAJRegistry();
    // A value of the per-machine tree below "Software": empty when absent.
    static QString GetRegistryHKLMValue(const QString& keyName, const QString& valueName);
    // A machine-wide switch of the series' Customize section
    // ("wwCheckBoxLOT6.Checked"); nothing when it is missing or no Boolean.
    std::optional<bool> CustomizeSwitch(const QString& name) const;

    // ---- Translations -------------------------------------------------------
    // "00".."09" for 0..9, the plain number otherwise.
    static QString C00(int nr);
    // Text of `key` in the current language, falling back to language 01;
    // empty when the key is unknown to this program.
    QString Text(TextFamily family, const QString& key);
    QString Txt(const QString& key) { return Text(TextFamily::Languages, key); }
    // Reads the interface texts of the user's language now, which the first
    // window would read when it translates its captions: a start does so
    // while the fonts are still being prepared.
    void ReadInterfaceTexts()
    {
        RereadLanguage();
        family(TextFamily::Languages);
    }
    // The option catalogue's URL column, taken from the same language as its text.
    QString OptionUrl(int num);
    // The series caption of most windows: the series name text and its suffix.
    QString SeriesCaption() { return Txt(profile_.captionKey) + profile_.captionSuffix; }
    // Forget the texts read so far (after the translation editor changed them).
    void InvalidateTexts();
    // Languages of the table Traductions, by LANGUEID.
    struct Language { int id; QString name; };
    QVector<Language> Languages() const;

    // Base flag of a row of the option scratch list before it is stored: a
    // row without a quantity, or with a net mark, is never part of the base.
    static bool OptionBaseFlag(const QString& qty, const QString& net, bool userChoice);

    // ---- Services -----------------------------------------------------------
    // "major.minor", or with "Long" "major.minor.release.build". Throws when
    // the program carries no version information.
    QString ApplicationVersion(const QString& longOrShort) const;
    // "Created", "Modified" or "Accessed" time of a file; any other text gives
    // the last-write time. Throws when the file's times cannot be read.
    QDateTime GetApplicationDateTime(const QString& witchDate, const QString& fileName) const;
    // True when neither the PDF, nor (with csv) its two CSV files, nor its
    // documentation copy "<name>_Datasheet.pdf" are held by another program.
    bool PDF_CSV_AreNotInUse(const QString& fileName, bool csv) const;
    // Caption of the sound test room used last, with its listener distance.
    // `inSentence`: the room's name as it reads after "Sound pressure in"
    // (txt0285) in the current language (lower case where the language
    // writes it so, German nouns capitalised).
    QString TextSoundTestRoom(bool inSentence = false);
    // Article code as the ordering system knows it, at `now`.
    static QString IdM3forCSV(const QString& idcode, const QDateTime& now);
    static QString IdM3forCSV(const QString& idcode) { return IdM3forCSV(idcode, QDateTime::currentDateTime()); }

    // ---- Selection state --------------------------------------------------------
    // The exchanger's last rating (exchanger::CalculJKV of the calculating
    // programs fills them).
    TJKV_INPUT JKVInput;
    TJKV_OUTPUT JKVOutput;
    std::vector<MySING> SingTab;  // one record per slot of the profile's component layout
    MyFan FanPulsion, FanExtraction, FanCourant;
    MyPDCExt PDCExt;
    bool OptionsChosen = false;
    QVector<MyAccessories> Accessoires1, Accessoires2, Accessoires3, Accessoires4;
    double TotalOffre = 0;
    MyConditions Conditions;
    bool RememberChoices = false;
    std::array<quint8, 30> RememberedChoices{};
    Mybatterie Batterie;
    int LangueId = 1;
    double TauxDevise = 1;
    int NbDecimales = 2;
    double CoeffPrix = 1;
    double CoeffNetPrix = 1;
    QString Devise = "EUR";
    QString CodeQC;
    bool DebitLS = false;
    bool DebitLSAffiche = false;
    bool OffrePrixDetail = false;
    bool OffrePrixBrut = false;
    double OffreFacteurNet = 1;
    bool OffreFicheTechnique = false;
    double MarkupFacteur = 1;
    double SfpKWPulsion = 0, SfpKWExtraction = 0;
    QString IconName;
    // The model key chosen on the start window and the atmospheric pressure
    // the exchanger window opens with.
    QString ModeleCourant;
    float PatmDetail = 0;

    // m³/h per l/s.
    static constexpr float FacteurLS = 3.6f;
    static constexpr const char* GroupKey = "Velmora Group";

private:
    double BoundFactor(const char* name, const char* what, double value, const FactorRange& range);
    void workOutFolders();
    // Whether `name` is registered with `folder` (or the same folder named
    // otherwise).
    bool registeredAs(const QString& name, const QString& folder) const;
    // Registers each (name, folder) that is not registered so.
    void registerDatabases(const std::vector<std::pair<QString, QString>>& databases);
    void registerDatabase(const QString& name, const QString& folder);
    void forgetKeptIfChanged() const;
    struct FamilyCache;
    FamilyCache& family(TextFamily f);

    ProgramProfile profile_;
    Environment env_;
    QString sharedFolder_, seriesFolder_;
    std::unique_ptr<Engine> engine_;
    QString sharedConnection_, seriesConnection_;
    std::unique_ptr<FamilyCache[]> families_;
    mutable std::unordered_map<QString, std::unique_ptr<QSqlQuery>> statements_;
    mutable std::unordered_map<QString, std::shared_ptr<const void>> kept_;
    mutable std::vector<qint64> keptStamps_;
    // What the stamps of the shared and the series database are read from.
    struct StampSource {
        std::unique_ptr<QSqlQuery> statement;
        QString file;
        int fd = -1;
    };
    mutable StampSource stampSources_[2];
    void addStamps(const QSqlDatabase& db, int which, std::vector<qint64>& stamps) const;
    QStringList settingNotices_;
    std::set<QString> toldFactors_;
};

// The program's data module.
extern TDM1* DM1;
