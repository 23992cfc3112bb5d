/*
 * Keeps the coil program's per-user settings and the rules that depend on plain values: the gross
 * price and which applications suit a coil's rows. Settings live in two sections under the series
 * key; the defaults written there are repeated as fallbacks by the readers, so reading also works
 * before they are written.
 */
#include "series/coils/rules/RuvoSettings.h"

#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"

namespace coils {

namespace {

QString Special(const QString& seriesKey) { return seriesKey + "\\Special"; }
QString Prices(const QString& seriesKey) { return seriesKey + "\\Prices Settings"; }

}  // namespace

// Writes a default only where the stored text is missing or empty, so a user's own value survives
// repeated calls.
void WriteCoilProgramDefaults(const QString& seriesKey)
{
    const struct {
        QString section;
        const char* name;
        const char* value;
    } defaults[] = {
        {Special(seriesKey), "RuvoSpecial", "no"},
        {Prices(seriesKey), "ShowPrixAvecDetail", "1"},
        {Prices(seriesKey), "ShowPrixBrut", "1"},
        {Prices(seriesKey), "ShowPrixNetCoeff", "0,75"},
    };
    platform::SettingsStore store = platform::SettingsStore::User();
    for (const auto& d : defaults)
        if (store.ReadString(d.section, d.name, QString()).isEmpty())
            store.WriteString(d.section, d.name, d.value);
}

// The comparison is exact and case-sensitive: "yes" leaves the mode off, as does the default "no".
bool SpecialMode(const QString& seriesKey)
{
    return platform::SettingsStore::User().ReadString(Special(seriesKey), "RuvoSpecial", "no") == "YES";
}

void ReadPriceSettings(TDM1& dm)
{
    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString section = Prices(dm.Profile().seriesKey);
    dm.OffrePrixDetail = store.ReadBool(section, "ShowPrixAvecDetail", true);
    dm.OffrePrixBrut = store.ReadBool(section, "ShowPrixBrut", true);
    // Text that is no number falls back to 0.75 as well.
    dm.OffreFacteurNet = num::AsSingle(num::StrToFloatDef(store.ReadString(section, "ShowPrixNetCoeff", "0,75"), 0.75));
}

QString GrossPrice(const TDM1& dm, double pv)
{
    // The three factors are multiplied in single precision before pv is applied: 200 with factors
    // 1, 1.5 and 2 gives 600.
    const float factor = num::AsSingle(dm.CoeffPrix) * num::AsSingle(dm.MarkupFacteur) * num::AsSingle(dm.TauxDevise);
    return num::Fixed(pv * factor, 10, dm.NbDecimales);
}

bool CoilOffered(const QString& rows, coilclient::Application a)
{
    // Rows "4" suit heating, cooling and condensing; "4DX" suits condensing and evaporating; other
    // texts suit heating and cooling only.
    switch (a) {
    case coilclient::Application::Heating:
    case coilclient::Application::Cooling: return rows != "4DX";
    case coilclient::Application::Condensing: return rows == "4" || rows == "4DX";
    case coilclient::Application::Evaporating: return rows == "4DX";
    }
    return false;
}

}  // namespace coils
