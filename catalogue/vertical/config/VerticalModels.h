// The models of the vertical plate unit Orvex QV UMA and the designations
// its start window shows for them.
#pragma once

#include <QString>
#include <QStringList>

namespace vertical {

// The six sizes, smallest first: "OVQVu05" to "OVQVu18".
const QStringList& Models();
bool KnownModel(const QString& model);

// The second line of a model's button: the size digits, or the partner's
// flow designation when the installation's icon names a partner
// ("BRANTEL.ICO", "DUSANO.ICO", in any case). Empty for an unknown model.
QString Designation(const QString& model, const QString& iconName);

}  // namespace vertical
