/*
 * Turns a model code, the port choices and the duct connection into drawing file names and corner
 * text keys. TopViewFiles takes the size digits and accessory codes from the two functions before
 * it; an empty answer from either leaves names empty.
 */
#include "catalogue/vertical/config/TopViewLayers.h"

#include <utility>

namespace vertical {

QString TopViewSize(const QString& model)
{
    if (model == "OVQVu05" || model == "OVQVu08")
        return "05";
    if (model == "OVQVu10")
        return "10";
    if (model == "OVQVu12" || model == "OVQVu14" || model == "OVQVu18")
        return "12";
    return {};
}

QString TopViewAccessory(int item, int duct)
{
    static const char* const kStandard[] = {"NONE", "MS", "CT", "CTMS", "ER"};
    static const char* const kSlipClamps[] = {"SC", "MSSC", "CTSC", "CTMSSC", "ER"};
    static const char* const kFrame[] = {"NONE", "MS30", "CT", "CTMS30", "ER"};
    if (item < 0 || item > 4 || duct < 0 || duct > 2)
        return {};
    const char* const* codes = duct == 1 ? kSlipClamps : duct == 2 ? kFrame : kStandard;
    return QString::fromLatin1(codes[item]);
}

std::array<QString, 5> TopViewFiles(const QString& model, const Choices& c)
{
    const QString size = TopViewSize(model);
    if (size.isEmpty())
        return {};
    std::array<QString, 5> files;
    // Orientation 1 on an OVQVu14 gives "QVUMAL12_CADRE.wmf"; its AAF port with item 3 and duct 2
    // gives "QVUMAR12_2g_CTMS30.wmf".
    files[0] = (c.orientation == 1 ? "QVUMAL" : "QVUMAR") + size + "_CADRE.wmf";
    // The layers by port: 2g port 1 (AAF), 4g port 2 (PAV), 4d port 3
    // (AAV), 2d port 4 (PAF).
    const std::pair<const char*, catalogue::Opening> layers[] = {
        {"_2g_", catalogue::AAF}, {"_4g_", catalogue::PAV}, {"_4d_", catalogue::AAV}, {"_2d_", catalogue::PAF}};
    for (int i = 0; i < 4; ++i) {
        const QString code = TopViewAccessory(c.openings[layers[i].second], c.duct);
        // An empty code leaves its slot empty, so later layers keep their positions.
        if (!code.isEmpty())
            files[i + 1] = "QVUMAR" + size + layers[i].first + code + ".wmf";
    }
    return files;
}

std::array<QString, 4> TopViewCornerKeys(int orientation)
{
    // The left-hand list is the right-hand one reversed: each name moves to the diagonally
    // opposite corner.
    if (orientation == 1)
        return {"txt0509", "txt0511", "txt0510", "txt0508"};
    return {"txt0508", "txt0510", "txt0511", "txt0509"};
}

}  // namespace vertical
