// One option click in every catalogue configuration window on the built
// data set (run by hand: build/bench/catalogue_bench). Goal: 5 ms from the
// click to the window showing the new prices, code and drawing, with the
// unit priced once. The click swaps the unit's orientation (right and left
// in turn), the change that prices the unit and redraws the most in each
// window: it moves the accessories of the four openings, their captions and
// drawings, the body's drawing and the fan items. One case per window, on a
// model in the middle of its range. The modular catalogue edition's
// assembly window has no option groups (it adds and removes modules) and is
// not among them.
//
// The machine the benchmarks run on is shared and its clock varies, so the
// figure to compare is the instruction count per click: run a case under
// callgrind with two fixed click counts (--clicks=10 and --clicks=30, this
// program's own flag) and divide the difference by 20; the calls of
// catalogue::TFrm_Main::PriceUnit the same way give the pricings per click.
// The floor, timed after every click (bench/support/Floor.h): the same click
// in Qt's own window, a plain dialog with two radio buttons: the other one
// checked and the dialog painted anew. A
// case whose window tells a message fails with its text: a click that
// waits for the user measures nothing.
#include "bench/support/Floor.h"
#include "bench/support/QtBenchMain.h"
#include "catalogue/kit/rules/CatalogueState.h"
#include "catalogue/plate/MainWindow.h"
#include "catalogue/rotary/MainWindow.h"
#include "catalogue/vertical/MainWindow.h"
#include "catalogue/vertical/rotary/MainWindow.h"
#include "catalogue/zh_lirena/MainWindow.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/RadioGroup.h"
#include "programs/LirenaQVDOVIcata/Profile.h"
#include "programs/LirenaQVUMAcata/Profile.h"
#include "programs/LirenaWTUMAcata/Profile.h"
#include "programs/OrvexQVNcata/Profile.h"
#include "programs/OrvexQVUMAcata/Profile.h"
#include "programs/OrvexWTUMAcata/Profile.h"
#include "programs/OrvexWTcata/Profile.h"
#include "programs/OrvexZHcata/Profile.h"
#include "tests/support/ProgramTree.h"

#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using WindowMaker = std::function<std::unique_ptr<catalogue::TFrm_Main>(TDM1&, catalogue::CatalogueState&)>;

template <class Window>
std::unique_ptr<catalogue::TFrm_Main> Make(TDM1& dm, catalogue::CatalogueState& state)
{
    return std::make_unique<Window>(dm, state);
}

struct ClickCase {
    const ProgramProfile& (*profile)();
    WindowMaker window;
    const char* model;
    int flow;  // supply and extract, m³/h
};

const ClickCase kCases[] = {
    {profiles::OrvexWTcata, Make<rotary::TFrm_Main>, "OVWT13", 1000},
    {profiles::OrvexQVNcata, Make<plate::TFrm_Main>, "OVQV08", 1000},
    {profiles::OrvexQVUMAcata, Make<vertical::TFrm_Main>, "OVQVu12", 1500},
    {profiles::OrvexWTUMAcata, Make<verticalrotary::TFrm_Main>, "OVWTu 13", 1800},
    {profiles::OrvexZHcata, zhlirena::WindowMaker(profiles::OrvexZHcataVariant()), "OVZH10", 1500},
    {profiles::LirenaQVUMAcata, zhlirena::WindowMaker(profiles::LirenaQVUMAcataVariant()), "LRQVu09", 1500},
    {profiles::LirenaQVDOVIcata, zhlirena::WindowMaker(profiles::LirenaQVDOVIcataVariant()), "LRQVd13", 3000},
    {profiles::LirenaWTUMAcata, zhlirena::WindowMaker(profiles::LirenaWTUMAcataVariant()), "LRWTu05", 1500},
};

// Qt's own window of a choice of two.
struct PlainChoice {
    PlainChoice()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&right);
        layout->addWidget(&left);
        right.setChecked(true);
        window.show();
        PaintedAndIdle(window);
    }
    void Click()
    {
        (right.isChecked() ? left : right).setChecked(true);
        window.repaint();
    }
    QDialog window;
    QRadioButton right{QStringLiteral("Right")}, left{QStringLiteral("Left")};
};

void OrientationClick(benchmark::State& state, const ClickCase& c)
{
    ProgramTree tree(c.profile());
    catalogue::CatalogueState catalogue(*tree.dm);
    catalogue.supplyFlow = c.flow;
    catalogue.extractFlow = c.flow;
    catalogue.modelCode = c.model;
    controls::MessageRecorder messages;
    const std::unique_ptr<catalogue::TFrm_Main> w = c.window(*tree.dm, catalogue);
    controls::ScopedModalHandler handler([&](controls::Form&) {
        controls::RadioGroup* group = w->wwRadioGroupRL;
        if (!group->isVisibleTo(w.get()) || !group->ItemEnabled(0) || !group->ItemEnabled(1)) {
            state.SkipWithError("the model offers one orientation only");
            return int(controls::mrCancel);
        }
        int side = group->ItemIndex();
        PlainChoice plain;
        PairedFloor paired(state, [&] { plain.Click(); });
        for (auto _ : state) {
            paired.Time([&] {
                side = 1 - side;
                group->SetItemIndex(side);
            });
        }
        paired.Report();
        state.counters["goal_ms"] = 5;
        return int(controls::mrCancel);
    });
    w->ShowModal();
    if (!messages.Messages().isEmpty())
        state.SkipWithError(("the window told: " + messages.Texts().join(" / ")).toStdString().c_str());
}

// Takes this program's --clicks=N out of the arguments: N clicks per case
// instead of Google Benchmark's timed choice; 0 when not given.
int Clicks(int& argc, char** argv)
{
    int clicks = 0;
    std::vector<char*> kept;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--clicks=", 0) == 0)
            clicks = std::stoi(arg.substr(9));
        else
            kept.push_back(argv[i]);
    }
    std::copy(kept.begin(), kept.end(), argv);
    argc = static_cast<int>(kept.size());
    return clicks;
}

}  // namespace

int main(int argc, char** argv)
{
    const int clicks = Clicks(argc, argv);
    for (const ClickCase& c : kCases) {
        benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(
            ("OrientationClick/" + c.profile().program.toStdString() + "/" + c.model).c_str(),
            [&c](benchmark::State& state) { OrientationClick(state, c); });
        b->Unit(benchmark::kMillisecond);
        if (clicks > 0)
            b->Iterations(clicks);
    }
    return RunQtBenchmarks(argc, argv);
}
