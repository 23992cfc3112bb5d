// Three coils and their codes, written byte for byte.
#pragma once

#include "geometry/CoilCode.h"

#include <array>
#include <string_view>

namespace coiltest {

struct CodeExample {
    coilab::CoilCodeInput input;
    std::string_view code;
};

inline coilab::CoilCodeInput MakeInput(int geometry, int tubesType, int finType, int rippleEdgeFins,
                                       int turboFins, int finSpacing, int headerConfiguration,
                                       double freeFinSpacing, double height, double nRows, double length,
                                       double nCircuits, int notUsedTubes, std::string_view headerText,
                                       int mode)
{
    coilab::CoilCodeInput in;
    in.geometry = geometry;
    in.tubesType = tubesType;
    in.finType = finType;
    in.rippleEdgeFins = rippleEdgeFins;
    in.turboFins = turboFins;
    in.finSpacing = finSpacing;
    in.headerConfiguration = headerConfiguration;
    in.freeFinSpacing = freeFinSpacing;
    in.height = height;
    in.nRows = nRows;
    in.length = length;
    in.nCircuits = nCircuits;
    in.notUsedTubes = notUsedTubes;
    in.headerText = headerText;
    in.mode = mode;
    return in;
}

inline const std::array<CodeExample, 3>& CodeExamples()
{
    static const std::array<CodeExample, 3> examples{{
        // 3/8 in copper tubes, 20 tubes a row, 4 rows, water heating.
        {MakeInput(2, 1, 1, 0, 0, 3, 0, 0.0, 500, 4, 1000, 10, 0, "1 1/4", 1),
         "6.28.CU.10.AL.20.04.1000.20.W.X.X.010.080.R 1 1/4\" L"},
        // Condenser with ripple-edge fins and a free fin spacing of 12 mm.
        {MakeInput(20, 14, 24, 1, 0, 21, 1, 12.0, 1000, 6, 2000, 24, 2, "28", 3),
         "F.32.CR.20.ZL.25.06.2000.C0.C.X.X.024.148.R 28 T"},
        // Stainless tubes and turbulator fins, water cooling.
        {MakeInput(11, 40, 34, 0, 1, 5, 2, 0.0, 810, 3, 1500, 9, 0, "2", 2),
         "B.A0.2A.15.XA.20.03.1500.23.W.X.X.009.060.R 2\" 1/3"},
    }};
    return examples;
}

}  // namespace coiltest
