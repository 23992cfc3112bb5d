// Opening a selection window on the built data set (run by hand:
// build/bench/fanwindows_bench). Goal: 15 ms from the click on the casing
// picture to the window painted and idle with its ranked list, for the EC
// and AC windows of Kvadra and Femo and the two windows of Hamora, the
// first opening included.
//
// The window is opened as the user opens it, through the start window shown
// and waiting for the user's click, and closed by a modal handler as soon as
// it is painted and idle. While the start window waits it reads the fan
// tables and makes the selection windows; the first opening still draws
// what a program draws once (the first charts, the first glyphs of its
// fonts). The first opening is timed on its own (`first_ms`), then every
// opening after it.
// The floor, timed after every opening: Qt's own dialog of the window's
// size with one label, shown until it is painted and idle
// (bench/support/Floor.h).
#include "bench/support/Floor.h"
#include "bench/support/QtBenchMain.h"
#include "fanunits/windows/FanProgram.h"
#include "fanunits/windows/IdleSteps.h"
#include "fanunits/windows/StartWindow.h"
#include "framework/controls/Form.h"
#include "framework/controls/RadioGroup.h"
#include "programs/Femo/Profile.h"
#include "programs/Hamora/Profile.h"
#include "programs/Kvadra/Profile.h"
#include "series/singleflow/StartWindow.h"
#include "tests/support/ProgramTree.h"

#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// The loop of a window's openings: the first timed on its own, then one per
// iteration, each followed by the floor of a window of that size.
template <class Open>
void Openings(benchmark::State& state, int& opened, QSize& size, Open open)
{
    const auto t0 = std::chrono::steady_clock::now();
    open();
    state.counters["first_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const int before = opened;
    {
        PairedFloor paired(state, [&] { PlainWindowShown(size); });
        for (auto _ : state)
            paired.Time(open);
    }
    state.counters["goal_ms"] = 15;
    if (opened - before != state.iterations())
        state.SkipWithError("the selection window did not open");
}

// The start window shown as the user sees it before a click: painted, and
// what it does while it waits for the user done. The wait is 300 ms, or
// longer until the work ahead has run (under valgrind it takes seconds).
void ShownAndWaiting(QWidget& menu)
{
    menu.show();
    PaintedAndIdle(menu);
    QEventLoop waiting;
    QTimer::singleShot(300, &waiting, &QEventLoop::quit);
    waiting.exec();
    while (menu.findChild<QObject*>(fanunits::kIdleSteps, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The modal handler of the openings: the window painted and idle, then
// closed; its size kept for the floor.
int PaintAndClose(controls::Form& form, int& opened, QSize& size)
{
    PaintedAndIdle(form);
    size = form.size();
    ++opened;
    return int(controls::mrCancel);
}

void BM_OpenFanUnitSelection(benchmark::State& state, const ProgramProfile& profile, const fanunits::FanProgram& program,
                             bool ac)
{
    ProgramTree tree(profile);
    auto menu = std::make_unique<fanunits::TFrm_Menu>(program);
    ShownAndWaiting(*menu);
    menu->wwEdit1->setText("1800");
    menu->wwEdit2->setText("250");
    menu->wwRadioGroup2->SetItemIndex(ac ? 0 : 1);
    int opened = 0;
    QSize size;
    controls::ScopedModalHandler close([&](controls::Form& form) { return PaintAndClose(form, opened, size); });
    Openings(state, opened, size, [&] { menu->Image1Click(program.configurations ? "MONO" : ""); });
}

void BM_OpenSingleFlowSelection(benchmark::State& state, bool ac)
{
    ProgramTree tree(profiles::Hamora());
    auto menu = std::make_unique<singleflow::TFrm_Menu>();
    ShownAndWaiting(*menu);
    int opened = 0;
    QSize size;
    controls::ScopedModalHandler close([&](controls::Form& form) { return PaintAndClose(form, opened, size); });
    Openings(state, opened, size, [&] { ac ? menu->Image6Click() : menu->Image7Click(); });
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
