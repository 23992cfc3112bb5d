// The unit's page printers on the recording canvas: the fan block, the
// exchanger block, the filter, connection and outdoor blocks, the electric
// supply block, the drawing page, the unit's lengths and weights and the IRS
// detail, each checked against the records that fed it.
#include "tests/series/plafo/print/OfferFixture.h"

#include "series/plafo/print/UnitBlocks.h"
#include "series/plafo/print/UnitPages.h"

#include "framework/numbers/Numbers.h"
#include "framework/Pictures.h"
#include "series/plafo/config/ModelKeys.h"
#include "framework/dialogs/OptionPicker.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace printing;
using namespace plafo::print;

namespace {

using Kind = CanvasCall::Kind;

// The box of a value right-aligned to grid x `right` on line y.
DeviceRect RightBox(double right, double y)
{
    // The printers hand the canvas a box 40 grid units wide and 8 high for a right-aligned value,
    // so comparing with this box checks the right edge, the width and the line at once.
    // RightBox(165, 142) is Box(125, 142, 165, 150).
    return Box(right - 40, y, right, y + 8);
}

// Texts of the calls drawn right-aligned to grid x `right` (in drawing order).
QStringList RightAlignedAt(const RecordingCanvas& rec, double right)
{
    // Only the right edge is compared, after At has turned the grid x into device units; y plays
    // no part. A test thus gets a whole column with its heading as the first entry, and a figure
    // that went missing or slipped into another column changes the list.
    QStringList out;
    for (const CanvasCall* c : rec.Calls(Kind::Text))
        if (c->h == HAlign::Right && c->rect.x2 == At(right, 0).x())
            out << c->text;
    return out;
}

// The first text placed exactly at p, or nullptr when none was drawn there. The supply tests use
// the nullptr to show that there is no second headline.
const CanvasCall* TextAt(const RecordingCanvas& rec, const QPoint& p)
{
    for (const CanvasCall* c : rec.Calls(Kind::Text))
        if (c->Pos() == p)
            return c;
    return nullptr;
}

// A rated fan record as the fan selection would leave it, with its figures as text and with
// decimal commas. The three pressures are fixed at 100, 150 and 50, which gives a load share of
// (100 + 150) / (100 + 150 + 50) = 83,3 %.
MyFan Fan(const QString& flow, const QString& watt, const QStringList& dbL, const QStringList& dbA)
{
    MyFan f;
    f.modelefan = "RH28C-ZID";
    f.nbrefan = "1";
    f.debitfan = flow;
    f.PstatIntFan = "100";
    f.PstatExtFan = "150";
    f.PstatDispoFan = "50";
    f.RPMFan = "2360";
    f.VoltFan = "230";
    f.AMPFan = "0,41";
    f.KWFan = watt;
    // dbL() and dbA() give pointers to the eight band strings of f itself, so the loop below fills
    // the record through them. A list shorter than eight leaves the remaining bands empty, because
    // QStringList::value returns an empty string beyond the end.
    const std::array<QString*, 8> l = f.dbL();
    const std::array<QString*, 8> a = f.dbA();
    for (int b = 0; b < 8; ++b) {
        *l[b] = dbL.value(b);
        *a[b] = dbA.value(b);
    }
    return f;
}

// Eight levels, one per octave band, the last one under the heading 8000. The printed sound table
// takes its figures from the two L lists.
const QStringList kSupplyL = {"68,2", "66,9", "64,1", "61,8", "59,3", "55,0", "50,4", "44,7"};
const QStringList kExhaustL = {"69,0", "67,5", "65,3", "62,2", "60,1", "56,4", "51,2", "45,9"};
// The two A lists do not appear in the sound table. They feed the room sound pressure, whose bands
// are read with ReadBands(fan, true).
const QStringList kSupplyA = {"55,2", "58,1", "60,3", "57,4", "54,9", "50,2", "44,8", "38,5"};
const QStringList kExhaustA = {"57,0", "59,6", "61,2", "58,8", "56,1", "51,7", "46,0", "39,9"};

// The same level in each of the eight bands, so that an expected room pressure can be worked out
// by hand.
std::array<float, 8> Bands(float level)
{
    std::array<float, 8> b{};
    b.fill(level);
    return b;
}

}  // namespace

// ---- Fans ------------------------------------------------------------------------------------------

TEST(FanBlock, WorkingPointsSoundAndRoomPressureOfBothFans)
{
    // Block heights here follow one rule: a title line of 8, then 8 per description line, then the
    // table. Three lines put the table's origin c at 100 + 8 + 24 = 132; without a description it
    // is 108.
    OfferFixture f;
    f.Descriptions({{"ZOV", "Fan one\nFan two\nFan three"}});
    TDM1& dm = f.dm();
    dm.FanPulsion = Fan("500", "30", kSupplyL, kSupplyA);
    dm.FanExtraction = Fan("500", "40", kExhaustL, kExhaustA);
    // The fans must differ in a pressure, or an exhaust column that read the supply record would
    // go unnoticed. With 120 the exhaust share is (100 + 120) / (100 + 120 + 50) = 81,5 % against
    // 83,3 % for the supply.
    dm.FanExtraction.PstatExtFan = "120";
    int next = 0;
    const RecordingCanvas& rec = f.Draw([&] {
        PrintVentiloPDF(f.form, f.offer, 100);
        next = f.form.LigneSuivante;
    });
    // Three description lines: c = 132, the table's first row at c + 20.
    const int c = 132;
    // 138 is 8 for the title, 24 for the description, 102 for the table down to the frame's end
    // and 4 of space before the next block.
    EXPECT_EQ(next, 100 + 138);
    EXPECT_EQ(f.form.LigneBloc, 238);
    // The outer frame comes first, then the box of the sound table. Its 30 lines hold three rows
    // of 10: the band headings, the supply fan and the exhaust fan.
    EXPECT_EQ(Rects(rec), (std::vector<DeviceRect>{Box(30, 100, 450, c + 102), Box(250, c + 36, 440, c + 66)}));
    const CanvasCall* title = rec.FindText("Fans");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->Pos(), At(35, 103));
    EXPECT_EQ(rec.PositionOf("Fan three"), At(35, 128));

    EXPECT_EQ(rec.PositionOf("Fan model :"), At(250, c + 10));
    EXPECT_EQ(rec.PositionOf("RH28C-ZID"), At(340, c + 10));
    // The number of fans is written as supply count plus exhaust count, from nbrefan of both
    // records.
    EXPECT_EQ(rec.PositionOf("1 + 1"), At(340, c + 18));
    const CanvasCall* supplyHeading = rec.FindText("Supply");
    ASSERT_NE(supplyHeading, nullptr);
    EXPECT_TRUE(supplyHeading->font.underline);
    EXPECT_EQ(supplyHeading->rect, RightBox(165, c + 10));

    // Each row: label at x 35, supply value ending at 165, exhaust at 205, unit at 215.
    EXPECT_EQ(rec.PositionOf("Air flow :"), At(35, c + 20));
    EXPECT_EQ(TextAt(rec, At(215, c + 20))->text, QString::fromUtf8("m³/h"));
    // The column from top to bottom: heading, flow, internal, external and available pressure,
    // speed, voltage, current, power. The last entry is not in the record; it is the load share
    // worked out from the three pressures.
    EXPECT_EQ(RightAlignedAt(rec, 165),
              (QStringList{"Supply", "500", "100", "150", "50", "2360", "230", "0,41", "30", "83,3"}));
    EXPECT_EQ(RightAlignedAt(rec, 205),
              (QStringList{"Exhaust", "500", "100", "120", "50", "2360", "230", "0,41", "40", "81,5"}));
    EXPECT_EQ(rec.FindText("83,3")->rect, RightBox(165, c + 84));
    EXPECT_EQ(TextAt(rec, At(215, c + 84))->text, "%");
    // SFP: 30 × 3.6 / 500 + 40 × 3.6 / 500 = 0,504.
    EXPECT_EQ(rec.FindText("0,50")->rect, RightBox(185, c + 92));
    // The SFP is one figure for the whole unit, so it ends at 185, halfway between the supply
    // column at 165 and the exhaust column at 205.
    EXPECT_EQ(rec.PositionOf(QString::fromUtf8("kW/(m³/s)")), At(190, c + 92));
    // No by-pass column in this data set: no by-pass row.
    EXPECT_FALSE(rec.FindText("Maximum by-pass air flow :"));

    // The sound table: the grid, band headings, one row per fan.
    EXPECT_EQ(rec.Calls(Kind::Line).size(), 11u);
    EXPECT_EQ(rec.PositionOf(QString("Sound power level-(dB re 1 pW)")), At(250, c + 28));
    EXPECT_EQ(rec.FindText("8000")->rect, RightBox(418, c + 38));
    EXPECT_EQ(rec.FindText("Hz")->rect, RightBox(434, c + 38));
    EXPECT_EQ(rec.FindText("S")->rect, RightBox(257, c + 48));
    EXPECT_EQ(rec.FindText("E")->rect, RightBox(257, c + 58));
    // The eight band columns end 20 grid units apart, from 278 to 278 + 7 × 20 = 418. Checking the
    // first and the last level of a row therefore shows that the bands are neither shifted nor
    // reversed.
    EXPECT_EQ(rec.FindText("68,2")->rect, RightBox(278, c + 48));
    EXPECT_EQ(rec.FindText("44,7")->rect, RightBox(418, c + 48));
    EXPECT_EQ(rec.FindText("45,9")->rect, RightBox(418, c + 58));
    EXPECT_EQ(RightAlignedAt(rec, 435), (QStringList{"dBL", "dBL"}));

    // The room: its text, its parameters in Arial 5, the pressure of both fans.
    EXPECT_EQ(rec.PositionOf("Room sound pressure level"), At(250, c + 68));
    EXPECT_EQ(rec.PositionOf("Sound pressure in free field (d=3m)"), At(250, c + 76));
    const CanvasCall* room = rec.FindText(QString::fromUtf8("(RF=600000000/DF=1/ZF=20,40)-(dB re. 20 µPa)"));
    ASSERT_NE(room, nullptr);
    // The parameters are the one small text of the block. The value and its unit must keep size 8,
    // which is why the font of the figure is checked as well below.
    EXPECT_EQ(room->font.size, 5);
    EXPECT_EQ(room->Pos(), At(250, c + 86));
    EXPECT_EQ(rec.FindText("62,8")->rect, RightBox(432, c + 76));
    EXPECT_EQ(rec.FindText("62,8")->font.size, 8);
    EXPECT_EQ(rec.PositionOf("dBA"), At(434, c + 76));
}

// With DebitLS set, the block prints its flows divided by 3,6 and labels them l/s. The by-pass row
// depends on the column DEBITMAXByPass of table HR, which the data set lacks, so the test adds it
// and fills it for this model.
TEST(FanBlock, FlowsInLitresPerSecondAndTheByPassFlow)
{
    OfferFixture f;
    TDM1& dm = f.dm();
    dm.DebitLS = true;
    // The fixture's own form was made before DebitLS was set and would still print m³/h. A second
    // form is needed, and with it a recording channel and a description source of its own.
    TFrm_Impressions form(dm);  // the flow divisor is taken when the form is made
    form.SetRecordingChannel();
    form.SetDescriptionSource([](const QString&) { return QString(); });
    QSqlQuery q(dm.SeriesDb());
    ASSERT_TRUE(q.exec("ALTER TABLE HR ADD COLUMN DEBITMAXByPass TEXT"));
    ASSERT_TRUE(q.exec("UPDATE HR SET DEBITMAXByPass = '420' WHERE MODELE = '450 YK R'"));
    dm.FanPulsion = Fan("500", "30", kSupplyL, kSupplyA);
    dm.FanExtraction = Fan("450", "40", kExhaustL, kExhaustA);
    // A form made by hand has no help from the fixture's Draw: the document is begun and
    // SetEchelles called before the block is drawn. The exchanger test with litres per second
    // keeps the same order.
    form.PrintDocument([&] {
        form.Canvas().BeginDoc();
        form.SetEchelles();
        PrintVentiloPDF(form, f.offer, 100);
    });
    const RecordingCanvas& rec = *form.Recording();
    // The description source returns an empty text, so the table starts right below the title: 100
    // + 8.
    const int c = 108;
    EXPECT_EQ(rec.FindText("139")->rect, RightBox(165, c + 20));  // 500 / 3,6
    EXPECT_EQ(rec.FindText("125")->rect, RightBox(205, c + 20));  // 450 / 3,6
    EXPECT_EQ(TextAt(rec, At(215, c + 20))->text, "l/s");
    EXPECT_EQ(rec.PositionOf("Maximum by-pass air flow :"), At(250, c + 92));
    EXPECT_EQ(rec.FindText("117")->rect, RightBox(400, c + 92));  // 420 / 3,6
    EXPECT_EQ(TextAt(rec, At(405, c + 92))->text, "l/s");
}

// A fan without a complete result leaves its own column empty but for the heading, and it also
// takes away the figures that need both fans, the SFP and the room pressure. The other fan's
// column stays complete.
TEST(FanBlock, ARecordWithoutAResultPrintsNoFigure)
{
    OfferFixture f;
    f.Descriptions({});
    TDM1& dm = f.dm();
    dm.FanPulsion = Fan("500", "30", kSupplyL, kSupplyA);
    dm.FanExtraction = MyFan{};  // not rated
    const RecordingCanvas& rec = f.Draw([&] { PrintVentiloPDF(f.form, f.offer, 100); });
    EXPECT_EQ(RightAlignedAt(rec, 205), QStringList{"Exhaust"});
    // The heading and nine figures: the supply fan is not affected by the missing exhaust result.
    EXPECT_EQ(RightAlignedAt(rec, 165).size(), 10);
    EXPECT_TRUE(RightAlignedAt(rec, 185).isEmpty());  // no SFP
    EXPECT_TRUE(RightAlignedAt(rec, 432).isEmpty());  // no room pressure
    // The band heading and the supply row's last level; the exhaust row has no level.
    EXPECT_EQ(RightAlignedAt(rec, 418), (QStringList{"8000", "44,7"}));
    // The labels and units are all there.
    EXPECT_TRUE(rec.FindText("Specific fan power (SFP) :"));
    EXPECT_TRUE(rec.FindText("dBA"));
    // The height is the same as with two rated fans. Missing figures do not make the block
    // shorter, so the page test can work with one fixed height.
    EXPECT_EQ(f.form.LigneSuivante, 100 + 114);

    // A supply record whose power is no number is no result either.
    dm.FanPulsion.KWFan = "3O";
    // The power now holds the letter O in place of the zero. One unreadable field drops the whole
    // column, flow and pressures included, instead of leaving a single gap.
    const RecordingCanvas& bad = f.Draw([&] { PrintVentiloPDF(f.form, f.offer, 100); });
    EXPECT_EQ(RightAlignedAt(bad, 165), QStringList{"Supply"});
}

TEST(FanBlock, TheDriverTestsThePageAlsoWithoutADescription)
{
    OfferFixture f;
    plafo::config::Choices choices;
    choices.metalCasing = true;
    f.Configure("300T R", choices);
    const auto lines = [](int n) {
        QStringList text;
        for (int i = 1; i <= n; ++i)
            text << QString("Line %1").arg(i);
        return text.join('\n');
    };
    // Description to 352, casing to 492, supply to 536: a fan block of 114
    // without description lines does not fit any more (536 + 110 >= 640).
    f.Descriptions({{"HRPlafo UP ECO 300", lines(30)}, {"CasingPPE", lines(15)}});
    const RecordingCanvas& rec = f.Print(0);
    // Fixes the start of the supply block at 492. If this fails, the blocks above have changed
    // height and the page break checked next no longer tests the limit.
    EXPECT_EQ(rec.PositionOf("Power supply : Unit", 1), At(35, 492 + 3));
    EXPECT_FALSE(rec.FindText("Fans", 1));
    EXPECT_EQ(rec.PositionOf("Fans", 2), At(35, 100 + 3));
}

TEST(FanFigures, LoadShareSfpAndRoomPressure)
{
    // The five figures are the flow, the internal, external and available pressure and the power,
    // in that order. They match the records that Fan() builds.
    const FanFigures supply{500, 100, 150, 50, 30};
    const FanFigures exhaust{500, 100, 150, 50, 40};
    EXPECT_EQ(num::Fixed(*FanLoadShare(supply), 4, 1), "83,3");
    // With the three pressures at zero their sum cannot be a divisor, so there is no load share at
    // all rather than a zero.
    EXPECT_FALSE(FanLoadShare(FanFigures{500, 0, 0, 0, 30}));
    EXPECT_NEAR(SpecificFanPower(supply, exhaust), 0.504f, 1e-6f);
    EXPECT_EQ(num::Fixed(SpecificFanPower(supply, exhaust), 4, 2), "0,50");
    // 2 × 10 W × 3,6 / 320 m³/h is 0,225: a half that single precision
    // would put below it.
    const FanFigures small{320, 100, 150, 50, 10};
    EXPECT_EQ(num::Fixed(SpecificFanPower(small, small), 4, 2), "0,23");
    // Equal levels of 60 dB(A): 63,01 dB per band before the room's
    // correction, 65,1 dB(A) after it.
    EXPECT_NEAR(RoomSoundPressure(Bands(60), Bands(60)), 65.1489f, 1e-3f);
    // One fan far quieter than the other adds next to nothing.
    EXPECT_NEAR(RoomSoundPressure(Bands(60), Bands(0)), RoomSoundPressure(Bands(60), Bands(-100)), 0.05f);

    // From here on the step from text to figures is tested: a record is either read completely or
    // gives no value.
    MyFan fan = Fan("500", "30", kSupplyL, kSupplyA);
    ASSERT_TRUE(ReadFanFigures(fan));
    EXPECT_EQ(ReadFanFigures(fan)->flow, 500);
    // Each pair names one field and the text that spoils it: a zero flow, which could not serve as
    // a divisor in the SFP, a flow with decimals, an empty pressure and a pressure that is no
    // number. Any one of them is enough to refuse the record.
    for (const auto& broken : {std::make_pair(&MyFan::debitfan, QString("0")),
                               std::make_pair(&MyFan::debitfan, QString("500,5")),
                               std::make_pair(&MyFan::PstatDispoFan, QString()),
                               std::make_pair(&MyFan::PstatIntFan, QString("x"))}) {
        // A fresh copy for each round keeps the damage to one field; otherwise an earlier fault
        // would hide a later one that is wrongly accepted.
        MyFan b = fan;
        b.*broken.first = broken.second;
        EXPECT_FALSE(ReadFanFigures(b)) << broken.second.toStdString();
    }
    // One empty band makes its whole set unreadable. The argument true selects the dbA levels and
    // false the dbL levels, so the second set can still be read.
    fan.dbA4000.clear();
    EXPECT_FALSE(ReadBands(fan, true));
    EXPECT_TRUE(ReadBands(fan, false));
}

// ---- Heat exchanger ------------------------------------------------------------------------------------

namespace {

// A finished calculation with different values in the slots the block prints, so that a wrong
// index shows up as a wrong figure. The inlet conditions of the two air streams lie three slots
// apart (2 and 5, 3 and 6, 4 and 7), their results thirteen apart (11 and 24, 13 and 26, and so
// on).
TJKV_OUTPUT ExchangerResult()
{
    TJKV_OUTPUT out;
    // Slot 0 tells whether there is a result. The block looks at it before it prints a figure, as
    // the test without a valid result shows.
    out[0] = 1;
    out[1] = 1013.25;
    out[2] = 1000;
    out[5] = 950;
    out[3] = -10;
    out[6] = 22;
    out[4] = 90;
    out[7] = 50;
    out[11] = 1.44;
    out[24] = 8.26;
    out[13] = 17.84;
    // A half at the printed precision: -2.95 comes out as -3,0, rounded away from zero. The 1.645
    // in slot 34 is another and prints as 1,65.
    out[26] = -2.95;
    out[14] = 20.2;
    out[27] = 100;
    out[15] = 2.56;
    out[28] = 3.41;
    out[16] = 87.6;
    out[17] = 89.14;
    out[18] = 9.12;
    out[19] = 9.93;
    out[21] = 1.734;
    out[34] = 1.645;
    out[22] = 96.4;
    out[35] = 88.6;
    return out;
}

}  // namespace

// The block prints the stored result and does not calculate again, so filling JKVOutput by hand is
// enough. Two description lines put the table's origin c at 100 + 8 + 16 = 124.
TEST(ExchangerBlock, TheResultOfTheLastCalculation)
{
    OfferFixture f;
    f.Descriptions({{"HR", "Exchanger one\nExchanger two"}});
    f.dm().JKVOutput = ExchangerResult();
    int next = 0;
    const RecordingCanvas& rec = f.Draw([&] {
        PrintHRPDF(f.form, f.offer, 100);
        next = f.form.LigneSuivante;
    });
    const int c = 124;
    EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 100, 450, c + 90)});
    EXPECT_EQ(next, c + 94);
    EXPECT_TRUE(rec.FindText("Heat exchanger")->font.bold);
    EXPECT_EQ(rec.PositionOf("Exchanger two"), At(35, 120));
    EXPECT_EQ(rec.PositionOf("Atmospheric pressure :"), At(35, c + 12));
    EXPECT_EQ(rec.FindText("1013")->rect, RightBox(150, c + 12));
    EXPECT_EQ(rec.PositionOf("mbar"), At(155, c + 12));
    EXPECT_TRUE(rec.FindText("Outdoor air")->font.underline);
    EXPECT_EQ(rec.FindText("Extract air")->rect, RightBox(205, c + 22));

    // The second flow figure is in no slot: it is the first one in m³/s, 1000 / 3600 = 0,28. The
    // rows after it come from slots 21, 3, 4, 11 and 22, so the printed order is not the order of
    // the slots.
    EXPECT_EQ(RightAlignedAt(rec, 165),
              (QStringList{"Outdoor air", "1000", "0,28", "1,73", "-10,0", "90,0", "1,4", "96"}));
    EXPECT_EQ(RightAlignedAt(rec, 205),
              (QStringList{"Extract air", "950", "0,26", "1,65", "22,0", "50,0", "8,3", "89"}));
    EXPECT_EQ(rec.FindText("0,28")->rect, RightBox(165, c + 40));
    EXPECT_EQ(TextAt(rec, At(215, c + 40))->text, QString::fromUtf8("m³/s"));
    EXPECT_EQ(TextAt(rec, At(215, c + 80))->text, "Pa");
    // The first three figures belong to the supply air and have a partner in the exhaust column.
    // The last four, from slots 19, 17, 18 and 16, describe the exchanger as a whole, which is why
    // the exhaust column is shorter.
    EXPECT_EQ(RightAlignedAt(rec, 380),
              (QStringList{"Supply", "17,8", "20,2", "2,6", "9,9", "89,1", "9,1", "87,6"}));
    EXPECT_EQ(RightAlignedAt(rec, 420), (QStringList{"Exhaust", "-3,0", "100,0", "3,4"}));
    EXPECT_EQ(rec.PositionOf("Total power :"), At(250, c + 56));
    EXPECT_EQ(rec.FindText("9,9")->rect, RightBox(380, c + 56));
    EXPECT_EQ(TextAt(rec, At(430, c + 56))->text, "kW");
    EXPECT_EQ(rec.PositionOf("Temperature efficiency (dry) :"), At(250, c + 80));
    EXPECT_EQ(rec.FindText("87,6")->rect, RightBox(380, c + 80));

    // Flows in l/s: 1000 m³/h is 278 l/s; the m³/s row does not change.
    f.dm().DebitLS = true;
    // The flow divisor is fixed when a form is made, so the form must be made after DebitLS has
    // been set.
    TFrm_Impressions ls(f.dm());
    ls.SetRecordingChannel();
    ls.SetDescriptionSource([](const QString&) { return QString(); });
    ls.PrintDocument([&] {
        ls.Canvas().BeginDoc();
        ls.SetEchelles();
        PrintHRPDF(ls, f.offer, 100);
    });
    // mid(1, 2) skips the heading and takes the two flow rows. Only the first one follows the unit
    // setting.
    EXPECT_EQ(RightAlignedAt(*ls.Recording(), 165).mid(1, 2), (QStringList{"278", "0,28"}));
    EXPECT_EQ(ls.Recording()->PositionOf("l/s"), At(215, 108 + 32));
}

// Two ways of having no result must look alike on paper: a calculation that ended with NoResult,
// and one that was never made.
TEST(ExchangerBlock, WithoutAValidResultNoFigureIsPrinted)
{
    OfferFixture f;
    f.Descriptions({{"HR", "Exchanger one"}});
    for (const bool calculated : {true, false}) {
        TJKV_OUTPUT out;  // never calculated: zeros
        if (calculated) {
            // All other slots keep plausible figures. Nothing but slot 0 says that they must not
            // be printed, so this round fails if the block judges by the values.
            out = ExchangerResult();
            out[0] = TJKV_OUTPUT::NoResult;
        }
        f.dm().JKVOutput = out;
        int next = 0;
        const RecordingCanvas& rec = f.Draw([&] {
            PrintHRPDF(f.form, f.offer, 100);
            next = f.form.LigneSuivante;
        });
        // Title, description and the note in a frame; no label, no value.
        const int c = 116;
        // The complete list of texts is compared, so a label or unit left over from the normal
        // table fails the test too.
        EXPECT_EQ(rec.Texts(), (QStringList{"Heat exchanger", "Exchanger one",
                                            "No heat-exchanger result for these air conditions: change the air "
                                            "flows or the model."}));
        EXPECT_EQ(rec.PositionOf("Exchanger one"), At(35, 112));
        EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 100, 450, c + 16)});
        EXPECT_EQ(next, c + 20);
    }
}

// ---- Filters, connections, outdoor parts -----------------------------------------------------------------

namespace {

// A rated filter record: txt1 is the kind, txt2 the class, Vitesse the velocity and PDC the
// pressure drop. D is the final pressure drop, kept as text and printed as it stands.
MySING Filter(const QString& code, const QString& cls, float v, float pdc, const QString& d)
{
    MySING r;
    r.sing = code;
    r.txt1 = "Compact pleated filter";
    r.txt2 = cls;
    r.Dim_ext = "297 x 297 x 96";
    r.Qty = "1";
    r.Vitesse = v;
    r.PDC = pdc;
    r.D = d;
    return r;
}

// The code in sing and the diameter are enough for the connection and outdoor blocks; the other
// fields keep their defaults.
MySING Connection(const QString& code, const QString& dia)
{
    MySING r;
    r.sing = code;
    r.DIA = dia;
    return r;
}

}  // namespace

// Slot 16 of SingTab holds the supply filter and slot 15 the exhaust filter, so the higher slot is
// printed first. The figures are chosen so that rounding shows: 1.578 prints as 1,58 and 35.5 as
// 36.
TEST(FilterBlock, BothFiltersFromTheirRecords)
{
    OfferFixture f;
    f.Descriptions({{"HRpl_GF", "Filter line"}});
    TDM1& dm = f.dm();
    dm.SingTab[16] = Filter("FILTREpul", "ePM1 55%", 1.578f, 60.46f, "131");
    dm.SingTab[15] = Filter("FILTREext", "ePM10 50%", 1.403f, 35.5f, "119");
    int next = 0;
    const RecordingCanvas& rec = f.Draw([&] {
        PrintfiltreHRplPDF(f.form, f.offer, 100);
        next = f.form.LigneSuivante;
    });
    // The description line takes 8 and another 8 follow before the table, so c is 124 and not 116
    // as in the exchanger block with one line.
    const int c = 100 + 8 + 16;
    EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 100, 450, c + 70)});
    EXPECT_EQ(next, c + 74);
    EXPECT_TRUE(rec.FindText("Filters")->font.bold);
    EXPECT_EQ(rec.PositionOf("Filter line"), At(35, 112));
    EXPECT_EQ(rec.FindText("Supply")->rect, RightBox(380, c + 2));
    EXPECT_TRUE(rec.FindText("Supply")->font.underline);
    // Class and kind do not fit before the dimensions: the kind goes below.
    EXPECT_EQ(rec.PositionOf("ePM1 55%"), At(75, c + 12));
    // The exhaust filter repeats the rows of the supply filter 32 lines lower: its class at 12 +
    // 32 = 44, its final pressure drop at 28 + 32 = 60.
    EXPECT_EQ(rec.PositionOf("ePM10 50%"), At(75, c + 44));
    EXPECT_EQ(TextsAtX(rec, 75), (QStringList{"ePM1 55%", "Compact pleated filter", "ePM10 50%",
                                              "Compact pleated filter"}));
    EXPECT_EQ(rec.PositionOf("Compact pleated filter"), At(75, c + 20));
    EXPECT_EQ(TextsAtX(rec, 35), (QStringList{"Filters", "Filter line", "Class :", "Class :"}));
    EXPECT_EQ(TextsAtX(rec, 200), (QStringList{"297 x 297 x 96", "1", "297 x 297 x 96", "1"}));
    EXPECT_EQ(rec.PositionOf("Final pressure drop :"), At(280, c + 28));
    // Velocity with 2 decimals, pressure drop without, the final one as stored.
    EXPECT_EQ(RightAlignedAt(rec, 380), (QStringList{"Supply", "1,58", "60", "131"}));
    EXPECT_EQ(RightAlignedAt(rec, 420), (QStringList{"Exhaust", "1,40", "36", "119"}));
    EXPECT_EQ(rec.FindText("119")->rect, RightBox(420, c + 60));
    EXPECT_EQ(TextAt(rec, At(430, c + 60))->text, "Pa");

    // A filter that was not rated keeps its texts and shows no figure.
    dm.SingTab[15].D.clear();
    // Vitesse and PDC of the exhaust filter are still set, yet only the heading is left in its
    // column: an empty D alone marks the record as not rated.
    const RecordingCanvas& unrated = f.Draw([&] { PrintfiltreHRplPDF(f.form, f.offer, 100); });
    EXPECT_EQ(RightAlignedAt(unrated, 420), QStringList{"Exhaust"});
    EXPECT_TRUE(unrated.FindText("ePM10 50%"));

    // A short class and kind share one line.
    dm.SingTab[16].txt1 = "Panel";
    const RecordingCanvas& shortKind = f.Draw([&] { PrintfiltreHRplPDF(f.form, f.offer, 100); });
    // Class and kind are joined with a blank when they fit before the dimensions at x 200. The
    // check that follows makes sure the kind is not printed a second time on its own.
    EXPECT_EQ(shortKind.PositionOf("ePM1 55% Panel"), At(75, c + 12));
    EXPECT_FALSE(shortKind.FindText("Panel"));
}

// One layout of the connection block. Each pair in records is an index into SingTab and the record
// to put there.
struct ConnectionCase {
    const char* name;
    std::vector<std::pair<int, MySING>> records;
    QStringList at35, at215;  // bold texts of the block; both empty: no block
};

class ConnectionBlock : public ::testing::TestWithParam<ConnectionCase> {};

// The inlets come first at x 35 and the outlets at x 215, but outlets without inlets move up to x
// 35. The block starts at 300 so that its lines can be told from the page's own start.
TEST_P(ConnectionBlock, InletsFirstThenOutlets)
{
    const ConnectionCase& p = GetParam();
    OfferFixture f;
    for (const auto& [index, record] : p.records)
        f.dm().SingTab[static_cast<size_t>(index)] = record;
    int next = 0;
    CanvasFont after;
    const RecordingCanvas& rec = f.Draw(
        [&] {
            PrintERSRHRplPDF(f.form, f.offer, 300);
            next = f.form.LigneSuivante;
            // The block prints in bold. The font is read straight after the printer returns,
            // because a bold left behind would carry over into the next block.
            after = f.form.Canvas().Font;
        },
        300);
    EXPECT_EQ(TextsAtX(rec, 35), p.at35);
    EXPECT_EQ(TextsAtX(rec, 215), p.at215);
    if (p.at35.isEmpty()) {
        // Without a connection nothing is drawn and the next line stays at 300, so the following
        // block closes up without a gap.
        EXPECT_EQ(rec.Calls().size(), 1u);  // the page alone
        EXPECT_EQ(next, 300);
        return;
    }
    EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 300, 450, 314)});
    for (const CanvasCall* c : rec.Calls(Kind::Text)) {
        EXPECT_TRUE(c->font.bold);
        EXPECT_EQ(c->rect.y1, At(0, 304).y());
    }
    EXPECT_EQ(next, 318);
    EXPECT_FALSE(after.bold);
}

// Slots 3 and 10 hold the inlets, 6 and 13 the outlets. The code decides, not the slot alone: AU,
// VK and CT print nothing here even though their slots are filled. Equal diameters give one
// figure, different ones both, as in 250 / 200 with slot 13 before slot 6.
INSTANTIATE_TEST_SUITE_P(
    Records, ConnectionBlock,
    ::testing::Values(
        // Both inlets with the same diameter: one text; the outlets at x 215.
        ConnectionCase{"IndoorUnit",
                       {{3, Connection("ER", "160")}, {10, Connection("ER", "160")}, {6, Connection("SR", "160")},
                        {13, Connection("SR", "160")}},
                       {QString::fromUtf8("Air inlet - ER ø 160 mm")},
                       {QString::fromUtf8("Air outlet - SR ø 160 mm")}},
        // Outdoor form: no ER on the fresh-air side, no SR on the exhaust side.
        ConnectionCase{"OutdoorForm",
                       {{0, Connection("AU", "200")}, {10, Connection("ER", "200")}, {6, Connection("SR", "200")},
                        {14, Connection("VK", "200")}},
                       {QString::fromUtf8("Air inlet - ER ø 200 mm")},
                       {QString::fromUtf8("Air outlet - SR ø 200 mm")}},
        // Diameters that differ share one text, the exhaust outlet's first.
        ConnectionCase{"OutletsOnly",
                       {{13, Connection("SR", "250")}, {6, Connection("SR", "200")}},
                       {QString::fromUtf8("Air outlet - SR ø 250 / 200 mm")},
                       {}},
        ConnectionCase{"None", {{3, Connection("CT", "200")}}, {}, {}}),
    [](const ::testing::TestParamInfo<ConnectionCase>& info) { return std::string(info.param.name); });

// One unit as the outdoor blocks see it: the mounting, where 0 is indoor and 1 outdoor, and which
// of the records AU, AUCT and VK are present.
struct OutdoorCase {
    const char* name;
    int mounting;
    bool au, auct, vk;
    QStringList at35, at235;  // outdoor parts block
};

class OutdoorBlocks : public ::testing::TestWithParam<OutdoorCase> {};

// Two printers run one after the other, the second starting where the first left LigneSuivante.
// This checks their contents and also that the chain of positions holds.
TEST_P(OutdoorBlocks, OnlyForTheOutdoorMounting)
{
    const OutdoorCase& p = GetParam();
    OfferFixture f;
    f.config.choices.mounting = p.mounting;
    if (p.au)
        f.dm().SingTab[0] = Connection("AU", "200");
    if (p.auct)
        f.dm().SingTab[1] = Connection("AUCT", "200");
    if (p.vk)
        f.dm().SingTab[14] = Connection("VK", "200");
    int afterParts = 0, afterMounting = 0;
    const RecordingCanvas& rec = f.Draw(
        [&] {
            PrintAUVKHRplPDF(f.form, f.offer, 300);
            afterParts = f.form.LigneSuivante;
            PrintVEXBAHRplPDF(f.form, f.offer, afterParts);
            afterMounting = f.form.LigneSuivante;
        },
        300);
    if (p.mounting == 0) {
        // The mounting alone decides. The indoor case has both an intake and an outlet record, and
        // still neither block draws anything or moves the line.
        EXPECT_EQ(rec.Calls().size(), 1u);
        EXPECT_EQ(afterMounting, 300);
        return;
    }
    // Both frames are expected for each outdoor case, also for NoPart, where the first one stays
    // empty. Each is 14 high with 4 of space below: 300 to 314, then 318 to 332.
    EXPECT_EQ(Rects(rec), (std::vector<DeviceRect>{Box(30, 300, 450, 314), Box(30, 318, 450, 332)}));
    EXPECT_EQ(afterParts, 318);
    EXPECT_EQ(afterMounting, 336);
    EXPECT_EQ(TextsAtX(rec, 35), p.at35 + QStringList{"Weatherproof roof - OUT"});
    EXPECT_EQ(TextsAtX(rec, 235), p.at235 + QStringList{"Base frame with drip tray - BA"});
    EXPECT_EQ(rec.PositionOf("Weatherproof roof - OUT"), At(35, 322));
    for (const CanvasCall* c : rec.Calls(Kind::Text))
        EXPECT_TRUE(c->font.bold);
}

// AU in slot 0 and AUCT in slot 1 lead to the same hood text. An outlet cowl without a hood takes
// the first place at x 35 instead of leaving it empty.
INSTANTIATE_TEST_SUITE_P(
    Mountings, OutdoorBlocks,
    ::testing::Values(OutdoorCase{"Indoor", 0, true, false, true, {}, {}},
                      OutdoorCase{"IntakeAndOutlet", 1, true, false, true, {"Outdoor air intake hood - AU"},
                                  {"Exhaust air outlet cowl - VK"}},
                      OutdoorCase{"IntakeOfTheOtherKind", 1, false, true, false, {"Outdoor air intake hood - AU"}, {}},
                      OutdoorCase{"OutletOnly", 1, false, false, true, {"Exhaust air outlet cowl - VK"}, {}},
                      OutdoorCase{"NoPart", 1, false, false, false, {}, {}}),
    [](const ::testing::TestParamInfo<OutdoorCase>& info) { return std::string(info.param.name); });

// ---- Electric supply ---------------------------------------------------------------------------------------

struct SupplyBlockCase {
    const char* name;
    const char* key;
    bool pre, post;       // chosen electric and fitted
    const char* first;    // headline at x 35
    const char* second;   // headline at x 280, nullptr: one supply
    QStringList values1;  // at x 105
    QStringList values2;  // at x 350
};

class SupplyBlock : public ::testing::TestWithParam<SupplyBlockCase> {};

// The headline and the values depend on the model's key and on which electric heaters are fitted.
// The frame always keeps its height of 40, with one supply or with two.
TEST_P(SupplyBlock, HeadlinePerHeaterCountAndSupplies)
{
    const SupplyBlockCase& p = GetParam();
    // The fixture is owned by this pointer and f only refers to it, so the pointer has to live
    // until the end of the test.
    const std::unique_ptr<OfferFixture> fixture = OfferFixture::WithHeaters(p.key, p.pre, p.post);
    OfferFixture& f = *fixture;
    int next = 0;
    CanvasFont after;
    const RecordingCanvas& rec = f.Draw([&] {
        PrintAlimentationPDF(f.form, f.offer, 200);
        next = f.form.LigneSuivante;
        after = f.form.Canvas().Font;
    });
    EXPECT_EQ(next, 244);
    EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 200, 450, 240)});
    const CanvasCall* first = TextAt(rec, At(35, 203));
    ASSERT_NE(first, nullptr);
    // In the case without a row the expected headline is an empty text. It is still drawn at its
    // place, so the check for nullptr above holds there too.
    EXPECT_EQ(first->text, QString::fromUtf8(p.first));
    EXPECT_TRUE(first->font.bold);
    // mid(1) drops the headline, which stands at the same x as the labels.
    EXPECT_EQ(TextsAtX(rec, 35).mid(1), (QStringList{"Voltage :", "Current :", "Protection :"}));
    EXPECT_EQ(TextsAtX(rec, 105), p.values1);
    EXPECT_EQ(rec.PositionOf("Protection :"), At(35, 228));
    const CanvasCall* second = TextAt(rec, At(280, 203));
    if (p.second) {
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->text, QString::fromUtf8(p.second));
        EXPECT_TRUE(second->font.bold);
        EXPECT_EQ(TextsAtX(rec, 280).mid(1), (QStringList{"Voltage :", "Current :", "Protection :"}));
        EXPECT_EQ(TextsAtX(rec, 350), p.values2);
    } else {
        EXPECT_EQ(second, nullptr);
        EXPECT_TRUE(TextsAtX(rec, 350).isEmpty());
    }
    EXPECT_FALSE(after.bold);
}

// The hand is part of the key: with both heaters 300T R has a separate supply for them, while 300T
// L names unit and heaters in one headline. A second supply shows its own current and protection,
// as in 6,5 A and C 10 A for the post-heater.
INSTANTIATE_TEST_SUITE_P(
    Heaters, SupplyBlock,
    ::testing::Values(
        SupplyBlockCase{"NoHeater", "300T R", false, false, "Power supply : Unit", nullptr,
                   {"230 V - 1~ - 50 Hz", "1,0 A", "C 6 A"}, {}},
        SupplyBlockCase{"PreHeaterOneSupply", "300T R", true, false, "Power supply : Unit + Electric heater KWin", nullptr,
                   {"230 V - 1~ - 50 Hz", "6,2 A", "C 10 A"}, {}},
        SupplyBlockCase{"PostHeaterTwoSupplies", "400T R", false, true, "Power supply : Unit",
                   "Power supply :  Electric heater KWout", {"230 V - 1~ - 50 Hz", "1,4 A", "C 6 A"},
                   {"230 V - 1~ - 50 Hz", "6,5 A", "C 10 A"}},
        SupplyBlockCase{"BothHeatersTwoSupplies", "300T R", true, true, "Power supply : Unit",
                   "Power supply :  Electric heater KWin + KWout", {"230 V - 1~ - 50 Hz", "1,0 A", "C 6 A"},
                   {"230 V - 1~ - 50 Hz", "9,6 A", "C 16 A"}},
        SupplyBlockCase{"BothHeatersOneSupply", "300T L", true, true,
                   "Power supply : Unit + Electric heater KWin + KWout", nullptr,
                   {"230 V - 1~ - 50 Hz", "1,0 A", "C 6 A"}, {}},
        // No row for the model and heater count: labels, no headline, no value.
        SupplyBlockCase{"NoRow", "450 YK R", true, false, "", nullptr, {"", "", ""}, {}}),
    [](const ::testing::TestParamInfo<SupplyBlockCase>& info) { return std::string(info.param.name); });

// ---- Drawing page and unit size ---------------------------------------------------------------------------

// In French the drawing page's line is French from end to end, its date
// included.
TEST(DrawingPage, TheFooterSpeaksTheDocumentsLanguage)
{
    OfferFixture f;
    // The language changes on a data module that already exists, so InvalidateTexts has to follow
    // before anything is printed.
    f.dm().LangueId = 2;
    f.dm().InvalidateTexts();
    const RecordingCanvas& rec = f.Draw([&] { PrintDrawingPage(f.form, f.offer); });
    const auto texts = rec.Calls(Kind::Text, 2);
    // Only page 2 is searched, and the footer must be its one text; a label or title added to the
    // drawing page would fail here.
    ASSERT_EQ(texts.size(), 1u);
    const QString footer = texts[0]->text;
    EXPECT_TRUE(footer.startsWith(QString::fromUtf8("Imprimé par le programme de sélection Plafo QV (version ")))
        << footer.toStdString();
    EXPECT_TRUE(footer.endsWith(") - 05/03/2024")) << footer.toStdString();
    EXPECT_FALSE(footer.contains("Printed")) << footer.toStdString();
}

TEST(DrawingPage, TheUnitsDrawingOnALandscapePage)
{
    OfferFixture f;
    // The article code in the first row of the unit grid names the drawing file. The expected file
    // name below depends on it.
    ASSERT_EQ(f.config.unitGrid.Row(0).value(0), "145001");
    int noPage = 0;
    const RecordingCanvas& rec = f.Draw([&] {
        PrintDrawingPage(f.form, f.offer);
        noPage = f.form.NoPage;
    });
    ASSERT_EQ(rec.PageCount(), 2);
    EXPECT_EQ(rec.OrientationOf(2), Orientation::Landscape);
    EXPECT_EQ(noPage, 2);
    const auto pictures = rec.Calls(Kind::Picture, 2);
    ASSERT_EQ(pictures.size(), 1u);
    // The canvas size of 2970 × 2100 is A4 landscape in tenths of a millimetre. The drawing fills
    // it up to a margin of 80 on each side.
    EXPECT_EQ(pictures[0]->rect, DeviceRect(80, 80, 2970 - 80, 2100 - 80));
    EXPECT_TRUE(pictures[0]->text.endsWith("/Drawings/145001.svg")) << pictures[0]->text.toStdString();
    const auto texts = rec.Calls(Kind::Text, 2);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(texts[0]->text.startsWith("Printed by Plafo QV selection program (Version ")) << texts[0]->text.toStdString();
    EXPECT_TRUE(texts[0]->text.endsWith(") - 05/03/2024"));  // the document's language (English), not the locale
    // The line starts at the left margin, 5 units below the drawing's lower edge at 2100 - 80.
    EXPECT_EQ(texts[0]->Pos(), QPoint(80, 2100 - 75));
    EXPECT_EQ(texts[0]->font.size, 7);
}

// Three codes that lead to no drawing: one without a file, one containing a path and an empty one.
// The printer throws PrintError for each of them instead of leaving an empty page.
TEST(DrawingPage, AMissingOrUnsafeDrawingAbandonsTheDocument)
{
    OfferFixture f;
    for (const QString& code : {QString("999999"), QString("../145001"), QString()}) {
        f.config.unitGrid.lines[0].code = code;
        EXPECT_THROW(f.Draw([&] { PrintDrawingPage(f.form, f.offer); }), PrintError) << code.toStdString();
        // After the exception the form keeps no recording, so no half-finished document can be
        // taken for a printed one.
        EXPECT_EQ(f.form.Recording(), nullptr);
    }
}

// Drawing number 10 marks the rows of the units themselves in table prix. Each code found must
// lead to a file that exists and can be read.
TEST(DrawingPage, EveryUnitOfTheSeriesHasItsDrawing)
{
    OfferFixture f;
    QSqlQuery q(f.dm().SeriesDb());
    ASSERT_TRUE(q.exec("SELECT TYPEHR, CODEID FROM prix WHERE NODESSIN = 10"));
    int units = 0;
    while (q.next()) {
        ++units;
        // The file is asked for as .wmf, while the printed page shows an .svg of the same name.
        // The lookup therefore has to go through ResolvePicture and not through a path put
        // together by hand.
        const QString file = ResolvePicture(f.dm().DrawingsFolder(), q.value(1).toString() + ".wmf");
        EXPECT_FALSE(file.isEmpty()) << q.value(0).toString().toStdString();
        EXPECT_TRUE(CanvasPicture::FromFile(file).IsReadable()) << q.value(0).toString().toStdString();
    }
    // The fixed count also guards the loop: a query that found no row would otherwise pass without
    // checking anything.
    EXPECT_EQ(units, 30);
}

// A drawing number stands for a part, and a part may have several rows whose lengths and weights
// are added up. Part 901 is 700 + 500 = 1200 long; part 902 is 1500, as its NULL row adds nothing.
TEST(UnitSize, LengthIsTheLongerPartWeightTheSumOfThree)
{
    OfferFixture f;
    QSqlQuery q(f.dm().SeriesDb());
    ASSERT_TRUE(q.exec("INSERT INTO prix (TYPEHR, NODESSIN, CODEID, LONG, POIDS) VALUES "
                       "('450 YK R', 901, 'A', 700, 60), ('450 YK R', 901, 'B', 500, 40), "
                       "('450 YK R', 902, 'C', 1500, 20), ('450 YK R', 902, 'D', NULL, NULL), "
                       "('450 L', 902, 'E', 9000, 9000)"));
    EXPECT_EQ(GetTaille(f.offer, 901, 902), 1500.0f);
    // The longer part counts whichever argument it is given in.
    EXPECT_EQ(GetTaille(f.offer, 902, 901), 1500.0f);
    // No row has number 903, so it counts as zero length and the 1200 of part 901 remains.
    EXPECT_EQ(GetTaille(f.offer, 901, 903), 1200.0f);
    // 60 + 40 + 20 + 0 = 120. The 9000 of row E must not get in, since that row belongs to another
    // model although its drawing number matches.
    EXPECT_EQ(GetPoids(f.offer, 901, 902, 903), 120.0f);
    // The data set's coil casing and coil of the 450 YK R: 18 + 11 kg, 550 mm long.
    EXPECT_EQ(GetPoids(f.offer, 100, 0, 0), 29.0f);
    EXPECT_EQ(GetTaille(f.offer, 100, 0), 550.0f);
}

// ---- IRS detail ---------------------------------------------------------------------------------------------

namespace {

// One list entry. Its quantity decides whether the article counts as chosen, so an id with an
// empty quantity is like an article left in the list but not taken.
MyAccessories Article(const QString& id, const QString& qty = "1")
{
    MyAccessories a;
    a.id = id;
    a.quantite = qty;
    return a;
}

// The base-article and option lists, each as long as the catalogue list.
void Choose(TDM1& dm, const QVector<MyAccessories>& base, const QVector<MyAccessories>& options)
{
    // The three lists must have the same length, at least 20 here and more when a test passes a
    // longer list. As n is never smaller than either list, the resizing below only adds empty
    // entries and cuts off none.
    const qsizetype n = std::max<qsizetype>(20, std::max(base.size(), options.size()));
    dm.Accessoires1 = QVector<MyAccessories>(n);
    // Accessoires4 receives the base articles and Accessoires3 the options; swapping them would
    // turn round the row order the detail tests expect.
    dm.Accessoires4 = base;
    dm.Accessoires3 = options;
    dm.Accessoires4.resize(n);
    dm.Accessoires3.resize(n);
}

}  // namespace

// The block is printed only if a chosen article, base or option, is one of the IRS elements stored
// for the configured model. The first choice is an article that is no such element.
TEST(IrsDetail, EveryChosenElementOfTheModelCounts)
{
    OfferFixture f;
    TDM1& dm = f.dm();
    Choose(dm, {Article("510110")}, {});
    EXPECT_FALSE(CheckIRSinOption(f.form, f.offer));
    // The model's second IRS element alone is chosen.
    Choose(dm, {}, {Article("540452")});
    EXPECT_TRUE(CheckIRSinOption(f.form, f.offer));
    EXPECT_EQ(ChosenIrsRows(f.offer), (QVector<IrsRow>{{"540452", "1400", "600", "200", "320"}}));
    // An entry without a quantity is no chosen article.
    Choose(dm, {}, {Article("540452", "")});
    EXPECT_FALSE(CheckIRSinOption(f.form, f.offer));
    // A model without IRS elements.
    Choose(dm, {Article("540451")}, {Article("540452")});
    // The same two articles stay chosen and only the model changes. As 300T R has no IRS elements,
    // they no longer count.
    f.Configure("300T R", {});
    EXPECT_FALSE(CheckIRSinOption(f.form, f.offer));
}

TEST(IrsDetail, TheCatalogueOffersTheElementsOfEachModel)
{
    // Every IRS element of a model can be chosen in the option picker of
    // that model's size.
    OfferFixture f;
    QSqlQuery q(f.dm().SharedDb());
    ASSERT_TRUE(q.exec("SELECT groupe, IDSING FROM singularites WHERE PGM = 'PlafoQV' AND sing = 'IRS'"));
    int elements = 0;
    while (q.next()) {
        ++elements;
        const QString key = q.value(0).toString();
        QStringList offered;
        // The elements are stored by model key, but the catalogue is asked by size, so SizeCode
        // has to translate the key first.
        for (const OptionCatalogueRow& row : OptionCatalogue(f.dm(), plafo::config::SizeCode(key)))
            offered << row.id;
        EXPECT_TRUE(offered.contains(q.value(1).toString())) << key.toStdString();
    }
    // Makes sure that the query found elements; with none the loop would prove nothing.
    EXPECT_GT(elements, 0);
    EXPECT_TRUE(CanvasPicture::FromFile(ResolvePicture(f.dm().DrawingsFolder(), "IRS.wmf")).IsReadable());
}

// One row is printed per chosen entry, not per article, so an element found in both lists appears
// twice.
TEST(IrsDetail, DrawingAndOneRowPerChosenElement)
{
    OfferFixture f;
    // The first element in both lists, the second among the options: three
    // rows, the elements in table order, base articles before options.
    Choose(f.dm(), {Article("540451")}, {Article("540452"), Article("540451")});
    int next = 0;
    CanvasFont after;
    const RecordingCanvas& rec = f.Draw([&] {
        PrintDetailIRS(f.form, f.offer, 400);
        next = f.form.LigneSuivante;
        after = f.form.Canvas().Font;
    });
    // The frame is 106 high and the next block starts 4 below it, at 510.
    EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 400, 450, 506)});
    EXPECT_EQ(next, 510);
    EXPECT_EQ(f.form.LigneBloc, 510);
    const CanvasCall* title = rec.FindText("Dimensions - IRS");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->Pos(), At(35, 404));
    const auto pictures = rec.Calls(Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->rect, Box(50, 418, 188, 501));
    EXPECT_TRUE(pictures[0]->text.endsWith("/Drawings/IRS.svg"));
    const CanvasCall* heading = rec.FindText("IDcode");
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->font.underline);
    EXPECT_EQ(heading->h, HAlign::Center);
    // The table has five columns of 40 from x 200 to 400: the code, then A to D. The drawing ends
    // at x 188, to the left of them.
    EXPECT_EQ(heading->rect, Box(200, 412, 240, 420));
    EXPECT_EQ(rec.FindText("D")->rect, Box(360, 412, 400, 420));

    QStringList ids, heights;
    for (const CanvasCall* c : rec.Calls(Kind::Text)) {
        // Headings share their x with the cells below and differ only by the underline. The line
        // is added to each code so that the order and the spacing of 8 are checked together.
        if (c->rect.x1 == At(200, 0).x() && !c->font.underline)
            ids << c->text + "@" + QString::number(c->rect.y1);
        if (c->rect.x1 == At(240, 0).x() && !c->font.underline)
            heights << c->text;
    }
    EXPECT_EQ(ids, (QStringList{"540451@" + QString::number(At(0, 422).y()),
                                "540451@" + QString::number(At(0, 430).y()),
                                "540452@" + QString::number(At(0, 438).y())}));
    EXPECT_EQ(heights, (QStringList{"900", "900", "1400"}));
    EXPECT_FALSE(after.underline);
}

// The rows start 22 below the frame's top, take 8 each and leave 4 at the bottom. Ten rows need 22
// + 80 + 4 = 106, just the height the drawing's block has anyway; twelve need 122.
TEST(IrsDetail, TheFrameGrowsWithTheRowsBeyondTen)
{
    OfferFixture f;
    QVector<MyAccessories> twelve(12, Article("540451"));
    Choose(f.dm(), twelve, {});
    // The reserve has to equal the frame's real height, since the driver must know it before
    // printing to decide on a new page.
    EXPECT_EQ(IrsDetailReserve(f.offer), 106 + 16);
    int next = 0;
    const RecordingCanvas& rec = f.Draw([&] {
        PrintDetailIRS(f.form, f.offer, 300);
        next = f.form.LigneSuivante;
    });
    // Rows from 322 to 410, the frame to 300 + 22 + 96 + 4.
    EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 300, 450, 422)});
    EXPECT_EQ(next, 426);
    int rows = 0;
    for (const CanvasCall* c : rec.Calls(Kind::Text))
        if (c->text == "540451") {
            ++rows;
            // The last row starts at 410 and ends at 418, inside the frame that ends at 422.
            EXPECT_LE(c->rect.y2, Box(30, 300, 450, 422).y2);
        }
    EXPECT_EQ(rows, 12);

    // Ten rows keep the frame of the block beside its drawing.
    Choose(f.dm(), QVector<MyAccessories>(10, Article("540451")), {});
    EXPECT_EQ(IrsDetailReserve(f.offer), 106);
    const RecordingCanvas& ten = f.Draw([&] { PrintDetailIRS(f.form, f.offer, 300); });
    EXPECT_EQ(Rects(ten), std::vector<DeviceRect>{Box(30, 300, 450, 406)});
    EXPECT_EQ(f.form.LigneSuivante, 410);
}

// Growing the option list in steps of three moves the start of the IRS block down the page until
// it has to go to a new one. A reserve smaller than the frame would show up at one of these
// lengths.
TEST(IrsDetail, TheDriverKeepsTheBlockAboveThePageLimit)
{
    // Twelve rows of the first roof set after option lists of growing
    // length: wherever the list ends, the block's frame ends above line 640.
    OfferFixture f;
    for (int others = 0; others <= 45; others += 3) {
        QVector<MyAccessories> options(12, Article("540451"));
        for (int i = 0; i < others; ++i)
            options.push_back(Article("510042"));
        Choose(f.dm(), {}, options);
        const RecordingCanvas& rec = f.Print(2, "Order form");
        const CanvasCall* title = nullptr;
        for (const CanvasCall* c : rec.Calls(Kind::Text))
            if (c->text == "Dimensions - IRS")
                title = c;
        ASSERT_NE(title, nullptr) << others;
        // Frames of earlier blocks on the same page also start above the title. Rectangles come in
        // drawing order, so the last one starting at or above the title is the block's own.
        const CanvasCall* frame = nullptr;
        for (const CanvasCall* c : rec.Calls(Kind::Rectangle, title->page))
            if (c->rect.y1 <= title->rect.y1)
                frame = c;
        ASSERT_NE(frame, nullptr);
        // The height is compared in device units with a tolerance of 1, because the upper and the
        // lower edge are each rounded on their own.
        EXPECT_NEAR(frame->rect.y2 - frame->rect.y1, Box(0, 0, 0, 122).y2, 1) << others;
        EXPECT_LT(frame->rect.y2, At(0, 640).y()) << others;
    }
}
