// Printing tests of the Plafo offer: the program's data module on a copy of
// the built data set, a configuration model built by the configuration's
// own price rules (no window), and a printing form drawing on the
// recording canvas.
#pragma once

#include "tests/printing/BlockPage.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/ProgramTree.h"

#include "series/plafo/print/OfferBlocks.h"
#include "series/plafo/print/PlafoOffer.h"
#include "printing/RecordingCanvas.h"

#include "series/plafo/config/Configuration.h"
#include "series/plafo/config/Prices.h"
#include "series/plafo/config/QualityCode.h"

#include <QDateTime>
#include <QSqlQuery>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

struct OfferFixture {
    ProgramTree tree;
    plafo::config::ConfigModel config;
    TFrm_Impressions form{*tree.dm};
    plafo::print::PlafoOffer offer{*tree.dm, config, QDateTime(QDate(2024, 3, 5), QTime(10, 30))};

    explicit OfferFixture(const QString& key = "450 YK R", const plafo::config::Choices& choices = {})
    {
        Configure(key, choices);
        form.SetRecordingChannel();
    }

    TDM1& dm() { return *tree.dm; }

    // The model's price grid, weight and quality-control code as the
    // configuration window computes them.
    void Configure(const QString& key, const plafo::config::Choices& choices)
    {
        using namespace plafo::config;
        config.modele = key;
        config.choices = choices;
        const UnitPrice price =
            Prix(LoadPriceRows(dm().SeriesDb(), key), UnitChoicesOf(key, choices), UserPrices::Of(dm()));
        config.unitGrid = price.grid;
        config.poids = price.poids;
        QcInput qc;
        qc.unitArticle = price.grid.FirstCode();
        qc.key = key;
        config.codeQC = BarCode(qc);
        dm().ModeleCourant = key;
    }

    // One document on the recording canvas: a portrait page with the grid
    // set, the running line at `line`, then `draw`.
    const printing::RecordingCanvas& Draw(const std::function<void()>& draw, int line = 100)
    {
        return printing::DrawOnFirstPage(form, draw, line);
    }

    // The whole document of the driver on the recording canvas.
    const printing::RecordingCanvas& Print(int nochoix, const QString& choix = "Offer")
    {
        plafo::print::PrintOffreHRplPDF(form, offer, choix, nochoix, false, false, false, false);
        return *form.Recording();
    }

    // A model with its electric heaters chosen and fitted (pre-heater 12 Pa,
    // post-heater 9 Pa), and "300T L" with both heaters on one supply line.
    static std::unique_ptr<OfferFixture> WithHeaters(const QString& key, bool pre, bool post)
    {
        plafo::config::Choices choices;
        choices.preHeating = pre ? 1 : 0;
        choices.postHeating = post ? 1 : 0;
        auto f = std::make_unique<OfferFixture>(key, choices);
        QSqlQuery q(f->dm().SeriesDb());
        if (!q.exec("UPDATE AlimKW SET NbreAlim = 1 WHERE TYPEHR = '300T L' AND NbreKW = 2"))
            ADD_FAILURE() << "AlimKW not updated";
        f->dm().SingTab[7].PDC = pre ? 12 : 0;
        f->dm().SingTab[8].PDC = post ? 9 : 0;
        return f;
    }

    // A description text per key, instead of the data set's.
    void Descriptions(QHash<QString, QString> texts)
    {
        form.SetDescriptionSource([texts](const QString& key) { return texts.value(key); });
    }
};

// Device position of a grid position on portrait A4.
using printing::a4::At;
using printing::a4::Box;

// The rectangles drawn on one page (0: on every page), in drawing order.
inline std::vector<printing::DeviceRect> Rects(const printing::RecordingCanvas& rec, int page = 0)
{
    std::vector<printing::DeviceRect> out;
    for (const printing::CanvasCall* c : rec.Calls(printing::CanvasCall::Kind::Rectangle, page))
        out.push_back(c->rect);
    return out;
}

// The texts of one page that are drawn at grid x `gx`, in drawing order.
inline QStringList TextsAtX(const printing::RecordingCanvas& rec, double gx, int page = 0)
{
    QStringList out;
    for (const printing::CanvasCall* c : rec.Calls(printing::CanvasCall::Kind::Text, page))
        if (c->rect.x1 == At(gx, 0).x())
            out << c->text;
    return out;
}
