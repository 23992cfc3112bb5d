#include "series/plafo/coil/CoilOptions.h"

#include <QSqlQuery>
#include <QVariant>

#include <array>

namespace plafo::coil {

namespace {

// Options 0 to 4 of the configuration window's coil module.
const std::array<CoilOption, 5> kCoilOptions = {{
    {{true, false, false, false}, Application::Heating, "-2"},
    {{true, false, false, false}, Application::Heating, "-4"},
    {{false, true, false, false}, Application::Cooling, "-4"},
    {{false, false, true, false}, Application::Condensing, "-4DX"},
    {{false, false, true, true}, Application::Evaporating, "-4DX"},
}};

}  // namespace

const CoilOption& CoilOptionOf(int option)
{
    return kCoilOptions[option >= 0 && option <= 4 ? static_cast<size_t>(option) : 1];
}

QString ModuleCoilType(const QSqlDatabase& series, const QString& modelKey, int coilOption)
{
    QSqlQuery q(series);
    q.prepare("SELECT BAext FROM HR WHERE MODELE = ?");
    q.addBindValue(modelKey);
    if (!q.exec() || !q.next())
        return QString();
    const QString type = q.value(0).toString();
    return type.isEmpty() ? QString() : type + QString::fromLatin1(CoilOptionOf(coilOption).suffix);
}

}  // namespace plafo::coil
