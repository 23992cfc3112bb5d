// The component records of the Orvex ZH units: nineteen records, one per
// component position of the two air paths, and what each path rates.
//
//   0 AU, 1 AUCT, 2 CT, 3 ER, 4 MSb, 5 MSt, 6 SR, 7 KWin (electric
//   pre-heater), 8 KWout            supply path ("Air neuf")
//   9 CT, 10 ER, 11 MSb, 12 MSt, 13 SR, 14 VK   extract path ("Air vicie")
//   15 FILTREpul, 16 FILTREext, 17 INTERNE supply, 18 INTERNE extract
//
// The supply path rates INTERNE, KWin (electric pre-heating only), ER (not
// on sizes 1600 and 2000), FILTREpul and SR; its pressure drop sums records
// 0 to 7, 15 and 17 and the exchanger's supply side. The extract path rates
// INTERNE, ER (likewise), FILTREext and SR and sums records 9 to 14, 16 and
// 18 and the exchanger's extract side. The ecodesign sums count filter,
// INTERNE and exchanger only.
#pragma once

#include "series/plafo/calc/Slots.h"

namespace zh {

namespace record {
inline constexpr int PreHeater = 7;
inline constexpr int SupplyFilter = 15;
inline constexpr int ExtractFilter = 16;
inline constexpr int InterneSupply = 17;
inline constexpr int InterneExtract = 18;
}  // namespace record

const plafo::ComponentLayout& ComponentLayout();

inline constexpr int kPostHeaterRecord = 8;
// The Tovira units' layout: the same records, with the electric post-heater
// (KWout) on the supply path. The supply path rates INTERNE, KWin and KWout
// when fitted, ER and FILTREpul, and sums records 0 to 8, 15 and 17; the
// extract path rates INTERNE, FILTREext and SR.
const plafo::ComponentLayout& ToviraLayout();

}  // namespace zh
