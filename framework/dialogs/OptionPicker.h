// The option picker: the loose accessories and options of the configured
// model, with prices in the user's currency, a quantity and a base-unit
// mark per row. The list lives in the series database's scratch table
// `options`; closing the window, whichever way, copies it into the first
// accessory list of the data module (Accessoires1), which the
// configuration window then labels, totals and splits.
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "framework/controls/Form.h"
#include "framework/Money.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <functional>

class QPushButton;
class QTableWidget;
class TDM1;

// ---- Catalogue and scratch list ------------------------------------------------

// One catalogue row of the program (table listeoptions00).
struct OptionCatalogueRow {
    int num = 0;
    QString id, code;
    QString prix;  // list price, decimal text
    bool net = false;
    int monte = 0;
};
// The rows whose series column (the profile's program column) is filled and whose
// TAILLE is `sizeCode` or empty, by CODE (then NUM).
QVector<OptionCatalogueRow> OptionCatalogue(const TDM1& dm, const QString& sizeCode);
// The rows meeting `where` (a condition on listeoptions00 whose values are
// the bound `binds`), by CODE (then NUM).
QVector<OptionCatalogueRow> OptionCatalogue(const TDM1& dm, const QString& where, const QVariantList& binds);

// One row of the scratch table.
struct OptionRow {
    qint64 rowid = 0;
    int num = 0;
    QString id, code;
    QString langue;   // code, a blank and the translated name
    QString prixdev;  // price in the user's currency
    QString net;      // the translated net mark, empty for a list-priced row
    QString qty;      // empty: not picked
    bool base = false;
    QString url;
    int monte = 0;
};

// The scratch table `options` of the series database.
class OptionScratch {
public:
    explicit OptionScratch(QSqlDatabase series) : db_(std::move(series)) {}
    void Clear();
    void Append(const OptionRow& row);
    // Every row, in the order they were appended.
    QVector<OptionRow> Rows() const;
    // Stores a row's quantity and base flag; the base flag follows the data
    // module's rule (no quantity or a net price: not part of the base unit).
    // Returns the row as stored.
    OptionRow Post(OptionRow row);
    // Refreshes the texts and the price of the rows of catalogue row `num`;
    // the quantity and the base flag stay.
    void Refresh(const OptionRow& row);

private:
    QSqlDatabase db_;
};

// ---- The window -----------------------------------------------------------------

// What the program's configuration gives the picker.
struct OptionPickerSetup {
    QString sizeCode;         // size code of the model ("3", "4", ...)
    QStringList preselected;  // option ids proposed with quantity 1
    // Of the preselected ids, those proposed as part of the base unit.
    QStringList preselectedInBase;
    // Catalogue programs price an option of list price 0 or less, or one
    // whose list price is no number, "on request" (the text of "txt0715",
    // 7 characters at most) and go on; the others stop at a bad price.
    bool priceOnRequest = false;
    // A program whose articles fit by more than series and size gives its
    // own catalogue condition (values bound) in place of those two.
    QString catalogueWhere;
    QVariantList catalogueBinds;
    // A program's own proposal for a new row (quantity and base mark set on
    // the row), after the preselected ids.
    std::function<void(OptionRow&)> preselect;
    // A program's own rule for every row before it is stored (the base-flag
    // rule of the data module runs after it).
    std::function<void(OptionRow&)> beforePost;
    // A program's own title keys of the code, text and price columns, each
    // title upper-cased; empty: "txt0469", "txt0099" and "txt0026" (the
    // last upper-cased).
    QStringList titleKeys;
};

class TFrm_Options : public controls::Form {
    Q_OBJECT

public:
    TFrm_Options(TDM1& dm, OptionPickerSetup setup, QWidget* owner = nullptr);

    void Langue();
    void BitBtnWithColor2Click();  // select all
    void BitBtnWithColor1Click();  // close

    // The rows as the grid shows them, and the user's edits of one row.
    const QVector<OptionRow>& Rows() const { return rows_; }
    void SetQuantity(int row, const QString& qty);
    void SetBase(int row, bool base);

    QTableWidget* wwDBGrid1;
    QPushButton* BitBtnWithColor2;
    QPushButton* BitBtnWithColor1;

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    QVector<OptionCatalogueRow> Catalogue() const;
    void Rebuild();
    void RefreshPrices();
    OptionRow MakeRow(const OptionCatalogueRow& c, const UserPrices& prices) const;
    void FillGrid();
    void FitDescriptions();
    void ShowRow(int row);
    void Post(int row);
    void CopyToAccessories();

    TDM1& dm_;
    OptionPickerSetup setup_;
    OptionScratch scratch_;
    QVector<OptionRow> rows_;
    bool filling_ = false;
};
