/*
 * Fits a spline through each noise-rating curve at the chosen bands and keeps the result with the
 * data module.
 */
#include "fanunits/windows/NrChartCurves.h"

#include "framework/DM1.h"
#include "framework/dialogs/NRCurves.h"

#include <QStringList>

namespace fanunits {

std::shared_ptr<const FittedNrCurves> KeptNrCurves(const TDM1& dm, std::initializer_list<int> bands)
{
    // The bands are part of the key, so bands 1, 2, 3 end it in "/1/2/3" and other choices get
    // their own entry.
    QStringList key{"fanunits/NrChartCurves"};
    for (const int band : bands)
        key << QString::number(band);
    std::shared_ptr<const FittedNrCurves> kept =
        dm.Kept<FittedNrCurves>(key.join('/'), [&]() -> std::shared_ptr<const FittedNrCurves> {
            auto curves = std::make_shared<FittedNrCurves>();
            for (const NrCurve& curve : LoadNrCurves(dm.SharedDb())) {
                std::vector<PlotPoint> points;
                // Bands count from 1 but levels from 0: band 8 reads levels[7].
                for (const int band : bands)
                    points.push_back({double(band), curve.levels[static_cast<std::size_t>(band - 1)]});
                FittedNrCurve& fitted = curves->emplace_back();
                fitted.name = "NR " + curve.nr;
                SplineCurve(points, static_cast<int>(points.size()), fitted.points, 50);
            }
            if (curves->empty())
                return nullptr;
            return curves;
        });
    // Callers get an empty list, never a null pointer.
    return kept ? kept : std::make_shared<const FittedNrCurves>();
}

}  // namespace fanunits
