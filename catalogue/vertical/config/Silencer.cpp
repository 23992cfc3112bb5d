/*
 * Looks up a model's eight octave-band figures by SQL, giving zeros without a silencer or row.
 */
#include "catalogue/vertical/config/Silencer.h"

#include "framework/numbers/Numbers.h"

#include <QSqlQuery>
#include <QVariant>

namespace vertical {

SilencerBands SilencerAttenuation(QSqlDatabase series, const QString& model, bool chosen)
{
    SilencerBands bands{};
    if (!chosen)
        return bands;
    QSqlQuery q(series);
    q.prepare("SELECT HZ63, HZ125, HZ250, HZ500, HZ1000, HZ2000, HZ4000, HZ8000 FROM Silencieux WHERE TYPEHR = ?");
    q.addBindValue(model);
    if (!q.exec() || !q.next())
        return bands;
    // The band index follows the SELECT's column order; text that is no number reads as 0.
    for (int i = 0; i < 8; ++i)
        bands[i] = static_cast<float>(num::StrToFloatDef(q.value(i).toString(), 0));
    return bands;
}

}  // namespace vertical
