// The fan-data maintenance windows of the single-flow program that are
// its own: the list of fans whose drawing file is missing, and the grid
// that edits the sound data (table AD) in place.
#pragma once

#include "framework/controls/Form.h"

#include <QString>
#include <QStringList>

#include <array>

class QListWidget;
class QPushButton;
class QSqlTableModel;
class QTableView;

namespace singleflow {

// "<CODEID>.wmf" for every code id of `codes` that has no drawing in
// `folder` (the drawing of a fan is named after its code id), in order.
QStringList MissingDrawings(const QString& folder, const QStringList& codes);

// The code ids of a fan table of the shared database ("FAN_ECM" or
// "Fan_ac"), in code-id order.
QStringList FanCodes(const QString& table);

class TFrm_Liste_Plan : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_Liste_Plan(QWidget* owner = nullptr);
    QListWidget* ListBox1;
    QPushButton* BitBtn1;  // OK

protected:
    void FormActivate() override;
};

class TFrm_UpdateFan_AD : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_UpdateFan_AD(QWidget* owner = nullptr);
    // The row being edited is stored when the window goes.
    ~TFrm_UpdateFan_AD() override;
    QTableView* DBGrid1;
    QSqlTableModel* AD;
    // The navigator: first, previous, next, last, insert, delete.
    std::array<QPushButton*, 6> Navigator{};

protected:
    void FormActivate() override;
};

}  // namespace singleflow
