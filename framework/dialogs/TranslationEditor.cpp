/*
 * Edits the program's translated texts in two grids side by side, a reference language and a
 * target language, and adds, deletes and exports languages. Each tab is a family of texts with one
 * table per language plus a key table, the one for language 0, which lists the family's keys. Free
 * functions do the database work in transactions and throw TranslationError; the window catches it
 * and reports it. Before a table is created, dropped, copied or given rows, the window clears its
 * models so that no open read blocks the change, and afterwards wwDBLookupComboRef1Change() loads
 * both grids again.
 */
#include "framework/dialogs/TranslationEditor.h"

#include "framework/BoundStatement.h"
#include "framework/controls/Controls.h"
#include "framework/DM1.h"
#include "framework/LibraryOnDemand.h"
#include "framework/dialogs/DocumentOutput.h"
#include "framework/MessageTexts.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/System.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <zip.h>

#include <algorithm>
#include <memory>

namespace {

const QColor kGrey(0x66, 0x66, 0x66);
const QColor kLightGrey(0xF0, 0xF0, 0xF0);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kMagenta(0xFF, 0x00, 0xFF);

// The position is the page number used by the tabs and by LanguageTable(), so entries cannot be
// reordered on their own. Only listeoptions has a URL column and an integer key. The first three
// mark in a column of the key table which keys a program uses.
constexpr std::array<TranslationFamily, 6> kFamilies{{
    {"languages", "NOTXT", false, false, true},
    {"description", "MODEL", false, false, true},
    {"listeoptions", "NUM", true, true, true},
    {"absorption", "NUM", false, false, false},
    {"livraison", "ID", false, false, false},
    {"payement", "ID", false, false, false},
}};

// An empty search matches nothing, so no cell is highlighted until something is typed. Upper and
// lower case count as equal.
bool Matches(const QString& text, const QString& search)
{
    return !search.isEmpty() && text.toUpper().contains(search.toUpper());
}

bool TableExists(const QSqlDatabase& db, const QString& table)
{
    // Asks the database for its table list on each call, so tables created or dropped a moment ago
    // are seen.
    return db.tables().contains(table, Qt::CaseInsensitive);
}

QString ZipFailure(const QString& zipFile)
{
    return MessageText("txt1062") + " " + zipFile;
}

// libzip is loaded when the first export needs it, not at every program
// start: it brings libcrypto, libbz2 and more, whose loading and binding
// cost each start milliseconds for a window few users ever open.
#define VELMORA_ZIP_FUNCTIONS(X)                                                                          \
    X(zip_error_init) X(zip_error_fini) X(zip_error_strerror) X(zip_source_buffer_create)                 \
    X(zip_open_from_source) X(zip_source_free) X(zip_source_keep) X(zip_source_file) X(zip_file_add)      \
    X(zip_strerror) X(zip_discard) X(zip_close) X(zip_source_open) X(zip_source_stat) X(zip_source_read) \
    X(zip_source_close)

// One pointer per function in the list above, each typed from the declaration in zip.h. To use a
// further libzip function, add it to the list; the pointer and its lookup follow from that.
struct LibZip {
#define VELMORA_ZIP_POINTER(f) decltype(&::f) f = nullptr;
    VELMORA_ZIP_FUNCTIONS(VELMORA_ZIP_POINTER)
#undef VELMORA_ZIP_POINTER
    QString failure;  // why the library could not be used, empty when it can
};

// Resolves the functions on the first call and keeps the result for the life of the process. A
// failed load is kept as well, so later exports report the same failure without trying again.
const LibZip& LoadedLibZip()
{
    static const LibZip lib = [] {
        LibZip z;
        try {
#define VELMORA_ZIP_RESOLVE(f) z.f = ondemand::Function<decltype(::f)>(QStringLiteral(VELMORA_LIBZIP_SONAME), #f);
            VELMORA_ZIP_FUNCTIONS(VELMORA_ZIP_RESOLVE)
#undef VELMORA_ZIP_RESOLVE
        } catch (const ondemand::LibraryError& e) {
            // Drops the pointers already found, so the table is either complete or empty with a
            // reason. Callers must test failure before using a pointer.
            z = LibZip{};
            z.failure = e.message();
        }
        return z;
    }();
    return lib;
}

QString CreationFailure(const QString& error)
{
    return MessageText("txt1059") + "\n" + error;
}

// Runs one statement; throws TranslationError with the database's message.
QSqlQuery Exec(const QSqlDatabase& db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q(db);
    if (!ExecBound(q, sql, values))
        throw TranslationError(q.lastError().text());
    return q;
}

// Runs `steps` in one transaction: committed when they succeed, rolled back
// when they throw.
void InTransaction(const QSqlDatabase& db, const std::function<void()>& steps)
{
    // The copy refers to the same connection; it is needed because transaction() is not const. A
    // step that returns early counts as success and is committed; AddLanguage() and DeleteTerm()
    // rely on that. Only an exception rolls back.
    QSqlDatabase d = db;
    if (!d.transaction())
        throw TranslationError(d.lastError().text());
    try {
        steps();
    } catch (...) {
        d.rollback();
        throw;
    }
    if (!d.commit()) {
        // The text is read before rollback(), which may replace the connection's last error.
        const QString error = d.lastError().text();
        d.rollback();
        throw TranslationError(error);
    }
}

// The statements that make the missing tables of language `id`.
void CreateTablesOf(const QSqlDatabase& db, int id)
{
    // Creates only the tables that are missing, so it can also complete a language that has some
    // of them. It opens no transaction of its own, which lets CreateNewLangue() and AddLanguage()
    // each wrap it in theirs.
    for (int page : {3, 1, 0, 2, 4, 5}) {  // absorption, description, languages, listeoptions, livraison, payement
        const TranslationFamily& f = kFamilies[page];
        const QString table = LanguageTable(page, id);
        if (TableExists(db, table))
            continue;
        const QString keyType = f.integerKey ? "INTEGER" : "TEXT";
        const QString columns = QString("\"%1\" %2 NOT NULL PRIMARY KEY, \"LANGUE\" TEXT").arg(f.key, keyType) +
                                (f.url ? ", \"URL\" TEXT" : "");
        Exec(db, QString("CREATE TABLE \"%1\" (%2)").arg(table, columns));
        // Every key of the family, its text empty until translated.
        const QString texts = f.url ? ", \"LANGUE\", \"URL\") SELECT \"%2\", '', ''" : ") SELECT \"%2\"";
        // For listeoptions this reads INSERT INTO ... ("NUM", "LANGUE", "URL") SELECT "NUM", '',
        // '' from the key table. The other families copy the key alone, so their LANGUE starts as
        // NULL, which the grids also see as empty text.
        Exec(db, QString("INSERT INTO \"%1\" (\"%2\"" + texts + " FROM \"%3\"")
                     .arg(table, f.key, LanguageTable(page, 0)));
    }
}

}  // namespace

// ---- Families and tables ----------------------------------------------------------

const std::array<TranslationFamily, 6>& TranslationFamilies()
{
    return kFamilies;
}

// Language 0 gives the family's key table. page must be 0 to 5, since the array access does not
// check it.
QString LanguageTable(int page, int languageId)
{
    return QString(kFamilies[static_cast<size_t>(page)].name) + TDM1::C00(languageId);
}

// ---- Languages ------------------------------------------------------------------------

void CreateNewLangue(const QSqlDatabase& db, int id)
{
    // Either the missing tables are all made or none is; the database's message is kept below the
    // general one.
    try {
        InTransaction(db, [&] { CreateTablesOf(db, id); });
    } catch (const TranslationError& e) {
        throw TranslationError(CreationFailure(e.message()));
    }
}

int AddLanguage(const QSqlDatabase& db, const QString& name)
{
    // Returns the new id, or 0 when the name is blank or already there. Neither of those is an
    // error, so a caller that wants to tell the user must test for 0.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return 0;
    int id = 0;
    try {
        InTransaction(db, [&] {
            // Names are compared here: the database's own upper-casing knows ASCII only.
            QSqlQuery languages = Exec(db, "SELECT LANGUEID, LANGUE FROM Traductions");
            int highest = 0;
            while (languages.next()) {
                // Ends the steps with id still 0; the transaction then commits with nothing
                // written.
                if (languages.value(1).toString().trimmed().compare(trimmed, Qt::CaseInsensitive) == 0)
                    return;
                highest = std::max(highest, languages.value(0).toInt());
            }
            // One above the highest id, so gaps are not filled: with 1, 2, 3, 4 and 7 the next is
            // 8. The Traductions row and the tables share one transaction, so a language is never
            // listed without its tables.
            const int next = highest + 1;
            Exec(db, "INSERT INTO Traductions (LANGUEID, LANGUE, INSTALLMANUALID) VALUES (?, ?, ?)", {next, trimmed, 1});
            CreateTablesOf(db, next);
            id = next;
        });
    } catch (const TranslationError& e) {
        throw TranslationError(CreationFailure(e.message()));
    }
    return id;
}

QString DeleteRefusal(int id, const QString& name, int currentLanguage, const QString& referenceName)
{
    // An empty result means the language may be deleted. Ids 1 to 4 are the reference languages;
    // FillLanguageCombos() and the write permission of the target grid use the same limit, so the
    // three must change together.
    if ((id >= 1 && id <= 4) || id == currentLanguage || name == referenceName)
        return MessageText("txt1058");
    return {};
}

void DeleteLanguage(const QSqlDatabase& db, int id)
{
    try {
        InTransaction(db, [&] {
            // The tables and the Traductions row go in one transaction, so a failed drop leaves
            // the language listed. A family the language has no table for is skipped.
            for (int page = 0; page < static_cast<int>(kFamilies.size()); ++page) {
                const QString table = LanguageTable(page, id);
                if (TableExists(db, table))
                    Exec(db, QString("DROP TABLE \"%1\"").arg(table));
            }
            Exec(db, "DELETE FROM Traductions WHERE LANGUEID = ?", {id});
        });
    } catch (const TranslationError& e) {
        throw TranslationError(
            MessageText("txt1061") + "\n" +
            e.message());
    }
}

// ---- Terms ---------------------------------------------------------------------------------

int NextTermId(const QSqlDatabase& db, int page, const QString& table)
{
    // Looks at the language's table and the key table and goes one above the highest key in
    // either, so the new id is free in both: keys 3 and 7 here and 9 in the key table give 10. A
    // key that is not a number counts as 0.
    const QString key = kFamilies[static_cast<size_t>(page)].key;
    int highest = 0;
    for (const QString& t : {table, LanguageTable(page, 0)}) {
        if (!TableExists(db, t))
            continue;
        QSqlQuery q = Exec(db, QString("SELECT \"%1\" FROM \"%2\"").arg(key, t));
        while (q.next())
            highest = std::max(highest, num::StrToIntDef(q.value(0).toString().trimmed(), 0));
    }
    return highest + 1;
}

void AddTerm(const QSqlDatabase& db, int page, const QString& table, int id)
{
    // Adds the term with an empty text and makes sure its key is in the key table, both or
    // neither.
    const QString key = kFamilies[static_cast<size_t>(page)].key;
    const QString keyTable = LanguageTable(page, 0);
    InTransaction(db, [&] {
        Exec(db, QString("INSERT INTO \"%1\" (\"%2\", \"LANGUE\") VALUES (?, '')").arg(table, key), {QString::number(id)});
        // When the edited table is the key table itself, the first insert has already added the
        // key. Otherwise the key may be there already, hence the NOT EXISTS; the id is bound
        // twice, once for each question mark.
        if (table.compare(keyTable, Qt::CaseInsensitive) != 0)
            Exec(db,
                 QString("INSERT INTO \"%1\" (\"%2\") SELECT ? WHERE NOT EXISTS (SELECT 1 FROM \"%1\" WHERE \"%2\" = ?)")
                     .arg(keyTable, key),
                 {QString::number(id), QString::number(id)});
    });
}

void DeleteTerm(const QSqlDatabase& db, int page, const QString& table, const QString& id)
{
    // Deletes the term from one language and drops its key only when no listed language still has
    // it. With term 12 in languages 1 and 5, deleting it in 5 keeps the key; deleting it in 1
    // afterwards removes it.
    const QString key = kFamilies[static_cast<size_t>(page)].key;
    InTransaction(db, [&] {
        Exec(db, QString("DELETE FROM \"%1\" WHERE \"%2\" = ?").arg(table, key), {id});
        QSqlQuery languages = Exec(db, "SELECT LANGUEID FROM Traductions");
        while (languages.next()) {
            const QString t = LanguageTable(page, languages.value(0).toInt());
            if (!TableExists(db, t))
                continue;
            QSqlQuery q = Exec(db, QString("SELECT COUNT(*) FROM \"%1\" WHERE \"%2\" = ?").arg(t, key), {id});
            // Leaves the steps, not the function: the deletion above is still committed and the
            // key stays.
            if (q.next() && q.value(0).toInt() > 0)
                return;
        }
        Exec(db, QString("DELETE FROM \"%1\" WHERE \"%2\" = ?").arg(LanguageTable(page, 0), key), {id});
    });
}

// ---- Export --------------------------------------------------------------------------------

QString ProposedExportName(const QDate& today)
{
    return "VelmoraGroupTranslation_" + today.toString("yyyy_MM_dd") + ".zip";
}

QStringList ExportedFiles(const QString& folder)
{
    QStringList files;
    // Takes the files directly in the folder, sorted by name, without going into subfolders. The
    // suffix is the part after the last dot, in lower case, so "x.DLL" is left out too.
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
        const QString suffix = info.suffix().toLower();
        if (suffix != "dll" && suffix != "old")
            files << info.absoluteFilePath();
    }
    return files;
}

void ExportFolderZip(const QSqlDatabase& db, const QString& folder, const QString& zipFile)
{
    // The zip may be saved into the exported folder over an earlier one; without this the old
    // archive would be packed into the new.
    const QString target = QFileInfo(zipFile).absoluteFilePath();
    QStringList files = ExportedFiles(folder);
    files.removeAll(target);

    // A read transaction keeps every other writer out of the database file
    // while it is copied.
    QSqlDatabase d = db;
    // With SQLite a started transaction takes no lock until it first reads, which is what the
    // SELECT is for. If no transaction can be started, the export goes on without one.
    const bool reading = d.transaction();
    if (reading)
        QSqlQuery(d).exec("SELECT COUNT(*) FROM Traductions");
    // Has to run on each way out, or the connection would stay inside the transaction. Nothing was
    // written, so a rollback is enough.
    const auto endReading = [&] {
        if (reading)
            d.rollback();
    };

    const LibZip& z = LoadedLibZip();
    if (!z.failure.isEmpty()) {
        endReading();
        throw TranslationError(ZipFailure(zipFile) + "\n" + z.failure);
    }
    zip_error_t error;
    z.zip_error_init(&error);
    // The archive is built in memory, so an existing target file is not touched until the whole
    // zip is ready.
    zip_source_t* archive = z.zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* zip = archive ? z.zip_open_from_source(archive, ZIP_TRUNCATE, &error) : nullptr;
    // Always throws, so the code after a call to it is not reached. It releases the error object
    // and the transaction; the caller must free libzip's objects first.
    const auto fail = [&](const QString& what) {
        const QString message = ZipFailure(zipFile) + "\n" + what;
        z.zip_error_fini(&error);
        endReading();
        throw TranslationError(message);
    };
    if (!zip) {
        // libzip takes over the source only when opening succeeds; after a failure it is still
        // ours to free.
        if (archive)
            z.zip_source_free(archive);
        fail(QString::fromUtf8(z.zip_error_strerror(&error)));
    }
    // Without this extra reference, closing or discarding the zip would free the buffer. It is
    // also why each later path frees archive itself.
    z.zip_source_keep(archive);  // read back after the zip is closed
    for (const QString& file : files) {
        zip_source_t* source = z.zip_source_file(zip, QFile::encodeName(file).constData(), 0, -1);
        // Entries carry the bare file name, so the zip has no folders.
        const QByteArray name = QFileInfo(file).fileName().toUtf8();
        if (!source || z.zip_file_add(zip, name.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            // The text is copied first, because it belongs to the zip that zip_discard() frees. A
            // source that could not be added still belongs to the caller.
            const QString what = QString::fromUtf8(z.zip_strerror(zip));
            if (source)
                z.zip_source_free(source);
            z.zip_discard(zip);
            z.zip_source_free(archive);
            fail(what);
        }
    }
    // The added files are read and compressed here, not by zip_file_add(), so an unreadable file
    // may show up only now. A failed close leaves the zip open, hence the discard.
    if (z.zip_close(zip) < 0) {
        const QString what = QString::fromUtf8(z.zip_strerror(zip));
        z.zip_discard(zip);
        z.zip_source_free(archive);
        fail(what);
    }
    // The database file has been read by now, so writers may go on while the result is stored.
    endReading();

    QByteArray data;
    zip_stat_t stat;
    // Reads the finished archive back out of the buffer. A failed open, an unknown size or a short
    // read leaves data empty, which is reported below instead of writing a damaged file.
    if (z.zip_source_open(archive) == 0) {
        if (z.zip_source_stat(archive, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)) {
            data.resize(static_cast<qsizetype>(stat.size));
            if (z.zip_source_read(archive, data.data(), stat.size) != static_cast<zip_int64_t>(stat.size))
                data.clear();
        }
        z.zip_source_close(archive);
    }
    z.zip_source_free(archive);
    z.zip_error_fini(&error);
    if (data.isEmpty())
        throw TranslationError(ZipFailure(zipFile));
    // The user confirmed replacing an existing file in the save dialog.
    if (const QString failure = platform::WriteFileAtomically(zipFile, data, true); !failure.isEmpty())
        throw TranslationError(ZipFailure(zipFile) + "\n" + failure);
}

// ---- Cell colours -----------------------------------------------------------------------------

CellLook ReferenceCellLook(int page, bool used, const QString& text, const QString& search)
{
    // Pages after listeoptions have no record of used keys, so their texts are always bold; on the
    // first three pages bold marks the keys in use.
    CellLook look;
    look.bold = page > TFrm_language::PageListeOptions || used;
    look.text = Matches(text, search) ? kMagenta : kGrey;
    return look;
}

CellLook TargetCellLook(int page, bool used, const QString& text, const QString& search)
{
    // A key the program does not use stays plain, even without a translation. Otherwise a text
    // gets a light grey ground and a missing one yellow, so what is left to translate stands out.
    CellLook look;
    const bool match = Matches(text, search);
    look.text = match ? kRed : kGrey;
    if (page <= TFrm_language::PageListeOptions && !used)
        return look;
    look.bold = true;
    if (!text.isEmpty()) {
        look.background = kLightGrey;
    } else {
        look.background = kYellow;
        look.text = match ? kRed : kWhite;
    }
    return look;
}

namespace {
// A static inside a function, so the rule exists whenever it is first asked for, whatever the
// start-up order of other globals.
CellLookRule& TargetLookRule()
{
    static CellLookRule rule;
    return rule;
}
}  // namespace

// Replaces the look of the target grid for the whole program; an empty rule brings back
// TargetCellLook(). Cells already on screen change when they are next painted.
void SetTargetCellLook(CellLookRule rule) { TargetLookRule() = std::move(rule); }

// ---- The window --------------------------------------------------------------------------------

namespace {

// Paints each cell with the look the window gives it.
class LookDelegate : public QStyledItemDelegate {
public:
    LookDelegate(QObject* parent, std::function<CellLook(const QModelIndex&)> look)
        : QStyledItemDelegate(parent), look_(std::move(look))
    {
    }

protected:
    // The base class fills the option from the model first, so the look has to be applied after
    // it. HighlightedText is set too, so a selected cell keeps its colour; without a background of
    // its own a cell keeps the default one.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const CellLook look = look_(index);
        option->font.setBold(look.bold);
        option->palette.setColor(QPalette::Text, look.text);
        option->palette.setColor(QPalette::HighlightedText, look.text);
        if (look.background.isValid())
            option->backgroundBrush = look.background;
    }

private:
    std::function<CellLook(const QModelIndex&)> look_;
};

// Compares the key in column 0 as text and sees only the rows already fetched, so the tables are
// read with FetchAll() beforehand.
int RowOfKey(const QSqlTableModel* table, const QString& key)
{
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->data(table->index(r, 0)).toString() == key)
            return r;
    return -1;
}

// Qt's SQL models may load a large table in blocks; without this, key lookups, the row count and
// the last-row button would cover just the first block.
void FetchAll(QSqlTableModel* table)
{
    while (table->canFetchMore())
        table->fetchMore();
}

}  // namespace

// What the grids need beside their tables: the keys the program uses on the
// page (from the key table) and whether each side can be written.
struct TFrm_language::Grids {
    QSet<QString> usedKeys;
    bool refWritable = false;
    bool tradWritable = false;
};

TFrm_language::TFrm_language(QWidget* owner) : Form(owner), grids_(std::make_unique<Grids>())
{
    setObjectName("Frm_language");
    setWindowTitle("HRPlafo Serie");
    setFixedSize(1018, 742);
    SetCentreOnOwner(true);
    SetVisualTabOrder(true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kLightGrey);
    setPalette(pal);

    const QSqlDatabase db = DM1->SharedDb();
    using controls::Make;
    LabelRef1 = Make<QLabel>(this, "LabelRef1", {8, 10, 140, 17});
    wwDBLookupComboRef1 = Make<controls::LookupCombo>(this, "wwDBLookupComboRef1", {150, 8, 200, 21});
    LabelTrad1 = Make<QLabel>(this, "LabelTrad1", {514, 10, 140, 17});
    wwDBLookupComboTrad1 = Make<controls::LookupCombo>(this, "wwDBLookupComboTrad1", {656, 8, 180, 21});
    BtnNewLangue = Make<QToolButton>(this, "BtnNewLangue", {841, 8, 23, 21});
    BtnNewLangue->setText("+");
    controls::Connect(BtnNewLangue, &QToolButton::clicked, this, [this] { BtnNewLangueClick(); });
    BtnZipLangue = Make<QToolButton>(this, "BtnZipLangue", {866, 8, 40, 21});
    BtnZipLangue->setText("zip");
    controls::Connect(BtnZipLangue, &QToolButton::clicked, this, [this] { BtnZipLangueClick(); });

    PageControl1 = Make<QTabBar>(this, "PageControl1", {8, 36, 1002, 26});
    for (const char* caption : {"Page 1", "Page 2", "Page 3", "Page 4", "Page5", "Page6"})
        PageControl1->addTab(caption);

    Splitter1 = Make<QSplitter>(this, "Splitter1", {8, 64, 1002, 646}, Qt::Horizontal);
    // Builds one half of the window and stores its controls through the reference parameters. The
    // handlers copy the pointers, so table and grid must be created before the connections are
    // made.
    const auto side = [this, &db](const QString& suffix, QTableView*& grid, QSqlTableModel*& table,
                                  std::array<QToolButton*, 7>& navigator, QLineEdit*& search, bool reference) {
        auto* panel = new QWidget(Splitter1);
        panel->setObjectName("Panel" + suffix);
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        table = new QSqlTableModel(this, db);
        table->setObjectName("Tbl" + suffix);
        // Edits stay in the model until PostTblChange() submits them, which happens when a cell
        // editor closes and before the grids are reloaded.
        table->setEditStrategy(QSqlTableModel::OnManualSubmit);
        grid = new QTableView(panel);
        grid->setObjectName("wwDBGrid" + suffix);
        grid->setModel(table);
        grid->setWordWrap(true);
        grid->verticalHeader()->setDefaultSectionSize(20);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setItemDelegate(new LookDelegate(grid, [this, reference](const QModelIndex& index) {
            return LookOf(reference, index.row(), index.column());
        }));
        controls::Connect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this, table] { PostTblChange(table); });
        // Only the grid with the focus leads. SyncGrids() moves the current row of the other grid,
        // which would otherwise answer by moving this one back. The connection hangs on the
        // current selection model, so a later setModel() would lose it.
        controls::Connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, grid, reference] {
            if (grid->hasFocus())
                SyncGrids(reference);
        });
        controls::Connect(grid, &QTableView::doubleClicked, this, [this, grid, reference] {
            grid->scrollTo(grid->currentIndex(), QAbstractItemView::PositionAtTop);
            SyncGrids(reference);
            QTableView* other = reference ? wwDBGridTrad1 : wwDBGridRef1;
            other->scrollTo(other->currentIndex(), QAbstractItemView::PositionAtTop);
        });
        layout->addWidget(grid);
        auto* bar = new QHBoxLayout;
        // The index of a glyph is cast to Nav, so this order must match the enum.
        static const char* const glyphs[] = {"|<", "<", ">", ">|", "\u2715", "+", "-"};
        for (int i = 0; i < 7; ++i) {
            auto* b = new QToolButton(panel);
            b->setObjectName(QString("wwDBNavigator%1_%2").arg(suffix).arg(i));
            b->setText(glyphs[i]);
            controls::Connect(b, &QToolButton::clicked, this, [this, reference, i] { Navigate(reference, static_cast<Nav>(i)); });
            navigator[static_cast<size_t>(i)] = b;
            bar->addWidget(b);
        }
        search = new QLineEdit(panel);
        search->setObjectName("Edit" + suffix);
        // Cell looks are worked out while painting, so a repaint is enough to show a new search.
        controls::Connect(search, &QLineEdit::textChanged, grid->viewport(), [grid] { grid->viewport()->update(); });
        bar->addWidget(search);
        layout->addLayout(bar);
    };
    side("Ref1", wwDBGridRef1, TblRef1, wwDBNavigatorRef1, EditRef1, true);
    side("Trad1", wwDBGridTrad1, TblTrad1, wwDBNavigatorTrad1, EditTrad1, false);
    // Keeps the target controls above the right-hand grid. The distances are those of the first
    // layout: 656 - 514 = 142, 841 - 656 = 185 and 866 - 656 = 210.
    controls::Connect(Splitter1, &QSplitter::splitterMoved, this, [this] {
        const int x = 8 + wwDBGridRef1->width() + Splitter1->handleWidth() + 10;
        LabelTrad1->move(x, LabelTrad1->y());
        wwDBLookupComboTrad1->move(x + 142, wwDBLookupComboTrad1->y());
        BtnNewLangue->move(wwDBLookupComboTrad1->x() + 185, BtnNewLangue->y());
        BtnZipLangue->move(wwDBLookupComboTrad1->x() + 210, BtnZipLangue->y());
    });

    StatusBar1 = Make<QLabel>(this, "StatusBar1", {8, 716, 1002, 20});

    // Starts at the top left corner of the splitter; BtnNewLangueClick() hides the splitter and
    // tabs while this panel is shown.
    PanelNewLangue = Make<QWidget>(this, "PanelNewLangue", {8, 64, 420, 400});
    PanelNewLangue->hide();
    LabelDispo1 = Make<QLabel>(PanelNewLangue, "LabelDispo1", {0, 0, 300, 17}, "Langues disponibles");
    TblLangueDispo = new QSqlTableModel(this, db);
    TblLangueDispo->setObjectName("TblLangueDispo");
    wwDBGrid1 = Make<QTableView>(PanelNewLangue, "wwDBGrid1", {0, 20, 420, 250});
    wwDBGrid1->setModel(TblLangueDispo);
    wwDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    wwDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    wwDBGrid1->installEventFilter(this);
    BtnDeleteLangue = Make<QPushButton>(PanelNewLangue, "BtnDeleteLangue", {0, 274, 30, 23}, "-");
    controls::Connect(BtnDeleteLangue, &QPushButton::clicked, this,
            [this] { DeleteLanguageRow(wwDBGrid1->currentIndex().row()); });
    LabelNewLangue1 = Make<QLabel>(PanelNewLangue, "LabelNewLangue1", {0, 310, 150, 17}, "Nouvelle langue");
    Edit1 = Make<QLineEdit>(PanelNewLangue, "Edit1", {150, 308, 200, 21});
    Edit1->setMaxLength(30);
    BtnAddNewLangue = Make<QPushButton>(PanelNewLangue, "BtnAddNewLangue", {150, 340, 95, 25}, "Ajouter");
    controls::Connect(BtnAddNewLangue, &QPushButton::clicked, this, [this] { BtnAddNewLangueClick(); });
    BtnCloseNewLangue = Make<QPushButton>(PanelNewLangue, "BtnCloseNewLangue", {255, 340, 95, 25}, "Fermer");
    controls::Connect(BtnCloseNewLangue, &QPushButton::clicked, this, [this] { BtnCloseNewLangueClick(); });

    // The combos are filled before their change handlers are set, so building the window does not
    // load the grids; FormActivate() does that first.
    FillLanguageCombos();
    // Both combos and the page change refresh the grids.
    wwDBLookupComboRef1->SetOnChange([this] { wwDBLookupComboRef1Change(); });
    wwDBLookupComboTrad1->SetOnChange([this] { wwDBLookupComboRef1Change(); });
    controls::Connect(PageControl1, &QTabBar::currentChanged, this, [this] { wwDBLookupComboRef1Change(); });
}

// Defined here because Grids is complete only in this file, and the unique_ptr needs the complete
// type to delete it.
TFrm_language::~TFrm_language() = default;

void TFrm_language::FillLanguageCombos()
{
    // Languages 1 to 4 can be the reference and higher ids the target; an id below 1 is in neither
    // list. The first entry is chosen only where nothing is selected yet.
    QList<controls::LookupRow> refs, trads;
    for (const TDM1::Language& l : DM1->Languages()) {
        if (l.id >= 1 && l.id <= 4)
            refs.push_back({QString::number(l.id), l.name});
        else if (l.id > 4)
            trads.push_back({QString::number(l.id), l.name});
    }
    wwDBLookupComboRef1->SetRows(refs);
    wwDBLookupComboTrad1->SetRows(trads);
    if (wwDBLookupComboRef1->KeyValue().isEmpty() && !refs.isEmpty())
        wwDBLookupComboRef1->SetKeyValue(refs.first().key);
    if (wwDBLookupComboTrad1->KeyValue().isEmpty() && !trads.isEmpty())
        wwDBLookupComboTrad1->SetKeyValue(trads.first().key);
}

void TFrm_language::FormActivate()
{
    Langue();
    wwDBLookupComboRef1Change();
}

void TFrm_language::Langue()
{
    setWindowTitle(DM1->SeriesCaption());
    LabelRef1->setText(DM1->Txt("txt0635"));
    LabelTrad1->setText(DM1->Txt("txt0636"));
    controls::SetHint(BtnNewLangue, DM1->Txt("txt0639"));
    controls::SetHint(BtnZipLangue, DM1->Txt("txt0641") + "\n" + DM1->Txt("txt0642"));
    LabelDispo1->setText(DM1->Txt("txt0637"));
    LabelNewLangue1->setText(DM1->Txt("txt0638"));
    BtnAddNewLangue->setText(DM1->Txt("txt0270"));
    BtnCloseNewLangue->setText(DM1->Txt("txt0640"));
    StatusBar1->setText(DM1->Txt("txt0633") + " " + DM1->Txt("txt0634"));
}

int TFrm_language::Page() const
{
    // A tab bar without a current tab gives -1; page 0 is used then, so the result can index the
    // families.
    return std::max(0, PageControl1->currentIndex());
}

void TFrm_language::SetPage(int page)
{
    PageControl1->setCurrentIndex(page);
}

int TFrm_language::RefLanguage() const
{
    return wwDBLookupComboRef1->KeyValue().toInt();
}

int TFrm_language::TradLanguage() const
{
    return wwDBLookupComboTrad1->KeyValue().toInt();
}

void TFrm_language::OpenOnTerms(int page)
{
    // Makes the reference side writable at the next refresh. Changing the page refreshes through
    // currentChanged, but setting the same page sends no signal, so that case refreshes directly.
    referenceWritable_ = true;
    if (Page() == page)
        wwDBLookupComboRef1Change();
    else
        SetPage(page);
}

// ---- Refresh --------------------------------------------------------------------------------

void TFrm_language::OpenSide(QSqlTableModel* table, QTableView* grid, int languageId, bool writable)
{
    // Drops the rows shown so far together with any edit not submitted, so PostTblChange() has to
    // run first.
    table->clear();
    const QString name = LanguageTable(Page(), languageId);
    const QSqlDatabase db = DM1->SharedDb();
    // A language without this family's table shows an empty grid.
    if (TableExists(db, name)) {
        table->setTable(name);
        // Must follow setTable(), which resets the sort order. A failed select leaves the grid
        // empty.
        table->setSort(0, Qt::AscendingOrder);
        if (table->select())
            FetchAll(table);
        else
            table->clear();
    }
    grid->setEditTriggers(writable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                         QAbstractItemView::AnyKeyPressed
                                   : QAbstractItemView::NoEditTriggers);
    SizeTextColumn(grid);
}

void TFrm_language::SizeTextColumn(QTableView* grid)
{
    // An empty grid has no text column. Otherwise the text gets what the key column leaves, less
    // 33 pixels: 495 - 100 - 33 = 362, and never under 60.
    if (grid->model()->columnCount() < 2)
        return;
    grid->setColumnWidth(1, std::max(60, grid->width() - grid->columnWidth(0) - 33));
}

void TFrm_language::wwDBLookupComboRef1Change()
{
    // Pending edits are written before the tables are swapped. The tab or combo may already have
    // changed, but each model still knows its own table, so the edit goes to the right one.
    PostTblChange(TblTrad1);
    PostTblChange(TblRef1);
    const int page = Page();
    const TranslationFamily& family = kFamilies[static_cast<size_t>(page)];

    grids_->usedKeys.clear();
    // A key counts as used when its cell in the series' column of the key table is not empty.
    // listeoptions takes the option column, the other two the program column. If the query fails,
    // no key is marked as used.
    if (family.seriesColumn) {
        QSqlQuery q(DM1->SharedDb());
        const QString column =
            family.integerKey ? DM1->Profile().OptionColumn() : DM1->Profile().ProgramColumn();
        if (q.exec(QString("SELECT \"%1\", \"%2\" FROM \"%3\"").arg(family.key, column, LanguageTable(page, 0))))
            while (q.next())
                if (!q.value(1).toString().isEmpty())
                    grids_->usedKeys.insert(q.value(0).toString());
    }
    grids_->refWritable = referenceWritable_;
    // Languages 1 to 4 cannot be edited as a target; neither can an empty combo, whose key
    // converts to 0.
    grids_->tradWritable = TradLanguage() > 4;
    OpenSide(TblRef1, wwDBGridRef1, RefLanguage(), grids_->refWritable);
    OpenSide(TblTrad1, wwDBGridTrad1, TradLanguage(), grids_->tradWritable);
    UpdateNavigators();
}

void TFrm_language::UpdateNavigators()
{
    // Rows can be added and deleted only on the livraison and payement pages, and only on a side
    // that may be written.
    const bool terms = Page() == PageLivraison || Page() == PagePayement;
    for (const bool reference : {true, false}) {
        auto& navigator = reference ? wwDBNavigatorRef1 : wwDBNavigatorTrad1;
        const bool writable = reference ? grids_->refWritable : grids_->tradWritable;
        navigator[NavInsert]->setVisible(terms && writable);
        navigator[NavDelete]->setVisible(terms && writable);
    }
}

CellLook TFrm_language::LookOf(bool reference, int row, int column) const
{
    // Runs for each cell painted. Whether a key is used is looked up by the key in column 0, so
    // the cells of a row agree on it.
    const QSqlTableModel* table = reference ? TblRef1 : TblTrad1;
    const QString text = table->data(table->index(row, column)).toString();
    const int page = Page();
    bool used = true;
    if (page <= PageListeOptions)
        used = grids_->usedKeys.contains(table->data(table->index(row, 0)).toString());
    if (reference)
        return ReferenceCellLook(page, used, text, EditRef1->text());
    const CellLookRule& rule = TargetLookRule();
    return rule ? rule(page, used, text, EditTrad1->text()) : TargetCellLook(page, used, text, EditTrad1->text());
}

// ---- Editing ----------------------------------------------------------------------------------

bool TFrm_language::PostTblChange(QSqlTableModel* table)
{
    // Writes the edits of one grid and tells whether it is now free of unsaved changes. A model
    // that was cleared or not edited returns at once, so callers need not check.
    if (!table->isDirty())
        return true;
    QTableView* grid = table == TblRef1 ? wwDBGridRef1 : wwDBGridTrad1;
    const QModelIndex current = grid->currentIndex();
    // Read before submitAll(), which selects the table again on success and so loses the current
    // row.
    const QString key = current.isValid() ? table->data(table->index(current.row(), 0)).toString() : QString();
    if (!table->submitAll()) {
        const QString error = table->lastError().text();
        // The refused edits are thrown away, after the error text has been kept, so the same
        // failure does not return at each later call.
        table->revertAll();
        Report(error);
        return false;
    }
    FetchAll(table);
    // Writing reads the table again: stay on the same row.
    if (const int row = RowOfKey(table, key); row >= 0)
        grid->setCurrentIndex(table->index(row, std::max(0, current.column())));
    DM1->InvalidateTexts();
    return true;
}

void TFrm_language::SyncGrids(bool fromReference)
{
    // Selects the row with the same key in the other grid; when that side lacks the key, it stays
    // where it is.
    QTableView* from = fromReference ? wwDBGridRef1 : wwDBGridTrad1;
    QTableView* to = fromReference ? wwDBGridTrad1 : wwDBGridRef1;
    const QModelIndex current = from->currentIndex();
    if (!current.isValid())
        return;
    const QString key = from->model()->index(current.row(), 0).data().toString();
    const int row = RowOfKey(static_cast<QSqlTableModel*>(to->model()), key);
    if (row < 0)
        return;
    // The other grid's row at the same height as this one's.
    const int offset = current.row() - std::max(0, from->rowAt(0));
    // Making the row current may scroll the view by itself, so the scroll bar is set afterwards.
    // With row 12 current and row 10 at the top the offset is 2; if the key is in row 20 over
    // there, row 18 goes to the top and both rows stand level.
    to->setCurrentIndex(to->model()->index(row, std::max(0, to->currentIndex().column())));
    to->verticalScrollBar()->setValue(std::max(0, row - offset));
}

void TFrm_language::Navigate(bool reference, Nav button)
{
    QSqlTableModel* table = reference ? TblRef1 : TblTrad1;
    QTableView* grid = reference ? wwDBGridRef1 : wwDBGridTrad1;
    const int rows = table->rowCount();
    // No current row counts as row 0. go() clamps its target, so on the last of 10 rows the next
    // button stays on row 9.
    const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
    const int column = std::max(0, grid->currentIndex().column());
    const auto go = [&](int r) {
        if (rows > 0)
            grid->setCurrentIndex(table->index(std::clamp(r, 0, rows - 1), column));
    };
    switch (button) {
    case NavFirst:
        go(0);
        break;
    case NavPrior:
        go(row - 1);
        break;
    case NavNext:
        go(row + 1);
        break;
    case NavLast:
        go(rows - 1);
        break;
    case NavCancel:
        table->revertAll();
        break;
    case NavInsert: {
        // Clearing the model below would lose a pending edit, so it is written first; if that
        // fails, nothing is inserted.
        if (!PostTblChange(table))
            return;
        const QSqlDatabase db = DM1->SharedDb();
        const int page = Page();
        try {
            const int id = NextTermId(db, page, table->tableName());
            // Tested before the model is cleared, so the grid still shows its rows after this
            // return.
            if (id > MaxTermId) {
                Report(MessageText("txt1060"));
                return;
            }
            table->clear();  // no reading statement may stand in the way of the insert
            AddTerm(db, page, LanguageTable(page, reference ? RefLanguage() : TradLanguage()), id);
        } catch (const TranslationError& e) {
            Report(e.message());
        }
        // Also reached after a failure, because the model was cleared and the grid has to be
        // filled again.
        wwDBLookupComboRef1Change();
        DM1->InvalidateTexts();
        break;
    }
    case NavDelete: {
        if (rows == 0 || !grid->currentIndex().isValid())
            return;
        if (controls::MessageDlg(this, MessageText("txt1065"), controls::DlgType::Confirmation,
                                 controls::Button::Ok | controls::Button::Cancel) != controls::mrOk)
            return;
        // Both are taken before clear(), which empties the rows and the table name.
        const QString id = table->data(table->index(row, 0)).toString();
        const QString name = table->tableName();
        table->clear();
        try {
            DeleteTerm(DM1->SharedDb(), Page(), name, id);
        } catch (const TranslationError& e) {
            Report(e.message());
        }
        wwDBLookupComboRef1Change();
        DM1->InvalidateTexts();
        break;
    }
    }
}

void TFrm_language::Report(const QString& message)
{
    controls::ShowMessage(this, message);
}

// ---- Languages -------------------------------------------------------------------------------

void TFrm_language::BtnNewLangueClick()
{
    // Shows the list of languages in place of the tabs and grids; BtnCloseNewLangueClick() undoes
    // this.
    Splitter1->hide();
    PageControl1->hide();
    PanelNewLangue->show();
    TblLangueDispo->setTable("Traductions");
    TblLangueDispo->setSort(0, Qt::AscendingOrder);
    TblLangueDispo->select();
    FetchAll(TblLangueDispo);
}

void TFrm_language::BtnAddNewLangueClick()
{
    const QString name = Edit1->text().trimmed();
    if (!name.isEmpty()) {
        // Nothing may read the database while the tables are made.
        TblRef1->clear();
        TblTrad1->clear();
        TblLangueDispo->clear();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            AddLanguage(DM1->SharedDb(), name);
        } catch (const TranslationError& e) {
            // Override cursors are stacked, so the wait cursor is taken off for the message and
            // put back, leaving the restore below one to remove.
            QApplication::restoreOverrideCursor();
            Report(e.message());
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        QApplication::restoreOverrideCursor();
        TblLangueDispo->setTable("Traductions");
        TblLangueDispo->setSort(0, Qt::AscendingOrder);
        TblLangueDispo->select();
        FetchAll(TblLangueDispo);
        FillLanguageCombos();
        DM1->InvalidateTexts();
    }
    Edit1->clear();
}

void TFrm_language::BtnCloseNewLangueClick()
{
    // The refresh at the end fills the grids again, which adding or deleting a language had
    // cleared.
    PanelNewLangue->hide();
    PageControl1->show();
    Splitter1->show();
    TblLangueDispo->clear();
    Edit1->clear();
    wwDBLookupComboRef1Change();
}

void TFrm_language::DeleteLanguageRow(int row)
{
    // Without a selected row the index is -1, and nothing happens. Used by both the button and the
    // Delete key.
    if (row < 0 || row >= TblLangueDispo->rowCount())
        return;
    // The id and name are copied now, since the model is cleared before the deletion.
    const QSqlRecord r = TblLangueDispo->record(row);
    const int id = r.value("LANGUEID").toInt();
    const QString name = r.value("LANGUE").toString();
    if (const QString refusal = DeleteRefusal(id, name, DM1->LangueId, wwDBLookupComboRef1->Text());
        !refusal.isEmpty()) {
        Report(refusal);
        return;
    }
    if (controls::MessageDlg(this, MessageText("txt1067") + " " + name,
                             controls::DlgType::Confirmation,
                             controls::Button::Ok | controls::Button::Cancel) != controls::mrOk)
        return;
    // Tables being read cannot be dropped.
    TblRef1->clear();
    TblTrad1->clear();
    TblLangueDispo->clear();
    try {
        DeleteLanguage(DM1->SharedDb(), id);
    } catch (const TranslationError& e) {
        Report(e.message());
    }
    // Reloaded after a failure as well, so the list shows what the database really holds.
    TblLangueDispo->setTable("Traductions");
    TblLangueDispo->setSort(0, Qt::AscendingOrder);
    TblLangueDispo->select();
    FetchAll(TblLangueDispo);
    FillLanguageCombos();
    DM1->InvalidateTexts();
}

bool TFrm_language::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the grid from handling the key as well; other events go on to the base
    // class.
    if (watched == wwDBGrid1 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        DeleteLanguageRow(wwDBGrid1->currentIndex().row());
        return true;
    }
    return Form::eventFilter(watched, event);
}

// ---- Export ---------------------------------------------------------------------------------

void TFrm_language::BtnZipLangueClick()
{
    const std::optional<QString> file =
        AskSaveFile(this, ProposedExportName(QDate::currentDate()), "Zip file (*.zip)", "zip");
    if (!file)
        return;
    // Pending edits are written so that the copied database file has them. An edit that cannot be
    // written is reported and the export goes on without it.
    PostTblChange(TblTrad1);
    PostTblChange(TblRef1);
    TblRef1->clear();
    TblTrad1->clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        ExportFolderZip(DM1->SharedDb(), DM1->EngineFolder(), *file);
    } catch (const TranslationError& e) {
        QApplication::restoreOverrideCursor();
        Report(e.message());
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QApplication::restoreOverrideCursor();
    wwDBLookupComboRef1Change();
}

// ---- Closing -------------------------------------------------------------------------------------

bool TFrm_language::FormCloseQuery()
{
    // An edit that cannot be written is reported; the window closes all the same.
    PostTblChange(TblTrad1);
    PostTblChange(TblRef1);
    return true;
}

void TFrm_language::FormClose()
{
    // Ends the models' reads of the database and makes the program load its texts again, so that
    // it shows what was edited here.
    TblRef1->clear();
    TblTrad1->clear();
    TblLangueDispo->clear();
    DM1->InvalidateTexts();
}
