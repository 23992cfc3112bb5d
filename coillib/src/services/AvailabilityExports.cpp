// C exports of the coil availability.
#include "CoilabServices.h"
#include "core/Frame.h"
#include "services/Availability.h"

namespace {

int Verdict(const char* code, int tubesForRow, int nRows, double length, int finType, int finSpacing,
            double freeFinSpacing, double weight, Availability* detail)
{
    const coilab::AvailabilityQuery query{tubesForRow, nRows, length, finType, finSpacing, freeFinSpacing, weight};
    Availability block;
    // A missing code begins with no known prefix.
    const int result = coilab::CalculateAvailability(coilab::CallerText(code), query, block);
    if (detail != nullptr && result != coilab::kUnknownPrefix)
        *detail = block;
    return result;
}

}  // namespace

extern "C" {

COILAB_API int Calculate(const char* code, int tubesForRow, int nRows, double length, int finType, int finSpacing,
                         double freeFinSpacing, double weight)
{
    return coilab::RunExport(coilab::kNotAvailable, [&] {
        return Verdict(code, tubesForRow, nRows, length, finType, finSpacing, freeFinSpacing, weight, nullptr);
    });
}

COILAB_API int CalculateDetail(const char* code, int tubesForRow, int nRows, double length, int finType,
                               int finSpacing, double freeFinSpacing, double weight, Availability* detail)
{
    return coilab::RunExport(coilab::kNotAvailable, [&] {
        return Verdict(code, tubesForRow, nRows, length, finType, finSpacing, freeFinSpacing, weight, detail);
    });
}

}  // extern "C"
