#include "series/plafo/MainState.h"

namespace plafo {

MainState& Main()
{
    static MainState state;
    return state;
}

}  // namespace plafo
