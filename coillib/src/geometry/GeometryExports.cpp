// C exports of the geometry tables and the coil code.
#include "Coilab.h"
#include "core/Frame.h"
#include "geometry/CoilCode.h"
#include "geometry/GeometryTables.h"

#include <cstring>
#include <string_view>

using coilab::CallerText;

extern "C" {

COILAB_API double GetTubeStep(int geometry)
{
    return coilab::RunExport(0.0, [&] { return coilab::GetTubeStep(geometry); });
}

COILAB_API int GetGeometryCodeFromString(const char* name)
{
    return coilab::RunExport(0, [&] { return name ? coilab::GetGeometryCodeFromString(name) : 0; });
}

COILAB_API char* GetCoilCode(int geometry, int tubesType, int finType, int rippleEdgeFins, int turboFins,
                             int finSpacing, int headerConfiguration, double freeFinSpacing, double height,
                             double nRows, double length, double nCircuits, int notUsedTubes,
                             const char* headerText, int mode)
{
    return coilab::RunExport(static_cast<char*>(nullptr), [&] {
        coilab::CoilCodeInput input;
        input.geometry = geometry;
        input.tubesType = tubesType;
        input.finType = finType;
        input.rippleEdgeFins = rippleEdgeFins;
        input.turboFins = turboFins;
        input.finSpacing = finSpacing;
        input.headerConfiguration = headerConfiguration;
        input.freeFinSpacing = freeFinSpacing;
        input.height = height;
        input.nRows = nRows;
        input.length = length;
        input.nCircuits = nCircuits;
        input.notUsedTubes = notUsedTubes;
        input.headerText = CallerText(headerText);
        input.mode = mode;
        return coilab::GetCoilCode(input);
    });
}

COILAB_API char* GetCodeSubstring(const char* code, int position, int count)
{
    return coilab::RunExport(static_cast<char*>(nullptr), [&]() -> char* {
        const auto field = coilab::GetCodeSubstring(CallerText(code), position, count);
        if (!field)
            return nullptr;
        auto* buffer = static_cast<char*>(
            coilab::AllocateZeroed(static_cast<std::size_t>(coilab::kMaxCodeField) + 1));
        if (buffer != nullptr)
            std::memcpy(buffer, field->data(), field->size());
        return buffer;
    });
}

COILAB_API char GetCodeChar(const char* code, int position)
{
    return coilab::RunExport('\xFF', [&] { return coilab::GetCodeChar(CallerText(code), position); });
}

COILAB_API int GetCodeInt(const char* code, int position, int count)
{
    return coilab::RunExport(-1, [&] { return coilab::GetCodeInt(CallerText(code), position, count); });
}

#define COILAB_CODE_READER(Type, Name, OnFailure)                                        \
    COILAB_API Type Name(const char* code)                                               \
    {                                                                                    \
        return coilab::RunExport(static_cast<Type>(OnFailure),                           \
                                 [&] { return coilab::Name(CallerText(code)); });          \
    }

COILAB_CODE_READER(char, GetCoilTypeFromCode, '\xFF')
COILAB_CODE_READER(int, GetGeometryFromCode, 0)
COILAB_CODE_READER(double, GetTubeThicknessFromCode, -0.01)
COILAB_CODE_READER(int, GetTubeThicknessHundredthsFromCode, -1)
COILAB_CODE_READER(double, GetFinThicknessFromCode, -0.01)
COILAB_CODE_READER(int, GetFinThicknessHundredthsFromCode, -1)
COILAB_CODE_READER(int, GetTubesForRowFromCode, -1)
COILAB_CODE_READER(int, GetRowsFromCode, -1)
COILAB_CODE_READER(int, GetLengthFromCode, -1)
COILAB_CODE_READER(double, GetFinSpacingFromCode, -0.1)
COILAB_CODE_READER(int, GetFinSpacingTenthsFromCode, -1)
COILAB_CODE_READER(int, GetCircuitsFromCode, -1)
COILAB_CODE_READER(int, GetUtilizedTubesFromCode, -1)

#undef COILAB_CODE_READER

}  // extern "C"
