#include "plafo/print/PlafoOffer.h"

#include "plafo/print/UnitBlocks.h"

#include "framework/DM1.h"
#include "plafo/MainWindow.h"
#include "plafo/config/ModelKeys.h"

#include <QCoreApplication>

namespace plafo::print {

using printing::PrintError;

namespace {

// Records of the electric heaters among the fresh-air components.
constexpr size_t kPreHeater = 7;
constexpr size_t kPostHeater = 8;

// The 450 and 450 BE units, indoor and outdoor.
bool Is450Eco(const QString& modele)
{
    static const QStringList keys = {"450 BE R", "450 BE R OUT", "450 R", "450 R OUT",
                                     "450 BE L", "450 BE L OUT", "450 L", "450 L OUT"};
    return keys.contains(modele);
}

}  // namespace

const MySING& PlafoOffer::PreHeater() const
{
    return dm.SingTab[kPreHeater];
}

const MySING& PlafoOffer::PostHeater() const
{
    return dm.SingTab[kPostHeater];
}

printing::ElectricHeaters PlafoOffer::Heaters() const
{
    return {ElectricHeaterCount(config.choices), PreHeater().PDC > 0, PostHeater().PDC > 0};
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

PlafoOffer OpenPlafoOffer(TFrm_Impressions& form)
{
    const config::ConfigModel* config = OpenConfigurationModel();
    if (!config)
        throw PrintError(QCoreApplication::translate(
            "plafo::print::PlafoOffer", "No unit is being configured: open the unit's configuration to print its offer."));
    return PlafoOffer{form.DM(), *config};
}

void PlafoOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6,
                      bool GRAPHLOT6)
{
    PrintOffreHRplPDF(form, OpenPlafoOffer(form), choix, nochoix, PEB, NS, LOT6, GRAPHLOT6);
}

void PlafoOfferCsv(TFrm_Impressions& form, const QString& FileNamePath)
{
    ExportOffreCSV(OpenPlafoOffer(form), FileNamePath);
}

}  // namespace plafo::print
