// A damaged coil catalogue never prints a wrong coil offer: the catalogue
// coil's row gone, its price no number or its code no article code refuses
// the offer and its CSV file with a message naming the coil and the
// database file, and no file is written.
#include "series/coils/print/CoilOffer.h"
#include "tests/series/coils/CoilDocumentFixture.h"
#include "tests/support/ProgramTree.h"

#include "framework/DM1.h"
#include "printing/Impressions.h"
#include "programs/Ruvo/Profile.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

// Damages the catalogue coil's row in one way per case, runs the offer and the CSV writer on it,
// and compares the collected PrintError messages and the files left in the folder. Each change is
// made inside a transaction on the shared database and rolled back at the end of the case, so the
// next one starts from good data.
TEST(CoilPriceDamage, ADamagedCatalogueCoilRefusesTheOfferAndItsCsvNamingTheCoilAndTheFile)
{
    ProgramTree tree(profiles::Ruvo());
    DM1->OffrePrixBrut = true;
    // The same figure as the PV of 428 in the coil that SomeDocument builds.
    DM1->Conditions.PB = "428";
    const struct {
        const char* name;
        const char* sql;   // the coil's code 640701 bound
        const char* code;  // the code the window then holds; empty: 640701
        // Text that both messages must contain; null marks the control case, which must print
        // without a message.
        const char* named;
    } cases[] = {
        {"good data", "", "", nullptr},
        {"coil row missing", "DELETE FROM batterie WHERE CODEID = ?", "", "640701"},
        {"text price", "UPDATE batterie SET PV = 'on request' WHERE CODEID = ?", "", "on request"},
        {"NULL price", "UPDATE batterie SET PV = NULL WHERE CODEID = ?", "", "640701"},
        {"code that is no code", "UPDATE batterie SET CODEID = '64 07;01' WHERE CODEID = ?", "64 07;01", "64 07;01"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QSqlDatabase shared = DM1->SharedDb();
        ASSERT_TRUE(shared.transaction());
        if (*c.sql) {
            QSqlQuery q(shared);
            ASSERT_TRUE(q.prepare(c.sql));
            q.addBindValue("640701");
            ASSERT_TRUE(q.exec());
            // A statement that matched no row would leave good data behind, and the case would
            // test nothing.
            ASSERT_EQ(q.numRowsAffected(), 1);
        }
        coils::CoilDocument doc = coiltest::SomeDocument();
        // The window holds the same bad code as the changed row, so the row can still be found by
        // it and the refusal is for the code's form, not for a missing row.
        if (*c.code)
            doc.coil->CODEID = c.code;
        // The lambda keeps its own copy of the document, and the source is cleared after both
        // writers have run so that it does not outlast the case.
        coils::print::SetCoilDocumentSource([doc] { return std::optional<coils::CoilDocument>(doc); });

        // A folder per case, offers1 to offers5, so the check for leftover files sees this case
        // alone.
        const QString folder = tree.root.file(QString("offers%1").arg(++n));
        ASSERT_TRUE(QDir().mkpath(folder));
        QStringList messages;
        TFrm_Impressions form(*DM1);
        form.SetPdfChannel(folder + "/offer.pdf", false);
        for (const std::function<void()>& write : std::initializer_list<std::function<void()>>{
                 [&] { coils::print::CoilOfferDriver(form, "Offer", 0, false, false, false, false); },
                 [&] { coils::print::CoilOfferCsv(form, folder + "/offer"); }}) {
            // Each writer has its own try, so a refused offer does not keep the CSV from being
            // tried; a damaged case therefore gives two messages.
            try {
                write();
            } catch (const printing::PrintError& e) {
                messages << e.message();
            }
        }
        coils::print::SetCoilDocumentSource({});
        if (!c.named) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
            EXPECT_TRUE(QFile::exists(folder + "/offer.pdf"));
            EXPECT_TRUE(QFile::exists(folder + "/offer_IdBase.csv"));
        } else {
            ASSERT_EQ(messages.size(), 2);
            for (const QString& message : messages) {
                EXPECT_TRUE(message.contains(c.named)) << message.toStdString();
                EXPECT_TRUE(message.contains(shared.databaseName())) << message.toStdString();
            }
            // Hidden files are listed too, which also catches a temporary file whose name starts
            // with a dot.
            EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        }
        ASSERT_TRUE(shared.rollback());
    }
}
