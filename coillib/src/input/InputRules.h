// The input rules of a coil calculation.
#pragma once

#include "input/CoilInputs.h"

namespace coilab {

// The fixed list of input rules, tested in order on the prepared inputs
// (after PrepareAirInputs); returns COILAB_OK or the code of the first rule
// that fails. Run when the caller asks for input checking. Every range is
// written as "accepted when inside", so a value that is not a number is
// refused by the rule that tests it. finType is not tested here.
int ValidateInputs(const CoilInputs& inputs);

// The checks that keep every table look-up of a calculation inside its
// table, run on every calculation whether or not input checking is on:
// mode (COILAB_BAD_MODE), geometry (COILAB_BAD_GEOMETRY), tube type
// (COILAB_BAD_TUBES_TYPE), fin type (COILAB_BAD_FIN_TYPE), fin spacing index
// (COILAB_BAD_FIN_SPACING), header configuration
// (COILAB_BAD_HEADER_CONFIGURATION), header size requests
// (COILAB_BAD_HEADER_VALUE1/2), fluid index (COILAB_BAD_FLUID) and the
// grade of the graded brines 7, 8 and 9 and the concentration of propylene
// glycol, whose viscosity is known for 10..60 % only
// (COILAB_BAD_FLUID_SPECIFICATION).
// Returns COILAB_OK or the code of the first index outside its table.
int CheckTableIndices(const CoilInputs& inputs);

}  // namespace coilab
