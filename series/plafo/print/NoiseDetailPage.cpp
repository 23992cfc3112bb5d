// The sound-pressure detail page: the sound pressure that the unit's two
// fans produce in the remembered test room, per octave band and in total,
// unweighted (dBL) and A-weighted (dBA), from the A-weighted band levels
// the fan windows stored in the two fan records.
#include "series/plafo/print/CertificatePages.h"
#include "printing/NoiseLevels.h"
#include "series/plafo/print/UnitPages.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "series/plafo/calc/FanSound.h"
#include "framework/Captions.h"

namespace plafo::print {

using namespace printing;

namespace {

// The levels a fan record keeps per band, dbA63 .. dbA8000: the A-weighted
// sound the fan window leaves in the record when it closes. The page's
// transfer, room term and band corrections are fitted to these levels, so
// the page starts from them and from nothing else. A band whose text is no
// number is none and prints a dash.
std::array<std::optional<float>, noise::Bands> BandsOf(const MyFan& fan)
{
    std::array<std::optional<float>, noise::Bands> out;
    const std::array<const QString*, noise::Bands> texts = {&fan.dbA63,   &fan.dbA125,  &fan.dbA250,
                                                           &fan.dbA500,  &fan.dbA1000, &fan.dbA2000,
                                                           &fan.dbA4000, &fan.dbA8000};
    for (size_t i = 0; i < noise::Bands; ++i)
        if (const std::optional<double> v = num::TryStrToFloat(*texts[i]))
            out[i] = num::AsSingle(*v);
    return out;
}

QString Level(const std::optional<float>& level)
{
    return level ? num::FloatToStrF(*level, num::FloatFormat::Fixed, 3, 1) : NoValue;
}

// One table: its title at (50, L), the band headings and the levels in a
// frame of nine cells 20 wide from x 50, and the total below it.
void PrintLevels(PrintCanvas& c, int L, const QString& title, const std::array<std::optional<float>, noise::Bands>& levels,
                 const std::optional<float>& total, const QString& totalLabel, const QString& unit)
{
    static const char* const headings[] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000", "Hz"};
    c.TextOut(50, L, title);
    c.Brush.color = Qt::white;
    c.Brush.style = BrushStyle::Solid;
    c.Rectangle(50, L + 20, 230, L + 40);
    c.Line(50, L + 30, 230, L + 30);
    for (int x = 70; x <= 210; x += 20)
        c.Line(x, L + 20, x, L + 40);
    for (int k = 0; k < 9; ++k) {
        const int x = 50 + 20 * k;
        c.DrawText(x, L + 20, x + 20, L + 30, HAlign::Center, VAlign::Center, headings[k]);
        c.DrawText(x, L + 30, x + 20, L + 40, HAlign::Center, VAlign::Center,
                   k < static_cast<int>(noise::Bands) ? Level(levels[static_cast<size_t>(k)]) : unit);
    }
    c.TextOut(50, L + 50, totalLabel + "   " + Level(total) + " " + unit);
}

}  // namespace

void PrintDetailNS(TFrm_Impressions& form, const PlafoOffer& offer)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString section = dm.Profile().Section("SoundTestRoom");
    const noise::Levels levels =
        noise::LevelsOf(BandsOf(dm.FanPulsion), BandsOf(dm.FanExtraction), plafo::RoomAttenuation(dm.Profile()));

    int L = layout::FirstLine;
    PrintCertificateHeader(form, offer, L);
    L += 60;
    PrintCertificateTitle(form, L, WithoutHotKey(dm.Txt("txt0833")));

    c.Font = CanvasFont();
    c.Font.size = 8;
    c.Pen = CanvasPen();
    L += 40;
    c.TextOut(50, L, dm.Txt("txt1458"));
    const auto value = [&](const char* name) { return store.ReadString(section, name, QString()); };
    c.TextOut(50, L + 10, dm.TextSoundTestRoom() + " (RF=" + value("R") + "/DF=" + value("Config") + "/ZF=" +
                              value("Z") + QString::fromUtf8(")-(dB re. 20 µPa)"));

    L += 50;
    PrintLevels(c, L, dm.Txt("txt0834"), levels.unweighted, levels.unweightedTotal, dm.Txt("txt0835"), "dBL");
    L += 100;
    PrintLevels(c, L, dm.Txt("txt0836"), levels.weighted, levels.weightedTotal, dm.Txt("txt0837"), "dBA");
    form.LigneBloc = L;
}

void PrintDetailNSPage(TFrm_Impressions& form, const PlafoOffer& offer)
{
    form.OpenPage(Orientation::Portrait);
    PrintDetailNS(form, offer);
}

}  // namespace plafo::print
