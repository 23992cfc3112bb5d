// Whether the series database holds what the configuration window loads for
// a model key: its unit row (HR), its articles (prix) and its drawings
// (dessins). A damaged or incomplete database is told to the user instead of
// leaving a window that shows nothing.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace plafo::config {

struct ModelDataFault {
    QString table;   // the table at fault
    QString detail;  // the database's message; empty when the table holds no row for the model
    bool operator==(const ModelDataFault&) const = default;
};

// The first fault met, none when the model's data can be loaded.
std::optional<ModelDataFault> CheckModelData(QSqlDatabase series, const QString& key);

}  // namespace plafo::config
