/*
 * Holds the constant table of series tiles and the stateless helpers that read it, together with
 * the lookups that turn a locale into a country. A tile shows when its series is sold in the
 * country and each of the eight filter choices fits the bits in its table row. A shown tile leads
 * to a program path built from that same row. On the locale side, UserLocale supplies the locale
 * from which LocaleLcid and LocaleCountryName each derive their answer independently, so one can
 * be empty while the other is not.
 */
#include "launcher/Tiles.h"

#include "framework/DM1.h"

#include <QtGlobal>

namespace launcher {

namespace {

// Item bits of the tile table.
constexpr std::uint8_t I1 = 1 << 1, I2 = 1 << 2, I3 = 1 << 3;

}  // namespace

// The row order is part of the contract: availability in a country row is stored by position in
// this table, so moving a row without the matching data gives tiles the wrong countries. In the
// item masks, bit n stands for item n of that list, and a tile may fit several items: I1 | I2 is 2
// + 4 = 6 and matches index 1 as well as index 2.
const std::array<Tile, TileCount>& Tiles()
{
    // Items per list: application, indoor/outdoor, air flows, fan type,
    // heat recovery, post heating/cooling, supply air direction, Eurovent.
    static const std::array<Tile, TileCount> tiles = {{
        {"Ruvo", "Ruvo", "Ruvo Serie", "Ruvo", false, {I1, I1, I1, I3, I3, I1, I1 | I2, I2}},
        {"Tovira QV", "ToviraQV", "Tovira QV Serie", "ToviraQV", false, {I1, I1, I2, I1, I1, I2, I1, I2}},
        {"Kvadra", "Kvadra", "Kvadra Serie", "Kvadra", false, {I2, I1 | I2, I1, I1, I3, I2, I1 | I2, I2}},
        {"Femo", "Femo", "Femo Serie", "Femo", false, {I2, I2, I1, I1, I3, I2, I1, I2}},
        {"Hamora", "Hamora", "Hamora Serie", "Hamora", false, {I2, I1, I1, I1, I3, I2, I1 | I2, I2}},
        {"Orvex ZH", "OrvexZH", "Orvex ZH Catalog", "OrvexZHcata", true, {I1, I1, I2, I2, I1, I1, I1, I1}},
        {"Orvex ZH YK", "OrvexZHYK", "Orvex ZH YK Serie", "OrvexZHYK", false, {I1, I1, I2, I1, I1, I1, I1, I2}},
        {"Orvex QV", "OrvexQVN", "Orvex QVN Catalog", "OrvexQVNcata", true, {I1, I1 | I2, I2, I2, I1, I1, I1, I1}},
        {"Orvex QV UMA", "OrvexQVUMA", "Orvex QV UMA Catalog", "OrvexQVUMAcata", true, {I1, I1, I2, I2, I1, I1, I2, I1}},
        {"Orvex WT", "OrvexWT", "Orvex WT Catalog", "OrvexWTcata", true, {I1, I1 | I2, I2, I2, I2, I1, I1, I1}},
        {"Orvex WT UMA", "OrvexWTUMA", "Orvex WT UMA Catalog", "OrvexWTUMAcata", true, {I1, I1, I2, I2, I2, I1, I2, I1}},
        {"Orvex Kelto", "OrvexKelto", "Orvex Kelto Catalog", "OrvexKeltocata", true, {I1, I1 | I2, I1, I1, I3, I1, I1, I1}},
        {"Plafo QV", "PlafoQV", "Plafo QV Serie", "PlafoQV", false, {I1, I1 | I2, I2, I1, I1, I1, I1 | I2, I2}},
        {"Kelto", "Kelto", "Kelto Serie", "Kelto", false, {I1, I1 | I2, I1, I3, I3, I1, I1, I2}},
        {"Lirena QV UMA", "LirenaQVUMA", "Lirena QV UMA Catalog", "LirenaQVUMAcata", true, {I1, I1, I2, I2, I1, I1, I2, I1}},
        {"Lirena WT UMA", "LirenaWTUMA", "Lirena WT UMA Catalog", "LirenaWTUMAcata", true, {I1, I1, I2, I2, I2, I1, I2, I1}},
        {"Lirena QV DOVI", "LirenaQVDOVI", "Lirena QV DOVI Catalog", "LirenaQVDOVIcata", true, {I1, I1, I2, I2, I1, I1, I1 | I2, I1}},
    }};
    return tiles;
}

// The match is exact and case-sensitive. The result points into the static table, so it stays
// valid until the program ends and must not be deleted; an unknown key gives null.
const Tile* FindTile(const QString& key)
{
    for (const Tile& tile : Tiles())
        if (key == QLatin1String(tile.key))
            return &tile;
    return nullptr;
}

bool TileVisible(const Tile& tile, bool available, const FilterIndexes& filters)
{
    if (!available)
        return false;
    for (int list = 0; list < FilterCount; ++list) {
        const int index = filters[list];
        // Index 0 means the list doesn't filter. No row sets bit 0, so without this skip an
        // untouched list would hide every tile.
        if (index == 0)
            continue;
        // The range test has to precede the shift, which is undefined for a negative count; an
        // index of -1, a combo box without a current item, therefore hides the tile. With mask I1
        // (2), index 2 tests 2 & 4 = 0 and hides it too.
        if (index < 0 || index > 7 || !(tile.items[list] & (1 << index)))
            return false;
    }
    return true;
}

// A development run uses the program name as folder name as well, giving parent + "X/X" for
// program X. No separator is added after the parent, so VelmoraFolder must return it with one at
// the end. Nothing here checks that the file exists.
QString ProgramFile(const Tile& tile, const QString& launcherFolder, bool developmentRun)
{
    const QString parent = TDM1::VelmoraFolder(launcherFolder);
    const QString program = QString::fromLatin1(tile.program);
    return parent + (developmentRun ? program : QString::fromLatin1(tile.folder)) + '/' + program;
}

// ---- The user's locale ---------------------------------------------------------

QLocale UserLocale()
{
    // An unset and an empty variable both fall back to the system locale. A name Qt can't parse
    // yields the C locale, which has neither an identifier nor a country name below.
    const QByteArray name = qgetenv("VELMORA_LOCALE");
    return name.isEmpty() ? QLocale::system() : QLocale(QString::fromLocal8Bit(name));
}

QString LocaleLcid(const QLocale& locale)
{
    struct Entry {
        QLocale::Language language;
        QLocale::Territory territory;
        int lcid;
    };
    // The Windows locale identifiers of the languages and countries the
    // suite is sold in.
    static const Entry entries[] = {
        {QLocale::English, QLocale::UnitedStates, 1033},   {QLocale::English, QLocale::UnitedKingdom, 2057},
        {QLocale::English, QLocale::Ireland, 6153},        {QLocale::English, QLocale::Canada, 4105},
        {QLocale::English, QLocale::Australia, 3081},      {QLocale::French, QLocale::France, 1036},
        {QLocale::French, QLocale::Belgium, 2060},         {QLocale::French, QLocale::Switzerland, 4108},
        {QLocale::French, QLocale::Luxembourg, 5132},      {QLocale::French, QLocale::Canada, 3084},
        {QLocale::Dutch, QLocale::Netherlands, 1043},      {QLocale::Dutch, QLocale::Belgium, 2067},
        {QLocale::German, QLocale::Germany, 1031},         {QLocale::German, QLocale::Austria, 3079},
        {QLocale::German, QLocale::Switzerland, 2055},     {QLocale::German, QLocale::Luxembourg, 4103},
        {QLocale::Italian, QLocale::Italy, 1040},          {QLocale::Italian, QLocale::Switzerland, 2064},
        {QLocale::Spanish, QLocale::Spain, 3082},          {QLocale::Portuguese, QLocale::Portugal, 2070},
        {QLocale::Polish, QLocale::Poland, 1045},          {QLocale::Danish, QLocale::Denmark, 1030},
        {QLocale::Swedish, QLocale::Sweden, 1053},         {QLocale::NorwegianBokmal, QLocale::Norway, 1044},
        {QLocale::Finnish, QLocale::Finland, 1035},        {QLocale::Czech, QLocale::CzechRepublic, 1029},
        {QLocale::Hungarian, QLocale::Hungary, 1038},      {QLocale::Slovak, QLocale::Slovakia, 1051},
        {QLocale::Slovenian, QLocale::Slovenia, 1060},     {QLocale::Croatian, QLocale::Croatia, 1050},
        {QLocale::Romanian, QLocale::Romania, 1048},       {QLocale::Greek, QLocale::Greece, 1032},
        {QLocale::Lithuanian, QLocale::Lithuania, 1063},   {QLocale::Latvian, QLocale::Latvia, 1062},
        {QLocale::Estonian, QLocale::Estonia, 1061},       {QLocale::Turkish, QLocale::Turkey, 1055},
    };
    // Language and country must both match, since one country can have several identifiers: fr_BE
    // gives "2060", nl_BE "2067", and en_BE finds no entry and gives a null string.
    for (const Entry& e : entries)
        if (e.language == locale.language() && e.territory == locale.territory())
            return QString::number(e.lcid);
    return QString();
}

QString LocaleCountryName(const QLocale& locale)
{
    // Without a territory the result is empty, which lets the caller put its own text there.
    // Otherwise the name is Qt's English one, whatever the user's language.
    if (locale.territory() == QLocale::AnyTerritory)
        return QString();
    return QLocale::territoryToString(locale.territory()).left(256);
}

}  // namespace launcher
