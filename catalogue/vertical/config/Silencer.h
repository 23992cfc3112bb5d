// The silencer's insertion loss by octave band, 63 to 8000 Hz (dB), from
// table `Silencieux` of the series database: the model's row when the
// silencer is chosen, zeros otherwise or without a row.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <array>

namespace vertical {

using SilencerBands = std::array<float, 8>;
SilencerBands SilencerAttenuation(QSqlDatabase series, const QString& model, bool chosen);

}  // namespace vertical
