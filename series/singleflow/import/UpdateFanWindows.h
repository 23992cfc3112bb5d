// The maintenance windows that append a laboratory-tested fan to a fan
// table: the tests of level 4 above, the fan table below, one button between.
// The EC and the AC window are one window told its fan kind.
#pragma once

#include "fanunits/FanDataLoader.h"
#include "framework/controls/Form.h"
#include "series/singleflow/import/LabTables.h"

#include <vector>

class QComboBox;
class QLabel;
class QModelIndex;
class QPushButton;
class QSqlTableModel;
class QStandardItemModel;
class QTableView;

namespace singleflow {

// The folder of the laboratory tables: the setting "Folder" of the series'
// section "Labo", else the folder Labo beside the program's data.
QString LabFolder();

class TFrm_UpdateFan : public controls::Form {
    Q_OBJECT

public:
    TFrm_UpdateFan(fanunits::FanKind kind, QWidget* owner = nullptr);
    // A row being edited in the fan table is stored when the window goes.
    ~TFrm_UpdateFan() override;

    QTableView* DBGrid1;          // the laboratory's tests
    QStandardItemModel* Source;
    QPushButton* BitBtn1;         // append the selected test
    QLabel* Label1;
    QComboBox* ComboBox1;         // order of the fan table
    QTableView* DBGrid2;          // the fan table
    QSqlTableModel* Target;

    const std::vector<LabTest>& Tests() const { return tests_; }
    // Appends the test of the current source row; a refusal is told.
    void BitBtn1Click();
    void ComboBox1Change();

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void FillSource();
    void SelectFan(const QString& codeid);
    // The fan-table checks of an edited row: its sound type when TYPEAD
    // changes, its empty required fields when the user leaves it.
    void CellEdited(const QModelIndex& cell);
    void CurrentRowChanged(const QModelIndex& current);

    fanunits::FanKind kind_;
    std::vector<LabTest> tests_;
    int editedRow_ = -1;
    QStringList emptyRequired_;  // of the edited row, as last edited
};

class TFrm_UpdateFan_ECM : public TFrm_UpdateFan {
    Q_OBJECT

public:
    explicit TFrm_UpdateFan_ECM(QWidget* owner = nullptr) : TFrm_UpdateFan(fanunits::FanKind::EC, owner) {}
};

class TFrm_UpdateFan_AC : public TFrm_UpdateFan {
    Q_OBJECT

public:
    explicit TFrm_UpdateFan_AC(QWidget* owner = nullptr) : TFrm_UpdateFan(fanunits::FanKind::AC, owner) {}
};

}  // namespace singleflow
