// The translation editor: the window in which a user translates the
// program's texts into a language of their own and keeps the payment terms
// and delivery times.
//
// Every translated text lives in the shared database in six families; a
// family has a key table (family + "00") and one table per language (family
// + the language's two-digit number), see TDM1::Text. The editor shows, on
// the family's page, the table of a reference language (1 to 4) beside the
// table of a target language (above 4, the languages users add), kept on
// the same key; it marks the rows the program uses and the texts still to
// translate, adds a language with its six tables, deletes an added language
// with its tables, and exports the shared database folder as a zip file.
//
// The database steps are plain functions on the shared database, each all or
// nothing (one transaction): a language is never left with half its tables,
// and a language whose tables cannot be dropped keeps its row.
#pragma once

#include <functional>

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "framework/controls/Form.h"

#include <QColor>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <stdexcept>

class QLabel;
class QLineEdit;
class QSplitter;
class QSqlTableModel;
class QTabBar;
class QTableView;
class QToolButton;
class QPushButton;
class QWidget;

namespace controls {
class LookupCombo;
}

// ---- Families and tables ----------------------------------------------------------

struct TranslationFamily {
    const char* name;     // table name without the language number
    const char* key;      // key column
    bool integerKey;      // the key is a number (the option catalogue)
    bool url;             // the language tables have a URL column
    bool seriesColumn;    // the key table marks the rows of each program
};
// The six families in the order of the editor's pages.
const std::array<TranslationFamily, 6>& TranslationFamilies();
// The table of page `page` in language `languageId` ("languages05";
// language 0 is the key table "languages00").
QString LanguageTable(int page, int languageId);

// A database step that failed; nothing was changed. The message is for the user.
class TranslationError : public std::runtime_error {
public:
    explicit TranslationError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// ---- Languages ------------------------------------------------------------------------

// Creates the missing tables of language `id`, each holding every key of
// its family with empty texts; existing tables are kept as they are.
void CreateNewLangue(const QSqlDatabase& db, int id);
// Adds the language `name`: the number after the highest one, its row in
// Traductions (INSTALLMANUALID 1) and its tables. Returns the number, or 0
// (nothing added) for an empty name or one that a language has already,
// case ignored.
int AddLanguage(const QSqlDatabase& db, const QString& name);
// Why a language cannot be deleted: one of the four reference languages,
// the language the program shows, or the reference language shown in the
// editor. Empty when it can.
QString DeleteRefusal(int id, const QString& name, int currentLanguage, const QString& referenceName);
// Drops the language's tables and deletes its row.
void DeleteLanguage(const QSqlDatabase& db, int id);

// ---- Terms (payment terms, delivery times) ---------------------------------------------

// The number of the next term of a term page in `table`: one above the
// highest ID (as a number) of that table and of the family's key table.
int NextTermId(const QSqlDatabase& db, int page, const QString& table);
// IDs are texts of at most two characters.
inline constexpr int MaxTermId = 99;
// Adds the term `id` with an empty text to `table`, and to the key table
// when it is missing there, so the offer dialogs offer it.
void AddTerm(const QSqlDatabase& db, int page, const QString& table, int id);
// Deletes the term `id` from `table`; when no language table of the family
// names it any more, from the key table too.
void DeleteTerm(const QSqlDatabase& db, int page, const QString& table, const QString& id);

// ---- Export --------------------------------------------------------------------------------

// "VelmoraGroupTranslation_" + "yyyy_MM_dd" + ".zip".
QString ProposedExportName(const QDate& today);
// The files of the export: every file directly in `folder` but program
// libraries (*.dll), old copies (*.old) and hidden files, case ignored.
QStringList ExportedFiles(const QString& folder);
// Writes the zip of ExportedFiles(folder), names without folders, to
// `zipFile` through a temporary file renamed over it. The database `db`
// stored in the folder is held in a read transaction meanwhile, so no
// program changes it half-way through the copy.
void ExportFolderZip(const QSqlDatabase& db, const QString& folder, const QString& zipFile);

// ---- Cell colours -----------------------------------------------------------------------------

struct CellLook {
    bool bold = false;
    QColor text;
    QColor background;  // invalid: the grid's own
};
// `used`: the row's key is one of the program's (pages 0 to 2). A search
// text (case ignored) marks the cells that contain it.
CellLook ReferenceCellLook(int page, bool used, const QString& text, const QString& search);
CellLook TargetCellLook(int page, bool used, const QString& text, const QString& search);
// A program whose target grid looks otherwise installs its own rule once at
// start; an empty rule puts TargetCellLook back.
using CellLookRule = std::function<CellLook(int page, bool used, const QString& text, const QString& search)>;
void SetTargetCellLook(CellLookRule rule);

// ---- The window --------------------------------------------------------------------------------

class TFrm_language : public controls::Form {
    Q_OBJECT

public:
    enum Page { PageLanguages, PageDescription, PageListeOptions, PageAbsorption, PageLivraison, PagePayement };

    explicit TFrm_language(QWidget* owner = nullptr);
    ~TFrm_language() override;

    // The "+" buttons of the offer dialogs: the page of the terms, with the
    // reference side writable and terms to add or delete on both sides.
    void OpenOnTerms(int page);
    void SetPage(int page);
    int Page() const;
    // Numbers of the languages shown (target 0: none above 4).
    int RefLanguage() const;
    int TradLanguage() const;

    QLabel* LabelRef1;
    controls::LookupCombo* wwDBLookupComboRef1;
    QLabel* LabelTrad1;
    controls::LookupCombo* wwDBLookupComboTrad1;
    QToolButton* BtnNewLangue;
    QToolButton* BtnZipLangue;
    QTabBar* PageControl1;
    QSplitter* Splitter1;
    QTableView* wwDBGridRef1;
    QTableView* wwDBGridTrad1;
    QSqlTableModel* TblRef1;
    QSqlTableModel* TblTrad1;
    // Navigators: first, prior, next, last, cancel, insert, delete.
    enum Nav { NavFirst, NavPrior, NavNext, NavLast, NavCancel, NavInsert, NavDelete };
    std::array<QToolButton*, 7> wwDBNavigatorRef1;
    std::array<QToolButton*, 7> wwDBNavigatorTrad1;
    QLineEdit* EditRef1;
    QLineEdit* EditTrad1;
    QLabel* StatusBar1;
    QWidget* PanelNewLangue;
    QLabel* LabelDispo1;
    QTableView* wwDBGrid1;
    QSqlTableModel* TblLangueDispo;
    QLabel* LabelNewLangue1;
    QLineEdit* Edit1;
    QPushButton* BtnAddNewLangue;
    QPushButton* BtnDeleteLangue;
    QPushButton* BtnCloseNewLangue;

    void Langue();
    // The refresh step: both sides show the page's tables of the chosen languages.
    void wwDBLookupComboRef1Change();
    void Navigate(bool reference, Nav button);
    // Writes the pending edits of a side; false (and a message) when refused.
    bool PostTblChange(QSqlTableModel* table);
    // Puts the other side on the row with the key of this side's current row.
    void SyncGrids(bool fromReference);
    void BtnNewLangueClick();
    void BtnAddNewLangueClick();
    void BtnCloseNewLangueClick();
    // Deletes the language of row `row` of the list of languages, when allowed.
    void DeleteLanguageRow(int row);
    void BtnZipLangueClick();
    // The cell look of a grid's cell.
    CellLook LookOf(bool reference, int row, int column) const;

protected:
    void FormActivate() override;
    bool FormCloseQuery() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillLanguageCombos();
    void OpenSide(QSqlTableModel* table, QTableView* grid, int languageId, bool writable);
    void SizeTextColumn(QTableView* grid);
    void UpdateNavigators();
    void Report(const QString& message);

    struct Grids;
    std::unique_ptr<Grids> grids_;
    bool referenceWritable_ = false;
};
