/*
 * Lists fans without a drawing file and lets the user edit table AD in a grid. The first window
 * gathers the code ids of both fan tables and keeps those whose picture cannot be resolved, afresh
 * on each activation. The second binds a table model to the grid, and its navigator buttons act on
 * the grid's current row. Both windows reach the database and texts through DM1, which must exist
 * before they are used.
 */
#include "series/singleflow/Maintenance.h"

#include "framework/controls/Controls.h"
#include "framework/controls/MessageDlg.h"
#include "framework/DM1.h"
#include "framework/Pictures.h"

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTableView>

namespace singleflow {

QStringList MissingDrawings(const QString& folder, const QStringList& codes)
{
    QStringList missing;
    for (const QString& code : codes)
        if (ResolvePicture(folder, code + ".wmf").isEmpty())
            missing << code + ".wmf";
    return missing;
}

// The table name is joined into the SQL because a bound parameter cannot stand for a table. An
// unknown name, an absent DM1 and a failed query all give an empty list; the name check respects
// letter case.
QStringList FanCodes(const QString& table)
{
    QStringList codes;
    // Only the two fan tables are read: the name is never the user's.
    if (!DM1 || (table != "FAN_ECM" && table != "Fan_ac"))
        return codes;
    QSqlQuery q(DM1->SharedDb());
    if (!q.exec("SELECT CODEID FROM " + table + " ORDER BY CODEID"))
        return codes;
    while (q.next())
        codes << q.value(0).toString();
    return codes;
}

TFrm_Liste_Plan::TFrm_Liste_Plan(QWidget* owner) : Form(owner)
{
    setObjectName("Frm_Liste_Plan");
    setFixedSize(320, 440);
    ListBox1 = controls::Make<QListWidget>(this, "ListBox1", QRect(10, 10, 300, 380));
    BitBtn1 = controls::Make<QPushButton>(this, "BitBtn1", QRect(120, 400, 80, 28), "OK");
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

void TFrm_Liste_Plan::FormActivate()
{
    // Activation can happen more than once, and without this the entries would pile up.
    ListBox1->clear();
    setWindowTitle(DM1->SeriesCaption());
    const QString folder = DM1->DrawingsFolder();
    QStringList missing = MissingDrawings(folder, FanCodes("FAN_ECM"));
    missing << MissingDrawings(folder, FanCodes("Fan_ac"));
    ListBox1->addItems(missing);
    // An empty list would look like a window that failed to fill.
    if (missing.isEmpty())
        ListBox1->addItem(DM1->Txt("txt1891"));
    else
        ListBox1->insertItem(0, DM1->Txt("txt1890"));
    BitBtn1->setFocus();
}

TFrm_UpdateFan_AD::TFrm_UpdateFan_AD(QWidget* owner) : Form(owner)
{
    setObjectName("Frm_UpdateFan_AD");
    setWindowTitle("Hamora Serie - AD");
    resize(1000, 600);
    // The model is a child of the window, which deletes it after the destructor body has run.
    AD = new QSqlTableModel(this, DM1->SharedDb());
    AD->setTable("AD");
    // A change is stored when the row is left.
    AD->setEditStrategy(QSqlTableModel::OnRowChange);
    // The sort order only takes effect with the next select, so it must be set first.
    AD->setSort(0, Qt::AscendingOrder);
    AD->select();
    DBGrid1 = controls::Make<QTableView>(this, "DBGrid1", QRect(10, 45, 980, 545));
    DBGrid1->setModel(AD);
    DBGrid1->horizontalHeader()->setDefaultSectionSize(60);
    DBGrid1->setColumnWidth(0, 110);  // TYPEAD
    static const char* const glyphs[] = {"|<", "<", ">", ">|", "+", "-"};
    for (int i = 0; i < 6; ++i)
        Navigator[static_cast<std::size_t>(i)] =
            controls::Make<QPushButton>(this, "DBNavigator1_" + QString::number(i), QRect(10 + 40 * i, 10, 38, 26), glyphs[i]);
    const auto go = [this](int row) {
        // With no rows the upper bound below would be -1, under the lower bound 0, which
        // std::clamp does not allow.
        if (AD->rowCount() == 0)
            return;
        // Clamping keeps "previous" on the first row and "next" on the last.
        DBGrid1->selectRow(std::clamp(row, 0, AD->rowCount() - 1));
    };
    // Row 0 stands in when no row is current, so a caller that must not act on it by mistake has
    // to test the index itself.
    const auto current = [this] { return DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : 0; };
    connect(Navigator[0], &QPushButton::clicked, this, [go] { go(0); });
    connect(Navigator[1], &QPushButton::clicked, this, [go, current] { go(current() - 1); });
    connect(Navigator[2], &QPushButton::clicked, this, [go, current] { go(current() + 1); });
    connect(Navigator[3], &QPushButton::clicked, this, [this, go] { go(AD->rowCount() - 1); });
    connect(Navigator[4], &QPushButton::clicked, this, [this, go] {
        // The new row stays in the model until it is left, then is stored like any other edit.
        AD->insertRow(AD->rowCount());
        go(AD->rowCount() - 1);
    });
    connect(Navigator[5], &QPushButton::clicked, this, [this, current] {
        // Without this test, deleting with no current row would remove the first one, since
        // current() then returns 0.
        if (!DBGrid1->currentIndex().isValid())
            return;
        if (!AD->removeRow(current()) || !AD->submitAll())
            controls::ShowMessage(this, AD->lastError().text());
        // Reloading drops the blank line of a deleted row and reverts a deletion that failed. It
        // follows the message because a new select can replace the last error.
        AD->select();
    });
}

// The model is still alive here, as child objects are deleted only afterwards by the base class.
TFrm_UpdateFan_AD::~TFrm_UpdateFan_AD() { AD->submitAll(); }

// Qt ignores this call when no override cursor is set, so repeated activation does no harm.
void TFrm_UpdateFan_AD::FormActivate() { QApplication::restoreOverrideCursor(); }

}  // namespace singleflow
