// The coil data block of the external coil module's section: the coil
// result record Batterie in three columns (coil, air side, fluid side)
// whose rows follow the record's application.
#include "series/plafo/print/CoilModulePages.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/coilclient/CoilTables.h"
#include "printing/blocks/SharedOfferBlocks.h"
#include "framework/MessageTexts.h"


namespace plafo::print {

using namespace printing;

namespace {

using coilclient::Application;

// Where a column prints: its labels, the box its values are right-aligned
// in, and its units.
struct Column {
    int label, valueFrom, valueTo, unit;
};
constexpr Column kCoil{35, 110, 150, 155};
constexpr Column kAir{190, 240, 280, 285};
constexpr Column kFluid{330, 385, 425, 430};

const QString kDegrees = QString::fromUtf8("\u00b0C");

QString Title(TDM1& dm, Application a)
{
    switch (a) {
    case Application::Heating: return dm.Txt("txt0286") + " - BAext+";
    case Application::Cooling: return dm.Txt("txt0292") + " - BAext-";
    case Application::Condensing: return dm.Txt("txt0295") + " - BAextDX";
    case Application::Evaporating: return dm.Txt("txt0328") + " - BAextDX";
    }
    return QString();
}

// The air flow of the record (m³/h) in the printed flow unit, a whole
// number; an empty flow stays empty.
QString AirFlow(const QString& m3h, float facteurDebit)
{
    if (m3h.isEmpty())
        return QString();
    const std::optional<double> flow = num::TryStrToFloat(m3h);
    if (!flow)
        throw PrintError(MessageText("txt2584").arg(m3h));
    return num::IntToStr(num::Round(*flow / facteurDebit));
}

}  // namespace

void PrintHRplBABatteriePDF(TFrm_Impressions& form, const PlafoOffer& offer, int s)
{
    TDM1& dm = offer.dm;
    const Mybatterie& b = dm.Batterie;
    PrintCanvas& c = form.Canvas();
    form.LigneBloc = s;
    form.SetBlockFont();
    c.Rectangle(30, s, 450, s + 54);

    Application a = Application::Heating;
    if (coilclient::ApplicationOfName(b.NVapplication, a)) {
        const bool water = coilclient::IsWater(a);
        const bool humidity = a == Application::Cooling || a == Application::Evaporating;
        const bool flowsInLs = form.FacteurDebit != 1.0f;

        form.SetBlockFont(true);
        c.TextOut(35, s + 3, Title(dm, a));
        form.SetBlockFont();
        // Label, value right-aligned in its box, unit, on line s + dy. A long
        // label (Dutch "Intrede / uittrede medium") is set smaller to end
        // before its value's own width.
        const auto row = [&](const Column& column, int dy, const char* key, const QString& value,
                             const QString& unit = QString(), int valueFrom = 0) {
            const int y = s + dy;
            const double valueLeft = column.valueTo - TextWidth(c.Font, value) / c.Grid().EchelleX;
            c.FittedText(column.label, y, valueLeft - 3, dm.Txt(key) + " :");
            c.DrawText(valueFrom ? valueFrom : column.valueFrom, y, column.valueTo, y + 1, HAlign::Right, VAlign::Top,
                       value);
            if (!unit.isEmpty())
                c.TextOut(column.unit, y, unit);
        };

        row(kCoil, 12, "txt0287", b.NVmodele, QString(), 100);
        row(kCoil, 20, "txt0164", b.NVrangs);
        row(kCoil, 28, "txt0165", b.NVcircuits);
        row(kCoil, 36, "txt0170", b.NVPuissanceTotal, "kW");
        if (humidity)
            row(kCoil, 44, "txt0171", b.NVPuissanceSensible, "kW");

        if (humidity) {
            const QString unit = kDegrees + " / %";
            row(kAir, 12, "txt0293", b.NVTAirIn + " / " + b.NVHRIn, unit);
            row(kAir, 20, "txt0294", b.NVTAirOut + " / " + b.NVHROut, unit);
        } else {
            row(kAir, 12, "txt0155", b.NVTAirIn, kDegrees);
            row(kAir, 20, "txt0288", b.NVTAirOut, kDegrees);
        }
        row(kAir, 28, "txt0110", AirFlow(b.NVAirDebit, form.FacteurDebit),
            num::FlowUnit(flowsInLs));
        row(kAir, 36, "txt0175", b.NVVitesseAir, "m/s");
        row(kAir, 44, "txt0289", b.NVPDCAir, "Pa");

        row(kFluid, 4, "txt0319", b.NVRaccordement);
        row(kFluid, 12, "txt0266", coilclient::FluidName(dm, b.NVfluide));
        if (water) {
            row(kFluid, 20, "txt0290", b.NVGlycol, "%");
            row(kFluid, 28, "txt0291", b.NVEauTIn + " / " + b.NVEauTOut, kDegrees);
            row(kFluid, 36, "txt0178", b.NVEauDebit, "l/h");
            row(kFluid, 44, "txt0377", b.NVPDCEau, "kPa");
        } else {
            row(kFluid, 20, "txt0193", b.NVLiquideVolume, QString::fromUtf8("dm\u00b3"));
            row(kFluid, 28, a == Application::Condensing ? "txt0160" : "txt0159", b.NVEvapCondTemp, kDegrees);
            row(kFluid, 36, "txt0178", b.NVEauDebit, "kg/h");
            row(kFluid, 44, "txt0176", b.NVPDCEau, "kPa");
        }
    }
    form.SetBlockFont();
    form.LigneSuivante = form.LigneBloc = s + 58;
}

}  // namespace plafo::print
