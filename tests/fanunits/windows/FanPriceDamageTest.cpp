// A damaged series table of Kvadra or Femo never prints a wrong offer: the
// unit's row missing, its price or weight no number, its code no article
// code, an ordered accessory without a number for its price: the data sheet
// and its CSV pair are refused with a message naming the article and the
// database file, and no file is written.
#include "fanunits/windows/DataSheet.h"
#include "framework/DM1.h"
#include "printing/Impressions.h"
#include "programs/Femo/Profile.h"
#include "programs/Kvadra/Profile.h"
#include "tests/fanunits/windows/SheetFixture.h"
#include "tests/framework/offer/DamagedOption.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace fanunits;

namespace {

// What the data sheet driver and the CSV export say for `sheet`, writing
// into `folder` (created); each empty when it wrote.
QStringList Refusals(const DataSheetSnapshot& sheet, const QString& folder)
{
    EXPECT_TRUE(QDir().mkpath(folder));
    SetDataSheetSource([sheet] { return std::optional<DataSheetSnapshot>(sheet); });
    QStringList messages;
    const auto run = [&messages](auto write) {
        try {
            write();
            messages << QString();
        } catch (const printing::PrintError& e) {
            messages << e.message();
        }
    };
    TFrm_Impressions form(*DM1);
    form.SetPdfChannel(folder + "/offer.pdf", false);
    run([&] { DataSheetDriver(form, "Offer", 0, false, false, false, false); });
    run([&] { DataSheetCsv(form, folder + "/offer"); });
    SetDataSheetSource({});
    return messages;
}

// A damage of the unit's row: `sql` with the table and price column of the
// program in %1 and %2, the unit's article code bound; `code` the article
// code the window then shows (the damaged one), empty: unchanged.
struct UnitDamage {
    const char* name;
    const char* sql;
    const char* named;  // what the message names besides the file; empty: the unit's code
    const char* code;
};

const UnitDamage kUnitDamages[] = {
    {"unit row missing", "DELETE FROM %1 WHERE CODEID = ?", "", ""},
    {"text price", "UPDATE %1 SET %2 = 'on request' WHERE CODEID = ?", "on request", ""},
    {"NULL price", "UPDATE %1 SET %2 = NULL WHERE CODEID = ?", "", ""},
    {"text weight", "UPDATE %1 SET POIDS = 'heavy' WHERE CODEID = ?", "heavy", ""},
    {"NULL weight", "UPDATE %1 SET POIDS = NULL WHERE CODEID = ?", "", ""},
    {"code that is no code", "UPDATE %1 SET CODEID = '84 04;01' WHERE CODEID = ?", "84 04;01", "84 04;01"},
};

void ExpectRefused(const QStringList& messages, const QString& named, const QString& file, const QString& folder)
{
    ASSERT_EQ(messages.size(), 2);
    for (const QString& message : messages) {
        EXPECT_TRUE(message.contains(named)) << message.toStdString();
        EXPECT_TRUE(message.contains(file)) << message.toStdString();
    }
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

struct KvadraPriceDamage : SheetFixture {
    KvadraPriceDamage() : SheetFixture(profiles::Kvadra(), FanProgram::Kvadra()) {}
};

struct FemoPriceDamage : SheetFixture {
    FemoPriceDamage() : SheetFixture(profiles::Femo(), FanProgram::Femo()) {}
};

// Each damage of the unit's row, undone after its case.
void UnitRowDamages(SheetFixture& f, const QString& type)
{
    const DataSheetSnapshot sound = f.Snapshot(type);
    {
        const QString folder = f.tree.root.file("sound");
        const QStringList messages = Refusals(sound, folder);
        EXPECT_EQ(messages, QStringList({QString(), QString()}));
    }
    int n = 0;
    for (const UnitDamage& d : kUnitDamages) {
        SCOPED_TRACE(d.name);
        QSqlDatabase series = DM1->SeriesDb();
        ASSERT_TRUE(series.transaction());
        QSqlQuery q(series);
        ASSERT_TRUE(q.prepare(QString(d.sql).arg(f.program.layout.table, f.program.layout.priceColumn)));
        q.addBindValue(sound.codeid);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        ASSERT_EQ(q.numRowsAffected(), 1);
        DataSheetSnapshot sheet = sound;
        if (*d.code)
            sheet.codeid = d.code;
        const QString folder = f.tree.root.file(QString("offers%1").arg(++n));
        ExpectRefused(Refusals(sheet, folder), *d.named ? QString(d.named) : sound.codeid,
                      series.databaseName(), folder);
        ASSERT_TRUE(series.rollback());
    }
}

// An ordered base article or option whose catalogue price is no number.
void AccessoryDamages(SheetFixture& f, const QString& type)
{
    const DataSheetSnapshot sheet = f.Snapshot(type);
    int n = 0;
    for (const QVariant& damage : {QVariant(QString("on request")), QVariant()}) {
        for (const bool base : {true, false}) {
            const MyAccessories option = DamageFirstOption(damage);
            DM1->Accessoires4 = base ? QVector<MyAccessories>{option} : QVector<MyAccessories>{MyAccessories()};
            DM1->Accessoires3 = base ? QVector<MyAccessories>{MyAccessories()} : QVector<MyAccessories>{option};
            const QString folder = f.tree.root.file(QString("options%1").arg(++n));
            ExpectRefused(Refusals(sheet, folder), option.id, DM1->SharedDb().databaseName(), folder);
        }
    }
}

}  // namespace

TEST_F(KvadraPriceDamage, ADamagedUnitRowRefusesTheSheetAndItsCsvNamingTheArticleAndTheFile)
{
    UnitRowDamages(*this, "ZOV3");
    UnitRowDamages(*this, "AC");
}

TEST_F(FemoPriceDamage, ADamagedUnitRowRefusesTheSheetAndItsCsvNamingTheArticleAndTheFile)
{
    UnitRowDamages(*this, "ZOV");
    UnitRowDamages(*this, "AC");
}

TEST_F(KvadraPriceDamage, AnOrderedAccessoryWithoutANumberForItsPriceRefusesTheSheet)
{
    AccessoryDamages(*this, "ZOV3");
}
