// The profile of the Plafo QV series program: its names, folders, databases,
// settings defaults and component layout.
#pragma once

#include "framework/Profile.h"

namespace profiles {
const ProgramProfile& PlafoQV();
}
