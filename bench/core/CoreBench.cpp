// Speed of the services every start and every rating goes through (run by
// hand: build/bench/core_bench). Goals: the supply path with the pre-heater
// search under 1 ms for every model with the real exchanger stand-in; the
// settings of a 10 MB file read in time linear in their size, and once per
// change.
//
// - BM_SupplyPathWithPreHeater/<model>: CalculPDCAirNeuf of every model of
//   the data set at −10 °C / 90 % with electric pre- and post-heating, the
//   exchanger rated by exchanger::CalculJKV (the stand-in library, its HR
//   row through the data module, the pressure setting through the store);
// - BM_Exchanger/<model>: one exchanger rating of that model;
// - BM_SettingsParse/<MB>: reading one value of a file just changed (parsed);
// - BM_SettingsRead: reading one value of an unchanged 10 MB file;
// - BM_PdfLogoPages/<pages>: a PDF of that many pages, each with the logo.
#include "framework/DM1.h"
#include "framework/exchanger/Exchanger.h"
#include "framework/platform/Settings.h"
#include "series/plafo/calc/Components.h"
#include "printing/QtCanvas.h"
#include "programs/PlafoQV/Profile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

TDM1& dataModule()
{
    static std::unique_ptr<TDM1> dm = [] {
        qputenv("VELMORA_SETTINGS_DIR", (scratch().path() + "/settings").toUtf8());
        auto m = std::make_unique<TDM1>(
            profiles::PlafoQV(),
            TDM1::Environment{QStringLiteral(VELMORA_PROGRAMS_DIR "/PlafoQV/"), scratch().path() + "/appdata/", true});
        m->DataModuleCreate();
        return m;
    }();
    return *dm;
}

struct Model {
    QString key;
    double flow;
};

std::vector<Model> models()
{
    std::vector<Model> out;
    QSqlQuery q(dataModule().SeriesDb());
    q.exec("SELECT MODELE, DEBITMIN, DEBITMAX FROM HR ORDER BY MODELE");
    while (q.next())
        out.push_back({q.value(0).toString(), (q.value(1).toDouble() + q.value(2).toDouble()) / 2});
    return out;
}

void BM_SupplyPathWithPreHeater(benchmark::State& state, Model model)
{
    TDM1& dm = dataModule();
    dm.ModeleCourant = model.key;
    int calls = 0;
    plafo::Components c(dm.SharedDb(), dm.Profile(), dm.SingTab, dm.JKVOutput,
                        [&](const QString& a, const QString& b, const QString& cc, const QString& d, const QString& e,
                            const QString& f) {
                            ++calls;
                            exchanger::CalculJKV(dm, a, b, cc, d, e, f);
                        });
    const QString flow = QString::number(qRound(model.flow));
    c.modele = model.key;
    c.inlet = {flow, "-10", "90", flow, "22", "50"};
    c.preElectric = c.postElectric = true;
    exchanger::CalculJKV(dm, flow, "-10", "90", flow, "22", "50");
    for (auto _ : state) {
        const plafo::PathResult r = c.CalculPDCAirNeuf(false);
        benchmark::DoNotOptimize(r.pdc);
    }
    state.counters["exchanger calls"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
}

void BM_Exchanger(benchmark::State& state, Model model)
{
    TDM1& dm = dataModule();
    dm.ModeleCourant = model.key;
    const QString flow = QString::number(qRound(model.flow));
    for (auto _ : state) {
        exchanger::CalculJKV(dm, flow, "-10", "90", flow, "22", "50");
        benchmark::DoNotOptimize(dm.JKVOutput[13]);
    }
    state.counters["status"] = dm.JKVOutput[0];
}

QString bigSettingsFile(int megabytes)
{
    const QString path = scratch().path() + QString("/big%1.reg").arg(megabytes);
    if (!QFile::exists(path)) {
        QByteArray text = "[Commun\\User]\n\"Langue\"=\"2\"\n";
        for (int i = 0; text.size() < megabytes * 1024 * 1024; ++i) {
            if (i % 50 == 0)
                text += "[Section" + QByteArray::number(i / 50) + "\\Sub]\n";
            text += "\"Value" + QByteArray::number(i) + "\"=\"some text of a remembered choice\"\n";
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            std::abort();
    }
    return path;
}

void BM_SettingsParse(benchmark::State& state)
{
    const QString path = bigSettingsFile(int(state.range(0)));
    const platform::SettingsStore store(path, true);
    for (auto _ : state) {
        state.PauseTiming();
        QFile(path).setFileTime(QDateTime::currentDateTime().addSecs(-int(state.iterations())),
                                QFileDevice::FileModificationTime);  // changed: parsed again
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.ReadString("Commun\\User", "Langue", "1"));
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}
BENCHMARK(BM_SettingsParse)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_SettingsRead(benchmark::State& state)
{
    const QString path = bigSettingsFile(10);
    QFile(path).setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
    const platform::SettingsStore store(path, true);
    store.ReadString("Commun\\User", "Langue", "1");
    for (auto _ : state)
        benchmark::DoNotOptimize(store.ReadString("Commun\\User", "Langue", "1"));
}
BENCHMARK(BM_SettingsRead)->Unit(benchmark::kMicrosecond);

void BM_PdfLogoPages(benchmark::State& state)
{
    const QString logo = QStringLiteral(VELMORA_PROGRAMS_DIR "/PlafoQV/Drawings/logoPrint.svg");
    for (auto _ : state) {
        printing::PdfCanvas canvas(scratch().path() + "/logo.pdf");
        canvas.BeginDoc();
        for (int page = 0; page < state.range(0); ++page) {
            if (page)
                canvas.NewPage();
            canvas.StretchDraw(30, 11, 162, 40, printing::CanvasPicture::FromFile(logo, true));
        }
        canvas.EndDoc();
    }
    state.counters["PDF kB"] = QFileInfo(scratch().path() + "/logo.pdf").size() / 1024.0;
}
BENCHMARK(BM_PdfLogoPages)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    for (const Model& m : models()) {
        benchmark::RegisterBenchmark(("BM_SupplyPathWithPreHeater/" + m.key).toStdString().c_str(),
                                     BM_SupplyPathWithPreHeater, m)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Exchanger/" + m.key).toStdString().c_str(), BM_Exchanger, m)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
