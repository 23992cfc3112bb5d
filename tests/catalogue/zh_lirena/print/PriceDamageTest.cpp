// A damaged price table of the Orvex ZH catalogue never prints a wrong
// offer: the unit's row missing or its drawing number damaged, a price or
// the unit's weight that is no number, a code that is no article code: the
// installed driver refuses the offer with a message naming the article and
// the database file, and no file is written.
#include "catalogue/kit/offer/CatalogueProgram.h"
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

enum class Named { Number, Code, Stored };
struct Damage {
    const char* name;
    const char* sql;  // ? is the unit's article code
    Named named;      // the unit's drawing number, its code, or `stored`
    const char* stored = "";
};

}  // namespace

TEST(ZhLirenaPriceDamage, ADamagedUnitRowRefusesTheOfferNamingTheArticleAndTheFile)
{
    const Damage cases[] = {
        {"unit row missing", "DELETE FROM prix WHERE CODEID = ?", Named::Number},
        {"drawing number damaged", "UPDATE prix SET NODESSIN = 'x' || NODESSIN WHERE CODEID = ?", Named::Number},
        {"text price", "UPDATE prix SET PRIX = 'abc' WHERE CODEID = ?", Named::Code, "abc"},
        {"NULL price", "UPDATE prix SET PRIX = NULL WHERE CODEID = ?", Named::Code},
        {"text weight", "UPDATE prix SET POIDS = 'heavy' WHERE CODEID = ?", Named::Code, "heavy"},
        {"NULL weight", "UPDATE prix SET POIDS = NULL WHERE CODEID = ?", Named::Code},
        {"code that is no code", "UPDATE prix SET CODEID = '80 40;51' WHERE CODEID = ?", Named::Stored, "80 40;51"},
    };
    const zhlirena::Variant& v = profiles::OrvexZHcataVariant();
    const QString model = "OVZH08";
    Choices c;
    c.antifreeze = 0;
    c.orientation = 1;
    ProgramTree tree(profiles::OrvexZHcata(), true);
    TDM1& dm = *tree.dm;
    const int unit = zhlirena::UnitArticle(v, model, c);
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        // Each damage is undone before the next.
        QSqlQuery q(dm.SeriesDb());
        ASSERT_TRUE(q.exec("SAVEPOINT damage"));
        q.prepare("SELECT CODEID FROM prix WHERE TYPEHR = ? AND NODESSIN = ? ORDER BY rowid");
        q.addBindValue(model);
        q.addBindValue(unit);
        ASSERT_TRUE(q.exec() && q.next());
        const QString code = q.value(0).toString();
        q.prepare(d.sql);
        q.addBindValue(code);
        ASSERT_TRUE(q.exec());
        ASSERT_GE(q.numRowsAffected(), 1);

        zhlirena::print::Configuration config;
        const QVector<offer::PriceRow> rows = offer::LoadPriceRows(dm.SeriesDb(), model);
        config.modele = model;
        config.choices = c;
        config.supplyFlow = config.extractFlow = 900;
        config.unitGrid = zhlirena::Prix(v, rows, model, c, UserPrices::Of(dm));
        config.coilBoxGrid = zhlirena::PrixBA(v, rows, model, c, UserPrices::Of(dm));
        const catalogue::print::ConfigurationSource previous =
            catalogue::print::SetConfigurationSource([&config] { return &config; });
        catalogue::CatalogueProgram program;
        zhlirena::print::SetOfferRoad(program, v);

        const QString folder = tree.root.path() + "/offers-" + QString::number(&d - cases);
        ASSERT_TRUE(QDir().mkpath(folder));
        TFrm_Impressions form(dm);
        form.SetPdfChannel(folder + "/offer.pdf", false);
        QString message;
        try {
            program.driver(form, "Offer", 0, false, false, false, false);
        } catch (const printing::PrintError& e) {
            message = e.message();
        }
        catalogue::print::SetConfigurationSource(previous);
        ASSERT_TRUE(q.exec("ROLLBACK TO damage") && q.exec("RELEASE damage"));
        const QString named = d.named == Named::Number ? QString::number(unit) : d.named == Named::Code ? code : QString();
        EXPECT_TRUE(message.contains(named)) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(d.stored))) << message.toStdString();
        EXPECT_TRUE(message.contains(dm.SeriesDb().databaseName())) << message.toStdString();
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }
}
