/*
 * Turns a zh configuration into a Plafo one and prints or exports it with the Plafo offer's
 * blocks. OrvexOfferDriver and OrvexOfferCsv both start at OpenConfiguration, which asks the
 * installed source for the model and throws PrintError when a price is unknown, and both then wrap
 * the model in a SeriesOffer. The driver goes on to PrintOffreHRsPDF, which hands the technical
 * section and the coil pages to the document printer as callbacks; the CSV road reads grids and
 * accessory lists. A source must be set with SetConfigurationSource first. The blocks share the
 * form's LigneSuivante and LigneBloc as their position on the page.
 */
#include "series/zh_tovira/print/OrvexOffer.h"

#include "series/plafo/calc/Components.h"
#include "series/plafo/print/OfferBlocks.h"
#include "series/plafo/print/UnitPages.h"
#include "printing/OfferCsv.h"
#include "printing/blocks/SharedOfferBlocks.h"
#include "series/zh_tovira/calc/Layout.h"
#include "series/zh_tovira/calc/SoundStore.h"
#include "series/zh_tovira/config/Models.h"

#include "framework/offer/OptionTypes.h"
#include "framework/DM1.h"
#include "framework/MessageTexts.h"

#include <utility>

namespace zh::print {

using namespace printing;
using plafo::print::PlafoOffer;

// ---- The offer -------------------------------------------------------------------------------------

plafo::config::ConfigModel PlafoConfigOf(const zh::ConfigModel& model)
{
    // The side boxes go over as the left and right connections. The coil box's grid is copied even
    // when no coil box is chosen, so whoever reads moduleGrid must look at coilModule as well.
    plafo::config::ConfigModel c;
    c.modele = model.modele;
    c.unitGrid = model.unitGrid;
    c.poids = model.weight;
    c.codeQC = model.codeQC;
    c.moduleGrid = model.boxGrid;
    c.offerTotal = model.offerTotal;
    c.offerTotalText = model.offerTotalText;
    c.choices.preHeating = model.choices.preHeating;
    c.choices.postHeating = model.choices.postHeating;
    c.choices.orientation = IsRightHand(model.modele) ? 0 : 1;
    c.choices.coilModule = model.choices.coilBox;
    c.choices.application = model.choices.box.application;
    c.choices.leftConnection = model.choices.box.leftBox;
    c.choices.rightConnection = model.choices.box.rightBox;
    c.choices.valveKit = model.choices.box.valveKit;
    c.choices.moduleMounting = model.choices.box.mounting;
    return c;
}

// Members are initialised in the order the class declares them, and config has to stay ahead of
// offer, which is built from it. The model is held by reference and the layout by address, so both
// must outlive this object.
SeriesOffer::SeriesOffer(TDM1& dm, const zh::ConfigModel& model, const plafo::ComponentLayout& layout, QDateTime now)
    : zh(model), config(PlafoConfigOf(model)), offer(dm, config, std::move(now))
{
    offer.layout = &layout;
}

QString ControlBoxKey(const QString& modele)
{
    return SizeOf(modele) ? "CBHRsZOV5" : "CBHRsZOV3";
}

// A key of no known size counts as having connections: size 1000 gives true, 1300 gives false, and
// a key SizeOf does not find gives true.
bool CoilBoxHasConnections(const QString& modele)
{
    const ModelSize* size = SizeOf(modele);
    return !size || size->size < 1300;
}

printing::SoundLevels UnitSoundLevels()
{
    // The two lists of five keep the same order (both Pulsion openings, both Extraction openings,
    // the casing last), so a value moved in one must move in the other. The store is read at the
    // time of the call.
    const SpectraStore& s = Spectra();
    printing::SoundLevels levels;
    levels.L = {s.LwPulsion1, s.LwPulsion2, s.LwExtraction1, s.LwExtraction2, s.LwCaisson};
    levels.A = {s.LwPulsion1A, s.LwPulsion2A, s.LwExtraction1A, s.LwExtraction2A, s.LwCaissonA};
    levels.P = s.LpCaissonCorrA;
    return levels;
}

// ---- The driver ------------------------------------------------------------------------------------------

namespace {

enum Document { Offer = 0, TechnicalSheet = 1, OrderForm = 2 };

// The Orvex ZH fan block: the fan model, the count and the specific fan
// power beside the table, the by-pass flow below them, no sound panel (the
// unit's sound block follows).
const plafo::print::FanBlockStyle kFanBlock{94, 20, 44, 60, false};

}  // namespace

// LigneSuivante is the running position: each block starts where the one before left it. A page
// test may move it to a new page, so it is read after the test, as the argument of the block's own
// call. The description needs no test because it follows the header of a fresh page.
void PrintTechnicalSection(TFrm_Impressions& f, const PlafoOffer& o, const QString& choix, int nochoix,
                           const TechnicalSection& t)
{
    TDM1& dm = o.dm;
    f.NoPage = 1;
    f.LigneSuivante = layout::FirstLine;
    plafo::print::PrintEntetePDF(f, o, choix, layout::FirstLine);
    f.PrintFramedText(f.LigneSuivante, t.description, std::nullopt);
    f.SetBlockFont();
    f.TestPage(t.supplyReserve, choix, nochoix);
    t.supply(f, o, f.LigneSuivante);
    if (f.HasDescription("ZOV")) {
        f.TestPage("ZOV", 110, choix, nochoix);
        plafo::print::PrintVentiloPDF(f, o, f.LigneSuivante, t.fan);
    }
    t.sound(f, o, choix, nochoix);
    f.TestPage(t.controlBox, 16, choix, nochoix);
    f.PrintFramedText(f.LigneSuivante, t.controlBox, dm.Txt("txt0666"));
    // The heater blocks print the description of the record's own code.
    const auto heater = [&](const MySING& record) {
        // The page test and the print take the same HeaterDescription, so that the page is tested
        // for the text that is then printed; change both together.
        f.TestPage(KWDescriptionKey(record, HeaterDescription::OfCode), 38, choix, nochoix);
        PrintKWPDF(f, o, record, f.LigneSuivante, HeaterDescription::OfCode);
    };
    if (o.PreHeater().PDC > 0)
        heater(o.PreHeater());
    f.TestPage("HR", t.exchangerReserve, choix, nochoix);
    plafo::print::PrintHRPDF(f, o, f.LigneSuivante);
    // Two conditions: the series must want the block and the record's PDC must be above 0. The
    // Orvex section sets postHeater to false, so a fitted post-heater gets no block there.
    if (t.postHeater && o.PostHeater().PDC > 0)
        heater(o.PostHeater());
    f.TestPage(t.filter, 86, choix, nochoix);
    plafo::print::PrintfiltreHRplPDF(f, o, f.LigneSuivante, t.filter);
    f.TestPage(12, choix, nochoix);
    plafo::print::PrintERSRHRplPDF(f, o, f.LigneSuivante);
    f.TestPage(12, choix, nochoix);
    plafo::print::PrintAUVKHRplPDF(f, o, f.LigneSuivante);
    // This comes last because LigneBloc is then the line the final block left behind.
    f.PrintAddressLine(f.LigneBloc);
}

namespace {

// The Orvex ZH technical section: its description keys, the Plafo supply
// block and the unit's sound block after the fan block.
void OrvexTechnicalSection(TFrm_Impressions& f, const PlafoOffer& o, const QString& choix, int nochoix)
{
    TechnicalSection t;
    t.description = "HRSavro";
    t.supplyReserve = 40;
    t.supply = [](TFrm_Impressions& form, const PlafoOffer& offer, int start) {
        plafo::print::PrintAlimentationPDF(form, offer, start);
    };
    t.fan = kFanBlock;
    // The sound block keeps to its page too: it is 104 units high.
    t.sound = [](TFrm_Impressions& form, const PlafoOffer& offer, const QString& c, int n) {
        form.TestPage(104, c, n);
        PrintSoundLevelPDF(form, offer.dm, UnitSoundLevels(), form.LigneSuivante);
    };
    t.controlBox = ControlBoxKey(o.Modele());
    t.exchangerReserve = 90;
    t.postHeater = false;
    t.filter = "HRs_GF";
    PrintTechnicalSection(f, o, choix, nochoix, t);
}

}  // namespace

void PrintOffreHRsPDF(TFrm_Impressions& form, const SeriesOffer& offer, const QString& choix, int nochoix, bool PEB,
                      bool LOT6, bool GRAPHLOT6)
{
    // The coil pages need the whole SeriesOffer, which the callback's PlafoOffer does not carry,
    // so the lambda captures it by reference and must not be kept beyond this call. It is set
    // without a condition, since PrintCoilBoxPages returns at once when the coil record has no
    // application.
    plafo::print::OfferSections sections;
    sections.technical = OrvexTechnicalSection;
    sections.coilPages = [&offer](TFrm_Impressions& f, const PlafoOffer&, const QString& c, int n) {
        PrintCoilBoxPages(f, offer, c, n);
    };
    // The program offers no sound-pressure page.
    plafo::print::PrintOfferDocument(form, offer.offer, choix, nochoix, {PEB, false, LOT6, GRAPHLOT6}, sections);
}

void ExportOffreCSV(const SeriesOffer& offer, const QString& FileNamePath)
{
    const TDM1& dm = offer.offer.dm;
    const QDateTime& now = offer.offer.now;
    // The coil box's articles are appended after the accessories, and just when the box is chosen,
    // because its grid alone does not show that. The same moment is passed for every line, so the
    // two files agree.
    QStringList base = CsvGridLines(offer.zh.unitGrid, now) + CsvAccessoryLines(dm.Accessoires4, now);
    if (offer.zh.choices.coilBox)
        base += CsvGridLines(offer.zh.boxGrid, now);
    WriteCsvPair(FileNamePath, base, CsvAccessoryLines(dm.Accessoires3, now));
}

// ---- What the program installs -----------------------------------------------------------------------

namespace {

ConfigurationSource& configurationSource()
{
    static ConfigurationSource source;
    return source;
}

}  // namespace

// The returned reference points into the model the source hands out. With the source ConnectOffer
// installs, each call refills that one object, and it ends with the dialog, so the reference must
// not be kept longer.
const zh::ConfigModel& OpenConfiguration(TFrm_Impressions& form)
{
    // The source is tested before it is called, since calling an empty std::function throws
    // std::bad_function_call instead of the PrintError below.
    const zh::ConfigModel* model = configurationSource() ? configurationSource()() : nullptr;
    if (!model)
        throw PrintError(MessageText("txt2581"));
    // A price the data do not give is no price of 0: such an offer is refused,
    // naming the damaged article when the series database is damaged.
    if (const QString fault = plafo::config::OfferPriceFault(PlafoConfigOf(*model), model->choices.coilBox,
                                                             form.DM().SeriesDb().databaseName());
        !fault.isEmpty())
        throw PrintError(fault);
    // An ordered option whose catalogue price is no number would print
    // "On request" and be left out of the gross price.
    if (const QString fault = OrderedAccessoryPriceFault(form.DM()); !fault.isEmpty())
        throw PrintError(fault);
    // The general check runs last, so that a fault that can be named is reported with its own text
    // first.
    if (!plafo::config::OfferPricesKnown(PlafoConfigOf(*model), model->choices.coilBox))
        throw PrintError(form.DM().Txt("txt1355"));
    return *model;
}

// Returns the source it replaces, so that the caller can put it back when its dialog closes, as
// ConnectOffer does with a scope guard.
ConfigurationSource SetConfigurationSource(ConfigurationSource source)
{
    return std::exchange(configurationSource(), std::move(source));
}

void OrvexOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool /*NS*/, bool LOT6,
                      bool GRAPHLOT6)
{
    // OpenConfiguration throws before anything is drawn, so a refused offer leaves no half-printed
    // document. The components are computed before the first block is printed.
    SeriesOffer offer(form.DM(), OpenConfiguration(form), ComponentLayout());
    offer.offer.ComputeComponents();
    PrintOffreHRsPDF(form, offer, choix, nochoix, PEB, LOT6, GRAPHLOT6);
}

void OrvexOfferCsv(TFrm_Impressions& form, const QString& FileNamePath)
{
    // The export reads grids and accessory lists, so ComputeComponents is not called here and the
    // offer can be const.
    const SeriesOffer offer(form.DM(), OpenConfiguration(form), ComponentLayout());
    ExportOffreCSV(offer, FileNamePath);
}

}  // namespace zh::print
