// C exports of the coil availability.
#include "CoilabServices.h"
#include "core/Frame.h"
#include "services/Availability.h"

#include <string_view>

namespace {

int Verdict(const char* code, int tubesForRow, int nRows, double length, int finType, int finSpacing,
            double freeFinSpacing, double weight, Availability* detail)
{
    // A missing code begins with no known prefix.
    const std::string_view text = code ? std::string_view(code) : std::string_view();
    coilab::AvailabilityQuery query;
    query.tubesForRow = tubesForRow;
    query.nRows = nRows;
    query.length = length;
    query.finType = finType;
    query.finSpacing = finSpacing;
    query.freeFinSpacing = freeFinSpacing;
    query.weight = weight;
    Availability block;
    const int result = coilab::CalculateAvailability(text, query, block);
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
