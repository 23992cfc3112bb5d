/*
 * Runs the window that copies a laboratory test into a fan table, one window class serving both
 * the EC and the AC kind. The upper grid lists the tests read from the laboratory folder; the
 * lower one edits the fan table directly through a SQL table model. Opening reads the tests into
 * tests_ and fills Source from them in the same order, so a grid row number is also an index into
 * tests_. The import button stores a pending edit, appends the chosen test, reloads the lower grid
 * and selects the new fan. Edits in the lower grid are checked cell by cell, but messages about
 * empty required fields wait until the user leaves the row.
 */
#include "series/singleflow/import/UpdateFanWindows.h"

#include "framework/controls/Controls.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/NumberField.h"
#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "series/singleflow/FanTableChecks.h"
#include "series/singleflow/import/FanImport.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <optional>
#include <utility>

namespace singleflow {

namespace {

using fanunits::FanKind;

// Source column and its title in the source grid.
using Titled = std::pair<QString, QString>;

// Ordered by quantity, then by point: M3H_01 to M3H_15, then PSTAT_01 and so on. The two-digit
// padding has to match the names the import writes, otherwise the field lookups in the window find
// nothing.
QStringList PointGroups()
{
    QStringList columns;
    for (const char* group : {"M3H_", "PSTAT_", "RPM_", "WATT_", "AMP_"})
        for (int n = 1; n <= kLabPoints; ++n)
            columns << group + QString::number(n).rightJustified(2, '0');
    return columns;
}

// The EC window shows every source column under its name; the AC window a
// chosen order with the fan table's titles.
std::vector<Titled> SourceColumns(FanKind kind)
{
    std::vector<Titled> columns;
    const auto add = [&columns](const QStringList& names, const QStringList& titles = {}) {
        // A name without a title of its own is its own title, which is how the point columns keep
        // names such as C1_3.
        for (int i = 0; i < names.size(); ++i)
            columns.emplace_back(names[i], titles.value(i, names[i]));
    };
    if (kind == FanKind::EC) {
        add(LabColumns());
        return columns;
    }
    add({"tnumb", "name", "codeid", "niveau", "condtext", "tri_phases", "voltage", "freq", "speed"},
        {"TEST", "LIBELLE", "codeid", "niveau", "CONDENS", "TRI", "TENSION", "FREQUENCE", "SPEED"});
    // LabColumns() ends with the point columns, so everything from C1_3 on is the 15 x 6 = 90
    // point values in one piece.
    add(LabColumns().mid(LabColumns().indexOf("C1_3")));
    add({"pamin", "pamax", "tmin1", "tmax1", "acces", "motor", "amin", "amax", "wmin", "wmax"},
        {"Pa min", "Pa max", "T min", "T max", "KMQ", "motor", "amin", "amax", "wmin", "wmax"});
    return columns;
}

// The list decides both which table columns are visible and their order from left to right. A
// column left out here stays hidden in the grid but is still part of the table.
QStringList TargetColumns(FanKind kind)
{
    if (kind == FanKind::EC)
        return QStringList{"TEST",     "LIBELLE",  "CODEID",   "MOTEUR",   "CALIB_PROT", "TYPEAD", "BLADES", "TENSION",
                           "FREQUENCE", "SECT_H",  "SECT_L",   "KMQ",      "PLAGEMIN",   "PLAGEMAX", "GRAPHMIN",
                           "GRAPHMAX"}
               + PointGroups()
               + QStringList{"PAMIN", "TMIN",  "PAMAX", "TMAX", "MOTOR", "IPCLASS", "THCLASS", "CONFORMITY",
                             "AMIN",  "AMAX",  "WMIN",  "WMAX", "AMOY",  "WMOY",    "TMOY"};
    return QStringList{"TEST",   "LIBELLE", "CODEID", "TYPEAD", "BLADES",  "CONDENS",    "POLES", "SPEED",
                       "TRI",    "TENSION", "FREQUENCE", "SECT_H", "SECT_L", "KMQ", "PAMIN", "TMIN",
                       "PAMAX",  "TMAX",    "MOTOR",  "IPCLASS", "THCLASS", "CONFORMITY", "ESB"}
           + PointGroups() + QStringList{"AMIN", "AMAX", "WMIN", "WMAX"};
}

// A laboratory number column's cell: a text that is no number, or negative
// where the column measures what cannot be (a flow, a pressure, a speed, a
// power, a current), is told with the column's name and range, kept in its
// editor as typed, and stores nothing; an accepted one is stored in the
// number form the import writes.
class LabNumberDelegate : public controls::NumberDelegate {
public:
    using NumberDelegate::NumberDelegate;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const auto* edit = qobject_cast<QLineEdit*>(editor);
        // Only an editor that yields a number is stored here, as text in the import's form; every
        // other case goes to the base class.
        if (const std::optional<double> value = edit ? controls::FieldValue(edit) : std::nullopt) {
            model->setData(index, num::FloatToStr(*value));
            return;
        }
        NumberDelegate::setModelData(editor, model, index);
    }
};

// The rule of a number column: the measured quantities from 0, the others
// (temperatures, sizes, factors) with a sign.
controls::NumberRule LabNumberRule(const QString& field)
{
    constexpr double kLargest = 99999999;
    static const QStringList measured = {"M3H_", "PSTAT_", "RPM_", "WATT_", "AMP_", "PAMIN", "PAMAX",
                                         "AMIN", "AMAX",   "WMIN", "WMAX",  "AMOY", "WMOY"};
    // Compared by prefix, so the one entry M3H_ covers M3H_01 to M3H_15. TMIN matches no entry and
    // may therefore run from -99999999 to 99999999.
    const bool positive = std::any_of(measured.begin(), measured.end(),
                                      [&](const QString& m) { return field.startsWith(m, Qt::CaseInsensitive); });
    return controls::KeepingTyped(controls::DecimalNumbers(positive ? 0 : -kLargest, kLargest));
}

QString Shown(const QVariant& value)
{
    if (!value.isValid())
        return {};
    // Numbers are caught before the general toString(), which would not use the program's number
    // format: 12.5 has to read 12,5 as in the fan table.
    if (value.typeId() == QMetaType::Double)
        return LabNumberText(value);
    // The tables' logical fields read as yes or no in the user's language.
    if (value.typeId() == QMetaType::Bool)
        return DM1->Txt(value.toBool() ? "txt0086" : "txt0087");
    return value.toString();
}

}  // namespace

QString LabFolder()
{
    // The subfolder is appended without a separator, so programFolder has to end with one.
    const QString fallback = DM1->Env().programFolder + "Datas/Labo";
    return platform::SettingsStore::User().ReadString(DM1->Profile().Section("Labo"), "Folder", fallback);
}

TFrm_UpdateFan::TFrm_UpdateFan(FanKind kind, QWidget* owner) : Form(owner), kind_(kind)
{
    const bool ec = kind == FanKind::EC;
    setObjectName(ec ? "Frm_UpdateFan_ECM" : "Frm_UpdateFan_AC");
    // The captions are the maintenance staff's, not translated.
    setWindowTitle(ec ? "Hamora Serie - ZOV" : "Hamora Serie - AC");
    // Both grids scroll: the window fits a 1366 x 768 screen with its task bar.
    setFixedSize(1018, 660);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    SetCentreOnOwner(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(back);

    Source = new QStandardItemModel(this);
    DBGrid1 = controls::Make<QTableView>(this, "DBGrid1", QRect(0, 0, 1018, 290));
    DBGrid1->setModel(Source);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->setDefaultSectionSize(18);

    BitBtn1 = controls::Make<QPushButton>(this, "BitBtn1", QRect(8, 296, 260, 27), DM1->Txt("txt3120"));
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    Label1 = controls::MakeLabel(this, "Label1", QRect(700, 301, 150, 16), DM1->Txt("txt3121"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ComboBox1 = controls::Make<QComboBox>(this, "ComboBox1", QRect(856, 298, 150, 22));
    // A fixed list: only the table's three orders can be chosen.
    ComboBox1->setEditable(false);
    ComboBox1->addItems(FanTableOrders());
    // The signal comes only from a choice by the user, so the constructor calls the handler itself
    // once the target grid is set up.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });

    Target = new QSqlTableModel(this, DM1->SharedDb());
    Target->setTable(FanTable(kind));
    // An edited row stays in the model until another row becomes current or submit() is called;
    // the destructor and the import button rely on the latter.
    Target->setEditStrategy(QSqlTableModel::OnRowChange);
    DBGrid2 = controls::Make<QTableView>(this, "DBGrid2", QRect(0, 329, 1018, 331));
    DBGrid2->setModel(Target);
    DBGrid2->verticalHeader()->setDefaultSectionSize(18);
    DBGrid2->horizontalHeader()->setDefaultSectionSize(70);
    const QStringList shown = TargetColumns(kind);
    for (int i = 0; i < Target->columnCount(); ++i)
        DBGrid2->setColumnHidden(i, !shown.contains(Target->record().fieldName(i), Qt::CaseInsensitive));
    QHeaderView* header = DBGrid2->horizontalHeader();
    for (int i = 0; i < shown.size(); ++i) {
        // Moves take visual positions, and each move shifts the columns after it, so the position
        // is looked up afresh every round. With TEST third in the table, round 0 moves it from 2
        // to 0 and round 1 then brings LIBELLE to 1.
        const int logical = Target->fieldIndex(shown[i]);
        if (logical >= 0)
            header->moveSection(header->visualIndex(logical), i);
    }
    // The table keeps its numbers as texts: the number columns are known by name.
    const QStringList numbers = PointGroups() + QStringList{"PAMIN", "PAMAX", "TMIN", "TMAX", "TMOY", "AMIN", "AMAX",
                                                            "WMIN",  "WMAX",  "AMOY", "WMOY", "KMQ",  "SECT_H", "SECT_L"};
    for (const QString& field : numbers)
        if (const int i = Target->fieldIndex(field); i >= 0 && !DBGrid2->isColumnHidden(i))
            DBGrid2->setItemDelegateForColumn(i, new LabNumberDelegate(LabNumberRule(field), [field] { return field; },
                                                                       DBGrid2));
    connect(Target, &QSqlTableModel::dataChanged, this, [this](const QModelIndex& cell) { CellEdited(cell); });
    connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { CurrentRowChanged(current); });
    // Loads the table for the first time, sorted by CODEID, the first entry of the list.
    ComboBox1Change();
}

void TFrm_UpdateFan::CellEdited(const QModelIndex& cell)
{
    const int row = cell.row();
    editedRow_ = row;
    // Worked out anew after each change, so a field filled in later drops off the list. A field
    // the table does not have reads as empty text.
    emptyRequired_ = EmptyRequiredFields(kind_, [this, row](const QString& field) {
        return Target->data(Target->index(row, Target->fieldIndex(field))).toString();
    });
    if (cell.column() == Target->fieldIndex("TYPEAD")) {
        const QString typead = Target->data(cell).toString().trimmed();
        if (!typead.isEmpty() && !AdExists(DM1->SharedDb(), typead))
            controls::ShowMessage(this, MissingAdMessage());
    }
}

void TFrm_UpdateFan::CurrentRowChanged(const QModelIndex& current)
{
    // -1 means that no edited row is waiting for its messages.
    if (editedRow_ < 0 || current.row() == editedRow_)
        return;
    // The row is stored all the same: the messages say what is still missing.
    editedRow_ = -1;
    // Both members are reset before the first message, so a row change during the messages finds
    // nothing pending and does not repeat them.
    const QStringList empty = std::exchange(emptyRequired_, {});
    for (const QString& field : empty)
        controls::ShowMessage(this, RequiredFieldMessage(field));
}

// Stores a row still being edited when the window goes. Target is a child object and is destroyed
// only after this body, so it can still be used here.
TFrm_UpdateFan::~TFrm_UpdateFan() { Target->submit(); }

void TFrm_UpdateFan::FormActivate()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const LabRead read = ReadLabTests(LabFolder());
    QApplication::restoreOverrideCursor();
    // After a read error the list is empty, so the grid shows its headings without rows before the
    // message appears.
    tests_ = read.tests;
    FillSource();
    if (!read.error.isEmpty())
        controls::ShowMessage(this, DM1->Txt(read.damaged ? "txt1710" : "txt1708").arg(read.error));
}

void TFrm_UpdateFan::FormClose()
{
    // Cleared together, because a row of Source stands for the test of the same index.
    tests_.clear();
    Source->clear();
}

void TFrm_UpdateFan::FillSource()
{
    const std::vector<Titled> columns = SourceColumns(kind_);
    Source->clear();
    // The model ignores a heading for a column it does not have, so the count is set first.
    Source->setColumnCount(static_cast<int>(columns.size()));
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
        Source->setHeaderData(c, Qt::Horizontal, columns[static_cast<std::size_t>(c)].second);
    for (const LabTest& test : tests_) {
        QList<QStandardItem*> row;
        for (const auto& [column, title] : columns)
            row << new QStandardItem(Shown(test.value(column)));
        Source->appendRow(row);
    }
    if (!tests_.empty())
        DBGrid1->selectRow(0);
}

void TFrm_UpdateFan::ComboBox1Change()
{
    const int column = Target->fieldIndex(ComboBox1->currentText());
    if (column < 0)
        return;
    // setSort() only notes the order; select() reads the table again with it.
    Target->setSort(column, Qt::AscendingOrder);
    Target->select();
}

void TFrm_UpdateFan::SelectFan(const QString& codeid)
{
    // The model may load a long table in batches, and rowCount() counts only the loaded rows.
    // Without this loop a new fan sorted far down would not be found.
    while (Target->canFetchMore())
        Target->fetchMore();
    const int code = Target->fieldIndex("CODEID");
    for (int row = 0; row < Target->rowCount(); ++row)
        if (Target->data(Target->index(row, code)).toString() == codeid) {
            DBGrid2->setCurrentIndex(Target->index(row, Target->fieldIndex("TEST")));
            DBGrid2->selectRow(row);
            return;
        }
}

void TFrm_UpdateFan::BitBtn1Click()
{
    const int row = DBGrid1->currentIndex().isValid() ? DBGrid1->currentIndex().row() : -1;
    if (row < 0 || row >= static_cast<int>(tests_.size())) {
        controls::ShowMessage(this, DM1->Txt("txt1709"));
        return;
    }
    // A row being edited is stored first, as moving to another row would.
    if (!Target->submit() && Target->lastError().isValid()) {
        // Storing comes before the append, so the duplicate check sees a CODEID just typed in the
        // grid, and a refused import does not roll the edit back.
        controls::ShowMessage(this, DM1->Txt("txt1707").arg(Target->lastError().text()));
        return;
    }
    const LabTest& test = tests_[static_cast<std::size_t>(row)];
    QString error;
    if (!AppendLabTest(DM1->SharedDb(), kind_, test, error)) {
        controls::ShowMessage(this, error);
        return;
    }
    // The append writes with its own query, unknown to the model, so the new row can be found only
    // after this reload.
    Target->select();
    SelectFan(test.value("codeid").toString());
}

}  // namespace singleflow
