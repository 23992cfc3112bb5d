// The external coil module's section of the offer on the recording canvas:
// coils rated by the coil library (heating with water 70/50 °C, cooling
// with 30 % glycol) and records of every application, the coil rows per
// application, the module's drawing with its H x B, the dampers, the
// production list, the round connections and outdoor mounting, the prices
// per document kind, and one offer read back from its PDF.
#include "tests/series/plafo/print/CoilOffer.h"

#include "series/plafo/print/CoilModulePages.h"
#include "series/plafo/print/UnitPages.h"

#include "framework/numbers/Numbers.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

using namespace printing;
using namespace plafo::print;
using coilclient::Application;

namespace {

using Kind = CanvasCall::Kind;

const QString kDegrees = QString::fromUtf8("\u00b0C");

// The text drawn right-aligned in the value box x1..x2 of line y.
QString ValueIn(const RecordingCanvas& rec, double x1, double x2, double y)
{
    // The rectangle has to match exactly, from line y to y + 1, so a value printed one grid line
    // off or in a box of another width is not found. With several matches the first one drawn
    // wins.
    for (const CanvasCall* c : rec.Calls(Kind::Text))
        if (c->h == HAlign::Right && c->rect == Box(x1, y, x2, y + 1))
            return c->text;
    // A marker instead of an empty string keeps "nothing drawn here" apart from "an empty value
    // drawn here"; the case of an empty air flow expects the latter.
    return "<none>";
}

// The texts drawn from grid x `gx` on line `gy`.
QStringList TextsAt(const RecordingCanvas& rec, double gx, double gy, int page = 0)
{
    QStringList out;
    // Returning each match rather than the first lets a test compare with a one-element list,
    // which also proves that nothing is printed twice at the same spot.
    for (const CanvasCall* c : rec.Calls(Kind::Text, page))
        if (c->Pos() == At(gx, gy))
            out << c->text;
    return out;
}

// Labels (with " :") of a column, top to bottom.
QStringList Labels(const RecordingCanvas& rec, double gx)
{
    QStringList out;
    for (const QString& t : TextsAtX(rec, gx))
        if (t.endsWith(" :"))
            out << t.chopped(2);
    return out;
}

// Texts of a column that are not labels: the units.
QStringList Units(const RecordingCanvas& rec, double gx)
{
    QStringList out;
    for (const QString& t : TextsAtX(rec, gx))
        if (!t.endsWith(" :"))
            out << t;
    return out;
}

// The centred texts of a 40-unit box from x `gx`, top line `gy`.
QString CentredAt(const RecordingCanvas& rec, double gx, double gy)
{
    for (const CanvasCall* c : rec.Calls(Kind::Text))
        if (c->h == HAlign::Center && c->rect.x1 == At(gx, 0).x() && c->rect.x2 == At(gx + 40, 0).x() &&
            c->rect.y1 == At(0, gy).y())
            return c->text;
    return "<none>";
}

}  // namespace

// ---- Coil data --------------------------------------------------------------------------------------

TEST(CoilDataBlock, AHeatingCoilWithWater70To50)
{
    CoilOffer f;
    f.HeatingWater70To50();
    const Mybatterie& b = f.dm().Batterie;
    ASSERT_EQ(b.NVapplication, "HEATING");
    const RecordingCanvas& rec = f.Block([&](int s) { PrintHRplBABatteriePDF(f.form, f.offer, s); });

    EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 100, 450, 154)});
    EXPECT_EQ(f.form.LigneSuivante, 158);
    EXPECT_EQ(f.form.LigneBloc, 158);
    const CanvasCall* title = rec.FindText("Heating coil - BAext+");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->Pos(), At(35, 103));

    // The values as the record stores them, right-aligned in their boxes.
    EXPECT_EQ(ValueIn(rec, 100, 150, 112), "BA450-4");
    EXPECT_EQ(ValueIn(rec, 110, 150, 120), "4");
    // Where the rating decides the number, the expectation is read from the record, so the test
    // checks the printing and not the coil library's result. The literals pin the other values,
    // with their decimal comma.
    EXPECT_EQ(ValueIn(rec, 110, 150, 128), b.NVcircuits);
    EXPECT_EQ(ValueIn(rec, 110, 150, 136), b.NVPuissanceTotal);
    EXPECT_EQ(ValueIn(rec, 240, 280, 112), "15,2");
    EXPECT_EQ(ValueIn(rec, 240, 280, 120), b.NVTAirOut);
    EXPECT_EQ(ValueIn(rec, 240, 280, 128), "400");
    EXPECT_EQ(ValueIn(rec, 240, 280, 136), b.NVVitesseAir);
    EXPECT_EQ(ValueIn(rec, 240, 280, 144), b.NVPDCAir);
    EXPECT_EQ(ValueIn(rec, 385, 425, 104), "3/4\"");
    EXPECT_EQ(ValueIn(rec, 385, 425, 112), "Water");
    EXPECT_EQ(ValueIn(rec, 385, 425, 120), "0");
    EXPECT_EQ(ValueIn(rec, 385, 425, 128), "70,0 / 50,0");
    EXPECT_EQ(ValueIn(rec, 385, 425, 136), b.NVEauDebit);
    EXPECT_EQ(ValueIn(rec, 385, 425, 144), b.NVPDCEau);
    // The capacity above is compared with the record alone and would also match if both were empty
    // or zero. This line makes sure that a coil was really rated.
    EXPECT_GT(num::StrToFloat(b.NVPuissanceTotal), 1);
    EXPECT_FALSE(rec.FindText("Sensible capacity :"));
    // Units start 5 grid units right of the value box: 150 gives 155 here, and 425 gives 430 for
    // the flow.
    EXPECT_EQ(rec.PositionOf("kW"), At(155, 136));
    EXPECT_EQ(rec.PositionOf("l/h"), At(430, 136));
}

// Cooling changes three things against heating: a fifth row in the coil column, humidity printed
// beside both air temperatures, and a glycol share that is not zero.
TEST(CoilDataBlock, ACoolingCoilWith30PercentGlycol)
{
    CoilOffer f;
    f.CoolingGlycol30();
    const Mybatterie& b = f.dm().Batterie;
    ASSERT_EQ(b.NVapplication, "COOLING");
    const RecordingCanvas& rec = f.Block([&](int s) { PrintHRplBABatteriePDF(f.form, f.offer, s); });

    EXPECT_TRUE(rec.FindText("Cooling coil - BAext-"));
    EXPECT_EQ(ValueIn(rec, 110, 150, 144), b.NVPuissanceSensible);
    EXPECT_EQ(rec.PositionOf("Sensible capacity :"), At(35, 144));
    // Temperature and relative humidity share one value box, joined by " / ", and the unit text on
    // the same line is joined the same way.
    EXPECT_EQ(ValueIn(rec, 240, 280, 112), "30,0 / " + b.NVHRIn);
    EXPECT_EQ(ValueIn(rec, 240, 280, 120), b.NVTAirOut + " / " + b.NVHROut);
    EXPECT_EQ(TextsAt(rec, 285, 112), QStringList{kDegrees + " / %"});
    EXPECT_EQ(ValueIn(rec, 385, 425, 112), b.NVfluide);
    EXPECT_TRUE(b.NVfluide.contains("30%")) << b.NVfluide.toStdString();
    // The share is printed twice: within the fluid's name, checked above, and here as a bare
    // number, whose "%" stands in the unit column.
    EXPECT_EQ(ValueIn(rec, 385, 425, 120), "30");
    EXPECT_EQ(ValueIn(rec, 385, 425, 128), "7,0 / 12,0");
}

// The fluid prints in the document's language: water by its translated
// name, as the coil window lists it.
TEST(CoilDataBlock, TheFluidInTheDocumentsLanguage)
{
    CoilOffer f;
    f.HeatingWater70To50();
    // The record holds the English name. The cases below change LangueId alone, without rating the
    // coil again, so "Eau" and "Wasser" can only come from a translation made while printing.
    ASSERT_EQ(f.dm().Batterie.NVfluide, "Water");
    const std::pair<int, const char*> cases[] = {{1, "Water"}, {2, "Eau"}, {3, "Water"}, {4, "Wasser"}};
    for (const auto& [language, fluid] : cases) {
        SCOPED_TRACE(language);
        f.dm().LangueId = language;
        const RecordingCanvas& rec = f.Block([&](int s) { PrintHRplBABatteriePDF(f.form, f.offer, s); });
        EXPECT_EQ(ValueIn(rec, 385, 425, 112), QString::fromUtf8(fluid));
    }
}

// In every language each caption of the coil block ends before its value:
// read back from the PDF, the word left of a value is its caption's ":"
// (a long caption is set smaller, and none runs over "70,0 / 50,0").
TEST(CoilDataBlock, EveryCaptionEndsBeforeItsValueInEveryLanguage)
{
    // The words are read back with an external program, so the test is skipped, not failed, on a
    // machine that lacks it.
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    CoilOffer f;
    f.HeatingWater70To50();
    for (int language : {1, 2, 3, 4}) {
        SCOPED_TRACE(language);
        f.dm().LangueId = language;
        const QString pdf = f.tree.root.file(QString("coil%1.pdf").arg(language));
        // From here on the form writes a real PDF, one file per language, so that the measured
        // positions are those of the finished text, including captions that were set smaller.
        f.form.SetPdfChannel(pdf);
        printing::PrintOnFirstPage(f.form, [&] { PrintHRplBABatteriePDF(f.form, f.offer, 100); });
        const std::vector<PdfWord> words = PdfWords(pdf);
        ASSERT_FALSE(words.empty());
        int values = 0;
        // Words are split at blanks, so the fluid temperatures "70,0 / 50,0" are looked up by
        // their first word, "70,0". For the same reason the colon of a caption, which follows a
        // blank, is a word of its own.
        for (const QString value : {"BA450-4", "15,2", "400", "3/4\"", "70,0"}) {
            const auto it = std::find_if(words.begin(), words.end(), [&](const PdfWord& w) { return w.text == value; });
            ASSERT_NE(it, words.end()) << value.toStdString();
            const std::vector<PdfWord> left = WordsLeftOf(words, *it);
            ASSERT_FALSE(left.empty());
            // If the nearest word on the left were anything but the colon, the caption would be
            // cut off or another text would stand between it and the value. The next check then
            // demands a real gap between the two.
            EXPECT_EQ(left.back().text, ":") << value.toStdString();
            EXPECT_LT(left.back().x2, it->x1) << value.toStdString();
            ++values;
        }
        EXPECT_EQ(values, 5);
    }
    // The form goes back to the recording canvas, as the channel set in the loop would otherwise
    // stay a PDF file.
    f.form.SetRecordingChannel();
}

// Captions, their order and their units for the four applications. Cooling and evaporating share
// the sensible capacity and the humid air rows; heating and cooling share the water rows,
// condensing and evaporating the refrigerant rows.
TEST(CoilDataBlock, TheRowsOfEachApplication)
{
    struct Case {
        QString application, title;
        QStringList coil, air, fluid;
        QStringList airUnits, fluidUnits;
    };
    const QString m3h = QString::fromUtf8("m\u00b3/h");
    const QStringList waterAir = {"Air inlet temperature", "Air outlet temperature", "Air flow", "Air velocity",
                                  "Air pressure drop"};
    const QStringList humidAir = {"Air inlet T / RH", "Air outlet T / RH", "Air flow", "Air velocity",
                                  "Air pressure drop"};
    const QStringList coil = {"Coil type", "Rows", "Circuits", "Total capacity"};
    const QStringList withSensible = coil + QStringList{"Sensible capacity"};
    const QStringList water = {"Connection", "Fluid", "Glycol", "Fluid inlet / outlet", "Fluid flow",
                               "Water pressure drop"};
    // The two refrigerant applications differ in the caption of the temperature row alone, so that
    // caption is the parameter.
    const auto refrigerant = [](const char* temperature) {
        return QStringList{"Connection", "Fluid", "Internal volume", temperature, "Fluid flow", "Pressure drop"};
    };
    const QStringList plainUnits = {kDegrees, kDegrees, m3h, "m/s", "Pa"};
    const QStringList humidUnits = {kDegrees + " / %", kDegrees + " / %", m3h, "m/s", "Pa"};
    // The fluid column has six captions but four units, because the connection and the fluid's
    // name have none. A unit list is therefore shorter than its caption list and does not run
    // parallel to it.
    const Case cases[] = {
        {"HEATING", "Heating coil - BAext+", coil, waterAir, water, plainUnits, {"%", kDegrees, "l/h", "kPa"}},
        {"COOLING", "Cooling coil - BAext-", withSensible, humidAir, water, humidUnits, {"%", kDegrees, "l/h", "kPa"}},
        {"CONDENSING", "Condenser coil - BAextDX", coil, waterAir, refrigerant("Condensing temperature"), plainUnits,
         {QString::fromUtf8("dm\u00b3"), kDegrees, "kg/h", "kPa"}},
        {"EVAPORATING", "Evaporator coil - BAextDX", withSensible, humidAir, refrigerant("Evaporating temperature"),
         humidUnits, {QString::fromUtf8("dm\u00b3"), kDegrees, "kg/h", "kPa"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.application.toStdString());
        CoilOffer f;
        f.dm().Batterie.NVapplication = c.application;
        // No coil is rated here: the application picks the rows and the other fields stay as the
        // fixture leaves them. The air flow is the one value that is converted for printing, so it
        // gets a number that can be checked below.
        f.dm().Batterie.NVAirDebit = "1000";
        // Starting at 200 instead of 100 shows that the positions follow the start line: the
        // connection stands at 200 + 4, the air flow at 200 + 28, and the next block begins at 200
        // + 58.
        const RecordingCanvas& rec = f.Block([&](int s) { PrintHRplBABatteriePDF(f.form, f.offer, s); }, 200);
        EXPECT_EQ(rec.Texts().value(0), c.title);
        EXPECT_EQ(Labels(rec, 35), c.coil);
        EXPECT_EQ(Labels(rec, 190), c.air);
        EXPECT_EQ(Labels(rec, 330), c.fluid);
        EXPECT_EQ(Units(rec, 285), c.airUnits);
        EXPECT_EQ(Units(rec, 430), c.fluidUnits);
        EXPECT_EQ(rec.PositionOf("Connection :"), At(330, 204));
        EXPECT_EQ(ValueIn(rec, 240, 280, 228), "1000");
        EXPECT_EQ(f.form.LigneSuivante, 258);
    }

    // Any other text: the empty frame, and the line still moves on by 58.
    for (const QString other : {"", "Heating", "DRYING"}) {
        CoilOffer f;
        // "Heating" is among these texts because the application is compared with its case: only
        // the spelling in capitals selects rows.
        f.dm().Batterie.NVapplication = other;
        const RecordingCanvas& rec = f.Block([&](int s) { PrintHRplBABatteriePDF(f.form, f.offer, s); }, 200);
        EXPECT_TRUE(rec.Texts().isEmpty());
        EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 200, 450, 254)});
        EXPECT_EQ(f.form.LigneSuivante, 258);
        EXPECT_EQ(f.form.LigneBloc, 258);
    }
}

TEST(CoilDataBlock, TheAirFlowInTheUsersUnit)
{
    struct Case {
        float facteur;
        QString stored, printed, unit;
    };
    // The stored flow is divided by the factor and rounded to a whole number: 1000 / 3,6 = 277,8
    // prints as 278. The flow of 9 sits on the rounding edge, where the single precision factor,
    // slightly below 3,6, lifts the quotient just over 2,5 and so gives 3. An empty flow stays
    // empty and does not become 0.
    const Case cases[] = {
        {3.6f, "1000", "278", "l/s"},
        {1.0f, "1000", "1000", QString::fromUtf8("m\u00b3/h")},
        {3.6f, "9", "3", "l/s"},  // 2,5000001 with the single factor
        {3.6f, "", "", "l/s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        CoilOffer f;
        // The factor is the only unit setting changed here, so both the number and the unit text
        // beside it have to follow from it.
        f.form.FacteurDebit = c.facteur;
        f.dm().Batterie.NVapplication = "HEATING";
        f.dm().Batterie.NVAirDebit = c.stored;
        const RecordingCanvas& rec = f.Block([&](int s) { PrintHRplBABatteriePDF(f.form, f.offer, s); });
        EXPECT_EQ(ValueIn(rec, 240, 280, 128), c.printed);
        EXPECT_EQ(TextsAt(rec, 285, 128), QStringList{c.unit});
    }

    // A flow that is no number is no coil to print.
    CoilOffer f;
    f.dm().Batterie.NVapplication = "HEATING";
    // These are a digit four and two letters O. Such a text raises PrintError instead of being
    // printed as it stands or as zero; only the empty text is let through without a number.
    f.dm().Batterie.NVAirDebit = "4OO";
    EXPECT_THROW(f.Block([&](int s) { PrintHRplBABatteriePDF(f.form, f.offer, s); }), PrintError);
}

// ---- The module's drawing ------------------------------------------------------------------------------

TEST(CoilModuleDrawing, CoilBoxWithItsWeightLengthAndHxB)
{
    // Coil option 3 (direct expansion) prices drawing number 103: casing 18,0
    // kg + coil 11,0 kg, casing 550 mm long.
    CoilOffer f("450 YK R", 3);
    const RecordingCanvas& rec = f.Block([&](int s) { PrintHRplBASchemaPDF(f.form, f.offer, s); });
    // The drawing block is 110 high and moves the line on by 114, again with a gap of 4.
    EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 100, 450, 210)});
    EXPECT_EQ(f.form.LigneSuivante, 214);
    EXPECT_EQ(f.form.LigneBloc, 214);

    // The window shows the coil box 415 x 147 pixels: 162 x 57 grid units.
    const auto pictures = rec.Calls(Kind::Picture);
    // The count is asserted before the first picture is used, as indexing an empty list would
    // crash the test program instead of failing the test.
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures[0]->text.endsWith("BAext159_103.svg")) << pictures[0]->text.toStdString();
    EXPECT_EQ(pictures[0]->rect, Box(150, 125, 312, 182));

    // No left or right part: the coil box's texts and H x B alone.
    EXPECT_EQ(rec.Texts(), (QStringList{"29,0 kg", "550 mm", "320 mm (H)", " x ", "500 mm (B)"}));
    // The box from 211 to 251 has its centre at 231, which is also the centre of the picture from
    // 150 to 312. Weight and length are thus centred above and below the coil box, while height
    // and width stand to its right.
    EXPECT_EQ(CentredAt(rec, 211, 103), "29,0 kg");
    EXPECT_EQ(CentredAt(rec, 211, 202), "550 mm");
    EXPECT_EQ(CentredAt(rec, 342, 144), "320 mm (H)");
    EXPECT_EQ(CentredAt(rec, 342, 152), " x ");
    EXPECT_EQ(CentredAt(rec, 342, 160), "500 mm (B)");
    EXPECT_EQ(rec.FindText("29,0 kg")->font.size, 7);
}

// The picture keeps its left, top and right edges for every model and only its bottom edge moves,
// so each case gives the height in grid units that is added to 125.
TEST(CoilModuleDrawing, HeightAndWidthByModel)
{
    struct Case {
        QString key, h, b;
        int pictureBottom;  // the coil box picture of the model's module height
    };
    const Case cases[] = {
        {"300T R", "320", "500", 125 + 57},
        {"800 YK L", "400", "700", 125 + 66},
        {"1000 YK R", "400", "900", 125 + 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        CoilOffer f(c.key, 1);
        const RecordingCanvas& rec = f.Block([&](int s) { PrintHRplBASchemaPDF(f.form, f.offer, s); });
        EXPECT_EQ(CentredAt(rec, 342, 144), c.h + " mm (H)");
        EXPECT_EQ(CentredAt(rec, 342, 160), c.b + " mm (B)");
        ASSERT_EQ(rec.Calls(Kind::Picture).size(), 1u);
        EXPECT_EQ(rec.Calls(Kind::Picture)[0]->rect, Box(150, 125, 312, c.pictureBottom));
    }
}

// ---- Dampers -----------------------------------------------------------------------------------------------

TEST(CoilModuleDampers, DampersOfTheLeftAndRightPart)
{
    struct Case {
        QString key;
        int left, right;
        QString height, width;
        std::vector<int> columns;  // base columns of the dampers printed
    };
    // Each case gives the connection choices and the columns they lead to. Choice 1 prints a
    // damper, while the left choice 2 prints none. Columns are filled in order of the dampers
    // found and are not reserved per side, so a damper on the right stands at 35 unless there is
    // one on the left too.
    const Case cases[] = {
        {"800 YK L", 1, 1, "465", "465", {35, 220}},
        {"1000 YK R", 1, 0, "365", "825", {35}},
        {"1000 YK R", 2, 1, "365", "825", {35}},  // the right damper alone takes the first column
        {"450 YK R", 0, 1, "0", "0", {35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.key + QString(" %1/%2").arg(c.left).arg(c.right)).toStdString());
        plafo::config::Choices choices;
        choices.leftConnection = c.left;
        choices.rightConnection = c.right;
        CoilOffer f(c.key, 1, choices);
        const RecordingCanvas& rec = f.Block([&](int s) { PrintHRplBAMSPDF(f.form, f.offer, s); });
        EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 100, 450, 176)});
        EXPECT_EQ(f.form.LigneSuivante, 180);
        EXPECT_EQ(f.form.LigneBloc, 180);
        const CanvasCall* title = rec.FindText("Flexible connection - MS");
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->font.bold);
        const auto pictures = rec.Calls(Kind::Picture);
        // One picture per damper; the loop below relies on this count when it indexes the pictures
        // by column.
        ASSERT_EQ(pictures.size(), c.columns.size());
        for (size_t i = 0; i < c.columns.size(); ++i) {
            const int a = c.columns[i];
            EXPECT_TRUE(pictures[i]->text.endsWith("ms.svg"));
            // Everything belonging to a damper is placed relative to its base column: base 35 puts
            // the picture at 50 to 142, base 220 at 235 to 327.
            EXPECT_EQ(pictures[i]->rect, Box(a + 15, 118, a + 107, 173));
            EXPECT_EQ(TextsAt(rec, a + 38, 114), QStringList{c.width});
            // Right-aligned texts in boxes 80 device units wide.
            const auto ending = [&](double x, int y, const QString& text) {
                // ValueIn does not fit here, because the left edge of these boxes lies a fixed
                // number of device units from the right one and is not a grid position. The text
                // is found by its right edge and top line, and the width is checked afterwards.
                const QPoint right = At(x, y);
                const CanvasCall* t = nullptr;
                for (const CanvasCall* call : rec.Calls(Kind::Text))
                    if (call->h == HAlign::Right && call->rect.x2 == right.x() && call->rect.y1 == right.y())
                        t = call;
                // A failed assertion leaves only this lambda, so the remaining dimensions of the
                // damper are still checked.
                ASSERT_NE(t, nullptr) << text.toStdString();
                EXPECT_EQ(t->text, text);
                EXPECT_EQ(t->rect.x1, right.x() - 80);
            };
            ending(a + 17, 142, c.height);
            ending(a + 57, 148, "22");
            ending(a + 75, 130, "30");
        }
    }

    // No damper: nothing, no space, and the drawing is not even read.
    CoilOffer f;
    // With the drawing deleted, printing without dampers succeeds only if the file is not touched.
    // The last step of the test uses the same folder to show the opposite case.
    QFile::remove(f.dm().DrawingsFolder() + "ms.svg");
    const RecordingCanvas& none = f.Block([&](int s) { PrintHRplBAMSPDF(f.form, f.offer, s); });
    EXPECT_TRUE(none.Calls().size() <= 1u);  // the page alone
    EXPECT_EQ(f.form.LigneSuivante, 100);
    EXPECT_EQ(f.form.LigneBloc, 100);
    // With a damper the missing drawing abandons the document.
    plafo::config::Choices damper;
    damper.leftConnection = 1;
    // The same offer gets its module configured anew with a left damper, so the drawing removed
    // above is now needed and its absence raises PrintError.
    f.Module(1, damper);
    EXPECT_THROW(f.Block([&](int s) { PrintHRplBAMSPDF(f.form, f.offer, s); }), PrintError);
}

// ---- Production, connections, outdoor mounting, header -----------------------------------------------------

TEST(CoilModuleBlocks, ProductionListsEveryArticleOfTheModule)
{
    CoilOffer f;  // heating (4 rows): casing, coil and valve kit
    const QVector<QStringList> rows = ArticleRows(f.config.moduleGrid);
    ASSERT_EQ(rows.size(), 3);
    const RecordingCanvas& rec = f.Block([&](int s) { PrintHRplBAProductionPDF(f.form, f.offer, s); });
    // One line of articles gives a frame 22 high, and each further line adds 8: four articles need
    // two lines, hence the 130 further down.
    EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 100, 450, 122)});
    EXPECT_EQ(f.form.LigneSuivante, 126);
    EXPECT_EQ(rec.PositionOf("Production"), At(35, 103));
    EXPECT_EQ(TextsAt(rec, 35, 112), QStringList{rows[0][0]});  // the first article too
    EXPECT_EQ(TextsAt(rec, 175, 112), QStringList{rows[1][0]});
    EXPECT_EQ(TextsAt(rec, 310, 112), QStringList{rows[2][0]});

    // Four articles: two lines, down the first column first.
    using offer::PriceLine;
    f.config.moduleGrid.lines.clear();
    for (const char* code : {"A1", "A2", "A3", "A4"})
        f.config.moduleGrid.lines.push_back(PriceLine{code, "Article", "1", "EUR", "", "0"});
    const RecordingCanvas& four = f.Block([&](int s) { PrintHRplBAProductionPDF(f.form, f.offer, s); });
    EXPECT_EQ(Rects(four), std::vector<DeviceRect>{Box(30, 100, 450, 130)});
    EXPECT_EQ(f.form.LigneSuivante, 134);
    // Articles are spread over three columns with as many lines as needed, rounded up: 4 / 3 gives
    // 2 lines. The first column takes A1 and A2, the second A3 and A4, and nothing is left for the
    // third. The title shares the first column's x and so leads its list.
    EXPECT_EQ(TextsAtX(four, 35), (QStringList{"Production", "A1", "A2"}));
    EXPECT_EQ(TextsAtX(four, 175), (QStringList{"A3", "A4"}));
    EXPECT_TRUE(TextsAtX(four, 310).isEmpty());
}

// Two small blocks of one line each, both 14 high: the connections, printed for every model tried
// here, and the roof, printed only for a module mounted outdoors.
TEST(CoilModuleBlocks, RoundConnectionsAndOutdoorMounting)
{
    // The box's inlet and its outlet, one text for the box in every series.
    const QString er = QString::fromUtf8("Air inlet - ER \u00d8 250 mm");
    const QString sr = QString::fromUtf8("Air outlet - SR \u00d8 250 mm");
    struct Case {
        QString key, text, outlet;
    };
    for (const Case& c : {Case{"300T R", er, sr}, Case{"800 YK R OUT", er, sr}, Case{"900 X", "Air inlet", "Air outlet"}}) {
        SCOPED_TRACE(c.key.toStdString());
        CoilOffer f;
        // Only the model key changes, not the module configured with it, so the text is chosen
        // from the key. "900 X" stands for a key outside the known series: the captions are
        // printed without type and diameter.
        f.config.modele = c.key;
        const RecordingCanvas& rec = f.Block([&](int s) { PrintHRplBAERSRHRplPDF(f.form, f.offer, s); });
        EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 100, 450, 114)});
        EXPECT_EQ(TextsAt(rec, 35, 104), QStringList{c.text});
        EXPECT_EQ(TextsAt(rec, 215, 104), QStringList{c.outlet});
        EXPECT_TRUE(rec.FindText(c.text)->font.bold);
        EXPECT_EQ(f.form.LigneSuivante, 118);
    }

    CoilOffer indoor;
    const RecordingCanvas& none = indoor.Block([&](int s) { PrintHRplBAVEXPDF(indoor.form, indoor.offer, s); });
    EXPECT_TRUE(none.Texts().isEmpty());
    // Without outdoor mounting the block takes no space at all, so the following block starts
    // where this one would have.
    EXPECT_EQ(indoor.form.LigneSuivante, 100);
    EXPECT_EQ(indoor.form.LigneBloc, 100);

    plafo::config::Choices outdoors;
    outdoors.moduleMounting = 1;
    CoilOffer f("450 YK R", 1, outdoors);
    const RecordingCanvas& rec = f.Block([&](int s) { PrintHRplBAVEXPDF(f.form, f.offer, s); });
    EXPECT_EQ(Rects(rec), std::vector<DeviceRect>{Box(30, 100, 450, 114)});
    EXPECT_EQ(rec.PositionOf("Weatherproof roof - OUT"), At(35, 104));
    EXPECT_EQ(f.form.LigneSuivante, 118);
    EXPECT_EQ(f.form.LigneBloc, 118);
}

// The header joins the labels of the first two articles with " / " as long as the result has at
// most 90 characters; beyond that the first label stands alone.
TEST(CoilModuleBlocks, HeaderNamesTheModulesFirstTwoArticles)
{
    using offer::PriceLine;
    CoilOffer f;
    const auto model = [&f] {
        const RecordingCanvas& rec = f.Block([&](int s) { PrintHRplBAEntetePDF(f.form, f.offer, "Offer", s); }, 10);
        EXPECT_EQ(f.form.LigneSuivante, 100);
        const QStringList texts = TextsAt(rec, 100, 86);
        return texts.value(0);
    };
    f.config.moduleGrid.lines = {PriceLine{"1", "Coil casing", "1", "EUR", "", "0"},
                                 PriceLine{"2", "Water coil", "1", "EUR", "", "0"}};
    EXPECT_EQ(model(), "Coil casing / Water coil");
    // 91 characters together: the first label alone.
    f.config.moduleGrid.lines[1].label = QString(91 - 14, 'x');
    EXPECT_EQ(model(), "Coil casing");
    f.config.moduleGrid.lines[1].label = QString(90 - 14, 'x');
    EXPECT_EQ(model(), "Coil casing / " + QString(76, 'x'));
}

// ---- The section in the documents ----------------------------------------------------------------------

TEST(CoilModuleSection, TheOfferEndsWithTheModulesPage)
{
    CoilOffer f;
    f.HeatingWater70To50();
    f.dm().OffrePrixDetail = true;
    f.dm().OffrePrixBrut = false;
    f.dm().Conditions.devise = "EUR";
    f.dm().Conditions.paiement = "30 days";
    platform::SettingsStore::User().WriteString("Commun\\User", "adresse1", "Rue Haute 5");
    const RecordingCanvas& rec = f.Print(0);
    // The module's page is the last one of the offer, so the page count is also its page number.
    const int page = rec.PageCount();
    ASSERT_GE(page, 3);
    EXPECT_EQ(rec.OrientationOf(page), Orientation::Portrait);
    const QStringList texts = rec.Texts(page);
    // Header, drawing, production, description, coil, connections, prices, price block, address.
    const QStringList expected = {"Offer Plafo QV",
                                  "Production",
                                  "External coil module for installation in the supply air duct.",
                                  "Heating coil - BAext+",
                                  QString::fromUtf8("Air inlet - ER \u00d8 250 mm"),
                                  "Price details",
                                  "Total :",
                                  "Net price :",
                                  "30 days"};
    // Each text is searched for only after the position of the one before, which checks the order
    // as well as the presence. A text that is not found gives -1 and fails, but `at` keeps its
    // place, so the texts after it are still checked.
    qsizetype at = -1;
    for (const QString& t : expected) {
        const qsizetype i = texts.indexOf(t, at + 1);
        EXPECT_GT(i, at) << t.toStdString();
        at = std::max(at, i);
    }
    EXPECT_EQ(texts.last(), "Rue Haute 5");  // the address line closes the page
    EXPECT_EQ(TextsAt(rec, 100, 86, page), QStringList{f.config.moduleGrid.lines[0].label});

    // The module's articles with their net prices, and its total in the price block.
    const QVector<QStringList> rows = ArticleRows(f.config.moduleGrid);
    EXPECT_EQ(TextsAt(rec, 35, 100 + 114 + 8 + 4, page), QStringList{rows[0][0]});
    const QString total = NetTotal(f.dm(), f.config.moduleGrid) + " EUR";
    // The total is expected twice: once under the itemised prices and once in the price block.
    EXPECT_EQ(texts.count(total), 2) << total.toStdString();
}

// The data sheet keeps the coil's data and the list of articles, under the heading "Details", but
// has no price block, although itemised prices are switched on in the offer.
TEST(CoilModuleSection, ATechnicalDataSheetWithACoolingCoil)
{
    CoilOffer f;
    f.CoolingGlycol30();
    f.dm().OffrePrixDetail = true;
    f.dm().OffreFicheTechnique = true;
    const RecordingCanvas& rec = f.Print(1, "Technical data sheet");
    const int page = rec.PageCount();
    EXPECT_EQ(rec.OrientationOf(page), Orientation::Portrait);
    const QStringList texts = rec.Texts(page);
    for (const QString& t : {QString("Cooling coil - BAext-"), QString("Sensible capacity :"),
                             f.dm().Batterie.NVfluide, QString("7,0 / 12,0"), QString("Details")})
        EXPECT_TRUE(texts.contains(t)) << t.toStdString();
    EXPECT_FALSE(texts.contains("Net price :"));
    EXPECT_FALSE(texts.contains("Gross price :"));
}

// The price settings are the same for the three kinds, so the differences come from the kind and
// its data sheet flag. Kinds 0 and 2 list prices and print the price block; kind 1 does neither.
TEST(CoilModuleSection, PricesPerDocumentKind)
{
    struct Case {
        int nochoix;
        bool sheet;
        bool pricesListed, priceBlock;
    };
    for (const Case& c : {Case{0, false, true, true}, Case{1, true, false, false}, Case{2, false, true, true}}) {
        SCOPED_TRACE(c.nochoix);
        CoilOffer f;
        f.HeatingWater70To50();
        f.dm().OffrePrixDetail = true;
        f.dm().OffrePrixBrut = true;
        f.dm().OffreFicheTechnique = c.sheet;
        f.dm().Conditions.devise = "EUR";
        // Rebate and quantity are printed together as "25 % (2 pieces)", a line of the price block
        // that has to vanish with it on the data sheet.
        f.dm().Conditions.remise = "25";
        f.dm().Conditions.quantite = "2";
        const RecordingCanvas& rec = f.Print(c.nochoix);
        const int page = rec.PageCount();
        const QStringList texts = rec.Texts(page);
        EXPECT_TRUE(texts.contains("Heating coil - BAext+"));
        EXPECT_EQ(texts.contains("Price details"), c.pricesListed);
        EXPECT_EQ(texts.contains("Details"), !c.pricesListed);
        EXPECT_EQ(texts.contains("Gross price :"), c.priceBlock);
        EXPECT_EQ(texts.contains("25 % (2 pieces)"), c.priceBlock);
        // The technical data sheet shows no money at all.
        EXPECT_EQ(texts.filter(QRegularExpression(" EUR$")).isEmpty(), !c.pricesListed);
    }
}

TEST(CoilModuleSection, NoCoilNoModulePages)
{
    CoilOffer withCoil;
    withCoil.HeatingWater70To50();
    // The same document with a coil gives the reference, so the test does not depend on how many
    // pages come before the module's.
    const int pages = withCoil.Print(2).PageCount();

    // A coil that was never calculated, or whose calculation failed (the
    // coil window leaves the record cleared): the document has no module page.
    CoilOffer f;
    // The module stays configured and only the coil record is cleared, which shows that the record
    // alone decides whether the page is printed.
    f.dm().Batterie = Mybatterie::Cleared();
    const RecordingCanvas& rec = f.Print(2);
    EXPECT_EQ(rec.PageCount(), pages - 1);
    EXPECT_FALSE(rec.FindText("Heating coil - BAext+"));
    // Called on its own, the section leaves the canvas at its one empty page: the decision is
    // taken before a header is drawn or a page added.
    const RecordingCanvas& alone = f.Draw([&] { PrintCoilModulePages(f.form, f.offer, "Offer", 0); });
    EXPECT_EQ(alone.PageCount(), 1);
    EXPECT_TRUE(alone.Texts().isEmpty());
}

// The description is sized so that the blocks up to the itemised prices still fit on the page and
// the price block is the first that does not: 608 + 34 = 642, past the 640 that the frames are
// held against at the end.
TEST(CoilModuleSection, ALongDescriptionContinuesOnANewPageUnderTheModulesHeader)
{
    CoilOffer f("1000 YK R", 1);
    f.HeatingWater70To50();
    f.dm().OffrePrixDetail = true;
    f.dm().OffrePrixBrut = false;
    QStringList thirty;
    for (int i = 1; i <= 30; ++i)
        thirty << QString("Module line %1").arg(i);
    f.Descriptions({{"HR_BAext", thirty.join('\n')}});
    const RecordingCanvas& rec = f.Print(2);
    // Header to 100, drawing to 214, production to 240, description to 492,
    // coil data to 550, itemised prices to 608: the price block (34) goes on.
    const int last = rec.PageCount();
    ASSERT_EQ(last, 3);
    EXPECT_TRUE(rec.FindText("Module line 30", 2));
    EXPECT_TRUE(rec.FindText("Heating coil - BAext+", 2));
    EXPECT_TRUE(rec.FindText("Total :", 2));
    EXPECT_FALSE(rec.FindText("Net price :", 2));
    EXPECT_EQ(rec.PositionOf("Net price :", 3), At(35, 104));
    EXPECT_EQ(TextsAt(rec, 100, 86, 3), QStringList{f.config.moduleGrid.lines[0].label});
    EXPECT_EQ(TextsAt(rec, 350, 68, 3), QStringList{"3 / 3"});
    EXPECT_FALSE(rec.FindText("Air inlet", 2));  // no round connections on the 1000 YK module
    for (const CanvasCall* r : rec.Calls(Kind::Rectangle))
        EXPECT_LT(r->rect.y2, At(0, 640).y());
}

// The whole way from the rated coil to a PDF file, read as text again, to catch what the recording
// canvas can't show, such as characters lost in the file.
TEST(CoilModuleSection, AnOfferWithAHeatingCoilReadBackFromItsPdf)
{
    if (!HasTools({"pdftotext"}))
        GTEST_SKIP() << "poppler-utils is not installed";
    CoilOffer f;
    f.HeatingWater70To50();
    f.dm().OffrePrixDetail = true;
    const QString pdf = f.tree.root.file("coil-offer.pdf");
    f.form.SetPdfChannel(pdf);
    PrintOffreHRplPDF(f.form, f.offer, "Offer", 0, false, false, false, false);
    // The dash sends the text to standard output, and "-layout" keeps texts of one line together.
    // If the program fails, the text is empty and each expectation below reports it.
    const QString text = QString::fromUtf8(RunTool("pdftotext", {"-layout", pdf, "-"}).value_or(""));
    // These are regular expressions, so plus signs and brackets are escaped. Without that,
    // "BAext+" would ask for one or more letters t and match without the plus sign.
    for (const char* expected : {"Heating coil - BAext\\+", "70,0 / 50,0", "BA450-4", "320 mm \\(H\\)",
                                 "500 mm \\(B\\)", "External coil module for installation"})
        EXPECT_TRUE(text.contains(QRegularExpression(expected))) << expected;
}
