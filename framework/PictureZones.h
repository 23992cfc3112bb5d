// The pointer zones of a configuration window's pictures: a zone rectangle
// in picture pixels and the hit test the windows of every series call.
#pragma once

#include <functional>
#include <span>

// One zone rectangle of a picture in picture pixels at scale 1, bounds
// inclusive.
struct ZoneRect {
    int zone;
    int x1, x2, y1, y2;
    bool operator==(const ZoneRect&) const = default;
    // Whether (x, y) lies in the rectangle with its bounds multiplied by
    // `scale` and rounded (half to even).
    bool Contains(int x, int y, float scale = 1) const;
};

// The zone at (x, y) of the picture shown at `scale`: the rectangles are
// tested in order and the last one that contains the point and counts wins
// (a zone-0 rectangle takes a zone back); 0 outside all.
int HitZone(std::span<const ZoneRect> rects, int x, int y, const std::function<bool(int zone)>& counts = {},
            float scale = 1);
