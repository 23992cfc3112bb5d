// The statements the page printers keep prepared with the data module read
// what the tables hold at each call: a row changed by another connection
// between two documents is read anew, and a kept statement holds no read
// open that would keep that connection from writing.
#include "printing/blocks/CertificateBlocks.h"
#include "printing/blocks/SharedOfferBlocks.h"
#include "tests/support/ProgramTree.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace printing;

namespace {

// Runs `sql` on a connection of its own to the series database.
void WriteElsewhere(const TDM1& dm, const QString& sql, const QVariantList& values)
{
    const QString name = "kept-statements-writer";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(dm.SeriesDb().databaseName());
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(q.prepare(sql));
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
    QSqlDatabase::removeDatabase(name);
}

}  // namespace

TEST(KeptStatements, ReadTheTablesAsTheyStandAtEachCall)
{
    ProgramTree tree;
    TDM1& dm = *tree.dm;
    QSqlQuery first(dm.SeriesDb());
    ASSERT_TRUE(first.exec("SELECT TYPEHR, NbreKW, AlimV1 FROM AlimKW WHERE NbreAlim > 0 LIMIT 1") && first.next());
    const QString modele = first.value(0).toString();
    const int heaters = first.value(1).toInt();
    const QString voltage = first.value(2).toString();
    first.finish();
    QSqlQuery lot6(dm.SeriesDb());
    ASSERT_TRUE(lot6.exec("SELECT CODEID FROM CertifLOT6 LIMIT 1") && lot6.next());
    const QString code = lot6.value(0).toString();
    lot6.finish();

    ASSERT_EQ(ReadAlimKW(dm, modele, heaters).AlimV1, voltage);
    ASSERT_TRUE(CertificateRow::Select(dm, "CertifLOT6", code).Found());

    WriteElsewhere(dm, "UPDATE AlimKW SET AlimV1 = 'changed' WHERE TYPEHR = ? AND NbreKW = ?", {modele, heaters});
    WriteElsewhere(dm, "DELETE FROM CertifLOT6 WHERE CODEID = ?", {code});

    EXPECT_EQ(ReadAlimKW(dm, modele, heaters).AlimV1, "changed");
    EXPECT_FALSE(CertificateRow::Select(dm, "CertifLOT6", code).Found());
}
