// The unit's pages of a full offer end to end: a "450 YK R" taken down the
// offer road (both fan windows confirmed, an IRS roof set chosen in the
// option picker), printed as PDF and read back: fans, exchanger, filters,
// connections, supply, the landscape drawing page and the IRS detail, with
// the figures of the records that fed them.
#include "tests/series/plafo/print/OfferDocumentFixture.h"

#include "series/plafo/FanWindow.h"
#include "series/plafo/print/UnitBlocks.h"

#include "framework/controls/Controls.h"
#include "framework/exchanger/Exchanger.h"
#include "framework/numbers/Numbers.h"
#include "framework/dialogs/OptionPicker.h"

#include <gtest/gtest.h>

namespace {

// Page sizes of a PDF in points, by page.
QStringList PageSizes(const QString& pdf, int pages)
{
    const QString info = QString::fromUtf8(
        RunTool("pdfinfo", {"-f", "1", "-l", QString::number(pages), pdf}).value_or(""));
    QStringList sizes;
    const QRegularExpression size("Page +\\d+ size: +([0-9.]+) x ([0-9.]+)");
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        sizes << (m.captured(1).toDouble() > m.captured(2).toDouble() ? "landscape" : "portrait");
    }
    return sizes;
}

// The configuration window's hooks for the test's lifetime: the fan windows
// as the program opens them, and an offer dialog that prints the offer.
struct OfferRoad {
    plafo::ConfigurationHooks previous;
    explicit OfferRoad(std::function<void()> print)
    {
        plafo::ConfigurationHooks hooks;
        hooks.fanWindow = [](TDM1& dm, int side, const QString& flow, float pdc, QWidget* window) {
            return plafo::RunFanWindow(dm, plafo::FanSide(side), flow, pdc, window);
        };
        hooks.offerDialog = [print](plafo::TFrm_Main&, const plafo::OfferRequest&) { print(); };
        previous = plafo::SetConfigurationHooks(std::move(hooks));
    }
    ~OfferRoad() { plafo::SetConfigurationHooks(previous); }
};

}  // namespace

TEST(UnitDocuments, FullOfferOfA450YKRWithItsFansAndARoofSet)
{
    if (!HasTools({"pdftotext", "pdfinfo"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    OpenConfiguration open("450 YK R");
    QString pdf;
    const OfferRoad road([&] { pdf = open.Print(0, "Offer", "offer"); });
    {
        // Both fan windows are confirmed as they open; in the option picker
        // the second roof set of the model is taken as an option.
        controls::ScopedModalHandler modal([](controls::Form& form) {
            if (auto* p = qobject_cast<TFrm_Options*>(&form))
                for (int i = 0; i < p->Rows().size(); ++i)
                    if (p->Rows()[i].id == "540452")
                        p->SetQuantity(i, "1");
            return int(controls::mrOk);
        });
        open.window->BitBtnWithColor1Click();
    }
    ASSERT_FALSE(pdf.isEmpty());
    const TDM1& dm = *DM1;
    const MyFan& supply = dm.FanPulsion;
    const MyFan& exhaust = dm.FanExtraction;
    ASSERT_TRUE(plafo::Main().FanPulsionChoisi && plafo::Main().FanExtractionChoisi);
    const auto supplyFigures = plafo::print::ReadFanFigures(supply);
    const auto exhaustFigures = plafo::print::ReadFanFigures(exhaust);
    ASSERT_TRUE(supplyFigures && exhaustFigures);
    ASSERT_TRUE(dm.JKVOutput.HasResult());

    // Technical pages, the price page and the landscape drawing page.
    const int pages = Pages(pdf);
    ASSERT_GE(pages, 3);
    const QStringList sizes = PageSizes(pdf, pages);
    EXPECT_EQ(sizes.last(), "landscape");
    EXPECT_EQ(sizes.count("portrait"), pages - 1);

    const QString text = Text(pdf);
    const auto has = [&text](const QString& pattern) {
        return text.contains(QRegularExpression(pattern));
    };
    const auto quoted = [](const QString& s) { return QRegularExpression::escape(s); };
    // Fans: both working points, the unit's SFP, both sound rows and the room.
    EXPECT_TRUE(has("Fans"));
    EXPECT_TRUE(has("Fan model :\\s+" + quoted(supply.modelefan)));
    EXPECT_TRUE(has("Speed :\\s+" + quoted(supply.RPMFan) + "\\s+" + quoted(exhaust.RPMFan) + "\\s+rpm"));
    EXPECT_TRUE(has("Power :\\s+" + quoted(supply.KWFan) + "\\s+" + quoted(exhaust.KWFan) + "\\s+W"));
    const QString sfp = num::Fixed(plafo::print::SpecificFanPower(*supplyFigures, *exhaustFigures), 4, 2);
    EXPECT_TRUE(has("Specific fan power \\(SFP\\) :\\s+" + quoted(sfp))) << sfp.toStdString();
    EXPECT_TRUE(has("S\\s+" + quoted(num::Fixed(num::StrToFloat(supply.dbL63), 3, 1))));
    const QString room = num::Fixed(plafo::print::RoomSoundPressure(*plafo::print::ReadBands(supply, true),
                                                                *plafo::print::ReadBands(exhaust, true)),
                                    3, 1);
    EXPECT_TRUE(has(quoted(room) + "\\s*dBA")) << room.toStdString();
    // The exchanger's result, the filters, the connections and the supply.
    EXPECT_TRUE(has("Atmospheric pressure :\\s+" + quoted(num::Fixed(dm.JKVOutput[1], 4, 0)) + "\\s+mbar"));
    EXPECT_TRUE(has("Outlet temperature :\\s+" + quoted(num::Fixed(dm.JKVOutput[13], 4, 1))));
    EXPECT_TRUE(has("Filters"));
    EXPECT_TRUE(has("Class :\\s+ePM1 55%"));
    EXPECT_TRUE(has("Final pressure drop :\\s+" + quoted(dm.SingTab[16].D)));
    EXPECT_TRUE(has("Air inlet - ER ø 200 mm"));
    EXPECT_TRUE(has("Air outlet - SR ø 200 mm"));
    EXPECT_TRUE(has("Power supply : Unit"));
    EXPECT_TRUE(has("Protection :\\s+C ?6 ?A"));  // (pdftotext closes up the blanks)
    // The IRS detail of the chosen roof set, its dimensions A to D.
    EXPECT_TRUE(has("Dimensions - IRS"));
    EXPECT_TRUE(has("540452\\s+1400\\s+600\\s+200\\s+320"));
    EXPECT_FALSE(has("540451\\s+900"));
    // The drawing page's line.
    EXPECT_TRUE(has("Printed by Plafo QV selection program \\(Version"));

    // The same unit after air flows the exchanger cannot take: the
    // exchanger block prints its note and not one figure.
    exchanger::CalculJKV(*DM1, "5000", "-10", "90", "5000", "22", "50");
    ASSERT_FALSE(DM1->JKVOutput.HasResult());
    const QString noResult = Text(open.Print(0, "Offer", "no-result"));
    EXPECT_TRUE(noResult.contains("No heat-exchanger result for these air conditions"));
    EXPECT_FALSE(noResult.contains("Atmospheric pressure"));
    EXPECT_FALSE(noResult.contains("Outlet temperature :"));
    EXPECT_TRUE(noResult.contains("Dimensions - IRS"));
}
