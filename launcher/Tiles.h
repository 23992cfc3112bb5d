// The launcher's tiles: one per series program of the suite, with the
// attributes the filter lists select on, the program each one starts, and
// the user's locale that chooses the country of the tiles.
#pragma once

#include <QLocale>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

namespace launcher {

// The eight filter lists, in the order the clear button resets them. Item 0
// of every list is "-" (any); items 1 to 3 are the list's attributes.
enum FilterList : int {
    Application,        // 1 air handling, 2 ventilation
    IndoorOutdoor,      // 1 indoor, 2 outdoor
    AirFlows,           // 1 single flow, 2 double flow
    FanType,            // 1 forward blades, 2 backward blades, 3 no fan
    HeatRecovery,       // 1 counterflow (plate), 2 rotating (wheel), 3 none
    PostHeating,        // 1 available, 2 not available
    SupplyDirection,    // 1 horizontal, 2 vertical
    Eurovent,           // 1 yes, 2 no
    FilterCount
};

struct Tile {
    const char* caption;  // "Plafo QV"
    const char* key;      // names the controls, the Enable value and the country column
    const char* folder;   // folder of the installed program, beside the launcher's
    const char* program;  // program file; also its folder in the build tree
    bool catalogue;       // a right click opens the online design tool
    // Per filter list, bit i set: item i keeps the tile visible.
    std::array<std::uint8_t, FilterCount> items;
};

// The 17 tiles in their order in the tile area.
inline constexpr std::size_t TileCount = 17;
const std::array<Tile, TileCount>& Tiles();
// The tile of `key`, or nullptr.
const Tile* FindTile(const QString& key);

// Item index chosen in each filter list: 0 any, 1 to 3 an attribute, -1 a
// typed text that names no item.
using FilterIndexes = std::array<int, FilterCount>;

// A tile is shown when its series is available in the chosen country and
// every filter list is on "-" or on one of the tile's items.
bool TileVisible(const Tile& tile, bool available, const FilterIndexes& filters);

// The program file a tile starts. `launcherFolder` ends with '/'. The
// programs lie beside the launcher's folder: in the build tree each in a
// folder of its own name, once installed in their series folder.
QString ProgramFile(const Tile& tile, const QString& launcherFolder, bool developmentRun);

// ---- The user's locale ---------------------------------------------------------

// The locale that decides the user's country: the one named by the
// environment variable VELMORA_LOCALE ("fr_BE") when it is set, else the
// system's.
QLocale UserLocale();
// The Windows locale identifier of a locale as decimal text (the country
// table keys its rows by it); empty for a locale without one.
QString LocaleLcid(const QLocale& locale);
// The locale's country name in English; empty when it names no country.
QString LocaleCountryName(const QLocale& locale);

}  // namespace launcher
