// The rules that lay a modular offer out: the schematic's scale and
// centring, the sheets of the technical part, the carbon filter's figures,
// the production list's rows and the order of the CSV lines.
#include "series/modular/print/ModularOffer.h"

#include "framework/numbers/Numbers.h"

#include <algorithm>

namespace modular::print {

float GraphicScale(const Assembly& a, printing::Orientation orientation)
{
    const bool landscape = orientation == printing::Orientation::Landscape;
    const float room = landscape ? 580.0f : 360.0f;
    const float cap = landscape ? 0.9f : 0.41f;
    int width = 0;
    for (int k = 1; k <= a.NbDessin && k <= kMaxModules; ++k)
        width += a.TabDessin[k].imagewidth;
    // No module has a width: nothing to fit, the largest scale serves.
    if (width <= 0)
        return cap;
    return std::min(room / static_cast<float>(width), cap);
}

int FirstSchemaLeft(int band, int width)
{
    // Integer division toward zero: a schematic one unit wider than the
    // band starts at 10, not 9.
    return (band - width) / 2 + 10;
}

std::vector<Sheet> TechnicalSheets(const Assembly& a, const QString& before, const QString& after)
{
    std::vector<Sheet> sheets;
    const int n = std::min(a.NbPrix, kMaxPositions);
    const auto code = [&a](int p) -> const QString& { return a.TabPrix[p].sing; };
    const auto label = [&a](int p) -> const QString& { return a.TabPrix[p].libelle; };
    const auto perLine = [&](Sheet::Kind kind, const std::function<bool(const QString&)>& matches) {
        for (int p = 1; p <= n; ++p)
            if (matches(code(p)))
                sheets.push_back(Sheet::Of(kind, p));
    };
    const auto anyLine = [&](const std::function<bool(int)>& test) {
        for (int p = 1; p <= n; ++p)
            if (test(p))
                return true;
        return false;
    };

    // Fan sections: beside an MK3 box (the last one counts) each side has its
    // own fan record and label.
    int mk3 = 0;
    for (int p = 1; p <= n; ++p)
        if (code(p) == "MK3")
            mk3 = p;
    for (int p = 1; p <= n; ++p) {
        if (code(p) != "ZOV")
            continue;
        Sheet s = Sheet::Of(Sheet::Fan, p);
        if (mk3 == 0) {
            s.side = " ";
        } else {
            s.fanSlot = p > mk3 ? 1 : 0;
            s.side = "(" + (p > mk3 ? after : before) + ")";
        }
        sheets.push_back(s);
    }
    perLine(Sheet::Heater, [](const QString& c) { return c.startsWith("KW"); });
    for (int p = 1; p <= n; ++p)
        if (label(p).contains("RKW"))
            sheets.push_back(Sheet::Of(Sheet::Rkw, p));
    perLine(Sheet::Coil, [](const QString& c) { return c.startsWith("JYV") || c.startsWith("WQZ") || c.startsWith("KYR"); });
    for (int p = 1; p <= n; ++p) {
        const QString& c = code(p);
        if (c.contains("FCA"))
            sheets.push_back(Sheet::Of(Sheet::CarbonFilter, p));
        else if (c.contains("G4") || c.contains("F7"))
            sheets.push_back(Sheet::Of(Sheet::Filter, p));
    }
    perLine(Sheet::Silencer, [](const QString& c) { return c.contains("GD"); });
    perLine(Sheet::Damper, [](const QString& c) { return c.contains("CT"); });
    perLine(Sheet::Mk2, [](const QString& c) { return c.contains("MK2"); });
    perLine(Sheet::Mk3, [](const QString& c) { return c.contains("MK3"); });

    bool advice = false;
    for (int k = 1; k <= a.NbDessin && k <= kMaxModules; ++k)
        advice = advice || a.TabDessin[k].conseil.contains("ER") || a.TabDessin[k].conseil.contains("SR");
    if (advice)
        sheets.push_back(Sheet::Of(Sheet::ErSr));
    if (anyLine([&](int p) { return label(p).contains("GA") || label(p).contains("GR"); }))
        sheets.push_back(Sheet::Of(Sheet::GaGr));
    if (anyLine([&](int p) { return label(p).contains("AU") || label(p).contains("VK"); }))
        sheets.push_back(Sheet::Of(Sheet::AuVk));
    if (a.Toiture || a.Socle)
        sheets.push_back(Sheet::Of(Sheet::RoofBase));
    int ms = 0;
    for (int p = 1; p <= n; ++p)
        ms += code(p) == "MS" ? 1 : 0;
    if (ms > 0) {
        Sheet s = Sheet::Of(Sheet::Ms);
        s.count = ms;
        sheets.push_back(s);
    }
    return sheets;
}

CarbonFigures CarbonFiguresOf(const QString& cells, const QString& flow)
{
    const double mass = num::TryStrToFloat(cells).value_or(0) * 2.1;
    const double volume = mass / 480;
    CarbonFigures f;
    f.mass = num::FloatToStrF(mass, num::FloatFormat::Fixed, 4, 1);
    f.volume = num::FloatToStrF(volume, num::FloatFormat::Fixed, 5, 3);
    // The contact time needs a flow: none typed, or 0, leaves it empty.
    const double q = num::TryStrToFloat(flow).value_or(0);
    if (q > 0)
        f.contactTime = num::FloatToStrF(volume / (q / 3600), num::FloatFormat::Fixed, 6, 3);
    return f;
}

int ProductionRows(int codes)
{
    return codes / 4 + (codes % 4 != 0 ? 1 : 0);
}

std::vector<int> CsvOrder(const QStringList& mountedFlags)
{
    const int n = static_cast<int>(mountedFlags.size());
    int k = 0;
    while (k < n && mountedFlags[k] == "1")
        ++k;
    std::vector<int> order;
    for (int r = k; r < n; ++r)
        order.push_back(r);
    for (int r = 0; r < k; ++r)
        order.push_back(r);
    return order;
}

}  // namespace modular::print
