// The page printers of the modular offer on the recording canvas: the
// header's schematic, the fan section and coil sheets, the module sheets
// and strips, the MS drawings, the production list and the plan page.
#include "tests/series/modular/print/ModularPrintFixture.h"

#include "printing/blocks/SharedOfferBlocks.h"

#include <QFileInfo>

#include <tuple>

using namespace modular;
using namespace modular::print;
using printing::CanvasCall;

namespace {

// Compares the whole base name, without folder and last suffix, so "ms" does not also count "msb".
// The pointers lead into the recording, so `rec` must outlive the result; a name that was not
// drawn gives an empty vector.
std::vector<const CanvasCall*> Pictures(const printing::RecordingCanvas& rec, const QString& name)
{
    std::vector<const CanvasCall*> found;
    for (const CanvasCall* c : rec.Calls(CanvasCall::Kind::Picture))
        if (QFileInfo(c->text).completeBaseName() == name)
            found.push_back(c);
    return found;
}

TEST(ModularHeader, TheSchematicIsScaledAndCentredUnderTheTitleLine)
{
    ModularPrint f;
    // The widths add up to 1000 mm and both modules are 200 mm high, so one scale of 0.36 gives
    // widths of 216 and 144 units and a height of 72.
    f.Module(1, 600, 200);
    f.Module(2, 400, 200);
    // The price line is needed for the pictures: with modules alone the header leaves its frame
    // empty.
    f.Line(1, "ZOV", "410001");
    const printing::RecordingCanvas& rec = f.Draw([&](const ModularOffer& o) { PrintEntetePDF(f.form, o, "Offer", 10, true); });
    // Scale 360 / 1000: modules 216 and 144 units wide from x 40; the
    // pictures' tops 12 units below the title line's frame (y 92).
    const auto modules = Pictures(rec, "450101");
    // Asserted before the elements are read, because with fewer pictures the indexing below would
    // run past the end of the vector.
    ASSERT_EQ(modules.size(), 2u);
    const printing::PageGrid g = ModularPrint::Portrait();
    // From the top at 104 the 72 units of height end at 176. The second picture starts at x 256,
    // exactly where the first one ends (40 + 216).
    EXPECT_EQ(modules[0]->rect, g.Rect(40, 104, 256, 176));
    EXPECT_EQ(modules[1]->rect, g.Rect(256, 104, 400, 176));
    // The frame ends 16 units below the modules; the next block 2 below it.
    EXPECT_EQ(f.form.LigneSuivante, 176 + 16 + 2);
    // The printed 1000 is the sum of the two module widths, 600 + 400.
    EXPECT_TRUE(rec.FindText("1000 mm (H)"));
    // The title line names the series, not the word of the size key.
    EXPECT_TRUE(rec.FindText(f.dm().Txt("txt0925") + QString::fromUtf8(" U3 - (3600 m³/h)")));
}

// Twenty price lines carry a detail for the title. With " + CT" that makes 100 characters, which
// still fit whole in a smaller font; with the long detail the text has to be cut as well. Both
// results must end left of x 430.
TEST(ModularHeader, ALongTitleLineIsSetSmallerOrShortenedToEndBeforeTheArrow)
{
    const struct {
        QString detail;
        bool whole;  // the line fits whole once smaller
    } cases[] = {{" + CT", true}, {" + CT shut-off damper 800 x 800 with servo motor", false}};
    for (const auto& c : cases) {
        ModularPrint f;
        for (int p = 1; p <= 20; ++p) {
            f.Line(p, "CT", QString::number(410100 + p));
            f.a().TabPrix[static_cast<size_t>(p)].detail = c.detail;
        }
        const printing::RecordingCanvas& rec =
            f.Draw([&](const ModularOffer& o) { PrintEntetePDF(f.form, o, "Offer", 10, false); });
        const printing::CanvasCall* line = nullptr;
        // A shortened line no longer equals TitleLine, so the search goes by the flow, which must
        // stay at the end in both cases. Without a match `line` stays null and the assertion below
        // ends the test.
        for (const CanvasCall* t : rec.Calls(CanvasCall::Kind::Text))
            if (t->text.endsWith(TitleFlow(f.Offer())))
                line = t;
        ASSERT_TRUE(line);
        // The size is below 8 in both cases, so cutting the text comes on top of the smaller font,
        // not in place of it.
        EXPECT_LT(line->font.size, 8);
        EXPECT_EQ(line->text == TitleLine(f.Offer()), c.whole) << line->text.toStdString();
        EXPECT_LE(line->rect.x1 + printing::TextWidth(line->font, line->text), ModularPrint::Portrait().X(430));
    }
}

// The first pass has a module but no price line; the second has the line, but SpecialActif is off.
// Either condition alone keeps the module pictures away.
TEST(ModularHeader, WithoutLabelsOrWithThePlanFlagOffAnEmptyFrameStands)
{
    for (const bool planFlag : {true, false}) {
        ModularPrint f;
        f.Module(1, 600, 200);
        if (!planFlag) {
            f.Line(1, "ZOV", "410001");
            f.a().SpecialActif = false;
        }
        const printing::RecordingCanvas& rec =
            f.Draw([&](const ModularOffer& o) { PrintEntetePDF(f.form, o, "Offer", 10, true); });
        EXPECT_TRUE(Pictures(rec, "450101").empty());
        // Both passes advance by the same 92 units from the frame's top at 92, so the next block
        // starts at 184 without a schematic.
        EXPECT_EQ(f.form.LigneSuivante, 92 + 92);
    }
}

TEST(ModularHeader, TheCatalogueEditionAddsItsLogoAndNamesItsSeries)
{
    for (const bool catalogue : {false, true}) {
        ModularPrint f;
        f.unit.catalogue = catalogue;
        // Both model names end in the size key U3. The title keeps that key, while the series name
        // before it comes from a text chosen by the edition.
        f.unit.model = catalogue ? "Orvex Kelto U3" : "Kelto U3";
        const printing::RecordingCanvas& rec =
            f.Draw([&](const ModularOffer& o) { PrintEntetePDF(f.form, o, "Offer", 10, false); });
        // Counted in both passes, so a logo that slips into the plain edition fails the test too.
        EXPECT_EQ(Pictures(rec, "logoZOV").size(), catalogue ? 1u : 0u);
        const QString series = f.dm().Txt(catalogue ? "txt0654" : "txt0925");
        EXPECT_TRUE(rec.FindText(series + QString::fromUtf8(" U3 - (3600 m³/h)")));
    }
}

TEST(ModularHeader, TheSideArrowFollowsTheServiceSide)
{
    const struct {
        bool left, right;
        const char* arrow;
    } cases[] = {{true, false, "flechegauche"}, {false, true, "flechedroite"}, {false, false, nullptr}};
    for (const auto& c : cases) {
        ModularPrint f;
        f.a().CoteGauche = c.left;
        f.a().CoteDroit = c.right;
        const printing::RecordingCanvas& rec =
            f.Draw([&](const ModularOffer& o) { PrintEntetePDF(f.form, o, "Offer", 10, false); });
        // Adding up both names catches a second, wrong arrow, which the check on the expected name
        // alone would let pass. With neither side set the sum must be 0.
        EXPECT_EQ(Pictures(rec, "flechegauche").size() + Pictures(rec, "flechedroite").size(), c.arrow ? 1u : 0u);
        if (c.arrow) {
            EXPECT_EQ(Pictures(rec, c.arrow).size(), 1u);
        }
    }
}

TEST(CoilSheet, AirFlowInLitresPerSecondAndTheRowsOfItsApplication)
{
    ModularPrint f;
    // With this factor the stored 1000 m³/h print as 1000 / 3.6 = 277.8, rounded to 278, and the
    // unit printed is l/s.
    f.form.FacteurDebit = 3.6f;
    Mybatterie& b = f.a().TabBatterie[3];
    b.NVapplication = "COOLING";
    b.NVAirDebit = "1000";
    // The figure is stored as text with a decimal comma and must reach the sheet unchanged.
    b.NVPuissanceSensible = "7,5";
    b.NVTAirIn = "28";
    b.NVHRIn = "45";
    const printing::RecordingCanvas& rec = f.Draw([&](const ModularOffer& o) { PrintBatteriePDF(f.form, o, 100, 3); });
    EXPECT_TRUE(rec.FindText("278"));
    EXPECT_TRUE(rec.FindText("l/s"));
    EXPECT_TRUE(rec.FindText("7,5"));  // the sensible capacity of a cooling coil
    EXPECT_TRUE(rec.FindText("28 / 45"));
    // The sheet started at 100 and takes 54 units.
    EXPECT_EQ(f.form.LigneSuivante, 154);
}

TEST(CoilSheet, ACoilNeverRatedPrintsItsFrameAndAdvancesAllTheSame)
{
    // Coil record 2 gets no values. The sheet still draws its single frame and advances by the
    // same 54 units as a rated coil, so the blocks that follow keep their places.
    ModularPrint f;
    const printing::RecordingCanvas& rec = f.Draw([&](const ModularOffer& o) { PrintBatteriePDF(f.form, o, 100, 2); });
    EXPECT_EQ(rec.Calls(CanvasCall::Kind::Rectangle).size(), 1u);
    EXPECT_EQ(f.form.LigneSuivante, 154);
}

TEST(CoilSheet, TheFluidInTheDocumentsLanguageAsTheCoilWindowListsIt)
{
    // Water and the glycols are translated, a brand keeps its name.
    const std::tuple<int, QString, QString> cases[] = {
        {2, "Water", "Eau"}, {4, "Water", "Wasser"}, {2, "Tyfoxit", "Tyfoxit"}, {1, "Water", "Water"}};
    for (const auto& [language, stored, printed] : cases) {
        SCOPED_TRACE(stored.toStdString() + " " + std::to_string(language));
        ModularPrint f;
        f.dm().LangueId = language;
        // The language is set first and the texts are invalidated after it, so that the sheet's
        // lookups run in the new language.
        f.dm().InvalidateTexts();
        Mybatterie& b = f.a().TabBatterie[3];
        b.NVapplication = "HEATING";
        b.NVfluide = stored;
        const printing::RecordingCanvas& rec = f.Draw([&](const ModularOffer& o) { PrintBatteriePDF(f.form, o, 100, 3); });
        EXPECT_TRUE(rec.FindText(printed)) << rec.Texts().join("|").toStdString();
        // For a brand, and for water in English, the printed and the stored word are the same, so
        // asking for the stored one to be absent would contradict the check above.
        if (printed != stored) {
            EXPECT_FALSE(rec.FindText(stored));
        }
    }
}

TEST(FanSheet, DutyModelAndTwinFansOfTheLargestSizes)
{
    // The two models differ in one respect on this sheet: M6 is expected to print "2 x " before
    // the fan name. The other figures and the height of the sheet stay the same.
    for (const QString& model : {QString("Kelto U3"), QString("Kelto M6")}) {
        ModularPrint f;
        f.unit.model = model;
        FanSectionRecord fan;
        std::tie(fan.nom, fan.idmapping, fan.m3h_A, fan.padispo, fan.calib_prot) =
            std::tuple<QString, QString, QString, QString, QString>{"DS 10-4", "F100", "3600", "-20", "6"};
        // The sound the rating kept; a band without a level prints empty.
        const QStringList levels{"78,44", "80", "", "75,1", "73,0", "70,2", "66,9", "60,5"};
        // dbL() hands out pointers to the eight band fields, so each level is written through its
        // pointer into the record itself. The third level is left empty on purpose.
        for (int i = 0; i < 8; ++i)
            *fan.dbL()[static_cast<size_t>(i)] = levels[i];
        fan.dbATot = "56";
        const printing::RecordingCanvas& rec =
            f.Draw([&](const ModularOffer& o) { PrintZOVPDF(f.form, o, 100, fan, "(" + f.dm().Txt("txt0358") + ")"); });
        const bool twin = model.endsWith("M6");
        const QString line = f.dm().Txt("txt0279") + " :  " + (twin ? "2 x " : "") + "DS 10-4 - (Codeid: F100)";
        EXPECT_TRUE(rec.FindText(line)) << line.toStdString();
        EXPECT_TRUE(rec.FindText("230"));
        EXPECT_TRUE(rec.FindText("-20"));  // a negative available pressure is shown as it is
        EXPECT_TRUE(rec.FindText(f.dm().Txt("txt0378") + " (" + f.dm().Txt("txt0358") + ")"));
        // Bands with one decimal, right-aligned in their boxes; the total as stored.
        const printing::PageGrid g = ModularPrint::Portrait();
        // 78,44 is cut to one decimal as 78,4, and the whole number 80 below gains one as 80,0.
        // The total 56 is expected without a decimal, because it is printed as stored.
        const printing::CanvasCall* band63 = rec.FindText("78,4");
        ASSERT_TRUE(band63);
        EXPECT_EQ(band63->rect, g.Rect(193, 148, 233, 156));
        EXPECT_TRUE(rec.FindText("80,0"));
        // The band table is drawn over its texts without hiding them.
        for (const CanvasCall* r : rec.Calls(CanvasCall::Kind::Rectangle))
            if (r->rect == g.Rect(215, 136, 440, 156)) {
                // A filled rectangle drawn after the levels would paint over them, so its brush
                // must be clear.
                EXPECT_EQ(r->brush.style, printing::BrushStyle::Clear);
            }
        EXPECT_TRUE(rec.FindText("56"));
        // The sheet takes 78 units from its start at 100, with one fan as with two.
        EXPECT_EQ(f.form.LigneSuivante, 178);
    }
}

// A fresh program has the test room's defaults: the fan section names the
// room and its distance, and prints the room's parameters, instead of an
// empty "(d=m)".
TEST(FanSheet, AFreshProgramPrintsTheDefaultTestRoom)
{
    ModularPrint f;
    // The record holds no sound bands and no available pressure; the room's figures expected below
    // therefore cannot come from the fan.
    FanSectionRecord fan;
    std::tie(fan.nom, fan.idmapping, fan.m3h_A, fan.dbATot) =
        std::tuple<QString, QString, QString, QString>{"DS 10-4", "F100", "3600", "56"};
    const printing::RecordingCanvas& rec =
        f.Draw([&](const ModularOffer& o) { PrintZOVPDF(f.form, o, 100, fan, QString()); });
    const QString room = f.dm().Txt("txt0052");
    // Checked on its own, because with an empty room name the expected line below would still be
    // built, just without the name it is meant to prove.
    ASSERT_FALSE(room.isEmpty());
    EXPECT_TRUE(rec.FindText(f.dm().Txt("txt0285") + " " + room.toLower() + " (d=3m)"))
        << rec.Texts().join("|").toStdString();
    EXPECT_TRUE(rec.FindText(QString::fromUtf8("(RF=600000000/DF=1/ZF=20,40)-(dB re. 20 µPa)")));
}

// In French a long fan name and the sound pressure's caption are the
// longest lines of the fan sheet: the first ends inside the frame, the
// second before the test room's conditions.
TEST(FanSheet, FrenchLinesEndBeforeTheFrameAndTheTestRoom)
{
    ModularPrint f;
    f.dm().LangueId = 2;
    f.dm().InvalidateTexts();
    FanSectionRecord fan;
    std::tie(fan.nom, fan.idmapping, fan.m3h_A, fan.dbATot) = std::tuple<QString, QString, QString, QString>{
        "EC centrifugal fan DD 10-10 for Kelto", "KEL-DD10-10", "3500", "71,0"};
    const printing::RecordingCanvas& rec =
        f.Draw([&](const ModularOffer& o) { PrintZOVPDF(f.form, o, 100, fan, QString()); });
    const printing::PageGrid g = ModularPrint::Portrait();
    const CanvasCall* model = nullptr;
    const CanvasCall* caption = nullptr;
    const CanvasCall* room = nullptr;
    // The three lines are recognised by how they begin, since their ends depend on the fan and the
    // room. Whichever is not drawn leaves its pointer null, and the assertion after the loop stops
    // before it is used.
    for (const CanvasCall* t : rec.Calls(CanvasCall::Kind::Text)) {
        if (t->text.startsWith(f.dm().Txt("txt0279")))
            model = t;
        else if (t->text.startsWith(f.dm().Txt("txt0285")))
            caption = t;
        else if (t->text.startsWith("(RF="))
            room = t;
    }
    ASSERT_TRUE(model && caption && room) << rec.Texts().join("|").toStdString();
    // Proves that the French texts are really in use; the widths measured below would mean little
    // with the captions of another language.
    EXPECT_TRUE(f.dm().Txt("txt0285").startsWith("Pression acoustique"));
    // Each is set smaller to end in its box: inside the frame, before the
    // test room's conditions; at 70 % of its size it would still be whole.
    for (const CanvasCall* line : {model, caption}) {
        SCOPED_TRACE(line->text.toStdString());
        EXPECT_TRUE(line->font.fitWidth);
        // These two bounds pin down the case: the line is too wide at its nominal size, yet fits
        // at 70 % of it. For a box 100 wide that allows a nominal width above 100 and up to about
        // 142.
        EXPECT_GT(printing::TextWidth(line->font, line->text), line->rect.x2 - line->rect.x1);
        EXPECT_LE(0.7 * printing::TextWidth(line->font, line->text), line->rect.x2 - line->rect.x1);
    }
    EXPECT_LE(model->rect.x2, g.X(450));
    EXPECT_LT(caption->rect.x2, room->rect.x1);
}

TEST(ModuleSheets, CarbonFilterFiguresAndTheFilterGuard)
{
    ModularPrint f;
    f.Line(1, "FCA", "410500");
    MyEU& eu = f.a().TabEU[1];
    eu.ClasseEU = "FCA";
    eu.qteEU = "10";
    eu.PDCEU = "80";
    const printing::RecordingCanvas& rec = f.Draw([&](const ModularOffer& o) {
        PrintModuleSheet(f.form, o, Sheet::Of(Sheet::CarbonFilter, 1), 100);
        // The second sheet starts where the first one left LigneSuivante, so the two calls must
        // stay in this order. Position 2 has neither a price line nor filter values.
        PrintModuleSheet(f.form, o, Sheet::Of(Sheet::Filter, 2), f.form.LigneSuivante);
    });
    EXPECT_TRUE(rec.FindText(QString::fromUtf8("10 (21,0 kg - 0,044 m³)")));
    EXPECT_TRUE(rec.FindText("0,044"));
    // The empty filter record: frame, captions and units, no values.
    EXPECT_TRUE(rec.FindText("80"));
    // filter() matches parts of texts, so this allows "80" in a single text of both sheets: the
    // pressure drop of the carbon filter. A value repeated by the empty filter sheet would make it
    // two.
    EXPECT_EQ(rec.Texts().filter("80").size(), 1);
    // Both sheets together take 60 units from 100.
    EXPECT_EQ(f.form.LigneSuivante, 160);
}

TEST(ModuleSheets, StripEntriesStayInsideTheFrame)
{
    // Two price lines with two parts each in their labels give the four texts counted below,
    // enough to need a second row.
    ModularPrint f;
    f.Line(1, "GA", "410700", "/GA GR");
    f.Line(2, "GR", "410701", "/GR GA");
    const printing::RecordingCanvas& rec =
        f.Draw([&](const ModularOffer& o) { PrintModuleSheet(f.form, o, Sheet::Of(Sheet::GaGr), 100); });
    const printing::PageGrid g = ModularPrint::Portrait();
    int entries = 0;
    // Counts each text the strip draws, so an entry that is dropped instead of wrapped is noticed
    // as well as one that starts beyond the frame at x 450.
    for (const CanvasCall* t : rec.Calls(CanvasCall::Kind::Text)) {
        ++entries;
        EXPECT_LT(t->rect.x1, g.X(450)) << t->text.toStdString();
    }
    EXPECT_EQ(entries, 4);
    // A second line of entries: the strip is 8 units higher.
    EXPECT_EQ(f.form.LigneSuivante, 100 + 14 + 8);
}

TEST(MsDrawings, OneDrawingPerIdentifierAndTheDimensionsOfKbs)
{
    // In the last case three pieces share two identifiers: the first MS1 carries KBS and gives one
    // "msb", the second MS1 adds nothing, and MS2 gives one "ms". That makes two drawings.
    const struct {
        QStringList ids;
        bool kbs;
        size_t drawings;
    } cases[] = {{{"MS1", "MS1"}, false, 1}, {{"MS1", "MS2"}, false, 2}, {{"MS1", "MS1", "MS2"}, true, 2}};
    for (const auto& c : cases) {
        ModularPrint f;
        for (int i = 0; i < c.ids.size(); ++i) {
            // Only the first piece gets the KBS label, so the mixed case shows both kinds of
            // drawing side by side.
            f.Line(i + 1, "MS", "MS", c.kbs && i == 0 ? "/MS KBS" : "/MS");
            f.a().TabMS[static_cast<size_t>(i + 1)] = MyMS{c.ids[i], "400", "600", ""};
        }
        const printing::RecordingCanvas& rec = f.Draw(
            [&](const ModularOffer& o) { PrintMSPDF(f.form, o, 100, static_cast<int>(c.ids.size())); });
        EXPECT_EQ(Pictures(rec, "ms").size() + Pictures(rec, "msb").size(), c.drawings);
        EXPECT_EQ(Pictures(rec, "msb").size(), c.kbs ? 1u : 0u);
        // "22" of the first piece: at + 48 without KBS, at + 30 with it.
        const printing::CanvasCall* first22 = rec.FindText("22");
        ASSERT_TRUE(first22);
        EXPECT_EQ(first22->rect.y1, ModularPrint::Portrait().Y(100 + (c.kbs ? 30 : 48)));
        // The height stays at 78 units whether one or two drawings are printed.
        EXPECT_EQ(f.form.LigneSuivante, 178);
    }
}

TEST(ProductionList, CodesAndLabelsInFourColumnsWholeAndFittedToTheirColumn)
{
    ModularPrint f;
    // Five entries in four columns need two rows. Columns are filled downwards: 410001 and 410002
    // share the first, 410003 opens the second, which is why it stands level with the first entry.
    for (int p = 1; p <= 5; ++p)
        f.Line(p, "CT", QString::number(410000 + p), "/a label much longer than the column holds");
    const printing::RecordingCanvas& rec = f.Draw([&](const ModularOffer& o) { PrintproductionPDF(f.form, o, 100); });
    const printing::PageGrid g = ModularPrint::Portrait();
    const QString third = QString("410003") + "/a label much longer than the column holds";
    ASSERT_TRUE(rec.FindText(third));
    EXPECT_EQ(rec.FindText(third)->Pos(), g.Pt(140, 112));  // position 2: row 0, column 1
    // Set smaller, it ends before the next column.
    EXPECT_TRUE(rec.FindText(third)->font.fitWidth);
    EXPECT_LE(rec.FindText(third)->rect.x2, g.X(240));
    EXPECT_EQ(rec.FindText(QString("410002/a label much longer than the column holds"))->Pos(), g.Pt(35, 120));
    // The two rows, at 112 and 120, take 8 units each, which makes one of the two 16s.
    EXPECT_EQ(f.form.LigneSuivante, 100 + 16 + 16);
}

TEST(PlanPage, TheLargeSchematicIsCentredOnTheLandscapePage)
{
    ModularPrint f;
    f.Module(1, 600, 300);
    f.Line(1, "ZOV", "410001");
    const modular::print::ModularOffer offer = f.Offer();
    f.form.PrintDocument([&] {
        // The orientation has to be chosen before BeginDoc opens the first page, so this test runs
        // the document itself and does not go through the fixture's Draw.
        f.form.Canvas().SetOrientation(printing::Orientation::Landscape);
        f.form.Canvas().BeginDoc();
        PrintPlanPDF(f.form, offer);
    });
    const printing::RecordingCanvas& rec = *f.form.Recording();
    const auto modules = Pictures(rec, "450101");
    ASSERT_EQ(modules.size(), 1u);
    // Scale 0.9: 540 × 270 units, left (620 − 540) div 2 + 10 = 50, top (450 − 270) div 3 + 12 = 72.
    printing::PageGrid g;
    // On a landscape page x runs along the long side of the sheet, so the A4 height scales x and
    // the A4 width scales y. The portrait grid of the other tests would give wrong positions.
    g.EchelleX = static_cast<float>(printing::A4Height / printing::PageGrid::Height);
    g.EchelleY = static_cast<float>(printing::A4Width / printing::PageGrid::Width);
    // The far corner follows from the scaled size: 50 + 540 = 590 and 72 + 270 = 342.
    EXPECT_EQ(modules[0]->rect, g.Rect(50, 72, 590, 342));
}

}  // namespace
