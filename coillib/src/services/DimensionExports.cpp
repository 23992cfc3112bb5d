// C exports of the external dimensions.
#include "CoilabServices.h"
#include "core/Frame.h"
#include "services/Dimensions.h"

#include <string_view>

namespace {

using coilab::DimensionCode;
using coilab::DimensionInput;
using coilab::DimensionVariant;
using coilab::ExternalDimensions;

// Also the result when memory runs out.
constexpr int kTextUnavailable = -2;

// The caller's result variables; a null pointer skips its result.
struct Outputs {
    double* overallDepth = nullptr;
    double* depthMargin2 = nullptr;
    double* rowSpan = nullptr;
    double* depthMargin1 = nullptr;
    double* overallHeight = nullptr;
    double* heightMargin1 = nullptr;
    double* heightMargin2 = nullptr;
    double* finnedHeight = nullptr;
    double* connectionOffset2 = nullptr;
    double* connectionGap = nullptr;
    double* connectionOffset1 = nullptr;
    double* overallLength = nullptr;
    double* endAllowance = nullptr;
    double* finnedLength = nullptr;
    double* connectionStub = nullptr;
    double* headerSideLength = nullptr;
    double* headerClearance = nullptr;
    double* headerDiameter = nullptr;
    double* headerSpan = nullptr;
    double* lengthSections = nullptr;
    double* connectionDiameter1 = nullptr;
    double* connectionDiameter2 = nullptr;
    double* tubePitch = nullptr;
    double* extraMargin = nullptr;
    int* roundedRows = nullptr;
};

template <class T>
void Put(T* target, T value)
{
    if (target != nullptr)
        *target = value;
}

void Write(const ExternalDimensions& d, const Outputs& o)
{
    Put(o.overallDepth, d.overallDepth);
    Put(o.depthMargin2, d.depthMargin2);
    Put(o.rowSpan, d.rowSpan);
    Put(o.depthMargin1, d.depthMargin1);
    Put(o.overallHeight, d.overallHeight);
    Put(o.heightMargin1, d.heightMargin1);
    Put(o.heightMargin2, d.heightMargin2);
    Put(o.finnedHeight, d.finnedHeight);
    Put(o.connectionOffset2, d.connectionOffset2);
    Put(o.connectionGap, d.connectionGap);
    Put(o.connectionOffset1, d.connectionOffset1);
    Put(o.overallLength, d.overallLength);
    Put(o.endAllowance, d.endAllowance);
    Put(o.finnedLength, d.finnedLength);
    Put(o.connectionStub, d.connectionStub);
    Put(o.headerSideLength, d.headerSideLength);
    Put(o.headerClearance, d.headerClearance);
    Put(o.headerDiameter, d.headerDiameter);
    Put(o.headerSpan, d.headerSpan);
    Put(o.lengthSections, d.lengthSections);
    if (d.hasConnectionDiameters) {  // water coils leave the caller's values
        Put(o.connectionDiameter1, d.connectionDiameter1);
        Put(o.connectionDiameter2, d.connectionDiameter2);
    }
    Put(o.tubePitch, d.tubePitch);
    Put(o.extraMargin, d.extraMargin);
    Put(o.roundedRows, d.roundedRows);
}

int Compute(const DimensionInput& in, DimensionVariant variant, const Outputs& o, ExternalDimensions& d)
{
    const int result = coilab::ComputeExternalDimensions(in, variant, d);
    if (result == COILAB_OK)
        Write(d, o);
    return result;
}

int ComputeWithoutIndex(const DimensionInput& in, DimensionVariant variant, const Outputs& o)
{
    ExternalDimensions d;
    return Compute(in, variant, o, d);
}

// The dimensions, then the index text (which is made last: the dimensions stay
// written when it cannot be allocated).
int ComputeWithIndex(const DimensionInput& in, DimensionVariant variant, char** indexText, const Outputs& o)
{
    if (variant == DimensionVariant::Fast && !coilab::IsFastGeometry(in.geometry))
        return COILAB_NO_DIMENSION_DATA;
    ExternalDimensions d;
    if (const int result = Compute(in, variant, o, d); result != COILAB_OK)
        return result;
    return coilab::HandOutText(coilab::DimensionIndexText(in, d), indexText) ? COILAB_OK : kTextUnavailable;
}

int ComputeFromCode(const char* code, double fluidInletTemperature, int standardHeader, DimensionVariant variant,
                    char** indexText, char** headerText, const Outputs& o)
{
    DimensionCode parsed;
    if (const int result = coilab::ParseDimensionCode(coilab::CallerText(code), variant, parsed); result != COILAB_OK)
        return result;
    if (parsed.headerText && !coilab::HandOutText(*parsed.headerText, headerText))
        return kTextUnavailable;
    parsed.input.fluidInletTemperature = fluidInletTemperature;
    parsed.input.standardHeader = standardHeader;
    return ComputeWithIndex(parsed.input, variant, indexText, o);
}

DimensionInput MakeInput(int mode, int geometry, int tubesType, int headerValue1, int headerValue2,
                         double fluidInletTemperature, double length, double tubesForRow, double nRows,
                         double nCircuits, int standardHeader)
{
    DimensionInput in;
    in.mode = mode;
    in.geometry = geometry;
    in.tubesType = tubesType;
    in.headerValue1 = headerValue1;
    in.headerValue2 = headerValue2;
    in.fluidInletTemperature = fluidInletTemperature;
    in.length = length;
    in.tubesForRow = tubesForRow;
    in.nRows = nRows;
    in.nCircuits = nCircuits;
    in.standardHeader = standardHeader;
    return in;
}

}  // namespace

extern "C" {

COILAB_API int CoilGetExternalDimensions_FromValues(
    int mode, int geometry, int tubesType, int headerValue1, int headerValue2, double fluidInletTemperature,
    double length, double tubesForRow, double nRows, double nCircuits, int standardHeader, char** indexText,
    double* overallDepth, double* depthMargin2,
    double* rowSpan, double* depthMargin1, double* overallHeight, double* heightMargin, double* finnedHeight,
    double* connectionOffset2, double* connectionGap, double* connectionOffset1, double* overallLength,
    double* endAllowance, double* finnedLength, double* connectionStub, double* headerSideLength,
    double* headerClearance, double* headerDiameter, double* headerSpan, double* lengthSections,
    double* connectionDiameter1, double* connectionDiameter2)
{
    return coilab::RunExport(kTextUnavailable, [&] {
        const DimensionInput in = MakeInput(mode, geometry, tubesType, headerValue1, headerValue2,
                                            fluidInletTemperature, length, tubesForRow, nRows, nCircuits,
                                            standardHeader);
        const Outputs o{
            .overallDepth = overallDepth,
            .depthMargin2 = depthMargin2,
            .rowSpan = rowSpan,
            .depthMargin1 = depthMargin1,
            .overallHeight = overallHeight,
            .heightMargin1 = heightMargin,
            .finnedHeight = finnedHeight,
            .connectionOffset2 = connectionOffset2,
            .connectionGap = connectionGap,
            .connectionOffset1 = connectionOffset1,
            .overallLength = overallLength,
            .endAllowance = endAllowance,
            .finnedLength = finnedLength,
            .connectionStub = connectionStub,
            .headerSideLength = headerSideLength,
            .headerClearance = headerClearance,
            .headerDiameter = headerDiameter,
            .headerSpan = headerSpan,
            .lengthSections = lengthSections,
            .connectionDiameter1 = connectionDiameter1,
            .connectionDiameter2 = connectionDiameter2,
        };
        return ComputeWithIndex(in, DimensionVariant::Standard, indexText, o);
    });
}

COILAB_API int CoilGetExternalDimensions_FromValues_Fast(
    int mode, int geometry, int tubesType, int headerValue1, int headerValue2, double fluidInletTemperature,
    double length, double tubesForRow, double nRows, double nCircuits, int standardHeader, char** indexText,
    double* overallDepth, double* depthMargin2,
    double* rowSpan, double* depthMargin1, double* overallHeight, double* heightMargin1, double* heightMargin2,
    double* finnedHeight, double* connectionOffset2, double* connectionGap, double* connectionOffset1,
    double* overallLength, double* endAllowance, double* finnedLength, double* connectionStub,
    double* headerSideLength, double* headerClearance, double* headerDiameter, double* headerSpan,
    double* lengthSections, double* connectionDiameter1, double* connectionDiameter2, double* extraMargin,
    int* roundedRows)
{
    return coilab::RunExport(kTextUnavailable, [&] {
        const DimensionInput in = MakeInput(mode, geometry, tubesType, headerValue1, headerValue2,
                                            fluidInletTemperature, length, tubesForRow, nRows, nCircuits,
                                            standardHeader);
        const Outputs o{
            .overallDepth = overallDepth,
            .depthMargin2 = depthMargin2,
            .rowSpan = rowSpan,
            .depthMargin1 = depthMargin1,
            .overallHeight = overallHeight,
            .heightMargin1 = heightMargin1,
            .heightMargin2 = heightMargin2,
            .finnedHeight = finnedHeight,
            .connectionOffset2 = connectionOffset2,
            .connectionGap = connectionGap,
            .connectionOffset1 = connectionOffset1,
            .overallLength = overallLength,
            .endAllowance = endAllowance,
            .finnedLength = finnedLength,
            .connectionStub = connectionStub,
            .headerSideLength = headerSideLength,
            .headerClearance = headerClearance,
            .headerDiameter = headerDiameter,
            .headerSpan = headerSpan,
            .lengthSections = lengthSections,
            .connectionDiameter1 = connectionDiameter1,
            .connectionDiameter2 = connectionDiameter2,
            .extraMargin = extraMargin,
            .roundedRows = roundedRows,
        };
        return ComputeWithIndex(in, DimensionVariant::Fast, indexText, o);
    });
}

COILAB_API int CoilGetExternalDimensions_FromValues_NoIndex(
    int mode, int geometry, int tubesType, int headerValue1, int headerValue2, double fluidInletTemperature,
    double length, double tubesForRow, double nRows, double nCircuits, int standardHeader,
    double* overallDepth, double* depthMargin2, double* rowSpan,
    double* depthMargin1,
    double* overallHeight, double* heightMargin, double* finnedHeight, double* connectionOffset2,
    double* connectionGap, double* connectionOffset1, double* overallLength, double* endAllowance,
    double* finnedLength, double* connectionStub, double* headerSideLength, double* headerClearance,
    double* headerDiameter, double* headerSpan, double* lengthSections, double* connectionDiameter1,
    double* connectionDiameter2, double* tubePitch)
{
    return coilab::RunExport(kTextUnavailable, [&] {
        const DimensionInput in = MakeInput(mode, geometry, tubesType, headerValue1, headerValue2,
                                            fluidInletTemperature, length, tubesForRow, nRows, nCircuits,
                                            standardHeader);
        const Outputs o{
            .overallDepth = overallDepth,
            .depthMargin2 = depthMargin2,
            .rowSpan = rowSpan,
            .depthMargin1 = depthMargin1,
            .overallHeight = overallHeight,
            .heightMargin1 = heightMargin,
            .finnedHeight = finnedHeight,
            .connectionOffset2 = connectionOffset2,
            .connectionGap = connectionGap,
            .connectionOffset1 = connectionOffset1,
            .overallLength = overallLength,
            .endAllowance = endAllowance,
            .finnedLength = finnedLength,
            .connectionStub = connectionStub,
            .headerSideLength = headerSideLength,
            .headerClearance = headerClearance,
            .headerDiameter = headerDiameter,
            .headerSpan = headerSpan,
            .lengthSections = lengthSections,
            .connectionDiameter1 = connectionDiameter1,
            .connectionDiameter2 = connectionDiameter2,
            .tubePitch = tubePitch,
        };
        return ComputeWithoutIndex(in, DimensionVariant::Standard, o);
    });
}

COILAB_API int CoilGetExternalDimensions_FromValues_NoIndex_Fast(
    int mode, int geometry, int tubesType, int headerValue1, int headerValue2, double fluidInletTemperature,
    double length, double tubesForRow, double nRows, double nCircuits, int standardHeader,
    double* overallDepth, double* depthMargin2, double* rowSpan,
    double* depthMargin1,
    double* overallHeight, double* heightMargin1, double* heightMargin2, double* finnedHeight,
    double* connectionOffset2, double* connectionGap, double* connectionOffset1, double* overallLength,
    double* endAllowance, double* finnedLength, double* connectionStub, double* headerSideLength,
    double* headerClearance, double* headerDiameter, double* headerSpan, double* lengthSections,
    double* connectionDiameter1, double* connectionDiameter2, double* tubePitch, double* extraMargin,
    int* roundedRows)
{
    return coilab::RunExport(kTextUnavailable, [&] {
        const DimensionInput in = MakeInput(mode, geometry, tubesType, headerValue1, headerValue2,
                                            fluidInletTemperature, length, tubesForRow, nRows, nCircuits,
                                            standardHeader);
        const Outputs o{
            .overallDepth = overallDepth,
            .depthMargin2 = depthMargin2,
            .rowSpan = rowSpan,
            .depthMargin1 = depthMargin1,
            .overallHeight = overallHeight,
            .heightMargin1 = heightMargin1,
            .heightMargin2 = heightMargin2,
            .finnedHeight = finnedHeight,
            .connectionOffset2 = connectionOffset2,
            .connectionGap = connectionGap,
            .connectionOffset1 = connectionOffset1,
            .overallLength = overallLength,
            .endAllowance = endAllowance,
            .finnedLength = finnedLength,
            .connectionStub = connectionStub,
            .headerSideLength = headerSideLength,
            .headerClearance = headerClearance,
            .headerDiameter = headerDiameter,
            .headerSpan = headerSpan,
            .lengthSections = lengthSections,
            .connectionDiameter1 = connectionDiameter1,
            .connectionDiameter2 = connectionDiameter2,
            .tubePitch = tubePitch,
            .extraMargin = extraMargin,
            .roundedRows = roundedRows,
        };
        return ComputeWithoutIndex(in, DimensionVariant::Fast, o);
    });
}

COILAB_API int CoilGetExternalDimensions_FromString(
    const char* code, double fluidInletTemperature, int standardHeader, char** indexText, double* overallDepth,
    double* depthMargin2, double* rowSpan, double* depthMargin1, double* overallHeight, double* heightMargin,
    double* finnedHeight, double* connectionOffset2, double* connectionGap, double* connectionOffset1,
    double* overallLength, double* endAllowance, double* finnedLength, double* connectionStub,
    double* headerSideLength, double* headerClearance, double* headerDiameter, char** headerText,
    double* headerSpan, double* lengthSections, double* connectionDiameter1, double* connectionDiameter2)
{
    return coilab::RunExport(kTextUnavailable, [&] {
        const Outputs o{
            .overallDepth = overallDepth,
            .depthMargin2 = depthMargin2,
            .rowSpan = rowSpan,
            .depthMargin1 = depthMargin1,
            .overallHeight = overallHeight,
            .heightMargin1 = heightMargin,
            .finnedHeight = finnedHeight,
            .connectionOffset2 = connectionOffset2,
            .connectionGap = connectionGap,
            .connectionOffset1 = connectionOffset1,
            .overallLength = overallLength,
            .endAllowance = endAllowance,
            .finnedLength = finnedLength,
            .connectionStub = connectionStub,
            .headerSideLength = headerSideLength,
            .headerClearance = headerClearance,
            .headerDiameter = headerDiameter,
            .headerSpan = headerSpan,
            .lengthSections = lengthSections,
            .connectionDiameter1 = connectionDiameter1,
            .connectionDiameter2 = connectionDiameter2,
        };
        return ComputeFromCode(code, fluidInletTemperature, standardHeader, DimensionVariant::Standard, indexText,
                               headerText, o);
    });
}

COILAB_API int CoilGetExternalDimensions_FromString_Fast(
    const char* code, double fluidInletTemperature, int standardHeader, char** indexText, double* overallDepth,
    double* depthMargin2, double* rowSpan, double* depthMargin1, double* overallHeight, double* heightMargin1,
    double* heightMargin2, double* finnedHeight, double* connectionOffset2, double* connectionGap,
    double* connectionOffset1, double* overallLength, double* endAllowance, double* finnedLength,
    double* connectionStub, double* headerSideLength, double* headerClearance, double* headerDiameter,
    char** headerText, double* headerSpan, double* lengthSections, double* connectionDiameter1,
    double* connectionDiameter2, double* extraMargin, int* roundedRows)
{
    return coilab::RunExport(kTextUnavailable, [&] {
        const Outputs o{
            .overallDepth = overallDepth,
            .depthMargin2 = depthMargin2,
            .rowSpan = rowSpan,
            .depthMargin1 = depthMargin1,
            .overallHeight = overallHeight,
            .heightMargin1 = heightMargin1,
            .heightMargin2 = heightMargin2,
            .finnedHeight = finnedHeight,
            .connectionOffset2 = connectionOffset2,
            .connectionGap = connectionGap,
            .connectionOffset1 = connectionOffset1,
            .overallLength = overallLength,
            .endAllowance = endAllowance,
            .finnedLength = finnedLength,
            .connectionStub = connectionStub,
            .headerSideLength = headerSideLength,
            .headerClearance = headerClearance,
            .headerDiameter = headerDiameter,
            .headerSpan = headerSpan,
            .lengthSections = lengthSections,
            .connectionDiameter1 = connectionDiameter1,
            .connectionDiameter2 = connectionDiameter2,
            .extraMargin = extraMargin,
            .roundedRows = roundedRows,
        };
        return ComputeFromCode(code, fluidInletTemperature, standardHeader, DimensionVariant::Fast, indexText,
                               headerText, o);
    });
}

}  // extern "C"
