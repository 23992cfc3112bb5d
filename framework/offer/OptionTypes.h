// The option picker's data, without its window: the catalogue rows of the
// program (listeoptions00), the scratch list `options` of the series
// database and what a program's configuration gives the picker. The rules
// of a program fill and read them without linking a widget.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <functional>
#include <utility>

class TDM1;
struct MyAccessories;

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

// The first accessory of `picked` that is ordered (a quantity given) whose
// price in the option catalogue of `dm` is no number (a text, or nothing),
// as a translated message naming its article code and the file; empty when
// every ordered accessory has its price. A price of 0 is a price (the offer
// prints it "On request").
QString AccessoryPriceFault(const TDM1& dm, const QVector<MyAccessories>& picked);
// The same for what a series offer prints: its ordered base articles
// (Accessoires4), then its ordered options (Accessoires3), each within the
// length of the option list.
QString OrderedAccessoryPriceFault(const TDM1& dm);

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

// What the program's configuration gives the picker.
struct OptionPickerSetup {
    // Most programs give the size and the proposals only; a program's own
    // catalogue condition and rules are assigned to their members.
    OptionPickerSetup(QString size = {}, QStringList proposed = {}, QStringList proposedInBase = {},
                      bool onRequest = false)
        : sizeCode(std::move(size)), preselected(std::move(proposed)), preselectedInBase(std::move(proposedInBase)),
          priceOnRequest(onRequest)
    {
    }

    QString sizeCode;         // size code of the model ("3", "4", ...)
    QStringList preselected;  // option ids proposed with quantity 1
    // Of the preselected ids, those proposed as part of the base unit.
    QStringList preselectedInBase;
    // Catalogue programs price an option of list price 0 or less, or one
    // whose list price is no number, "on request" (the text of "txt0715",
    // 7 characters at most) and go on; the others stop at a bad price.
    bool priceOnRequest = false;
    // A row's label is its article code, a blank and its text; a partner
    // installation may show the text alone.
    bool codeInLabel = true;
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
