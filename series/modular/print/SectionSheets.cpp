// The fan section sheet (duty, electrical data, fan and its protection,
// octave-band sound power and the sound pressure in the test room) and the
// coil sheet (the rating of a coil module in one of its four applications).
#include "series/modular/print/ModularOffer.h"
#include "series/modular/print/SheetCells.h"

#include "framework/Captions.h"
#include "framework/DM1.h"
#include "framework/coilclient/CoilTables.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "printing/blocks/SharedOfferBlocks.h"

#include <array>

namespace modular::print {

using namespace printing;

namespace {

// The sheet's frame ends at x 450; the test room's conditions start at 320.
constexpr double kFrameRight = 450;
constexpr double kTestRoomLeft = 320;

QString FlowUnit(const TFrm_Impressions& form)
{
    return form.FacteurDebit != 1 ? QString("l/s") : QString::fromUtf8("m³/h");
}

// A stored flow (m³/h) as printed; a text that is no number prints as it is.
QString PrintedFlow(const TFrm_Impressions& form, const QString& m3h)
{
    const std::optional<double> q = num::TryStrToFloat(m3h);
    return q ? FlowText(form, *q) : m3h;
}

}  // namespace

void PrintZOVPDF(TFrm_Impressions& form, const ModularOffer& offer, int start, const FanSectionRecord& fan,
                 const QString& side)
{
    TDM1& dm = offer.dm;
    PrintCanvas& c = form.Canvas();
    const QString title = side.isEmpty() ? dm.Txt("txt0378") : dm.Txt("txt0378") + " " + side;
    const bool twin = offer.unit.model.endsWith("M6") || offer.unit.model.endsWith("M8");
    Cells cells{
        Caption(dm, "txt0110", 35, 12), Caption(dm, "txt0281", 35, 20), Caption(dm, "txt0282", 35, 28),
        Caption(dm, "txt0283", 35, 36), Caption(dm, "txt0214", 35, 44), Caption(dm, "txt0047", 35, 52),
        Caption(dm, "txt0048", 35, 60), Caption(dm, "txt0007", 35, 68),
        {Cell::Right, 165, 12, PrintedFlow(form, fan.m3h_A)}, {Cell::Right, 165, 20, fan.pdc_int},
        {Cell::Right, 165, 28, fan.pa_A}, {Cell::Right, 165, 36, fan.padispo}, {Cell::Right, 165, 44, fan.rpmA},
        {Cell::Right, 165, 52, "230"}, {Cell::Right, 165, 60, fan.amp}, {Cell::Right, 165, 68, fan.watt_A},
        {Cell::Left, 170, 12, FlowUnit(form)}, {Cell::Left, 170, 20, "Pa"}, {Cell::Left, 170, 28, "Pa"},
        {Cell::Left, 170, 36, "Pa"}, {Cell::Left, 170, 44, dm.Txt(SpeedUnitKey())}, {Cell::Left, 170, 52, "V"},
        {Cell::Left, 170, 60, "A"}, {Cell::Left, 170, 68, "W"},
        // The fan's line ends inside the frame, and the sound pressure's
        // caption before the test room's conditions in small type: long
        // names and French captions are set smaller to end there.
        {Cell::Left, 215, 12,
         dm.Txt("txt0279") + " :  " + (twin ? "2 x " : "") + fan.nom + " - (Codeid: " + fan.idmapping + ")",
         kFrameRight - 3},
        {Cell::Left, 215, 20, dm.Txt("txt0106") + "  D" + fan.calib_prot + " / AC3 / 10kA"},
        {Cell::Left, 215, 28, dm.Txt("txt0221") + " - (" + SoundPowerReference() + ")"},
        {Cell::Left, 215, 60, dm.Txt("txt0284")},
        {Cell::Left, 215, 68, dm.Txt("txt0285") + " " + dm.TextSoundTestRoom().toLower(), kTestRoomLeft - 3},
        {Cell::Right, 431, 38, "Hz"}, {Cell::Right, 431, 48, "dBL"}, {Cell::Right, 440, 68, "dBA"}};
    // The octave bands, their heads and values right-aligned in their boxes.
    static const char* const bands[] = {"63", "125", "250", "500", "1000", "2000", "4000", "8000"};
    static const int headRight[] = {229, 258, 283, 308, 335, 360, 385, 410};
    static const int valueRight[] = {233, 260, 285, 309, 335, 360, 385, 410};
    const std::array<const QString*, 8> levels = fan.dbL();
    for (int i = 0; i < 8; ++i) {
        cells.push_back({Cell::Right, static_cast<double>(headRight[i]), 38, bands[i]});
        const std::optional<double> level = num::TryStrToFloat(*levels[static_cast<size_t>(i)]);
        // A band without a level prints empty rather than ending the document.
        cells.push_back({Cell::Right, static_cast<double>(valueRight[i]), 48,
                         level ? num::FloatToStrF(*level, num::FloatFormat::Fixed, 3, 1) : QString()});
    }
    cells.push_back({Cell::Right, 425, 68, fan.dbATot});
    DrawSheet(form, start, 76, 78, title, cells);

    // Band table, over the band texts: its frame is not filled.
    c.Brush.style = BrushStyle::Clear;
    c.Rectangle(215, start + 36, 440, start + 56);
    c.Brush.style = BrushStyle::Solid;
    c.Line(215, start + 46, 440, start + 46);
    for (int x = 240; x <= 440; x += 25)
        c.Line(x, start + 36, x, start + 56);
    // The test room's conditions in small type.
    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString section = dm.Profile().Section("SoundTestRoom");
    const auto room = [&](const char* name) { return store.ReadString(section, name, QString()); };
    c.Font.size = 5;
    c.TextOut(kTestRoomLeft, start + 70,
              "(RF=" + room("R") + "/DF=" + room("Config") + "/ZF=" + room("Z") + QString::fromUtf8(")-(dB re. 20 µPa)"));
    c.Font.size = 8;
}

void PrintBatteriePDF(TFrm_Impressions& form, const ModularOffer& offer, int start, int index)
{
    TDM1& dm = offer.dm;
    const Mybatterie& b = offer.A().TabBatterie[static_cast<size_t>(std::clamp(index, 0, kMaxPositions))];
    const QString& app = b.NVapplication;
    const bool heating = app == "HEATING", cooling = app == "COOLING";
    const bool condensing = app == "CONDENSING", evaporating = app == "EVAPORATING";
    const bool humid = cooling || evaporating;     // air states with humidity
    const bool refrigerant = condensing || evaporating;
    QString title;
    Cells cells;
    if (heating || cooling || condensing || evaporating) {
        title = heating ? dm.Txt("txt0286") + " - NV" : cooling ? dm.Txt("txt0292") + " - FR"
              : condensing ? dm.Txt("txt0295") + " - NV" : dm.Txt("txt0328") + " - FR";
        const QString degrees = QString::fromUtf8("°C");
        const QString airState = humid ? QString::fromUtf8("°C / %") : degrees;
        const auto row = [&cells, &dm](double labelX, double right, double unitX, int dy, const char* key,
                                       const QString& value, const QString& unit) {
            // The caption ends before its right-aligned value, whose width
            // is taken as 3 units a character (a digit of Arial 8 is less).
            Cell caption = Caption(dm, key, labelX, dy);
            caption.end = right - 3.0 * static_cast<double>(value.size()) - 3;
            cells.push_back(caption);
            cells.push_back({Cell::Right, right, dy, value});
            if (!unit.isEmpty())
                cells.push_back({Cell::Left, unitX, dy, unit});
        };
        const auto col1 = [&](int dy, const char* key, const QString& v, const QString& u) { row(35, 150, 155, dy, key, v, u); };
        const auto col2 = [&](int dy, const char* key, const QString& v, const QString& u) { row(190, 280, 285, dy, key, v, u); };
        const auto col3 = [&](int dy, const char* key, const QString& v, const QString& u) { row(330, 425, 430, dy, key, v, u); };
        col1(12, "txt0287", b.NVmodele, {});
        col1(20, "txt0164", b.NVrangs, {});
        col1(28, "txt0165", b.NVcircuits, {});
        col1(36, "txt0170", b.NVPuissanceTotal, "kW");
        if (humid)
            col1(44, "txt0171", b.NVPuissanceSensible, "kW");
        col2(12, humid ? "txt0293" : "txt0155", humid ? b.NVTAirIn + " / " + b.NVHRIn : b.NVTAirIn, airState);
        col2(20, humid ? "txt0294" : "txt0288", humid ? b.NVTAirOut + " / " + b.NVHROut : b.NVTAirOut, airState);
        col2(28, "txt0110", PrintedFlow(form, b.NVAirDebit), FlowUnit(form));
        col2(36, "txt0175", b.NVVitesseAir, "m/s");
        col2(44, "txt0289", b.NVPDCAir, "Pa");
        col3(4, "txt0319", b.NVRaccordement, {});
        col3(12, "txt0266", coilclient::FluidName(dm, b.NVfluide), {});
        if (refrigerant) {
            col3(20, "txt0193", b.NVLiquideVolume, QString::fromUtf8("dm³"));
            col3(28, condensing ? "txt0160" : "txt0159", b.NVEvapCondTemp, degrees);
            col3(36, "txt0178", b.NVEauDebit, "kg/h");
            col3(44, "txt0176", b.NVPDCEau, "kPa");
        } else {
            col3(20, "txt0290", b.NVGlycol, "%");
            col3(28, "txt0291", b.NVEauTIn + " / " + b.NVEauTOut, degrees);
            col3(36, "txt0178", b.NVEauDebit, "l/h");
            col3(44, "txt0377", b.NVPDCEau, "kPa");
        }
    }
    DrawSheet(form, start, 52, 54, title, cells);
}

}  // namespace modular::print
