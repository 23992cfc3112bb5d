// The configuration machinery of the catalogue kit on a small table: the
// drawing row of a number and zone, and the dimensions summed over an
// article's price lines of one model.
#include "catalogue/kit/rules/ConfigurationKit.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

class ConfigurationKit : public ::testing::Test {
protected:
    ConfigurationKit()
    {
        db = QSqlDatabase::addDatabase("QSQLITE", "configuration-kit");
        db.setDatabaseName(":memory:");
        db.open();
        QSqlQuery q(db);
        q.exec("CREATE TABLE dessins (TYPEHR TEXT, NODESSIN INTEGER, ZONE INTEGER, DESSIN TEXT, LARG INTEGER)");
        q.exec("INSERT INTO dessins VALUES ('OVWT12', 24273, 0, 'WTOL_CTSC_0', 241), ('OVWT12', 24273, 1, '', 241)");
        q.exec("CREATE TABLE prix (TYPEHR TEXT, NODESSIN INTEGER, LONG TEXT, HAUT TEXT, POIDS TEXT)");
        q.exec("INSERT INTO prix VALUES ('OVWT12', 4106, '1200', '900', '80'), ('OVWT12', 4106, NULL, '', NULL), "
               "('OVWT12', 4106, '350', 'x', '15'), ('ALL', 4106, '999', '999', '999'), "
               "('OVWT14', 4106, '5', '5', '5')");
    }
    ~ConfigurationKit() override
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("configuration-kit");
    }
    QSqlDatabase db;
};

}  // namespace

TEST_F(ConfigurationKit, DrawingRowsAndDimensions)
{
    const catalogue::DrawingRow row = catalogue::LookupDrawing(db, 24273, 0);
    EXPECT_TRUE(row.found);
    EXPECT_EQ(row.dessin, "WTOL_CTSC_0");
    EXPECT_EQ(row.larg, 241);
    EXPECT_FALSE(catalogue::LookupDrawing(db, 24273, 1).found);  // no picture name
    EXPECT_FALSE(catalogue::LookupDrawing(db, 24273, 2).found);

    // Empty and non-numeric values add nothing; other models and "ALL" do not count.
    EXPECT_EQ(catalogue::SumDimension(db, "OVWT12", 4106, catalogue::Dimension::Long), 1550.0f);
    EXPECT_EQ(catalogue::SumDimension(db, "OVWT12", 4106, catalogue::Dimension::Haut), 900.0f);
    EXPECT_EQ(catalogue::SumDimension(db, "OVWT12", 4106, catalogue::Dimension::Poids), 95.0f);
    EXPECT_EQ(catalogue::SumDimension(db, "OVWT12", 1, catalogue::Dimension::Long), 0.0f);
}

TEST(ConfigurationKitZones, TheLastContainingCountedRectangleWins)
{
    const catalogue::ZoneRect rects[] = {{1, 0, 10, 0, 10}, {2, 5, 15, 5, 15}, {3, 8, 9, 8, 9}};
    EXPECT_EQ(catalogue::HitZone(rects, 0, 0), 1);
    EXPECT_EQ(catalogue::HitZone(rects, 10, 10), 2);  // bounds inclusive
    EXPECT_EQ(catalogue::HitZone(rects, 8, 8), 3);
    EXPECT_EQ(catalogue::HitZone(rects, 8, 8, [](int zone) { return zone != 3; }), 2);
    EXPECT_EQ(catalogue::HitZone(rects, 16, 16), 0);
}
