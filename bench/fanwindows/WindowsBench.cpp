// Opening a selection window on the built data set (run by hand:
// build/bench/fanwindows_bench). Goal: 20 ms from the click on the casing
// picture to the window shown with its ranked list, for the EC and AC
// windows of Kvadra and Femo and the two windows of Hamora.
//
// The window is opened as the user opens it, through the start window, and
// closed by a modal handler as soon as it is shown. The first opening reads
// the fan tables; the ones that follow rate on the tables kept with the
// data module (the benchmark's first iteration includes that read).
#include "bench/support/QtBenchMain.h"
#include "fanunits/windows/FanProgram.h"
#include "fanunits/windows/StartWindow.h"
#include "framework/controls/Form.h"
#include "framework/controls/RadioGroup.h"
#include "programs/Femo/Profile.h"
#include "programs/Hamora/Profile.h"
#include "programs/Kvadra/Profile.h"
#include "series/singleflow/StartWindow.h"
#include "tests/support/ProgramTree.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_OpenFanUnitSelection(benchmark::State& state, const ProgramProfile& profile, const fanunits::FanProgram& program,
                             bool ac)
{
    ProgramTree tree(profile);
    auto menu = std::make_unique<fanunits::TFrm_Menu>(program);
    menu->show();
    menu->wwEdit1->setText("1800");
    menu->wwEdit2->setText("250");
    menu->wwRadioGroup2->SetItemIndex(ac ? 0 : 1);
    int opened = 0;
    controls::ScopedModalHandler close([&](controls::Form&) {
        ++opened;
        return int(controls::mrCancel);
    });
    for (auto _ : state)
        menu->Image1Click(program.configurations ? "MONO" : "");
    if (opened != state.iterations())
        state.SkipWithError("the selection window did not open");
}

void BM_OpenSingleFlowSelection(benchmark::State& state, bool ac)
{
    ProgramTree tree(profiles::Hamora());
    auto menu = std::make_unique<singleflow::TFrm_Menu>();
    menu->show();
    int opened = 0;
    controls::ScopedModalHandler close([&](controls::Form&) {
        ++opened;
        return int(controls::mrCancel);
    });
    for (auto _ : state)
        ac ? menu->Image6Click() : menu->Image7Click();
    if (opened != state.iterations())
        state.SkipWithError("the selection window did not open");
}

BENCHMARK_CAPTURE(BM_OpenFanUnitSelection, Kvadra/EC, profiles::Kvadra(), fanunits::FanProgram::Kvadra(), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenFanUnitSelection, Kvadra/AC, profiles::Kvadra(), fanunits::FanProgram::Kvadra(), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenFanUnitSelection, Femo/EC, profiles::Femo(), fanunits::FanProgram::Femo(), false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenFanUnitSelection, Femo/AC, profiles::Femo(), fanunits::FanProgram::Femo(), true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSingleFlowSelection, Hamora/EC, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenSingleFlowSelection, Hamora/AC, true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
