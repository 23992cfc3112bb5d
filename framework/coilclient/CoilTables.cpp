/*
 * Holds the lists the coil windows offer and maps list positions to library codes and back.
 * Position carries the meaning throughout: inserting or reordering an entry changes the code it
 * stands for, so lists and code tables must be changed together. Most functions depend on the
 * application, because water and refrigerant coils use different lists under the same argument.
 * The lists are built on first use and handed out by reference.
 */
#include "framework/coilclient/CoilTables.h"

#include "framework/DM1.h"

#include <array>

namespace coilclient {

namespace {

// In the order of the Application enum, whose value is the index here.
const std::array<const char*, 4> kApplicationNames = {"HEATING", "COOLING", "CONDENSING", "EVAPORATING"};

// Library codes of the refrigerant list: R718 is 1, R22 to R507A follow the
// library's numbering from 4, R32 is 20.
const std::array<int, 10> kRefrigerantCodes = {1, 4, 5, 6, 7, 8, 9, 10, 11, 20};

// Water list items 6, 7 and 8 are the graded brines.
constexpr int kFirstGradedItem = 6;

}  // namespace

bool ApplicationOfItem(int item, Application& application)
{
    // Checked before the cast, so no value outside the enum is produced; on false the caller's
    // variable is left untouched.
    if (item < 0 || item > 3)
        return false;
    application = static_cast<Application>(item);
    return true;
}

QString ApplicationName(Application a) { return QString::fromLatin1(kApplicationNames[static_cast<size_t>(a)]); }

bool ApplicationOfName(const QString& name, Application& application)
{
    for (int i = 0; i < 4; ++i)
        if (name == QLatin1String(kApplicationNames[static_cast<size_t>(i)]))
            return ApplicationOfItem(i, application);
    return false;
}

QString FluidNameKey(const QString& fluid)
{
    // Matched by exact text, so these names must stay spelled as in the water list of FluidItems.
    static const std::pair<const char*, const char*> kTranslated[] = {
        {"Water", "txt2202"}, {"Ethylen glycol (10-60%)", "txt2203"}, {"Propylen glycol (10-60%)", "txt2204"}};
    for (const auto& [name, key] : kTranslated)
        if (fluid == QLatin1String(name))
            return key;
    return {};
}

QString FluidName(TDM1& dm, const QString& fluid)
{
    const QString key = FluidNameKey(fluid);
    const QString translated = key.isEmpty() ? QString() : dm.Txt(key);
    // An empty translation falls back to the English name, so a document does not print a blank.
    return translated.isEmpty() ? fluid : translated;
}

const QStringList& FluidItems(Application a)
{
    static const QStringList water = {"Water",
                                      "Ethylen glycol (10-60%)",
                                      "Propylen glycol (10-60%)",
                                      "Pekasol 50 (40-100%)",
                                      "Pekasol L (20-60%)",
                                      "Glycosol N (20-60%)",
                                      "Tyfoxit",
                                      "Tyfoxit F",
                                      "Hycool"};
    static const QStringList refrigerants = {"R718", "R22",   "R123",  "R134a", "R152a",
                                             "R404a", "R407C", "R410A", "R507A", "R32"};
    return IsWater(a) ? water : refrigerants;
}

// Item 7 is R410A in the refrigerants list and must move with it.
int DefaultFluidItem(Application a) { return IsWater(a) ? 0 : 7; }

FluidChoice FluidOfItem(Application a, int item)
{
    // The bound is the length of the list, not of the code table, so a refrigerant added without
    // its code would read past the table below.
    if (item < 0 || item >= FluidItems(a).size())
        return {0, FluidExtra::None};
    if (!IsWater(a))
        return {kRefrigerantCodes[static_cast<size_t>(item)], FluidExtra::None};
    if (item == 0)
        return {1, FluidExtra::None};
    // Brine codes are item + 1: item 3 is code 4 with a share, item 6 is code 7 with a grade.
    return {item + 1, item < kFirstGradedItem ? FluidExtra::Share : FluidExtra::Grade};
}

int ItemOfFluid(Application a, int code)
{
    // Searches through FluidOfItem, so both directions agree. The application matters: code 7 is
    // Tyfoxit for water but R152a for refrigerants.
    for (int i = 0; i < FluidItems(a).size(); ++i)
        if (FluidOfItem(a, i).code == code)
            return i;
    return -1;
}

QStringList GradeItems(Application a, int fluidItem)
{
    if (!IsWater(a))
        return {};
    // The cases are positions in the water list and must match kFirstGradedItem, from which
    // FluidOfItem asks for a grade.
    switch (fluidItem) {
    case 6:
        return {"Tyfoxit 1.10", "Tyfoxit 1.15", "Tyfoxit 1.20", "Tyfoxit 1.24"};
    case 7:
        return {"Tyfoxit F 20", "Tyfoxit F 30", "Tyfoxit F 40", "Tyfoxit F 50", "Tyfoxit F 60"};
    case 8:
        return {"Hycool 20", "Hycool 30", "Hycool 40", "Hycool 45", "Hycool 50"};
    default:
        return {};
    }
}

const QStringList& GeometryItems()
{
    static const QStringList items = {"S22-8", "S22-10", "S30-12"};
    return items;
}

const QStringList& TubeItems()
{
    static const QStringList items = {"CU.28", "CU.30", "CU.35", "CU.50", "CR.50", "CR.33", "CX.36"};
    return items;
}

const QStringList& FinSpacingItems()
{
    static const QStringList items = {"1,6", "1,8", "2,0", "2,1", "2,3", "2,5", "2,8", "3,0",
                                      "3,2", "3,6", "4,0", "4,2", "5,0", "5,5", "6,0"};
    return items;
}

const QStringList& FinItems()
{
    static const QStringList items = {"AL.10", "AL.11", "AL.12", "AL.15", "AL.18", "AP.10",
                                      "AP.12", "AP.15", "AI.10", "CU.10", "CS.10"};
    return items;
}

const QStringList& CircuitTypeItems()
{
    static const QStringList items = {"Same", "Opp.", "Fixed"};
    return items;
}

const QStringList& HeaderConfigurationItems()
{
    static const QStringList items = {"L", "T"};
    return items;
}

const QStringList& AirPropertyItems()
{
    static const QStringList items = {"Inlet air", "Air std, density=1,225", "Air std, density=1,2"};
    return items;
}

QString AirPropertyKey(int item)
{
    static const char* const keys[] = {"txt2511", "txt2512", "txt2513"};
    // The bound of 3 must follow both the keys and AirPropertyItems.
    return item >= 0 && item < 3 ? QString::fromLatin1(keys[item]) : QString();
}

const QStringList& HeaderMaterialItems(Application a)
{
    static const QStringList water = {"Cu", "Fe"};
    // The first entry is no diameter but takes index 0, which is why refrigerant header values
    // need no offset.
    static const QStringList refrigerants = {"diam.tube", "12", "16", "22", "28", "35",
                                             "42",        "54", "76", "89", "def"};
    return IsWater(a) ? water : refrigerants;
}

const QStringList& ConnectionItems(Application a)
{
    static const QStringList water = {"5/16\"", "3/8\"",  "1/2\"", "3/4\"",   "1\"",    "1 1/4\"",   "1 1/2\"",
                                      "2\"",    "2 1/2\"", "3\"",   "4\"",     "NW125", "NW150", "NO (auto)"};
    // Refrigerant connections reuse the header diameters, so HEADERVALUE2 3 reads as 22 there and
    // as 3/4" for water.
    return IsWater(a) ? water : HeaderMaterialItems(a);
}

int HeaderValue1OfItem(Application a, int item) { return IsWater(a) ? item + 1 : item; }

// A water value of 0, as in a fresh argument record, gives -1, which ItemText shows as empty.
int ItemOfHeaderValue1(Application a, int value) { return IsWater(a) ? value - 1 : value; }

QString ConnectionText(Application a, int headerValue2) { return ItemText(ConnectionItems(a), headerValue2); }

QString ItemText(const QStringList& items, int index)
{
    return index >= 0 && index < items.size() ? items.at(index) : QString();
}

}  // namespace coilclient
