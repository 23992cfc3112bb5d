/*
 * Holds the Tovira rules: the version table, the drawing zones, the unit price and the
 * quality-control code. A model code is resolved to its version row, which supplies the number of
 * the unit's price block and that of the CO2 kit; Prix appends both blocks to one grid and closes
 * it. The zones do not use the table, only the code's text.
 */
#include "series/zh_tovira/config/Tovira.h"

#include "framework/numbers/Numbers.h"

namespace zh::tovira {

const std::array<Version, 6>& Versions()
{
    static const std::array<Version, 6> versions = {{
        {"Tovira QV", "1000", 10, 110},
        {"Tovira QV (VDI)", "1000 VDI", 30, 130},
        {"Tovira QV UMA", "UMA 1000", 20, 120},
        {"Tovira QV UMA (VDI)", "UMA 1000 VDI", 40, 140},
        {"Tovira QV VXD", "VXD 1000", 50, 150},
        {"Tovira QV VXD (VDI)", "VXD 1000 VDI", 60, 160},
    }};
    return versions;
}

const Version* VersionOf(const QString& modelCode)
{
    for (const Version& v : Versions())
        if (modelCode == QLatin1String(v.modelCode))
            return &v;
    return nullptr;
}

int DrawingNumber(const QString& modelCode, int colour)
{
    const Version* v = VersionOf(modelCode);
    // "UMA 1000" in RAL 7016 gives 20 + 1 = 21. The colour is not added for an unknown code, since
    // -1 + 1 would no longer mean "no drawing".
    return v ? v->drawing + (colour == kRal7016 ? 1 : 0) : offer::kNoDrawing;
}

int Co2Block(const QString& modelCode)
{
    const Version* v = VersionOf(modelCode);
    return v ? v->co2Block : offer::kNoDrawing;
}

// The order matters where zones overlap: (100, 395) lies in zones 3 and 7 of both layouts, and 7
// wins as the later one. A code without "VXD", even an unknown one, gets the second layout.
std::vector<HotSpot> HotSpots(const QString& modelCode)
{
    // zone, x1, x2, y1, y2 in test order.
    if (modelCode.contains("VXD"))
        return {{5, 310, 480, 386, 407}, {4, 336, 396, 423, 435}, {3, 63, 129, 390, 413}, {8, 400, 635, 280, 385},
                {6, 460, 540, 420, 435}, {7, 87, 167, 370, 399},  {9, 59, 123, 230, 370}};
    return {{5, 340, 510, 330, 410}, {4, 436, 496, 423, 435}, {3, 63, 129, 390, 413}, {8, 355, 600, 200, 320},
            {6, 511, 587, 420, 435}, {7, 87, 167, 370, 399},  {9, 92, 239, 170, 368}};
}

int ZoneAt(const QString& modelCode, int x, int y)
{
    return plafo::config::HitTest(HotSpots(modelCode), 1.0f, x, y);
}

UnitPrice Prix(const QVector<PriceRow>& rows, const Configuration& config, const PriceSettings& settings)
{
    UnitPrice result;
    const int unit = DrawingNumber(config.modelCode, config.colour);
    offer::RequiredArticle(rows, unit, settings, result.grid.lines);
    // Evaluated before the CO2 rows are added, so that the kit's first line cannot pass for the
    // unit's.
    const bool unitFound =
        !result.grid.lines.isEmpty() && result.grid.lines.front().fault != offer::LineFault::NotFound;
    // The weight is the unit block's last row.
    for (const PriceRow& r : rows)
        if (r.nodessin == unit)
            result.weight = num::Fixed(r.poids, 4, 1);
    if (config.fanControl == kCo2)
        offer::DetailPrix(rows, Co2Block(config.modelCode), settings, result.grid.lines);
    offer::CloseGrid(result.grid, settings);
    // A unit without its article has no price (not a price of 0, nor the
    // price of its CO2 kit alone).
    if (!unitFound)
        result.grid.total = QString::fromLatin1(offer::kUnknownPrice);
    return result;
}

QString GetBarCode(const QcInput& in)
{
    if (!in.enabled)
        return QString();
    QString code = in.unitArticle;
    code += "4";
    code += in.postElectric ? "1" : "0";
    code += "04" "000000" "0";
    // A language outside 1 to 6 is coded as 1, which also keeps this part to one digit. With a
    // six-character article the lengths are 6 + 1 + 1 + 9 + 1 + 1 + 1 + 3 = 23.
    code += QString::number(in.language >= 1 && in.language <= 6 ? in.language : 1);
    code += in.flowLs ? "2" : "1";
    code += in.fanControl == kCo2 ? "2" : "0";
    code += "000";
    return code.size() == 23 ? code : QString();
}

}  // namespace zh::tovira
