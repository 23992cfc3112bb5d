/*
 * Shows a model's options in a grid, where the user gives quantities and base ticks, and hands the
 * list to the data module's accessories on closing. Activation loads scratch_, either built anew
 * or with its prices refreshed, copies it to rows_ and draws the grid from that copy. A user's
 * edit runs from the cell into rows_, through Post into scratch_, and back to the cell. Closing
 * reads scratch_ again, so a change has to be posted to reach the accessories. filling_ is up
 * while the code itself writes cells, which keeps those writes from being taken for edits.
 */
#include "framework/dialogs/OptionPicker.h"

#include "framework/controls/Controls.h"
#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/platform/System.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <algorithm>
#include <utility>

// ---- The window -------------------------------------------------------------------

namespace {

// Grid columns from left to right. The width and title arrays are indexed by these values, so a
// column moved or added here must be moved or added there too; ColumnCount stays last.
enum Column { ColId, ColLangue, ColPrix, ColNet, ColQty, ColBase, ColUrl, ColumnCount };
// Designed widths, in characters of the grid's font, of the description and link columns.
constexpr int kDescriptionChars = 50;
constexpr int kLinkChars = 21;
constexpr int kCellPadding = 8;

// Quantities: a whole number of pieces up to this, or nothing (not picked).
constexpr int kMaxQuantity = 9999;

}  // namespace

TFrm_Options::TFrm_Options(TDM1& dm, OptionPickerSetup setup, QWidget* owner)
    : Form(owner), dm_(dm), setup_(std::move(setup)), scratch_(dm.SeriesDb())
{
    setObjectName("Frm_Options");
    setFixedSize(900, 480);
    SetCentreOnOwner(true);
    SetVisualTabOrder(true);

    wwDBGrid1 = new QTableWidget(0, ColumnCount, this);
    wwDBGrid1->setObjectName("wwDBGrid1");
    wwDBGrid1->setGeometry(8, 8, 884, 420);
    wwDBGrid1->verticalHeader()->hide();
    wwDBGrid1->verticalHeader()->setDefaultSectionSize(18);
    wwDBGrid1->horizontalHeader()->setHighlightSections(false);
    wwDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    wwDBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // The header is looked up when the rule needs the field's name, because the titles are only
    // set by Langue, after construction, and change with the language.
    wwDBGrid1->setItemDelegateForColumn(
        ColQty, new controls::NumberDelegate(controls::Quantity(kMaxQuantity), [this] {
            const QTableWidgetItem* header = wwDBGrid1->horizontalHeaderItem(ColQty);
            return header ? controls::CaptionName(header->text()) : QString();
        }, wwDBGrid1));
    // Widths in characters of the grid's font.
    const int ch = wwDBGrid1->fontMetrics().horizontalAdvance('0');
    const int widths[ColumnCount] = {5, kDescriptionChars, 7, 8, 8, 4, kLinkChars};
    // With a digit 7 pixels wide, the description column gets 50 * 7 + 8 = 358 pixels.
    for (int c = 0; c < ColumnCount; ++c)
        wwDBGrid1->setColumnWidth(c, widths[c] * ch + kCellPadding);
    wwDBGrid1->horizontalHeader()->setStretchLastSection(true);
    // The signal also fires when the program writes a cell. Without the filling_ test, filling the
    // grid would post every row, and the write-back in ShowRow would start another post.
    controls::Connect(wwDBGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_)
            return;
        const int row = item->row();
        if (row < 0 || row >= rows_.size())
            return;
        if (item->column() == ColQty)
            SetQuantity(row, item->text().trimmed());
        else if (item->column() == ColBase)
            SetBase(row, item->checkState() == Qt::Checked);
    });

    BitBtnWithColor2 = new QPushButton(this);
    BitBtnWithColor2->setObjectName("BitBtnWithColor2");
    BitBtnWithColor2->setGeometry(8, 440, 150, 30);
    controls::Connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    BitBtnWithColor1 = new QPushButton(this);
    BitBtnWithColor1->setObjectName("BitBtnWithColor1");
    BitBtnWithColor1->setGeometry(742, 440, 150, 30);
    controls::Connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
}

// Runs at each activation, before anything else is read, so that the texts follow the current
// language. Columns are only ever widened here.
void TFrm_Options::Langue()
{
    dm_.RereadLanguage();
    setWindowTitle(dm_.Txt("txt0097"));
    QStringList titles = {dm_.Txt("txt0469"), dm_.Txt("txt0099"), dm_.Txt("txt0026").toUpper(),
                          dm_.Txt("txt0101"), dm_.Txt("txt0102"), dm_.Txt("txt2430").toUpper(), "URL"};
    // The setup may rename up to the first three columns; further keys are ignored, and with fewer
    // keys the remaining titles stay as they are.
    for (int i = 0; i < std::min<int>(3, static_cast<int>(setup_.titleKeys.size())); ++i)
        titles[i] = dm_.Txt(setup_.titleKeys[i]).toUpper();
    wwDBGrid1->setHorizontalHeaderLabels(titles);
    // Each head is read whole: its column is at least as wide as its text
    // (the link column takes what is left).
    const QHeaderView* heads = wwDBGrid1->horizontalHeader();
    const int margin = heads->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, heads);
    for (int c = 0; c < ColUrl; ++c)
        wwDBGrid1->setColumnWidth(
            c, std::max(wwDBGrid1->columnWidth(c), heads->fontMetrics().horizontalAdvance(titles[c]) + 2 * margin));
    BitBtnWithColor2->setText(WithoutHotKey(dm_.Txt("txt0103")));
    BitBtnWithColor1->setText(WithoutHotKey(dm_.Txt("txt0029")));
}

// Turns a catalogue row into a list row without quantity or base tick; those come from Rebuild's
// preselection or from the user.
OptionRow TFrm_Options::MakeRow(const OptionCatalogueRow& c, const UserPrices& prices) const
{
    OptionRow r;
    r.num = c.num;
    r.id = c.id;
    r.code = c.code;
    r.monte = c.monte;
    const QString label = dm_.Text(TextFamily::ListeOptions, QString::number(c.num));
    r.langue = setup_.codeInLabel ? c.code + " " + label : label;
    r.net = c.net ? dm_.Txt("txt0108") : QString();
    // Where prices on request are allowed, an empty, unreadable, zero or negative list price
    // becomes the first seven characters of a text instead of an amount. Otherwise StrToFloat
    // raises ConversionError on an unreadable price, and FormActivate reports it.
    if (setup_.priceOnRequest) {
        const std::optional<double> list = num::TryStrToFloat(c.prix);
        if (!list || *list <= 0)
            r.prixdev = dm_.Txt("txt0715").left(7);
        else
            r.prixdev = MoneyText(PriceInCurrency(*list, prices, c.net), prices.decimals);
    } else {
        r.prixdev = MoneyText(PriceInCurrency(num::StrToFloat(c.prix), prices, c.net), prices.decimals);
    }
    r.url = dm_.OptionUrl(c.num);
    return r;
}

// A condition in the setup takes precedence; the size code is used only when there is none.
QVector<OptionCatalogueRow> TFrm_Options::Catalogue() const
{
    if (!setup_.catalogueWhere.isEmpty())
        return OptionCatalogue(dm_, setup_.catalogueWhere, setup_.catalogueBinds);
    return OptionCatalogue(dm_, setup_.sizeCode);
}

// Starts the list afresh, dropping earlier picks. The preselect hook runs after the preselected
// ids and so can overrule them; beforePost comes last and sees the row as it will be stored.
void TFrm_Options::Rebuild()
{
    scratch_.Clear();
    const UserPrices prices = UserPrices::Of(dm_);
    for (const OptionCatalogueRow& c : Catalogue()) {
        OptionRow r = MakeRow(c, prices);  // a price that is no number stops the list here
        // An id listed only in preselectedInBase has no effect: the base tick is given only to a
        // row that is also in preselected.
        if (setup_.preselected.contains(r.id)) {
            r.qty = "1";
            r.base = setup_.preselectedInBase.contains(r.id);
        }
        if (setup_.preselect)
            setup_.preselect(r);
        if (setup_.beforePost)
            setup_.beforePost(r);
        scratch_.Append(r);
    }
}

// Used once options have been chosen: the list is not cleared, and neither the preselection nor
// the hooks run again.
void TFrm_Options::RefreshPrices()
{
    const UserPrices prices = UserPrices::Of(dm_);
    for (const OptionCatalogueRow& c : Catalogue())
        scratch_.Refresh(MakeRow(c, prices));
}

void TFrm_Options::FormActivate()
{
    Langue();
    // A bad price ends the loading but not the activation. If the second of three prices is
    // unreadable during a rebuild, the message shows it and the grid offers the first option
    // alone.
    try {
        if (!dm_.OptionsChosen)
            Rebuild();
        else
            RefreshPrices();
    } catch (const num::ConversionError& e) {
        controls::ShowMessage(this, dm_.Txt("txt0985") + " '" + e.text() + "'");
    }
    // The price column is headed by the currency. This has to follow Langue, which creates the
    // header items and would overwrite the text.
    if (QTableWidgetItem* header = wwDBGrid1->horizontalHeaderItem(ColPrix))
        header->setText(dm_.Devise);
    rows_ = scratch_.Rows();
    FillGrid();
}

// Draws rows_ with grid row i showing rows_[i]; the edit handlers rely on that match, so the grid
// must not be sorted on its own.
void TFrm_Options::FillGrid()
{
    filling_ = true;
    wwDBGrid1->clearContents();
    wwDBGrid1->setRowCount(static_cast<int>(rows_.size()));
    for (int row = 0; row < rows_.size(); ++row) {
        const OptionRow& r = rows_[row];
        auto readOnly = [this, row](int col, const QString& text, Qt::Alignment align = Qt::AlignLeft) {
            auto* item = new QTableWidgetItem(text);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->setTextAlignment(align | Qt::AlignVCenter);
            wwDBGrid1->setItem(row, col, item);
        };
        readOnly(ColId, r.id);
        readOnly(ColLangue, r.langue);
        readOnly(ColPrix, r.prixdev, Qt::AlignRight);
        readOnly(ColNet, r.net);
        auto* qty = new QTableWidgetItem(r.qty);
        qty->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
        qty->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        wwDBGrid1->setItem(row, ColQty, qty);
        auto* base = new QTableWidgetItem;
        base->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        wwDBGrid1->setItem(row, ColBase, base);
        readOnly(ColUrl, QString());
        if (!r.url.isEmpty()) {
            // Escaping keeps an address with "&" or quotes intact inside the markup, in the link
            // as well as in its visible text.
            auto* link = new QLabel(QString("<a href=\"%1\">%1</a>").arg(r.url.toHtmlEscaped()));
            link->setTextFormat(Qt::RichText);
            link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
            controls::Connect(link, &QLabel::linkActivated, this,
                    [](const QString& address) { platform::CurrentShell().OpenAddress(address); });
            wwDBGrid1->setCellWidget(row, ColUrl, link);
        }
        ShowRow(row);
    }
    filling_ = false;
    // Article codes are read in full: the code column grows to its widest code or title.
    const int designedWidth = wwDBGrid1->columnWidth(ColId);
    wwDBGrid1->resizeColumnToContents(ColId);
    wwDBGrid1->setColumnWidth(ColId, std::max(designedWidth, wwDBGrid1->columnWidth(ColId)));
    FitDescriptions();
    // Starting on the first quantity lets the user type at once.
    if (!rows_.isEmpty())
        wwDBGrid1->setCurrentCell(0, ColQty);
}

// A description longer than its column (French ones are the longest) takes
// the room the stretched link column does not need, down to that column's
// designed width or its widest link; a description that still does not fit
// goes on as many lines as it needs. Every description is its cell's tip.
void TFrm_Options::FitDescriptions()
{
    const QFontMetrics metrics = wwDBGrid1->fontMetrics();
    const int designed = kDescriptionChars * metrics.horizontalAdvance('0') + kCellPadding;
    int wanted = designed;
    int linkWidth = kLinkChars * metrics.horizontalAdvance('0') + kCellPadding;
    for (int row = 0; row < wwDBGrid1->rowCount(); ++row) {
        QTableWidgetItem* item = wwDBGrid1->item(row, ColLangue);
        item->setToolTip(item->text());
        wanted = std::max(wanted, metrics.horizontalAdvance(item->text()) + kCellPadding);
        if (const QWidget* link = wwDBGrid1->cellWidget(row, ColUrl))
            linkWidth = std::max(linkWidth, link->sizeHint().width() + kCellPadding);
    }
    // The other columns are subtracted at their present widths, so the code column must have been
    // fitted before this.
    int room = wwDBGrid1->width() - 2 * wwDBGrid1->frameWidth() -
               wwDBGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, wwDBGrid1) - linkWidth;
    for (int c = 0; c < ColumnCount; ++c)
        if (c != ColLangue && c != ColUrl)
            room -= wwDBGrid1->columnWidth(c);
    // With 7-pixel digits, a 1-pixel frame, a 16-pixel scroll bar and all columns at their
    // designed widths, room is 884 - 2 - 16 - 155 - 264 = 447. A description needing 500 gets 447
    // and wraps; one needing 400 gets 400. The designed 358 is kept even when room is smaller.
    const int width = std::max(designed, std::min(wanted, room));
    wwDBGrid1->setColumnWidth(ColLangue, width);
    for (int row = 0; row < wwDBGrid1->rowCount(); ++row)
        if (metrics.horizontalAdvance(wwDBGrid1->item(row, ColLangue)->text()) + kCellPadding > width)
            wwDBGrid1->resizeRowToContents(row);
}

void TFrm_Options::ShowRow(int row)
{
    // The earlier value is put back rather than false, since FillGrid calls this in mid-fill and
    // must stay guarded until its last row.
    const bool wasFilling = std::exchange(filling_, true);
    wwDBGrid1->item(row, ColQty)->setText(rows_[row].qty);
    wwDBGrid1->item(row, ColBase)->setCheckState(rows_[row].base ? Qt::Checked : Qt::Unchecked);
    filling_ = wasFilling;
}

// Stores one edited row. The hook may still change it, and the row handed back by scratch_
// replaces the local one, so the cells show what was stored rather than what was typed.
void TFrm_Options::Post(int row)
{
    if (setup_.beforePost)
        setup_.beforePost(rows_[row]);
    rows_[row] = scratch_.Post(rows_[row]);
    ShowRow(row);
}

void TFrm_Options::SetQuantity(int row, const QString& qty)
{
    if (row < 0 || row >= rows_.size())
        return;
    // The grid stores only a quantity its rule takes; empty is "not picked".
    const std::optional<int> n = num::TryStrToInt(qty);
    // "12" is kept as 12, while "0", "10000" and "abc" all become empty, that is, not picked.
    rows_[row].qty = n && *n > 0 && *n <= kMaxQuantity ? num::IntToStr(*n) : QString();
    Post(row);
}

void TFrm_Options::SetBase(int row, bool base)
{
    if (row < 0 || row >= rows_.size())
        return;
    rows_[row].base = base;
    Post(row);
}

// Picks one piece of each option not yet picked: quantities "", "3", "" become "1", "3", "1". Each
// filled row goes through Post, so the hook sees it like a typed one.
void TFrm_Options::BitBtnWithColor2Click()
{
    for (int row = 0; row < rows_.size(); ++row)
        if (rows_[row].qty.isEmpty()) {
            rows_[row].qty = "1";
            Post(row);
        }
}

void TFrm_Options::BitBtnWithColor1Click() { SetModalResult(controls::mrOk); }

// Every way of closing keeps the picks: a quantity the grid refused is told
// first and the list stays open.
bool TFrm_Options::FormCloseQuery() { return controls::ConfirmFields(this); }

// Taking the current cell away ends the editing, which sends the typed text through itemChanged
// and Post into scratch_. The copy must come after it.
void TFrm_Options::FormClose()
{
    // A quantity being typed is stored before the list is copied.
    wwDBGrid1->setCurrentIndex(QModelIndex());
    CopyToAccessories();
}

void TFrm_Options::CopyToAccessories()
{
    rows_ = scratch_.Rows();
    QVector<MyAccessories>* lists[] = {&dm_.Accessoires1, &dm_.Accessoires2, &dm_.Accessoires3, &dm_.Accessoires4};
    // Every list holds a place per catalogue row of the model, so no pick is
    // left out.
    const qsizetype places = std::max(dm_.Accessoires1.size(), rows_.size());
    // Lists only grow. With 50 places in the first list and 60 rows, every list gets at least 60
    // places, and its first 60 are blanked so that no earlier pick survives there.
    for (QVector<MyAccessories>* list : lists) {
        list->resize(std::max(list->size(), places));
        std::fill(list->begin(), list->begin() + places, MyAccessories{});
    }
    // Only the first list is filled. Unpicked options are copied too, with an empty quantity, so
    // place i always matches row i of the list.
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        const OptionRow& r = rows_[i];
        MyAccessories& a = dm_.Accessoires1[i];
        a.num = r.num;
        a.id = r.id;
        a.quantite = r.qty;
        a.prix = r.prixdev;
        a.net = r.net;
        a.base = r.base;
        a.monte = num::IntToStr(r.monte);
        a.libelle = r.langue;
    }
}
