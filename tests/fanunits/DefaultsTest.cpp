/*
 * Checks two things against the real code: the settings a program start leaves in the user store,
 * and how an option row is adjusted before it is posted. The settings tests prepare a temporary
 * root, run the start-up step through one shared helper and then read the user store back. The
 * option test needs no settings and works on rows built in memory.
 */
#include "fanunits/OptionRows.h"
#include "framework/DM1.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "programs/Femo/Profile.h"
#include "programs/Kvadra/Profile.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

using platform::SettingsStore;

namespace {
// The data module lives only for this call, so the tests judge what it left in the store, not its
// own state.
void Start(const ProgramProfile& profile, const testenv::TempRoot& root)
{
    TDM1 dm(profile, {root.path() + "/programs/" + profile.program + "/", root.appDataDir(), true});
    dm.MAJRegistry();
}
}  // namespace

TEST(FanUnitDefaults, FirstStartWritesTheSeriesSoundAndPdfSectionsOnly)
{
    // Each profile gets a new root, and its name prefixes the section names, as in "Kvadra
    // Serie\PDF" when the program is Kvadra.
    for (const ProgramProfile* profile : {&profiles::Kvadra(), &profiles::Femo()}) {
        testenv::TempRoot root;
        Start(*profile, root);
        const SettingsStore user = SettingsStore::User();
        const QString series = profile->program + " Serie";
        const struct {
            QString section;
            const char* name;
            const char* value;
        } expected[] = {
            {settingkeys::kUser, "AccesKMQ", "A"},
            {settingkeys::kUser, "Devise", "EUR"},
            {settingkeys::kUser, "DebitL/S", "0"},
            {settingkeys::kLastOffre, "ShowPrixBrut", "1"},
            {series + "\\SoundTestRoom", "LAST", "1"},
            {series + "\\SoundTestRoom", "AB", "3,9"},
            {series + "\\SoundTestRoom", "EFGH", "11"},
            {series + "\\SoundTestRoom", "R", "600000000"},
            {series + "\\SoundTestRoom", "z", "20,40"},
            {series + "\\PDF", "jpgquality", "70"},
            {series + "\\PDF", "jpgdpi", "200"},
        };
        // The "<absent>" fallback makes a missing key fail visibly, distinct from one stored
        // empty.
        for (const auto& e : expected)
            EXPECT_EQ(user.ReadString(e.section, e.name, "<absent>"), e.value) << qPrintable(e.section) << " " << e.name;
        EXPECT_FALSE(user.SectionExists(series + "\\InitialValues"));
        EXPECT_FALSE(user.SectionExists(series + "\\DefaultValues"));
    }
}

// Both stores are filled before Start, since the update runs inside it. Tel and Email exist on
// both sides, yet only Tel takes the machine's value; Coeff keeps the user's 0,8, while CoeffNet,
// not set here, comes out as 1.
TEST(FanUnitDefaults, UlvoraInstallationKeepsTheMachineAddressButNotTheMail)
{
    testenv::TempRoot root;
    SettingsStore machine(root.settingsDir() + "/machine.reg", false);
    machine.WriteString(settingkeys::kMachineCommun, "Tel", "+32 2 000 00 00");
    machine.WriteString(settingkeys::kMachineCommun, "Email", "sales@ulvora.example");
    machine.WriteString(settingkeys::kMachineCommun, settingkeys::kIconName, "ulvora.ICO");
    SettingsStore user = SettingsStore::User();
    user.WriteString(settingkeys::kUser, "Tel", "my phone");
    user.WriteString(settingkeys::kUser, "Email", "me@example.org");
    user.WriteString(settingkeys::kUser, "Coeff", "0,8");
    Start(profiles::Kvadra(), root);
    EXPECT_EQ(user.ReadString(settingkeys::kUser, "Tel", ""), "+32 2 000 00 00");
    EXPECT_EQ(user.ReadString(settingkeys::kUser, "Email", ""), "me@example.org");
    EXPECT_EQ(user.ReadString(settingkeys::kUser, "Coeff", ""), "0,8");
    EXPECT_EQ(user.ReadString(settingkeys::kUser, "CoeffNet", ""), "1");
}

TEST(FanUnitOptions, CasingArticlesAreChosenAsBaseUnlessNetPriced)
{
    // With the rule on, a blank quantity becomes 1 when the label carries the configuration in the
    // same case: DUO matches "frame DUO" but not "frame duo". An N in net still gives quantity 1
    // but leaves base false. The Roof row shows that a quantity already entered stays 2 and sets
    // base without a match.
    const struct {
        const char* config;
        const char* label;
        const char* qty;
        const char* net;
        bool casingRule;
        const char* qtyAfter;
        bool baseAfter;
    } cases[] = {
        {"DUO", "845001 Coupling frame DUO", "", "", true, "1", true},
        {"DUO", "845001 Coupling frame DUO", "", "N", true, "1", false},
        {"MONO", "845001 Coupling frame DUO", "", "", true, "", false},
        {"DUO", "845002 Coupling frame QUATTRO", "", "", true, "", false},
        {"QUATTRO", "845002 Coupling frame QUATTRO", "", "", true, "1", true},
        {"DUO", "845001 Coupling frame duo", "", "", true, "", false},
        {"DUO", "845001 Coupling frame DUO", "", "", false, "", false},
        {"MONO", "845010 Roof", "2", "", true, "2", true},
    };
    for (const auto& c : cases) {
        fanunits::OptionRow row{c.label, c.qty, true, c.net};
        // Changes the row in place, so the checks below read the same object.
        fanunits::OptionBeforePost(row, c.config, c.casingRule);
        EXPECT_EQ(row.qty, c.qtyAfter) << c.config << " " << c.label;
        EXPECT_EQ(row.base, c.baseAfter) << c.config << " " << c.label;
    }
}
