// C exports of the external dimensions.
#include "CoilabServices.h"
#include "core/Frame.h"
#include "services/Dimensions.h"


namespace {

using coilab::DimensionCode;
using coilab::DimensionInput;
using coilab::DimensionVariant;
using coilab::ExternalDimensions;

// Also the result when memory runs out.
constexpr int kTextUnavailable = -2;

// The caller's result variables, in the order of the exports' arguments; an
// export without one of them passes nullptr in its place, and a null
// pointer skips its result.
struct Outputs {
    double* overallDepth;
    double* depthMargin2;
    double* rowSpan;
    double* depthMargin1;
    double* overallHeight;
    double* heightMargin1;
    double* heightMargin2;
    double* finnedHeight;
    double* connectionOffset2;
    double* connectionGap;
    double* connectionOffset1;
    double* overallLength;
    double* endAllowance;
    double* finnedLength;
    double* connectionStub;
    double* headerSideLength;
    double* headerClearance;
    double* headerDiameter;
    double* headerSpan;
    double* lengthSections;
    double* connectionDiameter1;
    double* connectionDiameter2;
    double* tubePitch = nullptr;
    double* extraMargin = nullptr;
    int* roundedRows = nullptr;
};

void Write(const ExternalDimensions& d, const Outputs& o)
{
    using coilab::Store;
    Store(o.overallDepth, d.overallDepth);
    Store(o.depthMargin2, d.depthMargin2);
    Store(o.rowSpan, d.rowSpan);
    Store(o.depthMargin1, d.depthMargin1);
    Store(o.overallHeight, d.overallHeight);
    Store(o.heightMargin1, d.heightMargin1);
    Store(o.heightMargin2, d.heightMargin2);
    Store(o.finnedHeight, d.finnedHeight);
    Store(o.connectionOffset2, d.connectionOffset2);
    Store(o.connectionGap, d.connectionGap);
    Store(o.connectionOffset1, d.connectionOffset1);
    Store(o.overallLength, d.overallLength);
    Store(o.endAllowance, d.endAllowance);
    Store(o.finnedLength, d.finnedLength);
    Store(o.connectionStub, d.connectionStub);
    Store(o.headerSideLength, d.headerSideLength);
    Store(o.headerClearance, d.headerClearance);
    Store(o.headerDiameter, d.headerDiameter);
    Store(o.headerSpan, d.headerSpan);
    Store(o.lengthSections, d.lengthSections);
    if (d.hasConnectionDiameters) {  // water coils leave the caller's values
        Store(o.connectionDiameter1, d.connectionDiameter1);
        Store(o.connectionDiameter2, d.connectionDiameter2);
    }
    Store(o.tubePitch, d.tubePitch);
    Store(o.extraMargin, d.extraMargin);
    Store(o.roundedRows, d.roundedRows);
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
        return ComputeWithIndex(
            {mode, geometry, tubesType, headerValue1, headerValue2, fluidInletTemperature, length, tubesForRow, nRows,
             nCircuits, standardHeader},
            DimensionVariant::Standard, indexText,
            {overallDepth, depthMargin2, rowSpan, depthMargin1, overallHeight, heightMargin, nullptr, finnedHeight,
             connectionOffset2, connectionGap, connectionOffset1, overallLength, endAllowance, finnedLength,
             connectionStub, headerSideLength, headerClearance, headerDiameter, headerSpan, lengthSections,
             connectionDiameter1, connectionDiameter2});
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
        return ComputeWithIndex(
            {mode, geometry, tubesType, headerValue1, headerValue2, fluidInletTemperature, length, tubesForRow, nRows,
             nCircuits, standardHeader},
            DimensionVariant::Fast, indexText,
            {overallDepth, depthMargin2, rowSpan, depthMargin1, overallHeight, heightMargin1, heightMargin2,
             finnedHeight, connectionOffset2, connectionGap, connectionOffset1, overallLength, endAllowance,
             finnedLength, connectionStub, headerSideLength, headerClearance, headerDiameter, headerSpan,
             lengthSections, connectionDiameter1, connectionDiameter2, nullptr, extraMargin, roundedRows});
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
        return ComputeWithoutIndex(
            {mode, geometry, tubesType, headerValue1, headerValue2, fluidInletTemperature, length, tubesForRow, nRows,
             nCircuits, standardHeader},
            DimensionVariant::Standard,
            {overallDepth, depthMargin2, rowSpan, depthMargin1, overallHeight, heightMargin, nullptr, finnedHeight,
             connectionOffset2, connectionGap, connectionOffset1, overallLength, endAllowance, finnedLength,
             connectionStub, headerSideLength, headerClearance, headerDiameter, headerSpan, lengthSections,
             connectionDiameter1, connectionDiameter2, tubePitch});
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
        return ComputeWithoutIndex(
            {mode, geometry, tubesType, headerValue1, headerValue2, fluidInletTemperature, length, tubesForRow, nRows,
             nCircuits, standardHeader},
            DimensionVariant::Fast,
            {overallDepth, depthMargin2, rowSpan, depthMargin1, overallHeight, heightMargin1, heightMargin2,
             finnedHeight, connectionOffset2, connectionGap, connectionOffset1, overallLength, endAllowance,
             finnedLength, connectionStub, headerSideLength, headerClearance, headerDiameter, headerSpan,
             lengthSections, connectionDiameter1, connectionDiameter2, tubePitch, extraMargin, roundedRows});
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
        return ComputeFromCode(
            code, fluidInletTemperature, standardHeader, DimensionVariant::Standard, indexText, headerText,
            {overallDepth, depthMargin2, rowSpan, depthMargin1, overallHeight, heightMargin, nullptr, finnedHeight,
             connectionOffset2, connectionGap, connectionOffset1, overallLength, endAllowance, finnedLength,
             connectionStub, headerSideLength, headerClearance, headerDiameter, headerSpan, lengthSections,
             connectionDiameter1, connectionDiameter2});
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
        return ComputeFromCode(
            code, fluidInletTemperature, standardHeader, DimensionVariant::Fast, indexText, headerText,
            {overallDepth, depthMargin2, rowSpan, depthMargin1, overallHeight, heightMargin1, heightMargin2,
             finnedHeight, connectionOffset2, connectionGap, connectionOffset1, overallLength, endAllowance,
             finnedLength, connectionStub, headerSideLength, headerClearance, headerDiameter, headerSpan,
             lengthSections, connectionDiameter1, connectionDiameter2, nullptr, extraMargin, roundedRows});
    });
}

}  // extern "C"
