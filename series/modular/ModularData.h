// What the modular programs read from their databases: the module drawings
// of a size (table dessins), the articles (prix), the coil faces of the
// start window's velocities (batterie) and the fan flows of the catalogue
// edition's chart (orvexkelto with the shared fan table).
#pragma once

#include "catalogue/kit/rules/FlowRangeChart.h"
#include "series/modular/Assembly.h"
#include "series/modular/Sizes.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

namespace modular {

// The drawings and articles of one model, read once.
class ModelData {
public:
    // Throws std::runtime_error naming the query when the database fails.
    static ModelData Load(QSqlDatabase series, const Edition& edition, const QString& model);

    std::optional<DrawingRow> Drawing(const QString& dessin) const;
    std::optional<Article> FindArticle(const QString& codeid) const;
    // The rows of a module family, in the chooser's order (TRI).
    std::vector<DrawingRow> Family(int type) const;
    // The view the assembly rules read.
    ModuleData View() const;

private:
    std::vector<DrawingRow> rows_;
    QHash<QString, Article> articles_;
};

// Face height and width (mm) of a catalogue coil; none when it is missing.
std::optional<std::pair<int, int>> CoilFace(QSqlDatabase shared, const QString& baType);

// The flow range of a size of the catalogue edition, m³/h in single
// precision: the smallest and largest chart flow of its fans and its
// recommended maximum, each times the number of fans; 0 without a row.
catalogue::ModelFlows ModelFanFlows(QSqlDatabase series, QSqlDatabase shared, const QString& model);
// The largest chart flow over every size.
float AllSizesMax(QSqlDatabase series, QSqlDatabase shared);

}  // namespace modular
