// The accessories of a fan unit: the catalogue filter of both programs on a
// small catalogue, the preselections of Kvadra and Femo, the packing of the
// picked articles and the offer price with its base articles.
#include "fanunits/FanAccessories.h"
#include "framework/Accessories.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace fanunits;

namespace {

// Articles chosen to sit on each border of the filter.
class Catalogue : public ::testing::Test {
protected:
    // Runs before each TEST_F of this fixture, so every test starts with a newly filled table. A
    // fatal failure here keeps the test body from running on a half-built catalogue.
    void SetUp() override
    {
        // A named connection leaves the application's default connection untouched. The name must
        // be free again before the next test adds it.
        db_ = QSqlDatabase::addDatabase("QSQLITE", "fan-accessories");
        db_.setDatabaseName(":memory:");
        ASSERT_TRUE(db_.open());
        QSqlQuery q(db_);
        ASSERT_TRUE(q.exec("CREATE TABLE listeoptions00 (NUM INTEGER, ID TEXT, CODE TEXT, FAN TEXT, MODELE TEXT, "
                           "AMP REAL, TAILLE TEXT, TYPE TEXT, Kvadra TEXT, Femo TEXT)"));
        // Apart from ZOV5, which sets both FAN and MODELE, a row departs from ANY in one respect,
        // so its absence from a result points to one condition. The AMP of 99 keeps the current
        // limit out of the other cases.
        const char* rows[] = {
            "1, 'a', 'ANY', '', '', 99, '', '', '1', '1'",          // fits every unit
            "2, 'b', 'AC-ONLY', 'AC', '', 99, '', '', '1', '1'",     // AC units only
            "3, 'c', 'EC-ONLY', 'ZOV', '', 99, '', '', '1', '1'",    // EC units only
            "4, 'd', 'LOW-AMP', '', '', 2, '', '', '1', '1'",        // rated 2 A
            "5, 'e', 'EXACT-AMP', '', '', 2.5, '', '', '1', '1'",    // rated exactly the unit's current
            "6, 'f', 'SIZE-6', '', '', 99, '6', '', '1', '1'",
            "7, 'g', 'SIZE-9', '', '', 99, '9', '', '1', '1'",
            "8, 'h', 'DUO', '', '', 99, '', 'DUO', '1', '1'",
            "9, 'i', 'MONO', '', '', 99, '', 'MONO', '1', '1'",
            "10, 'j', 'ZOV5', 'ZOV', 'ZOV5', 99, '', '', '1', '1'",
            "11, 'k', 'NOT-KVADRA', '', '', 99, '', '', '', '1'",
            "12, 'l', 'NULL-FIELDS', NULL, NULL, 99, NULL, NULL, '1', '1'",
        };
        // Each row is pasted in as SQL text, which is why its strings carry their own quotes and
        // NULL stands bare. Row 12 can thus hold real NULLs, distinct from the empty strings
        // elsewhere.
        for (const char* r : rows)
            ASSERT_TRUE(q.exec(QString("INSERT INTO listeoptions00 VALUES (%1)").arg(r)));
    }
    void TearDown() override
    {
        db_.close();
        // Qt wants no live handle on a connection when it is removed, so the member lets go of it
        // first. The queries are locals and are already gone by then.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase("fan-accessories");
    }
    // Runs the filter and turns the returned NUM values into CODE texts, in the order they came,
    // so that the expectations stay readable.
    QStringList Codes(const AccessoryFilter& f)
    {
        const std::optional<QVector<int>> nums = FittingAccessories(db_, f);
        // A missing result is recorded as a failure without stopping, since a fatal assertion
        // cannot be used in a function that returns a value. The loop below then runs over an
        // empty list.
        EXPECT_TRUE(nums.has_value());
        QStringList codes;
        QSqlQuery q(db_);
        for (int n : nums.value_or(QVector<int>{})) {
            q.exec(QString("SELECT CODE FROM listeoptions00 WHERE NUM = %1").arg(n));
            q.next();
            codes << q.value(0).toString();
        }
        return codes;
    }
    QSqlDatabase db_;
};

}  // namespace

TEST_F(Catalogue, EachProgramAndMotorKindListsExactlyItsArticles)
{
    // At 2.5 A, EXACT-AMP (2.5) is listed and LOW-AMP (2) is not; at 1 A both are. ZOV5 drops out
    // for Kvadra's ZOV3 but stays for Femo, whose filter does not narrow by casing type.
    const struct {
        const char* what;
        AccessoryFilter filter;
        QStringList codes;  // in CODE order
    } cases[] = {
        {"Kvadra EC, size 6, MONO, ZOV3, 2,5 A",
         FanAccessoryFilter("Kvadra", true, 2.5, "6", "MONO", "ZOV3"),
         {"ANY", "EC-ONLY", "EXACT-AMP", "MONO", "NULL-FIELDS", "SIZE-6"}},
        {"Kvadra EC, DUO, ZOV5: the casing type's module and the DUO kit",
         FanAccessoryFilter("Kvadra", true, 2.5, "6", "DUO", "ZOV5"),
         {"ANY", "DUO", "EC-ONLY", "EXACT-AMP", "NULL-FIELDS", "SIZE-6", "ZOV5"}},
        {"Kvadra AC: no EC article, any casing type",
         FanAccessoryFilter("Kvadra", false, 2.5, "9", "MONO", "AC"),
         {"AC-ONLY", "ANY", "EXACT-AMP", "MONO", "NULL-FIELDS", "SIZE-9"}},
        {"Femo EC: only articles without a configuration; its own series column",
         FanAccessoryFilter("Femo", true, 2.5, "6", "MONO", "ZOV"),
         {"ANY", "EC-ONLY", "EXACT-AMP", "NOT-KVADRA", "NULL-FIELDS", "SIZE-6", "ZOV5"}},
        {"Femo AC", FanAccessoryFilter("Femo", false, 1, "9", "", ""),
         {"AC-ONLY", "ANY", "EXACT-AMP", "LOW-AMP", "NOT-KVADRA", "NULL-FIELDS", "SIZE-9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList got = Codes(c.filter);
        // Sorted to match the expected lists, so this test does not fix the order in which the
        // filter returns articles.
        got.sort();
        EXPECT_EQ(got, c.codes);
    }
}

TEST_F(Catalogue, ValuesAreBoundSoAQuoteInAConfigurationFindsNothing)
{
    // Pasted into the SQL, the quote would close the string and the OR would let further articles
    // through. Bound, it is an unknown configuration: MONO and DUO both stay out, while articles
    // without a configuration remain. The current of 0 also admits LOW-AMP.
    AccessoryFilter f = FanAccessoryFilter("Kvadra", true, 0, "6", "MONO' OR '1'='1", "ZOV3");
    QVariantList binds;
    EXPECT_FALSE(AccessoryWhere(f, binds).contains("MONO"));
    EXPECT_EQ(Codes(f), QStringList({"ANY", "EC-ONLY", "EXACT-AMP", "LOW-AMP", "NULL-FIELDS", "SIZE-6"}));
}

TEST(FanAccessories, SizingKeepsTheEntriesAlreadyThere)
{
    QVector<MyAccessories> l1(2), l2, l3(5), l4;
    l1[1].id = "kept";
    // Starting from 2, 0, 5 and 0 entries, the call has to lengthen three lists and shorten one,
    // in place.
    SizeAccessoryLists({&l1, &l2, &l3, &l4}, 3);
    for (const auto* l : {&l1, &l2, &l3, &l4})
        EXPECT_EQ(l->size(), 3);
    EXPECT_EQ(l1[1].id, "kept");
}

TEST(FanAccessories, PreselectionsOfKvadraAndFemo)
{
    struct Case {
        const char* what;
        PreselectionContext context;
        QStringList ids;     // articles proposed, in the order asked
        // Matched by position with ids, so both lists must have the same length.
        QStringList marks;   // "1 base" / "1 option" / "-" per id
    };
    // Every Kvadra case asks for all six articles, so a proposal too many fails just as a missing
    // one does.
    const QStringList kvadraIds = {"370004", "370030", "370029", "370027", "370005", "370013"};
    const Case cases[] = {
        {"Kvadra ZOV3 size 7", {"Kvadra", true, "ZOV3", "7", ""}, kvadraIds,
         {"1 base", "-", "-", "-", "1 option", "-"}},
        {"Kvadra ZOV3 size 4", {"Kvadra", true, "ZOV3", "4", ""}, kvadraIds,
         {"-", "1 base", "-", "-", "1 option", "-"}},
        {"Kvadra ZOV3 size 6", {"Kvadra", true, "ZOV3", "6", ""}, kvadraIds,
         {"-", "1 base", "-", "-", "1 option", "-"}},
        {"Kvadra ZOV5 size 9", {"Kvadra", true, "ZOV5", "9", ""}, kvadraIds,
         {"-", "-", "1 base", "-", "1 option", "-"}},
        {"Kvadra ZOV5 size 4", {"Kvadra", true, "ZOV5", "4", ""}, kvadraIds,
         {"-", "-", "-", "1 base", "1 option", "-"}},
        {"Kvadra wZOV", {"Kvadra", true, "wZOV", "9", ""}, kvadraIds, {"-", "-", "-", "-", "1 option", "-"}},
        {"Kvadra with the AC motor: nothing", {"Kvadra", false, "AC", "9", ""}, kvadraIds,
         {"-", "-", "-", "-", "-", "-"}},
        {"Femo size 9", {"Femo", true, "ZOV", "9", "JXF500"}, {"370004", "370013", "370005", "JXF500", "JXF400"},
         {"1 base", "-", "1 option", "1 option", "-"}},
        {"Femo size 4", {"Femo", true, "ZOV", "4", "JXF400"}, {"370004", "370013", "JXF400"},
         {"-", "1 base", "1 option"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList marks;
        for (const QString& id : c.ids) {
            // The code "X" is a neutral filler: these cases are decided by the article id and the
            // context.
            const std::optional<Preselection> p = FanPreselection(c.context, id, "X");
            marks << (p ? p->qty + (p->base ? " base" : " option") : QString("-"));
        }
        EXPECT_EQ(marks, c.marks);
    }
    // Femo proposes the mounts by code, as an option.
    const std::optional<Preselection> ar = FanPreselection({"Femo", true, "ZOV", "9", ""}, "370020", "AR");
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(ar);
    EXPECT_FALSE(ar->base);
}

TEST(FanAccessories, OfferPriceAddsTheBaseArticlesInListPrices)
{
    // A base article of quantity 2 at 150 and an option at 80; coefficient
    // 1,2, mark-up 1,25, rate 1: 300 / 1,5 = 200 added to the list price.
    QVector<MyAccessories> l1(3), l2, l3, l4;
    // The number links the article to its label in the map passed below, which becomes libelle in
    // the packed list.
    l1[0].num = 1;
    l1[0].quantite = "2";
    l1[0].prix = "150";
    l1[0].base = true;
    l1[1].num = 2;
    l1[1].quantite = "1";
    l1[1].prix = "80";
    l1[2].num = 3;  // not picked
    l1[2].prix = "999";
    // Packs the picked entries by kind: base articles go to l4 and options to l3, each with
    // quantity times price as its total, here 2 x 150 = 300,00.
    offer::CalculAccessoires({l1, l2, l3, l4}, {{1, "ZOV-CTRL Control module"}}, 2);
    ASSERT_EQ(l4.size(), 1);
    EXPECT_EQ(l4[0].total, "300,00");
    EXPECT_EQ(l4[0].libelle, "ZOV-CTRL Control module");
    ASSERT_EQ(l3.size(), 1);
    EXPECT_EQ(l3[0].total, "80,00");
    UserPrices prices;
    prices.coeff = 1.2;
    prices.markup = 1.25;
    prices.taux = 1;
    // 2890 + 200 = 3090. Only l4 is handed over, so the option's 80 does not enter the unit's
    // price.
    EXPECT_EQ(FanOfferPriceText(FanOfferPrice("2890", l4, prices)), "3090");
    // No base article: the list price as a number written back.
    EXPECT_EQ(FanOfferPriceText(FanOfferPrice("2890,50", {}, prices)), "2890,5");
    // A quantity of 0 is still chosen, with the total 0.
    QVector<MyAccessories> z1(1), z2, z3, z4;
    // The text "0" counts as picked, unlike the empty quantity of the third article above.
    z1[0].quantite = "0";
    z1[0].prix = "150";
    z1[0].base = true;
    offer::CalculAccessoires({z1, z2, z3, z4}, {}, 2);
    ASSERT_EQ(z4.size(), 1);
    EXPECT_EQ(z4[0].total, "0,00");
}
