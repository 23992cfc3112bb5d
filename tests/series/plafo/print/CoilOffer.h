// A Plafo offer with the external coil module: its price grid as the
// configuration window builds it for the coil option, and its coil rated
// through the coil library as the coil window rates it.
#pragma once

#include "tests/series/plafo/print/OfferFixture.h"

#include "framework/coilclient/Arguments.h"
#include "framework/coilclient/Catalogue.h"
#include "framework/coilclient/Results.h"
#include "series/plafo/coil/CoilOptions.h"

#include <QStringList>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

struct CoilOffer : OfferFixture {
    explicit CoilOffer(const QString& key = "450 YK R", int option = 1, const plafo::config::Choices& base = {})
        : OfferFixture(key, base)
    {
        Module(option, base);
    }

    void Module(int option, plafo::config::Choices choices = {})
    {
        using namespace plafo::config;
        choices.coilModule = true;
        choices.application = option;
        choices.valveKit = option <= 2 ? 1 : 2;
        Configure(config.modele, choices);
        const QStringList captions = {"Heating (2r)", "Heating (4r)", "Cooling", "Condensing", "Evaporating"};
        config.moduleGrid = PrixBA(LoadPriceRows(dm().SeriesDb(), config.modele),
                                   ModuleChoicesOf(config.modele, choices), UserPrices::Of(dm()),
                                   {dm().Txt("txt0803"), captions.value(option), dm().Txt("txt0802")});
    }

    // Rates the module's catalogue coil of the coil option through the coil
    // library, as the coil window does, and keeps it in Batterie.
    void Rate(coilclient::Application application, const coilclient::CoilFields& fields, int fluidItem = 0,
              const QString& share = QString())
    {
        using namespace coilclient;
        using plafo::coil::ModuleCoilType;
        const int option = config.choices.application;
        const QString type = ModuleCoilType(dm().SeriesDb(), config.modele, option);
        const std::vector<CatalogueCoil> coils = ReadCatalogue(dm().SharedDb(), type);
        ASSERT_FALSE(coils.empty()) << type.toStdString();
        CoilCalculation c;
        c.application = application;
        c.args = WithCatalogueCoil(Dllv5Arguments{}, coils.front());
        c.args.MODE = ModeOf(application);
        c.args.FLUID = FluidOfItem(application, fluidItem).code;
        c.args.FLUIDSPECIFICATION = share.isEmpty() ? 0 : share.toDouble();
        c.args = CompletedArguments(c.args, application, fields);
        ASSERT_EQ(CallDllv5(c.args, c.results), COILAB_OK);
        c.coilType = type;
        c.codeId = coils.front().CODEID;
        c.glycol = share;
        dm().Batterie = MakeBatterie(c);
    }

    void HeatingWater70To50()
    {
        coilclient::CoilFields f;
        f.altitude = "0";
        f.flowM3h = "400";
        f.airInlet = "15,2";
        f.humidity = "40";
        f.fluidInlet = "70";
        f.fluidOutlet = "50";
        Rate(coilclient::Application::Heating, f);
    }

    void CoolingGlycol30()
    {
        Module(2);
        coilclient::CoilFields f;
        f.altitude = "0";
        f.flowM3h = "400";
        f.airInlet = "30";
        f.humidity = "50";
        f.fluidInlet = "7";
        f.fluidOutlet = "12";
        Rate(coilclient::Application::Cooling, f, 1, "30");
    }

    // The block alone from line `s`.
    const printing::RecordingCanvas& Block(const std::function<void(int)>& print, int s = 100)
    {
        return Draw([&] { print(s); }, s);
    }
};
