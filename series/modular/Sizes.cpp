/*
 * Holds the table of unit sizes with their maximum flows and answers questions from it: which size
 * a model name means, whether a typed flow fits, and what limit to show in m³/h or l/s.
 * ModularProfile builds the settings of the calculating and the catalogue edition, and EditionOf
 * derives the naming from the catalogue flag of such a profile. Face velocity and the carbon
 * filter limits complete the rules.
 */
#include "series/modular/Sizes.h"

#include "framework/numbers/Numbers.h"

namespace modular {

// The table is built once and lives until the program ends, so pointers to its rows stay valid.
// The rows whose last value is true are the same sizes that ModularProfile lists in chartModels.
const std::array<UnitSize, 11>& SizeTable()
{
    static const std::array<UnitSize, 11> sizes{{
        {"U0", 800, "KYR 7-4", "430 x 430 mm", "DS 10-4 TH ZOV2 1/3", false},
        {"U1", 1000, "KYR 9-4", "530 x 530 mm", "DS 10-4 TH ZOV2 1/3", false},
        {"P1", 1200, "JYV 800-4", "340 x 890 mm", "DS 10-4 ZOV2 1/2", false},
        {"U2", 2900, "KYR 9-4", "530 x 530 mm", "DD 9-9 ZOV2 1/2", true},
        {"P2", 3600, "JYVx 800-4", "430 x 890 mm", "DP 9-7 TH ZOV2 1/1", true},
        {"U3", 3800, "KYR 10-4", "630 x 630 mm", "DD 10-10 ZOV2 3/4", true},
        {"M3", 3800, "WQZ 30-4", "630 x 890 mm", "DD 10-10 ZOV2 3/4", false},
        {"U4", 4400, "KYR 12-4", "890 x 890 mm", "DD 11-11 ZOV2 1/1", true},
        {"M4", 4400, "WQZ 30-4", "630 x 890 mm", "DD 11-11 ZOV2 1/1", true},
        {"M6", 7600, "WQZ 55-4", "630 x 1430 mm", "2 x DD 10-10 ZOV2 3/4", false},
        {"M8", 8800, "WQZ 55-4", "630 x 1430 mm", "2 x DD 11-11 ZOV2 1/1", true},
    }};
    return sizes;
}

const UnitSize* SizeOfModel(const QString& model)
{
    // The whole name must match, prefix included, so both "Kelto U2" and "Orvex Kelto U2" find U2
    // but "U2" alone does not.
    for (const UnitSize& s : SizeTable())
        for (const char* prefix : {"Kelto ", "Orvex Kelto "})
            if (model == QString(prefix) + s.code)
                return &s;
    return nullptr;
}

// Cutting off the fraction keeps the l/s limit within the m³/h one: 1000 m³/h is 277.8 l/s and
// gives 277.
int MaxLs(const UnitSize& size) { return static_cast<int>(num::Trunc(size.maxM3h / 3.6)); }

Edition EditionOf(const ProgramProfile& profile)
{
    Edition e;
    e.catalogue = profile.catalogue;
    e.modelPrefix = profile.catalogue ? "Orvex Kelto " : "Kelto ";
    e.modelColumn = profile.catalogue ? "OrvexKelto" : "Kelto";
    e.firstFamily = profile.catalogue ? 1 : 3;
    return e;
}

ProgramProfile ModularProfile(bool catalogue)
{
    ProgramProfile p;
    p.program = catalogue ? "OrvexKeltocata" : "Kelto";
    p.programColumn = "Kelto";  // both editions share the series' column
    // The catalogue edition has its own option column.
    p.optionColumn = catalogue ? "OrvexKelto" : "";
    p.title = catalogue ? "Orvex Kelto Catalog" : "Kelto Serie";
    // The key and folder are built from the title and the database name from program, so those two
    // must be set first. The calculating edition gets "Kelto Serie/Datas" and "DatasKelto".
    p.seriesKey = p.title;
    p.seriesFolder = p.title + "/Datas";
    p.seriesDatabase = "Datas" + p.program;
    p.captionKey = catalogue ? "txt0654" : "txt0925";
    p.captionSuffix = catalogue ? " Catalog" : " Serie";
    p.calculates = !catalogue;
    p.catalogue = catalogue;
    // The start window takes flows up to the series' maximum; the catalogue
    // edition has no flow entry.
    p.flowLimit = catalogue ? 0 : kSeriesMaxM3h;
    // The flow lives in the start window for the run only.
    p.hasInitialValues = false;
    // The fan section's sound is printed for the test room: its defaults
    // are written at the first start like every other series'.
    if (catalogue)
        p.chartModels = {"Orvex Kelto U2", "Orvex Kelto U3", "Orvex Kelto U4",
                         "Orvex Kelto M4", "Orvex Kelto M8", "Orvex Kelto P2"};
    if (!catalogue) {
        // The coil module window refills an emptied input from these, by
        // application; the fluid outlet has none for the refrigerants.
        p.defaultValues = {{"SeaLevel", "0"}};
        // Rows of values follow names, columns follow applications: row 2, column 3 yields
        // TFluidInEvaporating = 5. An empty text adds no entry at all.
        const char* const applications[] = {"Heating", "Cooling", "Condensing", "Evaporating"};
        const char* const values[4][4] = {
            {"-10", "30", "-10", "30"}, {"95", "50", "95", "50"}, {"80", "7", "40", "5"}, {"60", "12", "", ""}};
        const char* const names[4] = {"TAirIn", "HRAirIn", "TFluidIn", "TFluidOut"};
        for (int n = 0; n < 4; ++n)
            for (int a = 0; a < 4; ++a)
                if (*values[n][a])
                    p.defaultValues.emplace_back(QString(names[n]) + applications[a], values[n][a]);
    }
    return p;
}

float FaceVelocity(int flow, int faceH, int faceW)
{
    // The factor 3600 is already in the area, so m³/h divides straight to m/s: 1800 through 500 x
    // 500 mm is 1800 / 900 = 2. A zero face returns 0 instead of dividing.
    const float area = (faceH / 1000.0f) * (faceW / 1000.0f) * 3600.0f;
    if (!(area > 0))
        return 0;
    return static_cast<float>(flow) / area;
}

QString VelocityText(float velocity) { return num::Fixed(velocity, 15, 2) + " m/s"; }

SizeCheck CheckSizeFlow(const UnitSize& size, bool inLs, const QString& shown, const QString& m3h)
{
    if (shown.isEmpty())
        return SizeCheck::Empty;
    const std::optional<int> q = num::TryStrToInt(shown);
    const std::optional<int> q3 = num::TryStrToInt(m3h);
    // Text that is no whole number counts as too low. The lower bound is tested on the m³/h value,
    // the upper one below on the shown value.
    if (!q || !q3 || *q3 < 1)
        return SizeCheck::TooLow;
    // The limit is taken in the unit of the shown value: for U1 in l/s, 277 is still open and 278
    // too high.
    const int limit = inLs ? MaxLs(size) : size.maxM3h;
    return *q > limit ? SizeCheck::TooHigh : SizeCheck::Open;
}

QString SizeLimitText(const UnitSize& size, bool inLs)
{
    return " " + num::IntToStr(inLs ? MaxLs(size) : size.maxM3h) + " " + num::FlowUnit(inLs);
}

// No value comes back both for an unknown model and for a size without an entry, such as U2, so
// the caller cannot tell these two cases apart.
std::optional<int> CarbonFilterLimit(const QString& model)
{
    const UnitSize* size = SizeOfModel(model);
    if (!size)
        return std::nullopt;
    static const std::pair<const char*, int> limits[] = {{"U3", 1500}, {"U4", 3250}, {"M3", 2500},
                                                         {"M4", 2500}, {"M6", 4000}, {"M8", 4000}};
    for (const auto& [code, limit] : limits)
        if (QString(size->code) == code)
            return limit;
    return std::nullopt;
}

}  // namespace modular
