// The coil program's rules: its settings and prices, which coils an
// application offers, the arguments of a calculation and the verification
// list of its 88 arguments and results.
#include "tests/support/ProgramTree.h"

#include "series/coils/rules/RuvoSettings.h"
#include "series/coils/rules/Verification.h"
#include "framework/coilclient/Arguments.h"
#include "programs/Ruvo/Profile.h"

#include <gtest/gtest.h>

using coilclient::Application;
using coils::VerificationRows;

namespace {

const QString kSeries = "Ruvo Serie";

QString ValueOf(const QVector<coils::VerificationRow>& rows, const QString& key)
{
    for (const coils::VerificationRow& r : rows)
        if (r.key == key)
            return r.value;
    return "<none>";
}

}  // namespace

TEST(CoilProgramSettings, AFreshStartWritesTheProgramDefaultsAndReadsThePriceSettings)
{
    ProgramTree tree(profiles::Ruvo());
    coils::WriteCoilProgramDefaults(kSeries);
    coils::ReadPriceSettings(*DM1);
    const platform::SettingsStore user = ProgramTree::User();
    EXPECT_EQ(user.ReadString(kSeries + "\\Special", "RuvoSpecial", ""), "no");
    // The store holds the factor as text with a decimal comma, and ReadPriceSettings turns it into
    // the number checked below. 0.75 is exact in binary, so comparing floats with EXPECT_EQ holds.
    EXPECT_EQ(user.ReadString(kSeries + "\\Prices Settings", "ShowPrixNetCoeff", ""), "0,75");
    EXPECT_EQ(user.ReadString(kSeries + "\\DefaultValues", "TFluidInCondensing", ""), "40");
    EXPECT_EQ(user.ReadString(kSeries + "\\DefaultValues", "HRAirInCondensing", ""), "95");
    // This key is expected to stay unwritten: the read must hand back its own fallback. The reads
    // above fall back to an empty text, so a default missing there fails the test as well.
    EXPECT_EQ(user.ReadString(kSeries + "\\DefaultValues", "TFluidOutEvaporating", "<none>"), "<none>");
    EXPECT_EQ(user.ReadString(kSeries + "\\PDF", "jpgquality", ""), "70");
    EXPECT_EQ(DM1->Devise, "EUR");
    EXPECT_EQ(DM1->NbDecimales, 2);
    EXPECT_TRUE(DM1->OffrePrixDetail);
    EXPECT_TRUE(DM1->OffrePrixBrut);
    EXPECT_EQ(DM1->OffreFacteurNet, 0.75f);
    // No series database: the shared one holds everything.
    EXPECT_FALSE(DM1->SeriesDb().isOpen());
}

TEST(CoilProgramSettings, ANetFactorThatIsNoNumberKeepsItsDefaultAndRatesAreSingle)
{
    ProgramTree tree(profiles::Ruvo(), true, [](ProgramTree&) {
        platform::SettingsStore user = ProgramTree::User();
        // The point makes this text no number for a reader that expects a decimal comma, so the
        // factor must stay at 0.75. The rate below, "1,1", has the comma and is taken.
        user.WriteString(kSeries + "\\Prices Settings", "ShowPrixNetCoeff", "0.8");
        user.WriteString(kSeries + "\\Prices Settings", "ShowPrixBrut", "0");
        user.WriteString("Commun\\User", "taux", "1,1");
    });
    coils::ReadPriceSettings(*DM1);
    EXPECT_EQ(DM1->OffreFacteurNet, 0.75f);
    EXPECT_FALSE(DM1->OffrePrixBrut);
    // 1.1 has no exact binary form, and 1.1f differs from the double 1.1. The cast makes both
    // sides single precision, so the comparison does not depend on the field's type.
    EXPECT_EQ(static_cast<float>(DM1->TauxDevise), 1.1f);
}

TEST(CoilProgramSettings, OnlyAnUpperCaseYesSwitchesTheSpecialModeOn)
{
    ProgramTree tree(profiles::Ruvo());
    const struct {
        const char* value;
        // "YES " with its trailing blank must not count, so the value is compared exactly, neither
        // trimmed nor folded to one case.
        bool special;
    } cases[] = {{"no", false}, {"yes", false}, {"Yes", false}, {"YES ", false}, {"YES", true}};
    for (const auto& c : cases) {
        // All cases share one tree and overwrite the same key. SpecialMode therefore has to read
        // the store on each call: an answer kept from the first case would fail the last one.
        ProgramTree::User().WriteString(kSeries + "\\Special", "RuvoSpecial", c.value);
        EXPECT_EQ(coils::SpecialMode(kSeries), c.special) << c.value;
    }
}

TEST(CoilProgramPrices, TheGrossPriceIsPvTimesCoefficientMarkUpAndRate)
{
    ProgramTree tree(profiles::Ruvo());
    // The first case is 1000 × 1 × 1.1 × 1.2 = 1320, the last 999.99 × 1.5 = 1499.985, which needs
    // its three decimals to show whole. The texts have a decimal comma and no thousands separator.
    const struct {
        double rate, coefficient, markup, pv;
        int decimals;
        const char* text;
    } cases[] = {
        {1.2, 1, 1.1, 1000, 2, "1320,00"},
        {1, 1, 1, 1234.5, 2, "1234,50"},
        {1, 1, 1, 1234.5, 1, "1234,5"},
        {1, 1.5, 1, 999.99, 3, "1499,985"},
    };
    for (const auto& c : cases) {
        // As floats, 1.2 and 1.1 are slightly off, and their product with 1000 is a little above
        // 1320. Rounding to the case's decimals hides this.
        DM1->TauxDevise = static_cast<float>(c.rate);
        DM1->CoeffPrix = static_cast<float>(c.coefficient);
        DM1->MarkupFacteur = static_cast<float>(c.markup);
        // Each case sets all four fields, so no value of the case before it leaks into the price.
        DM1->NbDecimales = c.decimals;
        EXPECT_EQ(coils::GrossPrice(*DM1, c.pv), c.text) << c.pv;
    }
}

TEST(CoilProgramCatalogue, EachApplicationOffersItsRows)
{
    // The rows are a text because "4" and "4DX" are different coils: both condense, but only the
    // plain one heats and cools, and only the DX one evaporates.
    const struct {
        const char* rows;
        bool heating, cooling, condensing, evaporating;
    } cases[] = {
        {"2", true, true, false, false},
        {"4", true, true, true, false},
        {"4DX", false, false, true, true},
        {"6", true, true, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(coils::CoilOffered(c.rows, Application::Heating), c.heating) << c.rows;
        EXPECT_EQ(coils::CoilOffered(c.rows, Application::Cooling), c.cooling) << c.rows;
        EXPECT_EQ(coils::CoilOffered(c.rows, Application::Condensing), c.condensing) << c.rows;
        EXPECT_EQ(coils::CoilOffered(c.rows, Application::Evaporating), c.evaporating) << c.rows;
    }
}

TEST(CoilVerification, The88RowsFollowTheArgumentsOfTheCall)
{
    const QVector<coils::VerificationRow> rows = VerificationRows({}, {});
    // An assertion that ends the test, since the loop below indexes up to row 88.
    ASSERT_EQ(rows.size(), 88);
    // Positions count from 1, hence n - 1 below. The pairs 36/37 and 73/74 stand on both sides of
    // a change between plain and underscored keys, so a row added or lost before them shows up.
    const std::pair<int, const char*> keys[] = {{1, "MODE"},
                                                {36, "PERCENTAGEDEHUMIDIFICATION"},
                                                {37, "_AIRFLOWRATE"},
                                                {71, "_CODE"},
                                                {73, "_EVAPORATIONORCONDENSATIONPRESSURE"},
                                                {74, "AIRPROPERTIES"},
                                                {75, "USERDEFINEDFLUIDNAME"},
                                                {81, "TIMEOUTMILLISECONDS"},
                                                {83, "_WARNINGS"},
                                                {88, "CHECKINPUT"}};
    for (const auto& [n, key] : keys)
        EXPECT_EQ(rows[n - 1].key, key) << n;
    // Before any calculation: zeros and empty texts in the results.
    EXPECT_EQ(ValueOf(rows, "_NOMINALCAPACITY"), "0");
    EXPECT_EQ(ValueOf(rows, "_CODE"), "");
    EXPECT_EQ(ValueOf(rows, "USERDEFINEDFLUIDNAME"), "");
}

TEST(CoilVerification, TheInputsOfACalculationPerApplication)
{
    coilclient::CoilFields f;
    f.flowM3h = "3600";
    f.airInlet = "-10";
    f.humidity = "50";
    f.fluidInlet = "80";
    f.altitude = "-";
    coilclient::CatalogueCoil coil;
    coil.ROWS = "4DX";
    coil.BA_L = 600;
    // Kept const and used as the base of each calculation below, so nothing completed for one
    // application reaches the next.
    const coilclient::Dllv5Arguments chosen = coilclient::WithCatalogueCoil({}, coil);
    // Choosing a coil: no time limit yet, one rating.
    QVector<coils::VerificationRow> rows = VerificationRows(chosen, {});
    EXPECT_EQ(ValueOf(rows, "TIMEOUTMILLISECONDS"), "0");
    EXPECT_EQ(ValueOf(rows, "INVERSE"), "1");
    // The suffix of "4DX" is dropped: only the number of rows goes into the arguments.
    EXPECT_EQ(ValueOf(rows, "NROWS"), "4");

    rows = VerificationRows(coilclient::CompletedArguments(chosen, Application::Heating, f), {});
    // 3600 m³/h divided by 3600 s is 1 m³/s. Likewise the humidity of 50 % becomes the fraction
    // 0,5, and the altitude "-" counts as 0.
    EXPECT_EQ(ValueOf(rows, "AIRFLOWRATE"), "1");
    EXPECT_EQ(ValueOf(rows, "AIRINLETHUMIDITY"), "0,5");
    EXPECT_EQ(ValueOf(rows, "AMSL"), "0");
    // No outlet temperature is set above: the one expected here lies 20 below the inlet of 80, and
    // for cooling further down 7 above it.
    EXPECT_EQ(ValueOf(rows, "FLUIDOUTLETTEMPERATURE"), "60");
    EXPECT_EQ(ValueOf(rows, "FLUIDSUPERHEATING"), "0");
    EXPECT_EQ(ValueOf(rows, "TEVAPORATIONORCONDENSATION"), "0");
    EXPECT_EQ(ValueOf(rows, "TIMEOUTMILLISECONDS"), "5000");
    EXPECT_EQ(ValueOf(rows, "INVERSE"), "1");

    // Stays set for the rest of the test, so the two refrigerant applications also run with a
    // fixed outlet in their fields.
    f.fixedAirOutlet = "22,5";
    rows = VerificationRows(coilclient::CompletedArguments(chosen, Application::Cooling, f), {});
    EXPECT_EQ(ValueOf(rows, "INVERSE"), "4");
    EXPECT_EQ(ValueOf(rows, "AIROUTLETTEMPERATURE"), "22,5");
    EXPECT_EQ(ValueOf(rows, "FLUIDOUTLETTEMPERATURE"), "87");

    // With the inlet empty, condensing must come up with its own 40. That value goes to
    // TEVAPORATIONORCONDENSATION, while the fluid inlet argument stays 0.
    f.fluidInlet.clear();
    rows = VerificationRows(coilclient::CompletedArguments(chosen, Application::Condensing, f), {});
    EXPECT_EQ(ValueOf(rows, "INVERSE"), "1");  // a fixed outlet holds for water coils only
    EXPECT_EQ(ValueOf(rows, "FLUIDSUPERHEATING"), "55");
    EXPECT_EQ(ValueOf(rows, "FLUIDSUBCOOLING"), "2");
    EXPECT_EQ(ValueOf(rows, "TEVAPORATIONORCONDENSATION"), "40");
    EXPECT_EQ(ValueOf(rows, "FLUIDINLETTEMPERATURE"), "0");

    rows = VerificationRows(coilclient::CompletedArguments(chosen, Application::Evaporating, f), {});
    EXPECT_EQ(ValueOf(rows, "FLUIDSUPERHEATING"), "5");
    EXPECT_EQ(ValueOf(rows, "FLUIDSUBCOOLING"), "3");
    // The argument that held the condensing temperature now holds the evaporating one, and the
    // condensing temperature has its own argument, TCONDENSATION.
    EXPECT_EQ(ValueOf(rows, "TEVAPORATIONORCONDENSATION"), "5");
    EXPECT_EQ(ValueOf(rows, "TCONDENSATION"), "50");
}
