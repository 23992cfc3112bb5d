// A damaged price table of the modular programs never prints a wrong offer:
// a module's article missing, a price or a module article's weight that is
// no number, a code that is no article code (in the price table or in a
// module's drawing row), a damaged roof article: the offer driver and the
// CSV export refuse with a message naming the article and the database
// file, and no file is written. Good data print.
#include "tests/support/ProgramTree.h"

#include "framework/controls/Controls.h"
#include "printing/Impressions.h"
#include "programs/Kelto/Profile.h"
#include "programs/OrvexKeltocata/Profile.h"
#include "series/modular/ModularData.h"
#include "series/modular/print/ModularOffer.h"

#include "tests/framework/offer/DamagedOption.h"

#include <QDir>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace modular;
using namespace modular::print;

namespace {

// The unit of module drawing 450101 (articles 410001 and 410002) with a
// roof, its prices rebuilt from the program's (damaged) database.
ModularUnit BuiltUnit(const ProgramProfile& profile)
{
    const Edition edition = EditionOf(profile);
    ModularUnit unit;
    unit.model = edition.modelPrefix + "U0";
    unit.catalogue = edition.catalogue;
    const ModelData data = ModelData::Load(DM1->SeriesDb(), edition, unit.model);
    Assembly& a = unit.assembly;
    const std::optional<DrawingRow> row = data.Drawing("450101");
    if (!row)
        return unit;
    Mydessin& m = a.TabDessin[1];
    m.plan = row->dessin;
    m.cid1 = row->cid[0];
    m.cid2 = row->cid[1];
    m.cid3 = row->cid[2];
    a.NbDessin = 1;
    a.Toiture = true;
    a.Remplirprix(data.View(), unit.model);
    return unit;
}

// The message the offer and the CSV export give, each, and whether either
// wrote a file into `folder`.
QStringList Refusals(const ModularUnit& unit, const QString& folder)
{
    QStringList messages;
    TFrm_Impressions form(*DM1);
    form.SetPdfChannel(folder + "/offer.pdf", false);
    const std::function<void()> roads[] = {
        [&] { ModularOfferDriver(form, "Offer", 0, false, false, false, false); },
        [&] { ModularOfferCsv(form, folder + "/offer"); },
    };
    UnitSource previous = SetUnitSource([&unit]() -> std::optional<ModularUnit> { return unit; });
    for (const auto& road : roads) {
        try {
            road();
            messages << QString();
        } catch (const printing::PrintError& e) {
            messages << e.message();
        }
    }
    SetUnitSource(previous);
    return messages;
}

}  // namespace

TEST(ModularPriceDamage, ADamagedArticleRefusesTheOfferAndTheCsvNamingTheArticleAndTheFile)
{
    const struct {
        const char* name;
        const char* sql;    // ? is the article code
        const char* code;
        const char* named;  // what the message names besides the file
    } cases[] = {
        {"module article missing", "DELETE FROM prix WHERE CODEID = ?", "410002", "410002"},
        {"text price", "UPDATE prix SET PRIX = 'abc' WHERE CODEID = ?", "410001", "abc"},
        {"NULL price", "UPDATE prix SET PRIX = NULL WHERE CODEID = ?", "410001", "410001"},
        {"text weight", "UPDATE prix SET POIDS = 'heavy' WHERE CODEID = ?", "410002", "heavy"},
        {"NULL weight", "UPDATE prix SET POIDS = NULL WHERE CODEID = ?", "410001", "410001"},
        {"code that is no code", "UPDATE dessins SET CID2 = '41 00;02' WHERE CID2 = ?", "410002", "41 00;02"},
        {"roof article price", "UPDATE prix SET PRIX = 'n/a' WHERE CODEID = ?", "845810", "n/a"},
        {"roof article missing", "DELETE FROM prix WHERE CODEID = ?", "845810", "845810"},
    };
    for (const ProgramProfile* profile : {&profiles::Kelto(), &profiles::OrvexKeltocata()})
        for (const auto& d : cases) {
            SCOPED_TRACE(profile->program.toStdString() + ": " + d.name);
            ProgramTree tree(*profile);
            QSqlQuery q(DM1->SeriesDb());
            q.prepare(d.sql);
            q.addBindValue(d.code);
            ASSERT_TRUE(q.exec());
            ASSERT_GE(q.numRowsAffected(), 1);
            controls::MessageRecorder messages;
            const ModularUnit unit = BuiltUnit(*profile);
            ASSERT_EQ(unit.assembly.NbDessin, 1);

            const QString folder = tree.root.file("offers");
            ASSERT_TRUE(QDir().mkpath(folder));
            for (const QString& message : Refusals(unit, folder)) {
                EXPECT_TRUE(message.contains(d.named)) << message.toStdString();
                EXPECT_TRUE(message.contains(DM1->SeriesDb().databaseName())) << message.toStdString();
            }
            EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        }
}

TEST(ModularPriceDamage, GoodDataPrintTheOfferAndItsCsvPair)
{
    ProgramTree tree(profiles::Kelto());
    controls::MessageRecorder messages;
    const ModularUnit unit = BuiltUnit(profiles::Kelto());
    ASSERT_EQ(unit.assembly.NbPrix, 3);
    EXPECT_TRUE(unit.assembly.priceFaults.lines.isEmpty());
    const QString folder = tree.root.file("offers");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_EQ(Refusals(unit, folder), QStringList({QString(), QString()}));
}

TEST(ModularPriceDamage, AnOrderedOptionWithoutANumberForItsPriceRefusesTheOffer)
{
    for (const QVariant& damage : {QVariant(QString("on request")), QVariant()}) {
        ProgramTree tree(profiles::Kelto());
        const MyAccessories option = DamageFirstOption(damage);
        DM1->Accessoires3 = {option};
        controls::MessageRecorder messages;
        const ModularUnit unit = BuiltUnit(profiles::Kelto());
        const QString folder = tree.root.file("offers");
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& message : Refusals(unit, folder)) {
            EXPECT_TRUE(message.contains(option.id)) << message.toStdString();
            EXPECT_TRUE(message.contains(DM1->SharedDb().databaseName())) << message.toStdString();
        }
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}
