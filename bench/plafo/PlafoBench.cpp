// Speed of the Plafo calculations on the built data set (run by hand:
// build/bench/plafo_bench). Goals: each under 1 ms.
//
// - the supply path of "300T R" at −10 °C with electric pre- and
//   post-heating: six component lookups and the pre-heater search (five
//   exchanger calls with a fake exchanger of fixed effectiveness);
// - the full rating of the "450 YK R" supply fan (RemplirDatas: five spline
//   fits, the system curve and the intersections), with and without reading
//   the fan tables, and the fan sound.
#include "series/plafo/calc/Components.h"
#include "series/plafo/calc/FanRating.h"
#include "series/plafo/calc/FanSound.h"

#include "programs/PlafoQV/Profile.h"
#include "framework/numbers/Numbers.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace plafo;

namespace {

QSqlDatabase openReadOnly(const QString& name, const QString& file)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
    db.setConnectOptions("QSQLITE_OPEN_READONLY");
    db.setDatabaseName(file);
    if (!db.open())
        std::abort();
    return db;
}

QSqlDatabase shared() { return QSqlDatabase::database("shared", false); }
QSqlDatabase series() { return QSqlDatabase::database("series", false); }

void fakeExchanger(TJKV_OUTPUT& out, const QString& tExt, const QString& tInt)
{
    const double t0 = num::StrToFloat(tExt), ti = num::StrToFloat(tInt);
    out[0] = 1;
    out[13] = t0 + 0.85 * (ti - t0);
    out[26] = ti - 0.85 * (ti - t0);
    out[22] = 95;
    out[35] = 90;
}

void BM_CalculPDCAirNeuf_PreHeater(benchmark::State& state)
{
    TJKV_OUTPUT jkv;
    SingRecords sing(kSingSlots);
    int calls = 0;
    Components c(shared(), profiles::PlafoQV(), sing, jkv,
                 [&](const QString&, const QString& t, const QString&, const QString&, const QString& ti,
                     const QString&) {
                     ++calls;
                     fakeExchanger(jkv, t, ti);
                 });
    c.modele = "300T R";
    c.inlet = {"200", "-10", "90", "200", "22", "50"};
    c.preElectric = c.postElectric = true;
    fakeExchanger(jkv, "-10", "22");
    for (auto _ : state) {
        const PathResult r = c.CalculPDCAirNeuf(false);
        benchmark::DoNotOptimize(r.pdc);
    }
    state.counters["exchanger calls"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
    state.counters["KWin kW"] = sing[7].kw;
}
BENCHMARK(BM_CalculPDCAirNeuf_PreHeater)->Unit(benchmark::kMicrosecond);

const FanDuty kDuty{"400", "157", "0"};

void BM_RateFan(benchmark::State& state)
{
    CalcIssues issues;
    const std::optional<FanSource> source = LoadFanSource(shared(), series(), "450 YK R", issues);
    if (!source)
        std::abort();
    TZOV_fans fan;
    for (auto _ : state) {
        const RatingResult r = RateFan(fan, *source, kDuty);
        benchmark::DoNotOptimize(r.rated);
    }
    state.counters["rpmA"] = num::StrToFloat(fan.rpmA);
}
BENCHMARK(BM_RateFan)->Unit(benchmark::kMicrosecond);

void BM_RemplirDatas(benchmark::State& state)
{
    const ZovFanRating rating(shared(), series());
    TZOV_fans fan;
    MyFan working;
    for (auto _ : state) {
        const RatingResult r = rating.RemplirDatas(fan, working, "450 YK R", kDuty);
        benchmark::DoNotOptimize(r.rated);
    }
}
BENCHMARK(BM_RemplirDatas)->Unit(benchmark::kMicrosecond);

void BM_CalculSonVentilo(benchmark::State& state)
{
    const ZovFanRating rating(shared(), series());
    TZOV_fans fan;
    MyFan working;
    rating.RemplirDatas(fan, working, "450 YK R", kDuty);
    const ZovFanSound sound(shared());
    for (auto _ : state) {
        const FanSound s = sound.CalculSonVentilo(fan, working, 20.4f);
        benchmark::DoNotOptimize(s.computed);
    }
}
BENCHMARK(BM_CalculSonVentilo)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // The pre-heater search reads its antifreeze limit from the settings
    // store: a temporary one, never the user's.
    QTemporaryDir settings;
    qputenv("VELMORA_SETTINGS_DIR", settings.path().toUtf8());
    QCoreApplication app(argc, argv);
    const QString programs = VELMORA_PROGRAMS_DIR;
    openReadOnly("shared", programs + "/Common Files/DatasVelmoraGroup.sqlite");
    openReadOnly("series", programs + "/PlafoQV/Datas/DatasPlafoQV.sqlite");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
