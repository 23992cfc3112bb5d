#include "printing/PageGrid.h"

#include "framework/numbers/Numbers.h"

namespace printing {

PageGrid PageGrid::ForPage(int width, int height)
{
    return {num::AsSingle(width / Width), num::AsSingle(height / Height)};
}

// The product of a grid position and a single-precision scale is exact in
// double precision for every position the blocks use, as it was in the
// extended precision of the original arithmetic.
int PageGrid::X(double gx) const { return static_cast<int>(num::Trunc(gx * static_cast<double>(EchelleX))); }
int PageGrid::Y(double gy) const { return static_cast<int>(num::Trunc(gy * static_cast<double>(EchelleY))); }
int PageGrid::XRounded(double gx) const { return static_cast<int>(num::Round(gx * static_cast<double>(EchelleX))); }
int PageGrid::YRounded(double gy) const { return static_cast<int>(num::Round(gy * static_cast<double>(EchelleY))); }

}  // namespace printing
