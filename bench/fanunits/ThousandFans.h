// The fan data the fan benchmarks rate: 1,000 invented fans
// (tests/fanunits/FanFixture.h), prepared once as loading prepares them.
#pragma once

#include "fanunits/Selection.h"
#include "tests/fanunits/FanFixture.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

namespace fanbench {

// 1,000 units, each with a fan of its own; most of them reach the duty
// point. The data is prepared once, as loading it does. With
// `motorsNamed`, each fan names its motor as the single-flow tables do,
// before the data is prepared, so that the motor curves are prepared too.
inline fanunits::FanData ThousandUnits(bool motorsNamed = false)
{
    std::vector<fanunits::FanRow> fans;
    for (int i = 0; i < 1000; ++i) {
        fans.push_back(fanfixture::Fan(QString("F%1").arg(i, 4, 10, QChar('0')),
                                       {.p0 = 400.0 + 0.5 * i, .qmax = 1200.0 + i, .w0 = 80.0 + 0.05 * i}));
        if (motorsNamed)
            fans.back().motorid = fans.back().moteur;
    }
    fanunits::FanData data = fanfixture::Data(fans);
    fanunits::PrepareFanData(data);
    return data;
}

// The same fans as the single-flow program lists them: every fan a unit of
// its own.
inline fanunits::FanData ThousandFansAsUnits()
{
    fanunits::FanData data = ThousandUnits(true);
    QStringList codes;
    for (const auto& [code, fan] : data.fans)
        codes << code;
    fanunits::ListFansAsUnits(data, codes);
    return data;
}

}  // namespace fanbench
