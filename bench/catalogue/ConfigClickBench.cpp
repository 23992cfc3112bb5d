// One option click in a catalogue configuration window on the built data
// set (run by hand: build/bench/catalogue_bench). Goal: 10 ms from the click
// to the window showing the new prices, code and drawing. The click swaps
// the unit's orientation (right and left in turn), the change that prices
// the unit and redraws the most.
#include "bench/support/QtBenchMain.h"
#include "catalogue/kit/rules/CatalogueState.h"
#include "catalogue/plate/MainWindow.h"
#include "catalogue/rotary/MainWindow.h"
#include "framework/controls/RadioGroup.h"
#include "programs/OrvexQVNcata/Profile.h"
#include "programs/OrvexWTcata/Profile.h"
#include "tests/support/ProgramTree.h"

#include <benchmark/benchmark.h>

namespace {

template <class Window>
void BM_OrientationClick(benchmark::State& state, const ProgramProfile& profile, const char* model)
{
    ProgramTree tree(profile);
    catalogue::CatalogueState catalogue(*tree.dm);
    catalogue.supplyFlow = 1000;
    catalogue.extractFlow = 1000;
    catalogue.modelCode = model;
    Window w(*tree.dm, catalogue);
    controls::ScopedModalHandler handler([&](controls::Form&) {
        int side = 0;
        for (auto _ : state) {
            side = 1 - side;
            w.wwRadioGroupRL->SetItemIndex(side);
        }
        return int(controls::mrCancel);
    });
    w.ShowModal();
}
void BM_RotaryClick(benchmark::State& state) { BM_OrientationClick<rotary::TFrm_Main>(state, profiles::OrvexWTcata(), "OVWT13"); }
void BM_PlateClick(benchmark::State& state) { BM_OrientationClick<plate::TFrm_Main>(state, profiles::OrvexQVNcata(), "OVQV08"); }
BENCHMARK(BM_RotaryClick)->Name("OrientationClick/OrvexWTcata/OVWT13")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlateClick)->Name("OrientationClick/OrvexQVNcata/OVQV08")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
