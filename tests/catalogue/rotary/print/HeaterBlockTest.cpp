// The rotary offer's electric heater block: a titled description block on
// the heater's own description, drawn alone and in the technical part.
#include "catalogue/rotary/config/Components.h"
#include "catalogue/rotary/config/Prices.h"
#include "catalogue/rotary/print/HeaterBlock.h"
#include "framework/DM1.h"
#include "printing/RecordingCanvas.h"
#include "programs/OrvexWTcata/Profile.h"
#include "tests/printing/BlockPage.h"
#include "tests/printing/PrintingFixture.h"
#include "tests/support/ProgramTree.h"

#include <gtest/gtest.h>

using namespace rotary;
using namespace rotary::print;
using printing::a4::At;

namespace {

// The member order matters: `form` is built on `*tree.dm`, so the tree comes first. `sing` has all
// its positions but no computed values, which is enough for a block that prints descriptions.
struct HeaterFixture {
    ProgramTree tree{profiles::OrvexWTcata(), true};
    TFrm_Impressions form{*tree.dm};
    RotaryConfiguration config;
    std::vector<MySING> sing = std::vector<MySING>(kSingPositions);

    HeaterFixture() { form.SetRecordingChannel(); }

    const printing::RecordingCanvas& Block(const QString& MonKW)
    {
        // The offer is built on each call from the current `config` and `sing`, and lives until
        // the drawing is done.
        RotaryOffer offer(*tree.dm, config, sing);
        return printing::DrawOnFirstPage(form, [&] { PrintKWPDF(form, offer, MonKW, 100); }, 100);
    }
};

}  // namespace

// The icon name decides the end of the title, and its case does not matter, as the lower-case and
// upper-case rows show. Both "KWout400" and "KWout230" share the description key "KWout".
TEST(RotaryHeaterBlock, TitleAndDescriptionOfEachHeater)
{
    const struct {
        const char* MonKW;
        const char* icon;
        const char* key;
        const char* title;
    } cases[] = {
        {"KWout400", "", "KWout", "Post-heating (Electric) - KWout"},
        {"KWout230", "dusano.ico", "KWout", "Post-heating (Electric) - EN"},
        {"KWin", "", "KWin", "Pre-heating (Electric) - KWin"},
        {"KWin", "DUSANO.ICO", "KWin", "Pre-heating (Electric) - EV"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.MonKW + std::string(" ") + k.icon);
        // A new fixture for each case keeps the icon name and the print position of one case out
        // of the next.
        HeaterFixture f;
        f.tree.dm->IconName = k.icon;
        const printing::RecordingCanvas& rec = f.Block(k.MonKW);
        // The block starts at 100, so the title sits 3 below it and the description lines follow
        // at 112, 120 and so on.
        EXPECT_EQ(rec.PositionOf(k.title), At(35, 103));
        const QStringList lines = f.form.DescriptionLines(k.key);
        // The rotary unit has a post-heater only: a pre-heater block has its title alone.
        EXPECT_EQ(lines.isEmpty(), QString(k.key) == "KWin");
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_EQ(rec.PositionOf(lines[i]), At(35, 104 + 8 * (i + 1))) << i;
        // A description block: no heater data rows, and the lines after it.
        EXPECT_FALSE(rec.PositionOf("m/s"));
        // Three description lines would leave the next position at 100 + 24 + 20 = 144, and a
        // title alone at 120.
        EXPECT_EQ(f.form.LigneSuivante, 100 + 8 * static_cast<int>(lines.size()) + 20);
    }
}

TEST(RotaryHeaterBlock, TheTechnicalPartPrintsThePostHeater)
{
    // Both post-heating choices 2 and 3 must lead to the same electric heater block.
    for (const int postHeating : {2, 3}) {
        SCOPED_TRACE(postHeating);
        HeaterFixture f;
        Choices c;
        c.openings = {0, 0, 0, 0};
        c.postHeating = postHeating;
        f.config.modele = "OVWT08";
        f.config.choices = c;
        RotaryOffer offer(*f.tree.dm, f.config, f.sing);
        PrintOffreOVWTPDF(f.form, offer, "Offer", TechnicalSheet, false);
        const printing::RecordingCanvas& rec = *f.form.Recording();
        EXPECT_TRUE(rec.FindText("Post-heating (Electric) - KWout"));
        const QStringList lines = f.form.DescriptionLines("KWout");
        // An empty description would make `first()` invalid, so the test stops here in that case.
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(rec.FindText(lines.first()));
    }
}
