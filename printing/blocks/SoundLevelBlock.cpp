/*
 * Draws a framed sound table from levels the caller has already computed; the room's settings are
 * read here only to be printed. Captions and bands come first, then the column lines and headings,
 * then the figures, placed from d, 12 below the block's start. Rows are 10 apart and columns 25,
 * so captions, units and figures must be moved together. The canvas keeps its font and brush
 * between calls, which is why changes to them are undone along the way.
 */
#include "printing/blocks/SoundLevelBlock.h"

#include "framework/Captions.h"
#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include <algorithm>

namespace printing {

namespace {

const QColor kSilver(192, 192, 192);

QString Level(float value) { return num::FloatToStrF(value, num::FloatFormat::Fixed, 4, 1); }

// A silver band across the table from line y, 10 high.
void Band(PrintCanvas& c, int y)
{
    c.Brush = CanvasBrush{kSilver, BrushStyle::Solid};
    c.Rectangle(35, y, 445, y + 10);
    // Without this reset, shapes drawn later would be filled with silver too.
    c.Brush = CanvasBrush{};
}

}  // namespace

void PrintSoundLevelPDF(TFrm_Impressions& form, TDM1& dm, const SoundLevels& levels, int s)
{
    PrintCanvas& c = form.Canvas();
    const int d = s + 12;
    form.LigneSuivante = form.LigneBloc = s;
    form.SetBlockFont();
    c.Rectangle(30, s, 450, s + 100);
    form.SetBlockFont(true);
    c.TextOut(35, s + 3, WithoutHotKey(dm.Txt("txt0833")));
    form.SetBlockFont();

    Band(c, d);
    for (int k = 2; k <= 5; ++k)
        c.Line(35, d + 10 * k, 445, d + 10 * k);
    c.TextOut(40, d + 2, dm.Txt("txt0892") + " Lw");
    // The order must follow rows 1 to 4 of levels.L, which is not the numeric order of the keys;
    // the caption below them belongs to row 5.
    const char* rows[4] = {"txt0508", "txt0510", "txt0509", "txt0511"};
    for (int r = 0; r < 4; ++r)
        c.TextOut(45, d + 12 + 10 * r, dm.Txt(rows[r]) + " (" + dm.Txt("txt0898") + ")");
    c.TextOut(45, d + 52, dm.Txt("txt0894"));

    Band(c, d + 60);
    c.TextOut(40, d + 62, dm.Txt("txt0893") + " Lp");
    // "Sound pressure in free field (d=3m)": the room as a sentence writes
    // it, so that German nouns keep their capitals.
    c.Font.fitWidth = true;
    c.DrawText(45, d + 72, 390, d + 73, HAlign::Left, VAlign::Top,
               dm.Txt("txt0285") + " " + dm.TextSoundTestRoom(true));
    c.Font.fitWidth = false;
    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString section = dm.Profile().Section("SoundTestRoom");
    c.Font.size = 5;
    c.TextOut(45, d + 80,
              "(RF=" + store.ReadString(section, "R", QString()) + "/DF=" + store.ReadString(section, "Config", QString()) +
                  "/ZF=" + store.ReadString(section, "Z", QString()) + QString::fromUtf8(")-(dB re. 20 µPa)"));
    form.SetBlockFont();

    const char* heads[11] = {"63Hz", "125Hz", "250Hz", "500Hz", "1kHz", "2kHz", "4kHz", "8kHz", "", "Tot", ""};
    // The bands take columns 0 to 7, from x 170 to 370. Columns 8 and 10 have no heading because
    // they hold the units, on either side of the total.
    for (int i = 0; i <= 10; ++i) {
        c.Line(170 + 25 * i, d, 170 + 25 * i, d + 60);
        CenteredText(c, 170 + 25 * i, 195 + 25 * i, d + 2, heads[i]);
    }
    c.Font.color = kSilver;
    for (int r = 1; r <= 5; ++r) {
        CenteredText(c, 370, 395, d + 2 + 10 * r, "dB");
        CenteredText(c, 420, 445, d + 2 + 10 * r, "dBA");
    }
    CenteredText(c, 420, 445, d + 72, "dBA");
    c.Font.color = Qt::black;

    for (int r = 1; r <= 5; ++r) {
        const SoundSpectrum& l = levels.L[static_cast<size_t>(r - 1)];
        // Only the eight bands are tested, not the total at index 8. Row 5 prints its figures even
        // when they are all 0.
        const bool heard = r == 5 || std::any_of(l.begin(), l.begin() + 8, [](float v) { return v != 0; });
        const int y = d + 2 + 10 * r;
        for (int j = 1; j <= 8; ++j)
            CenteredText(c, 145 + 25 * j, 170 + 25 * j, y, heard ? Level(l[static_cast<size_t>(j - 1)]) : "-");
        // The bands shown are unweighted, but the total comes from the A-weighted set, hence dBA
        // beside it.
        CenteredText(c, 395, 420, y, heard ? Level(levels.A[static_cast<size_t>(r - 1)][8]) : "-");
    }
    CenteredText(c, 395, 420, d + 72, Level(levels.P[8]));
    form.LigneSuivante = form.LigneBloc = s + 104;
}

}  // namespace printing
