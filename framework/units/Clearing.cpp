/*
 * Clears records by assigning a newly made value over the old one, for single records, for the
 * slots of a path, or for both paths and fans together.
 */
#include "framework/units/Clearing.h"

namespace units {

void InitSingul(MySING& singul) { singul = MySING{}; }

void InitFan(MyFan& fan) { fan = MyFan{}; }

void InitNV(Mybatterie& maNV) { maNV = Mybatterie::Cleared(); }

void InitSingPath(SingRecords& singTab, std::span<const int> path)
{
    // Slots count from 0 and must lie inside singTab; records not listed keep their contents.
    for (int i : path)
        InitSingul(singTab[static_cast<size_t>(i)]);
}

void InitAll(SingRecords& singTab, std::span<const int> freshSlots, std::span<const int> exhaustSlots,
             MyFan& fanPulsion, MyFan& fanExtraction)
{
    InitSingPath(singTab, freshSlots);
    InitSingPath(singTab, exhaustSlots);
    InitFan(fanPulsion);
    InitFan(fanExtraction);
}

}  // namespace units
