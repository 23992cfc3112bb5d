// A damaged price table of the Orvex ZH catalogue never prints a wrong
// offer: the unit's row missing or its drawing number damaged, a price or
// the unit's weight that is no number, a code that is no article code, an
// ordered option whose price is no number: the installed driver refuses the
// offer with a message naming the article and the database file, and no
// file is written.
#include "catalogue/kit/offer/CatalogueProgram.h"
#include "catalogue/kit/rules/CatalogueOptions.h"
#include "catalogue/zh_lirena/config/Rules.h"
#include "catalogue/zh_lirena/print/ZhLirenaOffer.h"
#include "framework/Money.h"
#include "printing/PrintCanvas.h"
#include "programs/OrvexZHcata/Profile.h"
#include "tests/support/ProgramTree.h"

#include <QDir>
#include <QSqlQuery>

#include <gtest/gtest.h>

using catalogue::Choices;

namespace {

const QString kModel = "OVZH08";

Choices Unit()
{
    Choices c;
    c.antifreeze = 0;
    c.orientation = 1;
    return c;
}

// The message with which the installed driver refuses the OVZH08 priced on
// the data module's tables; empty when it prints. `written` gets the files
// the attempt left in its folder.
QString Refusal(ProgramTree& tree, const QString& folderName, QStringList& written)
{
    TDM1& dm = *tree.dm;
    const zhlirena::Variant& v = profiles::OrvexZHcataVariant();
    zhlirena::print::Configuration config;
    const QVector<offer::PriceRow> rows = offer::LoadPriceRows(dm.SeriesDb(), kModel);
    config.modele = kModel;
    config.choices = Unit();
    config.supplyFlow = config.extractFlow = 900;
    config.unitGrid = zhlirena::Prix(v, rows, kModel, config.choices, UserPrices::Of(dm));
    config.coilBoxGrid = zhlirena::PrixBA(v, rows, kModel, config.choices, UserPrices::Of(dm));
    const catalogue::print::ConfigurationSource previous =
        catalogue::print::SetConfigurationSource([&config] { return &config; });
    catalogue::CatalogueProgram program;
    zhlirena::print::SetOfferRoad(program, v);

    const QString folder = tree.root.path() + "/" + folderName;
    QDir().mkpath(folder);
    TFrm_Impressions form(dm);
    form.SetPdfChannel(folder + "/offer.pdf", false);
    QString message;
    try {
        program.driver(form, "Offer", 0, false, false, false, false);
    } catch (const printing::PrintError& e) {
        message = e.message();
    }
    catalogue::print::SetConfigurationSource(previous);
    written = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    return message;
}

enum class Named { Number, Code, Stored };

}  // namespace

TEST(ZhLirenaPriceDamage, ADamagedUnitRowRefusesTheOfferNamingTheArticleAndTheFile)
{
    const struct {
        const char* name;
        const char* sql;  // ? is the unit's article code
        Named named;      // the unit's drawing number, its code, or `stored`
        const char* stored = "";
    } cases[] = {
        {"unit row missing", "DELETE FROM prix WHERE CODEID = ?", Named::Number},
        {"drawing number damaged", "UPDATE prix SET NODESSIN = 'x' || NODESSIN WHERE CODEID = ?", Named::Number},
        {"text price", "UPDATE prix SET PRIX = 'abc' WHERE CODEID = ?", Named::Code, "abc"},
        {"NULL price", "UPDATE prix SET PRIX = NULL WHERE CODEID = ?", Named::Code},
        {"text weight", "UPDATE prix SET POIDS = 'heavy' WHERE CODEID = ?", Named::Code, "heavy"},
        {"NULL weight", "UPDATE prix SET POIDS = NULL WHERE CODEID = ?", Named::Code},
        {"code that is no code", "UPDATE prix SET CODEID = '80 40;51' WHERE CODEID = ?", Named::Stored, "80 40;51"},
    };
    ProgramTree tree(profiles::OrvexZHcata(), true);
    TDM1& dm = *tree.dm;
    const int unit = zhlirena::UnitArticle(profiles::OrvexZHcataVariant(), kModel, Unit());
    QSqlQuery q(dm.SeriesDb());
    q.prepare("SELECT CODEID FROM prix WHERE TYPEHR = ? AND NODESSIN = ? ORDER BY rowid");
    q.addBindValue(kModel);
    q.addBindValue(unit);
    ASSERT_TRUE(q.exec() && q.next());
    const QString code = q.value(0).toString();
    QStringList written;
    EXPECT_EQ(Refusal(tree, "intact", written), QString());
    EXPECT_EQ(written, QStringList{"offer.pdf"});
    for (const auto& d : cases) {
        SCOPED_TRACE(d.name);
        // Each damage is undone before the next.
        ASSERT_TRUE(q.exec("SAVEPOINT damage"));
        q.prepare(d.sql);
        q.addBindValue(code);
        ASSERT_TRUE(q.exec());
        ASSERT_GE(q.numRowsAffected(), 1);
        const QString message = Refusal(tree, d.name, written);
        ASSERT_TRUE(q.exec("ROLLBACK TO damage") && q.exec("RELEASE damage"));
        const QString named = d.named == Named::Number ? QString::number(unit) : d.named == Named::Code ? code : QString();
        EXPECT_TRUE(message.contains(named)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(d.stored))) << message.toStdString();
        EXPECT_TRUE(message.contains(dm.SeriesDb().databaseName())) << message.toStdString();
        EXPECT_TRUE(written.isEmpty()) << written.join(", ").toStdString();
    }
}

// An ordered option whose catalogue price is a text or nothing is no option
// "On request": the offer is refused naming it and the shared database.
TEST(ZhLirenaPriceDamage, AnOrderedOptionWithoutAPriceRefusesTheOffer)
{
    ProgramTree tree(profiles::OrvexZHcata(), true);
    TDM1& dm = *tree.dm;
    QSqlQuery q(dm.SharedDb());
    q.prepare("SELECT NUM FROM listeoptions00 WHERE ID = ?");
    q.addBindValue(catalogue::kRoomControlOption);
    ASSERT_TRUE(q.exec() && q.next());
    MyAccessories option;
    option.num = q.value(0).toInt();
    option.id = catalogue::kRoomControlOption;
    option.quantite = "1";
    dm.Accessoires1 = {option};
    for (const QVariant& stored : {QVariant("sur demande"), QVariant()}) {
        SCOPED_TRACE(stored.toString().toStdString());
        q.prepare("UPDATE listeoptions00 SET PRIX = ? WHERE NUM = ?");
        q.addBindValue(stored);
        q.addBindValue(option.num);
        ASSERT_TRUE(q.exec());
        QStringList written;
        const QString message = Refusal(tree, stored.isNull() ? "null" : "text", written);
        EXPECT_TRUE(message.contains(option.id)) << message.toStdString();
        EXPECT_TRUE(message.contains(stored.toString())) << message.toStdString();
        EXPECT_TRUE(message.contains(dm.SharedDb().databaseName())) << message.toStdString();
        EXPECT_TRUE(written.isEmpty()) << written.join(", ").toStdString();
    }
}
