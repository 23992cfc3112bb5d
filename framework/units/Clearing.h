// Clearing of the selection records that every unit program keeps: the
// component records of the two air paths (InitSingul, and a path's records
// by the program's slot list), the chosen-fan records (InitFan) and the
// coil result record (InitNV).
#pragma once

#include "framework/Records.h"

#include <span>
#include <vector>

namespace units {

// The component records of a program, one per slot of its layout.
using SingRecords = std::vector<MySING>;

// Every text empty and every number 0.
void InitSingul(MySING& singul);
void InitFan(MyFan& fan);
// Every text empty but NVPDCAir, which is "0".
void InitNV(Mybatterie& maNV);

// The records of one air path (a program's InitSingAirNeuf or
// InitSingAirVicie): InitSingul on each slot of `path`.
void InitSingPath(SingRecords& singTab, std::span<const int> path);

// Both paths and the two chosen-fan records (the window clears its two
// fan-chosen flags beside).
void InitAll(SingRecords& singTab, std::span<const int> freshSlots, std::span<const int> exhaustSlots,
             MyFan& fanPulsion, MyFan& fanExtraction);

}  // namespace units
