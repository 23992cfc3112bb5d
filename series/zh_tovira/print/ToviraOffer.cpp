#include "series/zh_tovira/print/ToviraOffer.h"

#include "series/plafo/print/CertificatePages.h"
#include "series/plafo/print/OfferBlocks.h"
#include "series/plafo/print/UnitPages.h"
#include "series/zh_tovira/calc/Layout.h"
#include "series/zh_tovira/config/Tovira.h"
#include "series/zh_tovira/print/ToviraBlocks.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"

namespace zh::print {

using namespace printing;
using plafo::print::PlafoOffer;

namespace {

// The Tovira fan block: the fan model and count beside the table's head,
// the specific fan power as the table's tenth row, no sound panel (the
// measured sound level follows).
const plafo::print::FanBlockStyle kFanBlock{102, 10, std::nullopt, 60, false};

tovira::Supply SupplyOf(const PlafoOffer& o)
{
    return tovira::SupplyOf(o.PostHeater(), o.dm.SeriesDb(), o.Modele());
}

void ToviraTechnicalSection(TFrm_Impressions& f, const PlafoOffer& o, const zh::ConfigModel& model,
                            const QString& choix, int nochoix)
{
    TechnicalSection t;
    t.description = "HRTovira";
    t.supplyReserve = 44;
    t.supply = [](TFrm_Impressions& form, const PlafoOffer& offer, int start) {
        tovira::PrintAlimentationPDF(form, SupplyOf(offer), start);
    };
    t.fan = kFanBlock;
    // The level measured on the unit at the project's supply flow, from the
    // measurements of the series data set.
    t.sound = [&model](TFrm_Impressions& form, const PlafoOffer& offer, const QString& c, int n) {
        TDM1& dm = offer.dm;
        form.TestPage("BruitHRtv", 70, c, n);
        tovira::PrintBruitMesureHRtvPDF(
            form, tovira::MeasuredNoisePoints(dm, offer.Modele()),
            MeasuredNoiseFlow(model), form.LigneSuivante);
    };
    t.controlBox = "CBHRtvZOV5";
    t.exchangerReserve = 106;
    t.postHeater = true;
    t.filter = "HRtv_GF";
    PrintTechnicalSection(f, o, choix, nochoix, t);
}

}  // namespace

QString CertificateType(const QString& modelCode)
{
    return tovira::VersionOf(modelCode) ? "Tovira QV " + modelCode : QString();
}

float MeasuredNoiseFlow(const zh::ConfigModel& model)
{
    // A flow that is no number lies outside every measured range.
    return num::AsSingle(num::TryStrToFloat(model.supplyFlow).value_or(-1));
}

void PrintOffreHRtvPDF(TFrm_Impressions& form, const SeriesOffer& offer, const QString& choix, int nochoix, bool PEB,
                       bool NS, bool LOT6, bool GRAPHLOT6)
{
    plafo::print::OfferSections sections;
    sections.technical = [&offer](TFrm_Impressions& f, const PlafoOffer& o, const QString& choix, int nochoix) {
        ToviraTechnicalSection(f, o, offer.zh, choix, nochoix);
    };
    // The program offers no coil box.
    sections.coilPages = [](TFrm_Impressions&, const PlafoOffer&, const QString&, int) {};
    sections.drawingFooterX = 110;
    sections.production = [](TFrm_Impressions& f, const PlafoOffer& o, int start) {
        tovira::PrintProductionPDF(f, o.config.unitGrid, SupplyOf(o), start);
    };
    // The certificate rows of the series are those of the version's type.
    sections.ecodesign = [](const PlafoOffer& o) {
        printing::EcodesignSheet sheet = plafo::print::UnitEcodesignSheet(o);
        sheet.keyColumn = "TYPEHR";
        sheet.key = CertificateType(o.Modele());
        return sheet;
    };
    plafo::print::PrintOfferDocument(form, offer.offer, choix, nochoix, {PEB, NS, LOT6, GRAPHLOT6}, sections);
}

void ToviraOfferDriver(TFrm_Impressions& form, const QString& choix, int nochoix, bool PEB, bool NS, bool LOT6,
                       bool GRAPHLOT6)
{
    SeriesOffer offer(form.DM(), OpenConfiguration(form), ToviraLayout());
    offer.offer.ComputeComponents();
    // The header names the program and the model with the unit's weight.
    const plafo::print::PlafoOffer& o = offer.offer;
    offer.offer.headerModel = [&o] {
        return o.dm.Txt("txt0712") + " " + o.Modele() + " (" + o.dm.Txt("txt0023") + ": " + o.config.poids + " kg)";
    };
    PrintOffreHRtvPDF(form, offer, choix, nochoix, PEB, NS, LOT6, GRAPHLOT6);
}

void ToviraOfferCsv(TFrm_Impressions& form, const QString& FileNamePath)
{
    const zh::ConfigModel& model = OpenConfiguration(form);
    const TDM1& dm = form.DM();
    tovira::ExportOffreCSV(FileNamePath, model.unitGrid, dm.Accessoires4, dm.Accessoires3);
}

}  // namespace zh::print
