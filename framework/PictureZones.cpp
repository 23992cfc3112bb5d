/*
 * Finds the zone under a point by scaling each rectangle's bounds to the shown size, leaving the
 * point as it is.
 */
#include "framework/PictureZones.h"

#include "framework/numbers/Numbers.h"

namespace {

// A bound of 15 at scale 1.25 gives 18.75, so 19.
int Scaled(int bound, float scale) { return static_cast<int>(num::Round(bound * static_cast<double>(scale))); }

}  // namespace

bool ZoneRect::Contains(int x, int y, float scale) const
{
    return Scaled(x1, scale) <= x && x <= Scaled(x2, scale) && Scaled(y1, scale) <= y && y <= Scaled(y2, scale);
}

int HitZone(std::span<const ZoneRect> rects, int x, int y, const std::function<bool(int zone)>& counts, float scale)
{
    int zone = 0;
    for (const ZoneRect& r : rects)
        if (r.Contains(x, y, scale) && (!counts || counts(r.zone)))
            zone = r.zone;
    return zone;
}
