#include "core/OrderedScan.h"

#include <algorithm>

namespace coilab {

namespace {

std::atomic<int> g_scanThreads{0};

}  // namespace

void SetScanThreads(int threads)
{
    g_scanThreads = std::max(threads, 0);
}

int ScanThreads()
{
    if (const int set = g_scanThreads.load(); set > 0)
        return set;
    const int reported = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(reported, 1, kMaxScanThreads);
}

}  // namespace coilab
