// Writing an offer as PDF on the built data set (run by hand:
// build/bench/offers_bench). Goal: 50 ms for a document of up to 9 pages,
// from the call of the offer printing to the file written. The counter
// `pages` says how many pages the document has.
//
// - PlafoQV: "450 YK R", the offer with its CSV pair, as the offer dialog's
//   PDF button writes it;
// - OrvexZHYK: "1000 YK R" with the ecodesign pages (LOT6), likewise;
// - OrvexQVNcata: "OVQV08" with the fire by-pass and the coil box, and the
//   energy-performance page;
// - ToviraQV: the 450 unit at 800 m³/h with the ecodesign pages (LOT6), as
//   the offer dialog's PDF button writes it;
// - Kelto: a modular unit of a fan section, a heating coil and a silencer,
//   with the roof and the base, as the modular PDF test assembles it.
#include "bench/support/QtBenchMain.h"
#include "tests/series/modular/print/ModularPrintFixture.h"
#include "tests/series/zh_tovira/OfferPages.h"

#include "catalogue/kit/offer/OfferRoad.h"
#include "catalogue/plate/MainWindow.h"
#include "catalogue/plate/print/PlateOffer.h"
#include "framework/Money.h"
#include "programs/OrvexQVNcata/Profile.h"
#include "programs/OrvexZHYK/Profile.h"
#include "programs/OrvexZHYK/Wiring.h"
#include "series/zh_tovira/MainWindow.h"
#include "series/zh_tovira/StartWindow.h"
#include "series/zh_tovira/ToviraWindow.h"
#include "series/zh_tovira/print/OfferWiring.h"
#include "programs/ToviraQV/Profile.h"
#include "series/zh_tovira/print/OrvexOffer.h"

#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

// The pages the last document written has, for the counter.
void CountPages(benchmark::State& state, const QString& pdf)
{
    state.counters["pages"] = Pages(pdf);
}

void BM_PlafoQV(benchmark::State& state)
{
    OpenConfiguration open("450 YK R");
    QString pdf;
    for (auto _ : state)
        pdf = open.Print(0, "Offer", "offer");
    CountPages(state, pdf);
}
BENCHMARK(BM_PlafoQV)->Name("OfferPdf/PlafoQV")->Unit(benchmark::kMillisecond);

void BM_OrvexZHYK(benchmark::State& state)
{
    ProgramTree tree(profiles::OrvexZHYK(), true);
    plafo::Main() = plafo::MainState{};
    std::unique_ptr<plafo::TFrm_Menu> menu = zh::MakeStartWindow();
    menu->show();
    menu->Edit1->setText("800");
    menu->Edit4->setText("800");
    DM1->ModeleCourant = "1000 YK R";
    exchanger::CalculJKV(*DM1, menu->Edit1->text(), menu->Edit2->text(), menu->Edit3->text(), menu->Edit4->text(),
                         menu->Edit5->text(), menu->Edit6->text());
    auto window = std::make_unique<zh::TFrm_Main>(*DM1, *menu);
    window->show();
    DM1->FanPulsion = Fan("800", "120", "150", "30", "180");
    DM1->FanExtraction = Fan("800", "110", "150", "40", "170");
    const auto previousSource = zh::print::SetConfigurationSource([&] { return &window->Model(); });
    const auto previousFactory = SetOfferPrintFormFactory({});
    InstallImpressionsOutput(zh::print::OrvexOfferDriver, zh::print::OrvexOfferCsv);
    const QString name = tree.root.path() + "/offer";
    for (auto _ : state) {
        std::unique_ptr<OfferPrintForm> form = CreateOfferPrintForm();
        form->SetPdfChannel(name + ".pdf", false);
        form->PrintOffreHRplPDF("Offre", 0, false, false, true, true);
        form->ExportOffreCSV(name);
    }
    CountPages(state, name + ".pdf");
    SetOfferPrintFormFactory(previousFactory);
    zh::print::SetConfigurationSource(previousSource);
    window.reset();
    plafo::Main() = plafo::MainState{};
}
BENCHMARK(BM_OrvexZHYK)->Name("OfferPdf/OrvexZHYK")->Unit(benchmark::kMillisecond);

void BM_OrvexQVNcata(benchmark::State& state)
{
    ProgramTree tree(profiles::OrvexQVNcata());
    TDM1& dm = *tree.dm;
    const plate::PlateRules rules(dm);
    const catalogue::Txt txt = [&dm](const QString& key) { return dm.Txt(key); };
    const QString model = "OVQV08";
    catalogue::Choices c;
    c.openings = {0, 0, 0, 0};
    c.antifreeze = 0;
    c.duct = 0;
    c.fireBypass = true;
    c.coilBox = true;
    plate::print::PlateConfiguration config;
    const QVector<offer::PriceRow> rows = offer::LoadPriceRows(dm.SeriesDb(), model);
    config.modele = model;
    config.choices = c;
    config.fanType = "VMG";
    config.unitGrid = rules.Prix(rows, model, c, UserPrices::Of(dm), txt);
    config.coilBoxGrid = rules.PrixBA(rows, model, c, UserPrices::Of(dm), txt);
    config.codeQC = plate::GetBarCode(c, {true, config.unitGrid.FirstCode(), 1, false});
    const QString pdf = tree.root.path() + "/offer.pdf";
    for (auto _ : state) {
        TFrm_Impressions form(dm);
        form.SetPdfChannel(pdf);
        const plate::print::PlateOffer offer(dm, config);
        plate::print::PrintOffreOVQVPDF(form, offer, "Offer", catalogue::print::Offer, true);
    }
    CountPages(state, pdf);
}
BENCHMARK(BM_OrvexQVNcata)->Name("OfferPdf/OrvexQVNcata")->Unit(benchmark::kMillisecond);

void BM_ToviraQV(benchmark::State& state)
{
    ProgramTree tree(profiles::ToviraQV());
    plafo::Main() = plafo::MainState{};
    std::unique_ptr<plafo::TFrm_Menu> menu = zh::tovira::MakeStartWindow();
    menu->show();
    menu->Edit1->setText("800");
    menu->Edit4->setText("800");
    menu->SpeedButton450MouseMove(menu->PictureButton());
    auto window = std::make_unique<zh::tovira::TFrm_Main>(*DM1, *menu);
    window->show();
    DM1->FanPulsion = Fan("800", "140", "150", "20", "160");
    DM1->FanExtraction = Fan("800", "130", "150", "30", "150");
    const auto previousFactory = SetOfferPrintFormFactory({});
    zh::ConnectOffer(true);
    const auto previousSource = zh::print::SetConfigurationSource([&] { return &window->Model(); });
    const QString pdf = tree.root.file("offer.pdf");
    for (auto _ : state) {
        std::unique_ptr<OfferPrintForm> form = CreateOfferPrintForm();
        form->SetPdfChannel(pdf, false);
        form->PrintOffreHRplPDF("Offre", 0, false, false, true, false);
    }
    CountPages(state, pdf);
    zh::print::SetConfigurationSource(previousSource);
    zh::SetOfferDialog({});
    SetOfferPrintFormFactory(previousFactory);
    window.reset();
    plafo::Main() = plafo::MainState{};
}
BENCHMARK(BM_ToviraQV)->Name("OfferPdf/ToviraQV")->Unit(benchmark::kMillisecond);

void BM_Kelto(benchmark::State& state)
{
    ModularPrint f;
    f.Module(1, 300, 200, 300);
    f.Module(2, 200, 200, 200);
    f.Line(1, "ZOV", "410001", "/ZOV fan section");
    f.Line(2, "KYR 7-4+", "410002", "/heating coil");
    f.Line(3, "MS", "MS", "/MS KBS");
    f.a().TabMS[3] = modular::MyMS{"MS7", "400", "600", ""};
    f.a().TabBatterie[2].NVapplication = "HEATING";
    f.a().TabBatterie[2].NVmodele = "KYR 7-4";
    f.a().Toiture = true;
    f.a().Socle = true;
    const QString pdf = f.tree.root.path() + "/offer.pdf";
    for (auto _ : state) {
        const modular::print::ModularOffer offer = f.Offer();
        f.form.SetPdfChannel(pdf);
        modular::print::PrintOffrePDF(f.form, offer, "Offer", modular::print::Offer, false);
    }
    CountPages(state, pdf);
}
BENCHMARK(BM_Kelto)->Name("OfferPdf/Kelto")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
