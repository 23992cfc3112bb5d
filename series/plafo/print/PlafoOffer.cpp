#include "series/plafo/print/PlafoOffer.h"

#include "series/plafo/print/ReferencePoint.h"
#include "series/plafo/print/UnitBlocks.h"

#include "framework/offer/OptionTypes.h"
#include "framework/DM1.h"
#include "series/plafo/calc/Components.h"
#include "series/plafo/calc/Slots.h"
#include "series/plafo/config/ModelKeys.h"
#include "framework/MessageTexts.h"

#include <utility>

namespace plafo::print {

using printing::PrintError;

namespace {

// The 450 and 450 BE units, indoor and outdoor.
bool Is450Eco(const QString& modele)
{
    static const QStringList keys = {"450 BE R", "450 BE R OUT", "450 R", "450 R OUT",
                                     "450 BE L", "450 BE L OUT", "450 L", "450 L OUT"};
    return keys.contains(modele);
}

}  // namespace

const std::vector<MySING>& PlafoOffer::Components() const
{
    return components_ ? *components_ : dm.SingTab;
}

void PlafoOffer::ComputeComponents()
{
    if (config.inlet.debitPulsion.isEmpty())
        return;
    // Computed once for each configuration while the data stay the same: a
    // unit's documents follow one another.
    const units::AirInlet& in = config.inlet;
    QStringList parts{config.modele, in.debitPulsion, in.tempPulsion, in.hrPulsion, in.debitExtraction,
                      in.tempExtraction, in.hrExtraction, QString::number(config.choices.preHeating),
                      QString::number(config.choices.postHeating)};
    for (const double e : dm.JKVOutput.e)
        parts << QString::number(e, 'g', 17);
    components_ = dm.Kept<std::vector<MySING>>(
        "plafo.print.Components/" + QString::fromLatin1(SelectionKey(dm, Layout(), parts)),
        [this] { return computedComponents(); });
}

std::shared_ptr<const std::vector<MySING>> PlafoOffer::computedComponents() const
{
    auto records = std::make_shared<std::vector<MySING>>(dm.SingTab);
    TJKV_OUTPUT exchanger = dm.JKVOutput;
    TDM1& module = dm;
    plafo::Components paths(
        dm.SharedDb(), dm.Profile(), *records, exchanger,
        [&](const QString& a, const QString& b, const QString& c, const QString& d, const QString& e,
            const QString& f) { exchanger = ExchangerAt(module, a, b, c, d, e, f); },
        Layout());
    paths.modele = config.modele;
    paths.inlet = config.inlet;
    paths.preElectric = config.choices.preHeating == 1;
    paths.postElectric = config.choices.postHeating == 1;
    paths.CalculPDCAirNeuf(false);
    paths.CalculPDCAirVicie(false);
    return records;
}

const MySING& PlafoOffer::Record(const QString& code, const QString& air) const
{
    static const MySING none;
    const std::optional<int> index = Layout().recordOf ? Layout().recordOf(code, air) : std::nullopt;
    const std::vector<MySING>& records = Components();
    if (!index || *index < 0 || static_cast<size_t>(*index) >= records.size())
        return none;
    return records[static_cast<size_t>(*index)];
}

const MySING& PlafoOffer::PreHeater() const
{
    return Sing(Components(), Slot::PreHeater);
}

const MySING& PlafoOffer::PostHeater() const
{
    return Sing(Components(), Slot::PostHeater);
}

printing::ElectricHeaters PlafoOffer::Heaters() const
{
    printing::ElectricHeaters heaters;
    heaters.count = ElectricHeaterCount(config.choices);
    heaters.preFitted = PreHeater().PDC > 0;
    heaters.postFitted = PostHeater().PDC > 0;
    return heaters;
}

// ---- Model keys ------------------------------------------------------------------------------

QString UnitDescriptionKey(const QString& modele)
{
    if (config::IsTModel(modele))
        return "HRPlafo UP ECO 300";
    if (modele == "450T YK R" || modele == "450T YK L")
        return "HRPlafo UP 450";
    return Is450Eco(modele) ? "HRPlafoECO" : "HRPlafo";
}

QString ControlBoxKey(const QString& modele)
{
    return config::IsTModel(modele) || Is450Eco(modele) ? "CBHRplECO" : "CBHRpl";
}

QString ExchangerKey(const QString& modele)
{
    return config::IsTModel(modele) ? "HR_PPE" : "HR";
}

// ---- What the program installs ---------------------------------------------------------------

namespace {

ConfigurationSource& configurationSource()
{
    static ConfigurationSource source;
    return source;
}

}  // namespace

ConfigurationSource SetConfigurationSource(ConfigurationSource source)
{
    return std::exchange(configurationSource(), std::move(source));
}

PlafoOffer OpenPlafoOffer(TFrm_Impressions& form, bool components)
{
    const config::ConfigModel* config = configurationSource() ? configurationSource()() : nullptr;
    if (!config)
        throw PrintError(MessageText("txt2581"));
    // A price the data do not give is no price of 0: such an offer is refused,
    // naming the damaged article when the series database is damaged.
    const bool withModule = !form.DM().Batterie.NVapplication.isEmpty();
    if (const QString fault = config::OfferPriceFault(*config, withModule, form.DM().SeriesDb().databaseName());
        !fault.isEmpty())
        throw PrintError(fault);
    // An ordered option whose catalogue price is no number would print
    // "On request" and be left out of the gross price.
    if (const QString fault = OrderedAccessoryPriceFault(form.DM()); !fault.isEmpty())
        throw PrintError(fault);
    if (!config::OfferPricesKnown(*config, withModule))
        throw PrintError(form.DM().Txt("txt1355"));
    // What the technical section prints follows the configuration as it is
    // now, whatever the window last computed.
    PlafoOffer offer{form.DM(), *config};
    if (components)
        offer.ComputeComponents();
    return offer;
}

void PlafoOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6,
                      bool GRAPHLOT6)
{
    PrintOffreHRplPDF(form, OpenPlafoOffer(form), choix, nochoix, PEB, NS, LOT6, GRAPHLOT6);
}

void PlafoOfferCsv(TFrm_Impressions& form, const QString& FileNamePath)
{
    // The CSV pair lists articles and options: no component record.
    ExportOffreCSV(OpenPlafoOffer(form, false), FileNamePath);
}

}  // namespace plafo::print
