// A damaged price table of the Plafo series never prints a wrong offer: the
// unit's row missing or its drawing number damaged, a price or the unit's
// weight that is no number, a code that is no article code: the offer
// driver refuses with a message naming the article and the database file,
// and no file is written.
#include "tests/series/plafo/print/OfferDocumentFixture.h"

#include "framework/controls/Controls.h"

#include "tests/framework/offer/DamagedOption.h"

#include <QDir>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// The message of the offer driver printing into `folder` (created); empty
// when it prints.
QString Refusal(const QString& folder)
{
    EXPECT_TRUE(QDir().mkpath(folder));
    TFrm_Impressions form(*DM1);
    form.SetPdfChannel(folder + "/offer.pdf", false);
    try {
        plafo::print::PlafoOfferDriver(form, "Offer", 0, false, false, false, false);
    } catch (const printing::PrintError& e) {
        return e.message();
    }
    return {};
}

}  // namespace

TEST(PlafoPriceDamage, ADamagedUnitRowRefusesTheOfferNamingTheArticleAndTheFile)
{
    const struct {
        const char* name;
        const char* sql;     // ? is the unit's article code 145001
        const char* named;   // what the message names besides the file
    } cases[] = {
        {"unit row missing", "DELETE FROM prix WHERE CODEID = ?", " 10 "},
        {"drawing number damaged", "UPDATE prix SET NODESSIN = 'x' || NODESSIN WHERE CODEID = ?", " 10 "},
        {"text price", "UPDATE prix SET PRIX = 'abc' WHERE CODEID = ?", "145001"},
        {"NULL price", "UPDATE prix SET PRIX = NULL WHERE CODEID = ?", "145001"},
        {"text weight", "UPDATE prix SET POIDS = 'heavy' WHERE CODEID = ?", "heavy"},
        {"NULL weight", "UPDATE prix SET POIDS = NULL WHERE CODEID = ?", "145001"},
        {"code that is no code", "UPDATE prix SET CODEID = '14 50;01' WHERE CODEID = ?", "14 50;01"},
    };
    for (const auto& d : cases) {
        SCOPED_TRACE(d.name);
        OpenConfiguration open("450 YK R");
        QSqlQuery q(DM1->SeriesDb());
        q.prepare(d.sql);
        q.addBindValue("145001");
        ASSERT_TRUE(q.exec());
        ASSERT_GE(q.numRowsAffected(), 1);
        controls::MessageRecorder messages;
        open.window->Prix();

        const QString folder = open.folder + "/offers";
        const QString message = Refusal(folder);
        EXPECT_TRUE(message.contains(d.named)) << message.toStdString();
        EXPECT_TRUE(message.contains(DM1->SeriesDb().databaseName())) << message.toStdString();
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}

TEST(PlafoPriceDamage, AnOrderedOptionWithoutANumberForItsPriceRefusesTheOffer)
{
    for (const QVariant& damage : {QVariant(QString("on request")), QVariant()}) {
        OpenConfiguration open("450 YK R");
        const MyAccessories option = DamageFirstOption(damage);
        DM1->Accessoires4 = {option};
        controls::MessageRecorder messages;
        open.window->Prix();

        const QString folder = open.folder + "/offers";
        const QString message = Refusal(folder);
        EXPECT_TRUE(message.contains(option.id)) << message.toStdString();
        EXPECT_TRUE(message.contains(DM1->SharedDb().databaseName())) << message.toStdString();
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}
