// Writing an offer as PDF on the built data set (run by hand:
// build/bench/offers_bench), from the call of the offer printing to the
// file written. The counter `pages` says how many pages the document has.
// The floor is Qt's PDF engine alone writing a file of as many pages, each
// of 14 lines of text in the documents' face, timed after every document
// (bench/support/Floor.h); goal: a ratio of 3 for every document. Where the program's PDF
// button writes the CSV pair too (the user's "add CSV" setting on), the
// benchmark writes it after the PDF. VELMORA_BENCH_LANGUAGE (1 to 4) writes
// the documents in another language than the first.
//
// - PlafoQV: "450 YK R", the offer with its CSV pair, as the offer dialog's
//   PDF button writes it;
// - PlafoQVFull: "450 YK R" with every option (both electric heaters, the
//   constant-flow kit, the metal casing, the coil module with its valve
//   kit and its heating coil rated) at its working point, and every page
//   the offer dialog can add: the energy-performance page, the noise page,
//   the ecodesign pages with the working-area graph;
// - OrvexZHYK: "1000 YK R" with the ecodesign pages (LOT6), likewise;
// - OrvexQVNcata: "OVQV08" with the fire by-pass and the coil box, and the
//   energy-performance page;
// - ToviraQV: the 450 unit at 800 m³/h with the ecodesign pages (LOT6), as
//   the offer dialog's PDF button writes it;
// - Kelto: a modular unit of a fan section, a heating coil and a silencer,
//   with the roof and the base, as the modular PDF test assembles it.
//
// Through the offer dialog's PDF button (the program's offer driver and
// CSV export), with the CSV pair:
// - the catalogue programs (OrvexWTcata "OVWT08", OrvexQVUMAcata "OVQVu12",
//   OrvexWTUMAcata "OVWTu 12", OrvexZHcata "OVZH08", LirenaQVUMAcata
//   "LRQVu09", LirenaQVDOVIcata "LRQVd13", LirenaWTUMAcata "LRWTu12"): the
//   offer of the unit with its coil box, priced by the rules of the
//   program's configuration window, and the energy-performance page where
//   the program prints one;
// - OrvexKeltocata: the catalogue edition's offer of a fan section with its
//   coil;
// - Kvadra, Femo: the data sheet of the first EC unit the selection
//   proposes at 1800 m³/h and 250 Pa, with the ecodesign page;
// - Hamora: "all" (data sheet, sound page, drawing) of the AC fan HA1001
//   rated at 1200 m³/h and 150 Pa;
// - Ruvo: the offer of a catalogue heating coil with its drawing.
#include "bench/support/Floor.h"
#include "bench/support/QtBenchMain.h"
#include "tests/catalogue/kit/PricedConfiguration.h"
#include "tests/fanunits/windows/SheetFixture.h"
#include "tests/series/coils/CoilDocumentFixture.h"
#include "tests/series/modular/print/ModularPrintFixture.h"
#include "tests/series/plafo/print/CoilOffer.h"
#include "tests/series/plafo/print/WorkingPoint.h"
#include "tests/series/singleflow/HamoraDocuments.h"
#include "tests/series/zh_tovira/OfferPages.h"

#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/kit/offer/OfferRoad.h"
#include "catalogue/plate/MainWindow.h"
#include "catalogue/plate/print/PlateOffer.h"
#include "catalogue/rotary/MainWindow.h"
#include "catalogue/rotary/print/RotaryOffer.h"
#include "catalogue/vertical/config/VerticalConfigRules.h"
#include "catalogue/vertical/print/VerticalOffer.h"
#include "catalogue/vertical/rotary/Rules.h"
#include "catalogue/vertical/rotary/print/VerticalRotaryOffer.h"
#include "catalogue/zh_lirena/config/WindowRules.h"
#include "catalogue/zh_lirena/print/ZhLirenaOffer.h"
#include "framework/DM1.h"
#include "framework/Fonts.h"
#include "framework/Money.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "programs/Femo/Profile.h"
#include "programs/Kvadra/Profile.h"
#include "programs/LirenaQVDOVIcata/Profile.h"
#include "programs/LirenaQVUMAcata/Profile.h"
#include "programs/LirenaWTUMAcata/Profile.h"
#include "programs/OrvexKeltocata/Profile.h"
#include "programs/OrvexQVNcata/Profile.h"
#include "programs/OrvexQVUMAcata/Profile.h"
#include "programs/OrvexWTUMAcata/Profile.h"
#include "programs/OrvexWTcata/Profile.h"
#include "programs/OrvexZHYK/Profile.h"
#include "programs/OrvexZHYK/Wiring.h"
#include "programs/OrvexZHcata/Profile.h"
#include "programs/Ruvo/Profile.h"
#include "programs/ToviraQV/Profile.h"
#include "series/coils/print/CoilOffer.h"
#include "series/zh_tovira/MainWindow.h"
#include "series/zh_tovira/StartWindow.h"
#include "series/zh_tovira/ToviraWindow.h"
#include "series/zh_tovira/print/OfferWiring.h"
#include "series/zh_tovira/print/OrvexOffer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Writes one document and gives the PDF file's path. Not inlined, so that
// callgrind counts the documents alone: --collect-atstart=no
// --toggle-collect='*MeasuredDocument*' with --benchmark_min_time=0.001
// writes one document per repetition; the difference between 3 and 1
// --benchmark_repetitions, halved, is one document after the program's
// first (which also loads the fonts).
[[gnu::noinline]] QString MeasuredDocument(const std::function<QString()>& write) { return write(); }

// The floor: Qt's PDF engine alone, set up as the documents' canvas sets it
// up (254 dots per inch, PDF 1.6, A4), writing `pages` pages of 14 lines of
// text in the documents' face (Arial 8 pt, drawn with Liberation Sans) into
// a file. With `bold` every other line is bold: the two faces the documents
// embed (the second reference, `floor2_ms` and `ratio2`, beside the floor:
// what Qt itself needs for the documents' fonts).
void QtPdfPages(const QString& file, int pages, bool bold = false)
{
    RegisterProgramFonts();
    QPdfWriter writer(file);
    writer.setResolution(254);
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    QFont font("Arial");
    font.setPointSizeF(8 * 254.0 / writer.logicalDpiY());
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    QFont boldFont = font;
    boldFont.setBold(true);
    painter.setFont(font);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            writer.newPage();
        for (int line = 0; line < 14; ++line) {
            if (bold)
                painter.setFont(line % 2 ? boldFont : font);
            painter.drawText(QPointF(150, 200 + 100 * line),
                             QStringLiteral("Page %1, line %2: supply 1 250 m³/h at 180 Pa, 0,85 kW, € 4 312,50 (AZERTY qwerty)")
                                 .arg(page + 1)
                                 .arg(line + 1));
        }
    }
}

// The benchmark's loop: one document per iteration, each followed by the
// floor of its page count; the counter gives the pages of the last one. A
// first document, not timed, gives the page count and loads what the first
// document of a program loads (its fonts).
void Documents(benchmark::State& state, const std::function<QString()>& write)
{
    // VELMORA_BENCH_LANGUAGE gives the documents' language (1 to 4, as the
    // user's setting would), to compare the documents of a build in more
    // than the first language.
    if (const int language = qEnvironmentVariableIntValue("VELMORA_BENCH_LANGUAGE"); language > 0) {
        platform::SettingsStore::User().WriteInteger(settingkeys::kUser, settingkeys::kLanguageId, language);
        if (DM1)
            DM1->LangueId = language;
    }
    QString pdf = write();
    int pages = Pages(pdf);
    const QString floorFile = QDir(QFileInfo(pdf).absolutePath()).filePath("floor.pdf");
    QtPdfPages(floorFile, pages);
    QtPdfPages(floorFile, pages, true);
    {
        PairedFloor paired(state, [&] { QtPdfPages(floorFile, pages); }, 3);
        paired.AlsoReference("floor2", "2", [&] { QtPdfPages(floorFile, pages, true); });
        for (auto _ : state)
            paired.Time([&] { pdf = MeasuredDocument(write); });
    }
    state.counters["pages"] = Pages(pdf);
    // VELMORA_BENCH_KEEP names a folder that keeps the last document of
    // each benchmark run, numbered in the order they ran (to compare its
    // words and their boxes across builds).
    static int run = 0;
    ++run;
    if (const QString keep = qEnvironmentVariable("VELMORA_BENCH_KEEP"); !keep.isEmpty()) {
        const QString name = QStringLiteral("document-%1").arg(run, 2, 10, QChar('0'));
        QFile::remove(QDir(keep).filePath(name + ".pdf"));
        QFile::copy(pdf, QDir(keep).filePath(name + ".pdf"));
    }
}

// The offer dialog's PDF button on the installed printing form: document
// `nochoix` into `base`.pdf, then the CSV pair beside it when `csv`.
struct PdfButton {
    QString choix = "Offer";
    int nochoix = 0;
    bool PEB = false, LOT6 = false, GRAPHLOT6 = false;
    bool csv = true;
};
void PressPdf(benchmark::State& state, const QString& base, const PdfButton& b)
{
    Documents(state, [&] {
        std::unique_ptr<OfferPrintForm> form = CreateOfferPrintForm();
        form->SetPdfChannel(base + ".pdf", false);
        form->PrintOffreHRplPDF(b.choix, b.nochoix, b.PEB, false, b.LOT6, b.GRAPHLOT6);
        if (b.csv)
            form->ExportOffreCSV(base);
        return base + ".pdf";
    });
}

void BM_PlafoQV(benchmark::State& state)
{
    OpenConfiguration open("450 YK R");
    Documents(state, [&] { return open.Print(0, "Offer", "offer"); });
}
BENCHMARK(BM_PlafoQV)->Name("OfferPdf/PlafoQV")->Unit(benchmark::kMillisecond);

void BM_PlafoQVFull(benchmark::State& state)
{
    plafo::config::Choices every;
    every.preHeating = 1;
    every.postHeating = 1;
    every.fanControl = 1;
    every.metalCasing = true;
    CoilOffer f("450 YK R", 1, every);
    WorkingPoint().Apply(f);
    f.HeatingWater70To50();
    const QString pdf = f.tree.root.file("offer.pdf");
    Documents(state, [&] {
        f.form.SetPdfChannel(pdf);
        plafo::print::PrintOffreHRplPDF(f.form, f.offer, "Offer", 0, true, true, true, true);
        return pdf;
    });
}
BENCHMARK(BM_PlafoQVFull)->Name("OfferPdf/PlafoQVFull")->Unit(benchmark::kMillisecond);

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
    PressPdf(state, tree.root.path() + "/offer", {.choix = "Offre", .LOT6 = true, .GRAPHLOT6 = true});
    SetOfferPrintFormFactory(previousFactory);
    zh::print::SetConfigurationSource(previousSource);
    window.reset();
    plafo::Main() = plafo::MainState{};
}
BENCHMARK(BM_OrvexZHYK)->Name("OfferPdf/OrvexZHYK")->Unit(benchmark::kMillisecond);

// The unit with its coil box on the plain duct connection (and the other
// choices the configuration window starts with).
catalogue::Choices WithCoilBox()
{
    catalogue::Choices c;
    c.openings = {0, 0, 0, 0};
    c.antifreeze = 0;
    c.duct = 0;
    c.coilBox = true;
    return c;
}

void BM_OrvexQVNcata(benchmark::State& state)
{
    ProgramTree tree(profiles::OrvexQVNcata());
    TDM1& dm = *tree.dm;
    const plate::PlateRules rules(dm);
    const QString model = "OVQV08";
    catalogue::Choices c = WithCoilBox();
    c.fireBypass = true;
    plate::print::PlateConfiguration config;
    PriceConfiguration(dm, rules, config, model, c);
    config.fanType = "VMG";
    config.codeQC = plate::GetBarCode(c, {true, config.unitGrid.FirstCode(), 1, false});
    const QString pdf = tree.root.path() + "/offer.pdf";
    Documents(state, [&] {
        TFrm_Impressions form(dm);
        form.SetPdfChannel(pdf);
        const plate::print::PlateOffer offer(dm, config);
        plate::print::PrintOffreOVQVPDF(form, offer, "Offer", catalogue::print::Offer, true);
        return pdf;
    });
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
    PressPdf(state, tree.root.file("offer"), {.choix = "Offre", .LOT6 = true, .csv = false});
    zh::print::SetConfigurationSource(previousSource);
    zh::SetOfferDialog({});
    SetOfferPrintFormFactory(previousFactory);
    window.reset();
    plafo::Main() = plafo::MainState{};
}
BENCHMARK(BM_ToviraQV)->Name("OfferPdf/ToviraQV")->Unit(benchmark::kMillisecond);

// The modular offer of the unit `f` holds, and its CSV pair when `csv`.
void ModularOffer(benchmark::State& state, ModularPrint& f, bool csv)
{
    const QString base = f.tree.root.file("offer");
    Documents(state, [&] {
        const modular::print::ModularOffer offer = f.Offer();
        f.form.SetPdfChannel(base + ".pdf");
        modular::print::PrintOffrePDF(f.form, offer, "Offer", modular::print::Offer, false);
        if (csv)
            modular::print::ExportOffreCSV(offer, base);
        return base + ".pdf";
    });
}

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
    ModularOffer(state, f, false);
}
BENCHMARK(BM_Kelto)->Name("OfferPdf/Kelto")->Unit(benchmark::kMillisecond);

// ---- Through the offer dialog's PDF button ----------------------------------------------------

// A catalogue program: the offer road its main.cpp sets up, the rules of
// its configuration window, the model and the choices priced.
using RulesMaker = std::function<std::unique_ptr<catalogue::ConfigRules>(TDM1&, catalogue::CatalogueState&)>;
struct CatalogueCase {
    const char* name;
    const ProgramProfile& (*profile)();
    std::function<catalogue::CatalogueProgram()> program;
    RulesMaker rules;
    QString model;
    catalogue::Choices choices;
    int flow;
};

template <class Rules>
std::unique_ptr<catalogue::ConfigRules> WindowRules(TDM1& dm, catalogue::CatalogueState& state)
{
    return std::make_unique<Rules>(dm, state);
}

template <class Configuration>
catalogue::CatalogueProgram Road(OfferDriver driver, OfferCsvExport csv)
{
    catalogue::CatalogueProgram p;
    p.configuration = catalogue::MakeConfiguration<Configuration>;
    p.driver = std::move(driver);
    p.csv = std::move(csv);
    return p;
}

// The Orvex ZH and Lirena programs: one code base, the program's rules
// object (`Variant`).
CatalogueCase ZhLirena(const char* name, const ProgramProfile& (*profile)(), const zhlirena::Variant& (*variant)(),
                       const char* model)
{
    catalogue::Choices c;
    c.antifreeze = 0;
    c.externalCoil = 2;
    c.coilBox = true;
    return {name,
            profile,
            [variant] {
                catalogue::CatalogueProgram p;
                zhlirena::print::SetOfferRoad(p, variant());
                return p;
            },
            [variant](TDM1& dm, catalogue::CatalogueState& state) -> std::unique_ptr<catalogue::ConfigRules> {
                return std::make_unique<zhlirena::WindowRules>(dm, variant(), state.modelCode);
            },
            model,
            c,
            900};
}

std::vector<CatalogueCase> CatalogueCases()
{
    return {
        {"OrvexWTcata", profiles::OrvexWTcata,
         [] { return Road<rotary::print::RotaryConfiguration>(rotary::print::RotaryOfferDriver, rotary::print::RotaryOfferCsv); },
         WindowRules<rotary::RotaryRules>, "OVWT08", WithCoilBox(), 1000},
        {"OrvexQVUMAcata", profiles::OrvexQVUMAcata,
         [] {
             return Road<vertical::print::VerticalConfiguration>(vertical::print::VerticalOfferDriver,
                                                                 vertical::print::VerticalOfferCsv);
         },
         WindowRules<vertical::VerticalRules>, "OVQVu12", WithCoilBox(), 1500},
        {"OrvexWTUMAcata", profiles::OrvexWTUMAcata,
         [] {
             return Road<verticalrotary::print::VerticalRotaryConfiguration>(
                 verticalrotary::print::VerticalRotaryOfferDriver, verticalrotary::print::VerticalRotaryOfferCsv);
         },
         WindowRules<verticalrotary::VerticalRotaryRules>, "OVWTu 12", WithCoilBox(), 1200},
        ZhLirena("OrvexZHcata", profiles::OrvexZHcata, profiles::OrvexZHcataVariant, "OVZH08"),
        ZhLirena("LirenaQVUMAcata", profiles::LirenaQVUMAcata, profiles::LirenaQVUMAcataVariant, "LRQVu09"),
        ZhLirena("LirenaQVDOVIcata", profiles::LirenaQVDOVIcata, profiles::LirenaQVDOVIcataVariant, "LRQVd13"),
        ZhLirena("LirenaWTUMAcata", profiles::LirenaWTUMAcata, profiles::LirenaWTUMAcataVariant, "LRWTu12"),
    };
}

// The configuration priced and coded as the configuration window holds it
// when its offer button is pressed, printed by the program's driver.
void CatalogueOffer(benchmark::State& state, const CatalogueCase& k)
{
    ProgramTree tree(k.profile(), true);
    TDM1& dm = *tree.dm;
    catalogue::CatalogueState window(dm);
    window.modelCode = k.model;
    const std::unique_ptr<catalogue::ConfigRules> rules = k.rules(dm, window);
    const catalogue::CatalogueProgram program = k.program();
    const std::unique_ptr<catalogue::print::CatalogueConfiguration> config = program.configuration();
    PriceConfiguration(dm, *rules, *config, k.model, k.choices);
    config->codeQC = rules->GetBarCode(k.choices, {true, config->unitGrid.FirstCode(), 1, false});
    config->supplyFlow = config->extractFlow = k.flow;
    const auto previousSource = catalogue::print::SetConfigurationSource([&] { return config.get(); });
    const auto previousFactory = SetOfferPrintFormFactory({});
    InstallImpressionsOutput(program.driver, program.csv);
    PressPdf(state, tree.root.file("offer"), {.PEB = true});
    SetOfferPrintFormFactory(previousFactory);
    catalogue::print::SetConfigurationSource(previousSource);
}

void BM_OrvexKeltocata(benchmark::State& state)
{
    ModularPrint f(profiles::OrvexKeltocata());
    f.CatalogueUnit();
    ModularOffer(state, f, true);
}
BENCHMARK(BM_OrvexKeltocata)->Name("OfferPdf/OrvexKeltocata")->Unit(benchmark::kMillisecond);

// A fan-unit program's data sheet of its first EC unit at 1800 m³/h and
// 250 Pa, with the ecodesign page.
struct FanUnitSheet : fanunits::SheetFixture {
    using SheetFixture::SheetFixture;
    void TestBody() override {}
};
void FanUnitOffer(benchmark::State& state, const ProgramProfile& (*profile)(),
                  const fanunits::FanProgram& (*program)(), const char* casing)
{
    FanUnitSheet f(profile(), program());
    const fanunits::DataSheetSnapshot sheet = f.Snapshot(casing);
    fanunits::SetDataSheetSource([&sheet] { return std::optional<fanunits::DataSheetSnapshot>(sheet); });
    const auto previousFactory = SetOfferPrintFormFactory({});
    InstallImpressionsOutput(fanunits::DataSheetDriver, fanunits::DataSheetCsv);
    PressPdf(state, f.tree.root.file("offer"), {.LOT6 = true});
    SetOfferPrintFormFactory(previousFactory);
    fanunits::SetDataSheetSource({});
}
BENCHMARK_CAPTURE(FanUnitOffer, Kvadra, profiles::Kvadra, fanunits::FanProgram::Kvadra, "ZOV3")
    ->Name("OfferPdf/Kvadra")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FanUnitOffer, Femo, profiles::Femo, fanunits::FanProgram::Femo, "ZOV")
    ->Name("OfferPdf/Femo")
    ->Unit(benchmark::kMillisecond);

// Hamora: the documents "all" of a rated AC fan with a drawing, as the
// program's offer driver prints them, and the CSV file.
struct HamoraFan : singleflow::HamoraDocuments {
    using HamoraDocuments::Rated;
    using HamoraDocuments::tree;
    void TestBody() override {}
};
void BM_Hamora(benchmark::State& state)
{
    HamoraFan f;
    singleflow::FanDocument doc = f.Rated(true, "1200", "150");
    doc.ac->id = "HA1001";  // the fan that has a drawing
    const QString base = f.tree.root.file("offer");
    Documents(state, [&] {
        TFrm_Impressions form(*f.tree.dm);
        form.SetPdfChannel(base + ".pdf", false);
        singleflow::PageNotes notes;
        singleflow::PrintFanDocuments(form, doc, static_cast<int>(singleflow::FanDocumentKind::All), "Offer", notes);
        singleflow::ExportFanCSV(base, doc, QDateTime::currentDateTime());
        return base + ".pdf";
    });
}
BENCHMARK(BM_Hamora)->Name("OfferPdf/Hamora")->Unit(benchmark::kMillisecond);

void BM_Ruvo(benchmark::State& state)
{
    ProgramTree tree(profiles::Ruvo());
    DM1->OffrePrixBrut = true;
    coils::print::SetCoilDocumentSource([] { return std::optional<coils::CoilDocument>(coiltest::SomeDocument()); });
    const auto previousFactory = SetOfferPrintFormFactory({});
    InstallImpressionsOutput(coils::print::CoilOfferDriver, coils::print::CoilOfferCsv);
    PressPdf(state, tree.root.file("offer"), {});
    SetOfferPrintFormFactory(previousFactory);
    coils::print::SetCoilDocumentSource({});
}
BENCHMARK(BM_Ruvo)->Name("OfferPdf/Ruvo")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    static const std::vector<CatalogueCase> catalogue = CatalogueCases();
    for (const CatalogueCase& k : catalogue)
        benchmark::RegisterBenchmark((std::string("OfferPdf/") + k.name).c_str(), CatalogueOffer, k)
            ->Unit(benchmark::kMillisecond);
    return RunQtBenchmarks(argc, argv);
}
