/*
 * Edits the currency table in a grid and stores the chosen currency in the user's settings. Edits
 * pass through a CurrencyDelegate for the column into a QSqlTableModel, which holds them until
 * Post checks the codes and writes them all together. The navigator buttons, the label and the
 * closing steps share the grid's current row, read through CurrentRow and moved through
 * SetCurrentRow. On closing, FormCloseQuery has Post write the table, then FormClose copies the
 * current row into the settings and has DM1 read them again.
 */
#include "framework/dialogs/SettingsDialogs.h"

#include "framework/controls/Controls.h"
#include "framework/DM1.h"
#include "framework/Money.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHash>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>

#include <optional>

namespace {

// Positions in the devise table itself: setTable takes the columns in the table's order, so these
// values must follow it, and so must the caption keys in FormActivate.
enum Column { ColDevise, ColTaux, ColCoeff, ColDecimales };

// Shows and edits one column of the currency table in the program's number
// format; an edit that is not a valid value leaves the cell as it was and
// says what the column takes.
class CurrencyDelegate : public QStyledItemDelegate {
public:
    // The kind picks the conversion, the limits and the editor together; a new kind needs a case
    // in Accept and displayText and a look at each test of kind_ below.
    enum class Kind { Code, Rate, Coefficient, Whole };
    CurrencyDelegate(Kind kind, QObject* parent) : QStyledItemDelegate(parent), kind_(kind) {}

    // Turns typed text into the value to store, or nothing when it is refused. A Whole "6" gives
    // 6, while "7", "-1" and "abc" give nothing, and setModelData then leaves the cell alone.
    static std::optional<QVariant> Accept(Kind kind, const QString& text)
    {
        switch (kind) {
        case Kind::Code:
            if (text.trimmed().isEmpty())
                return std::nullopt;
            // The code is stored without outer spaces, so " EUR" and "EUR" typed in two rows meet
            // as duplicates in Post.
            return QVariant(text.trimmed());
        case Kind::Rate:
        case Kind::Coefficient:
            if (const auto v = num::TryStrToFloat(text); v && RangeOf(kind).Holds(*v))
                return QVariant(*v);
            return std::nullopt;
        case Kind::Whole:
            if (const auto v = num::TryStrToInt(text); v && *v >= 0 && *v <= 6)
                return QVariant(*v);
            return std::nullopt;
        }
        return std::nullopt;
    }

    QString displayText(const QVariant& value, const QLocale&) const override
    {
        // A null cell shows as empty; without this test it would convert to 0 and look like an
        // entered number.
        if (value.isNull())
            return QString();
        switch (kind_) {
        case Kind::Code:
            return value.toString();
        case Kind::Rate:
        case Kind::Coefficient:
            return num::FloatToStr(value.toDouble());
        case Kind::Whole:
            return num::IntToStr(value.toLongLong());
        }
        return QString();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        // The parent is the one the view hands over, which places the editor inside the grid and
        // ties its lifetime to it.
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        if (kind_ == Kind::Code) {
            // The limit counts characters as typed, before Accept trims them.
            edit->setMaxLength(8);
            return edit;
        }
        // What is typed stands in the cell until it is right.
        const controls::NumberRule rule = controls::KeepingTyped(
            kind_ == Kind::Whole ? controls::WholeNumbers(0, 6)
                                 : controls::DecimalNumbers(RangeOf(kind_).low, RangeOf(kind_).high));
        // The caption is looked up when the rule calls the function, so it is the header text of
        // that moment.
        controls::NumberEditor(edit, rule, [index] {
            return controls::CaptionName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
        });
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // Filled through displayText, so the editor opens with the same text the cell shows, in
        // the format Accept reads back.
        static_cast<QLineEdit*>(editor)->setText(displayText(index.data(Qt::EditRole), QLocale()));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        if (const auto value = Accept(kind_, text)) {
            model->setData(index, *value, Qt::EditRole);
            return;
        }
        if (kind_ == Kind::Code)
            return;  // an emptied code keeps the currency's code
        const QString caption = model->headerData(index.column(), Qt::Horizontal).toString();
        // After the editor has gone: a message box inside the commit would
        // reenter the view.
        QWidget* window = editor->window();
        // The text is composed now, because the queued call runs when the editor may be gone; it
        // captures only the window and the finished message. With the window as context, Qt drops
        // the call if the window is destroyed first.
        const QString message = kind_ == Kind::Whole ? DM1->Txt("txt1305").arg(caption, "0", "6")
                                                     : FactorRangeMessage(caption, RangeOf(kind_));
        QMetaObject::invokeMethod(window, [window, message] { controls::ShowMessage(window, message); },
                                  Qt::QueuedConnection);
    }

    // Every kind other than Rate gets the coefficient range, so callers must handle Code and Whole
    // before asking.
    static const FactorRange& RangeOf(Kind kind) { return kind == Kind::Rate ? kRateRange : kCoefficientRange; }

protected:
    // Return on a refused text is told once, by the editor's rule, and the
    // editor stays open under the message with the text to correct.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return controls::FilterEditorEvent(watched, event,
                                           [&] { return QStyledItemDelegate::eventFilter(watched, event); });
    }

private:
    // Set once per delegate; the grid has one delegate for each column.
    Kind kind_;
};

}  // namespace

TFrm_devise::TFrm_devise(QWidget* owner) : Form(owner)
{
    setObjectName("Frm_devise");
    setFixedSize(394, 254);
    SetCentreOnOwner(true);
    SetVisualTabOrder(true);

    TblDEVISE1 = new QSqlTableModel(this, DM1->SharedDb());
    TblDEVISE1->setObjectName("TblDEVISE1");
    TblDEVISE1->setTable("devise");
    // Edits stay in the model until submitAll, which lets Post compare all codes before anything
    // reaches the database.
    TblDEVISE1->setEditStrategy(QSqlTableModel::OnManualSubmit);
    // Only sets the order; the rows are first read by select() in FormActivate.
    TblDEVISE1->setSort(ColDevise, Qt::AscendingOrder);

    JvDBGrid1 = new QTableView(this);
    JvDBGrid1->setObjectName("JvDBGrid1");
    JvDBGrid1->setGeometry(8, 8, 378, 170);
    JvDBGrid1->setModel(TblDEVISE1);
    JvDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    JvDBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
    JvDBGrid1->verticalHeader()->setDefaultSectionSize(17);
    JvDBGrid1->horizontalHeader()->setDefaultSectionSize(89);
    JvDBGrid1->horizontalHeader()->setHighlightSections(false);
    using Kind = CurrencyDelegate::Kind;
    // The view does not take ownership of a column delegate, so the grid is given as parent to
    // delete it.
    JvDBGrid1->setItemDelegateForColumn(ColDevise, new CurrencyDelegate(Kind::Code, JvDBGrid1));
    JvDBGrid1->setItemDelegateForColumn(ColTaux, new CurrencyDelegate(Kind::Rate, JvDBGrid1));
    JvDBGrid1->setItemDelegateForColumn(ColCoeff, new CurrencyDelegate(Kind::Coefficient, JvDBGrid1));
    JvDBGrid1->setItemDelegateForColumn(ColDecimales, new CurrencyDelegate(Kind::Whole, JvDBGrid1));
    // The selection model comes with setModel, so this connection has to follow it.
    controls::Connect(JvDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { RefreshDBText(); });

    static const char* const glyphs[] = {"|<", "<", ">", ">|", "+", "-", "\u2713"};
    // The index is also the Nav value sent to Navigate, so the glyphs must stand in the order of
    // that enum. The last button starts at 8 + 6 * 25 = 158 and ends at 183, short of the label at
    // 200.
    for (int i = 0; i < 7; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString("wwDBNavigator1_%1").arg(i));
        b->setText(glyphs[i]);
        b->setGeometry(8 + i * 25, 186, 25, 25);
        controls::Connect(b, &QToolButton::clicked, this, [this, i] { Navigate(static_cast<Nav>(i)); });
        wwDBNavigator1[static_cast<size_t>(i)] = b;
    }

    DBText1 = new QLabel(this);
    DBText1->setObjectName("DBText1");
    DBText1->setGeometry(200, 186, 120, 25);
    QFont bold = DBText1->font();
    bold.setBold(true);
    DBText1->setFont(bold);

    BitBtnWithColor2 = new QPushButton("OK", this);
    BitBtnWithColor2->setObjectName("BitBtnWithColor2");
    BitBtnWithColor2->setGeometry(159, 220, 75, 25);
    controls::Connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    SetDefaultButton(BitBtnWithColor2);
}

void TFrm_devise::FormActivate()
{
    setWindowTitle(DM1->SeriesCaption());
    // Reads the rows afresh; select() drops changes not yet submitted.
    TblDEVISE1->select();
    static const char* const keys[] = {"txt0033", "txt0034", "txt0035", "txt0036"};
    for (int c = 0; c < 4; ++c)
        TblDEVISE1->setHeaderData(c, Qt::Horizontal, DM1->Txt(keys[c]));
    // A code no longer in the table gives -1, which becomes the first row.
    SetCurrentRow(std::max(0, RowOfDevise(DM1->Devise)));
}

// Compares exactly, case included; -1 when no row has the code.
int TFrm_devise::RowOfDevise(const QString& code) const
{
    for (int r = 0; r < TblDEVISE1->rowCount(); ++r)
        if (TblDEVISE1->data(TblDEVISE1->index(r, ColDevise)).toString() == code)
            return r;
    return -1;
}

// Gives -1 only for an empty table. With rows but no current cell it answers 0, and a position
// beyond the end becomes the last row.
int TFrm_devise::CurrentRow() const
{
    const int rows = TblDEVISE1->rowCount();
    if (rows == 0)
        return -1;
    const int row = JvDBGrid1->currentIndex().row();
    return row < 0 ? 0 : std::min(row, rows - 1);
}

void TFrm_devise::SetCurrentRow(int row)
{
    if (TblDEVISE1->rowCount() == 0)
        return;
    // Clamping lets Navigate pass row - 1 or row + 1 unchecked: from row 0, Prior asks for -1 and
    // stays on 0.
    row = std::clamp(row, 0, TblDEVISE1->rowCount() - 1);
    const int col = std::max(0, JvDBGrid1->currentIndex().column());
    JvDBGrid1->setCurrentIndex(TblDEVISE1->index(row, col));
    // currentRowChanged is silent when the row number stays the same, although its currency may
    // have changed, so the label is refreshed here too.
    RefreshDBText();
}

QString TFrm_devise::CurrentDevise() const
{
    const int row = CurrentRow();
    return row < 0 ? QString() : TblDEVISE1->data(TblDEVISE1->index(row, ColDevise)).toString();
}

void TFrm_devise::RefreshDBText()
{
    DBText1->setText(CurrentDevise());
}

void TFrm_devise::Navigate(Nav button)
{
    const int row = CurrentRow();
    switch (button) {
    case Nav::First:
        SetCurrentRow(0);
        break;
    case Nav::Prior:
        SetCurrentRow(row - 1);
        break;
    case Nav::Next:
        SetCurrentRow(row + 1);
        break;
    case Nav::Last:
        SetCurrentRow(TblDEVISE1->rowCount() - 1);
        break;
    case Nav::Insert: {
        // The new row takes the current row's place and pushes it down; in an empty table -1
        // becomes 0.
        const int at = std::max(row, 0);
        TblDEVISE1->insertRow(at);
        // Only the code is left to type. Until it is entered the row has an empty code, which Post
        // refuses.
        TblDEVISE1->setData(TblDEVISE1->index(at, ColTaux), 1.0);
        TblDEVISE1->setData(TblDEVISE1->index(at, ColCoeff), 1.0);
        TblDEVISE1->setData(TblDEVISE1->index(at, ColDecimales), 2);
        JvDBGrid1->setCurrentIndex(TblDEVISE1->index(at, ColDevise));
        RefreshDBText();
        JvDBGrid1->edit(JvDBGrid1->currentIndex());
        break;
    }
    case Nav::Delete: {
        if (row < 0)
            break;
        if (controls::MessageDlg(this, DM1->Txt("txt0980"), controls::DlgType::Confirmation,
                                 controls::Button::Ok | controls::Button::Cancel) != controls::mrOk)
            break;
        // A row inserted and not yet written simply goes; a stored row is
        // deleted from the table at once.
        TblDEVISE1->removeRow(row);
        Post();
        // After the write this number belongs to the row that followed; when the last of five rows
        // goes, 4 is clamped to 3.
        SetCurrentRow(row);
        break;
    }
    case Nav::Post:
        Post();
        break;
    }
}

bool TFrm_devise::Post()
{
    // An editor still open holds the last text typed.
    if (QWidget* editor = JvDBGrid1->indexWidget(JvDBGrid1->currentIndex())) {
        // commitData and closeEditor are protected slots of the view, hence the calls by name. The
        // commit must come before isDirty, or text still in the editor would count as no change.
        QMetaObject::invokeMethod(JvDBGrid1, "commitData", Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(JvDBGrid1, "closeEditor", Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
    if (!TblDEVISE1->isDirty())
        return true;
    // Every row needs a code of its own; the grid then stands on the row to
    // mend: the one the user edited rather than the one it collides with.
    QHash<QString, int> rowOfCode;
    for (int r = 0; r < TblDEVISE1->rowCount(); ++r) {
        if (TblDEVISE1->headerData(r, Qt::Vertical).toString() == "!")
            continue;  // deleted, not yet written
        const QModelIndex cell = TblDEVISE1->index(r, ColDevise);
        const QString code = TblDEVISE1->data(cell).toString();
        const auto other = rowOfCode.constFind(code);
        // The first empty or repeated code ends the check before anything is written. If row 0 was
        // edited to "USD" and row 1 holds a stored "USD", the clash shows at row 1 but the grid
        // goes to row 0; if both were edited, it stays on row 1.
        if (code.isEmpty() || other != rowOfCode.constEnd()) {
            controls::ShowMessage(this, DM1->Txt("txt0991"));
            const bool otherEdited = other != rowOfCode.constEnd() && TblDEVISE1->isDirty(TblDEVISE1->index(*other, ColDevise));
            SetCurrentRow(otherEdited && !TblDEVISE1->isDirty(cell) ? *other : r);
            return false;
        }
        rowOfCode.insert(code, r);
    }
    // Writing reads the table again in code order: stay on the same currency.
    const QString current = CurrentDevise();
    if (!TblDEVISE1->submitAll()) {
        controls::ShowMessage(this, TblDEVISE1->lastError().text());
        return false;
    }
    // If the code is not found, -1 is clamped to the first row.
    SetCurrentRow(RowOfDevise(current));
    return true;
}

void TFrm_devise::BitBtnWithColor2Click()
{
    // A rate, coefficient or decimals the grid refused (its editor open with
    // the text, or left by the click on OK) is told and kept for correction:
    // OK closes only on what the grid holds.
    if (!controls::ConfirmFields(this))
        return;
    SetModalResult(controls::mrOk);
}

bool TFrm_devise::FormCloseQuery()
{
    // False when Post refused the codes or the database refused the write; Post has then told the
    // user why.
    return Post();
}

void TFrm_devise::FormClose()
{
    const int row = CurrentRow();
    // With an empty table the stored currency settings stay as they were.
    if (row >= 0) {
        const QSqlRecord r = TblDEVISE1->record(row);
        platform::SettingsStore store = platform::SettingsStore::User();
        const QString user = settingkeys::kUser;
        store.WriteString(user, settingkeys::kDevise, r.value(ColDevise).toString());
        store.WriteString(user, settingkeys::kTaux, num::FloatToStr(r.value(ColTaux).toDouble()));
        store.WriteString(user, settingkeys::kDecimales, num::IntToStr(r.value(ColDecimales).toLongLong()));
        store.WriteString(user, settingkeys::kCoeff, num::FloatToStr(r.value(ColCoeff).toDouble()));
    }
    // Must follow the writes above, since it is what brings the new choice into DM1. The notices
    // are shown last, so those added by this reading are included.
    DM1->ReadUserValues();
    ShowSettingNotices(this);
}
