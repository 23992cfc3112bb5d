// The selection of a configured unit at its working point, as the start
// window, the configuration window and the two fan windows leave it: the
// exchanger result for the project's air, the component records of both
// air paths, both fan records and the external pressures.
#pragma once

#include "tests/series/plafo/print/OfferFixture.h"

#include "framework/exchanger/Exchanger.h"

#include "series/plafo/FanWindow.h"
#include "series/plafo/calc/Components.h"

#include <QFile>

#include <cstring>

#include <gtest/gtest.h>

struct WorkingPoint {
    QString supplyFlow = "400", exhaustFlow = "400";
    QString outdoorT = "-10", outdoorRH = "90", indoorT = "22", indoorRH = "40";
    QString supplyExternal = "100", exhaustExternal = "80";  // the user's external pressures, Pa

    // Rates the exchanger, both paths and both fans of the fixture's model
    // and stores the fans as their windows do when they close.
    void Apply(OfferFixture& f) const
    {
        TDM1& dm = f.dm();
        exchanger::CalculJKV(dm, supplyFlow, outdoorT, outdoorRH, exhaustFlow, indoorT, indoorRH);
        plafo::Components paths(dm.SharedDb(), dm.Profile(), dm.SingTab, dm.JKVOutput,
                                [&dm](const QString& a, const QString& b, const QString& c, const QString& d,
                                      const QString& e, const QString& g) { exchanger::CalculJKV(dm, a, b, c, d, e, g); });
        paths.modele = f.config.modele;
        paths.inlet = {supplyFlow, outdoorT, outdoorRH, exhaustFlow, indoorT, indoorRH};
        paths.preElectric = f.config.choices.preHeating == 1;
        paths.postElectric = f.config.choices.postHeating == 1;
        const double supplyPdc = paths.CalculPDCAirNeuf(false).pdc;
        const double exhaustPdc = paths.CalculPDCAirVicie(false).pdc;
        dm.PDCExt = {supplyExternal, exhaustExternal};
        rate(dm, plafo::FanSide::Supply, supplyFlow, supplyPdc, dm.FanPulsion, dm.PDCExt.PDCExtP);
        rate(dm, plafo::FanSide::Exhaust, exhaustFlow, exhaustPdc, dm.FanExtraction, dm.PDCExt.PDCExtE);
    }

private:
    static void rate(TDM1& dm, plafo::FanSide side, const QString& flow, double pdc, MyFan& record, QString& pdcExt)
    {
        plafo::CalcIssues issues;
        const std::optional<plafo::FanInputs> in = plafo::FanInputsFor(dm, side, flow, static_cast<float>(pdc), issues);
        ASSERT_TRUE(in.has_value());
        const plafo::FanRun run = plafo::RateFanHidden(dm, *in);
        ASSERT_TRUE(run.rating.rated) << "the fan of " << dm.ModeleCourant.toStdString() << " is not rated";
        record = run.working;
        dm.FanCourant = run.working;
        pdcExt = run.pdcExt;
    }
};

// The user's selection in the data module: what printing must leave as it is.
struct Selection {
    std::array<double, 9> jkvInput;
    std::array<double, 37> jkvOutput;
    plafo::SingRecords sing = plafo::SingRecords(plafo::kSingSlots);
    MyFan pulsion, extraction, courant;
    MyPDCExt pdcExt;
    Mybatterie batterie;
    QVector<MyAccessories> a1, a2, a3, a4;
    MyConditions conditions;
    QString codeQC, modele;

    explicit Selection(const TDM1& dm)
        : jkvInput(dm.JKVInput.e), jkvOutput(dm.JKVOutput.e), sing(dm.SingTab), pulsion(dm.FanPulsion),
          extraction(dm.FanExtraction), courant(dm.FanCourant), pdcExt(dm.PDCExt), batterie(dm.Batterie),
          a1(dm.Accessoires1), a2(dm.Accessoires2), a3(dm.Accessoires3), a4(dm.Accessoires4),
          conditions(dm.Conditions), codeQC(dm.CodeQC), modele(dm.ModeleCourant)
    {
    }
    bool operator==(const Selection& o) const
    {
        // Bit for bit: a result computed again is not the one the user saw.
        return std::memcmp(jkvInput.data(), o.jkvInput.data(), sizeof jkvInput) == 0 &&
               std::memcmp(jkvOutput.data(), o.jkvOutput.data(), sizeof jkvOutput) == 0 && sing == o.sing &&
               pulsion == o.pulsion && extraction == o.extraction && courant == o.courant && pdcExt == o.pdcExt &&
               batterie == o.batterie && a1 == o.a1 && a2 == o.a2 && a3 == o.a3 && a4 == o.a4 &&
               conditions == o.conditions && codeQC == o.codeQC && modele == o.modele;
    }
};
