// The refrigerant catalogue: the refrigerant numbers of condenser and
// evaporator coils, their display names and their saturation curves.
#pragma once

#include <string_view>

namespace coilab {

inline constexpr int kRefrigerantCount = 29;

// Display name of a refrigerant ("R134a", "407F"); empty for number 15 and
// for numbers outside 1..29.
std::string_view RefrigerantName(int number);

// The name as a new library text (an empty text when the number has no
// name); nullptr when no buffer can be allocated.
char* GetRefrigerantName(int number);

// Absolute saturation pressure in kPa at `temperature` °C (the dew pressure
// of a blend); 0 for a number outside 1..29. There is no range check: each
// curve is evaluated, or its table extended by its end lines, wherever it
// is asked.
double GetSaturationPressure(double temperature, int number);

}  // namespace coilab
