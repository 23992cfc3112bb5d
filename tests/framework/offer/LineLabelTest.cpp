// A price line's label as shown and printed carries no data marker of the
// price table ("KW_IN", "IBA_2H"): a marked row reads as the description of
// the choice in the user's language, followed by the article's rating.
#include "framework/offer/PriceGrid.h"

#include <gtest/gtest.h>

TEST(LineLabels, AMarkedRowShowsTheUsersTextAndTheRatingWithoutTheMarker)
{
    const struct {
        const char *libelle, *description, *label;
    } cases[] = {
        {"Electric pre-heater KW_IN 6,0 kW", "Préchauffage (électrique)", "Préchauffage (électrique) 6,0 kW"},
        {"Electric pre-heater KW_IN 2,4 kW", "Vorheizung (elektrisch)", "Vorheizung (elektrisch) 2,4 kW"},
        {"KW_IN 230V 3.0 kW", "Pre-heating (Electric)", "Pre-heating (Electric) 230V 3.0 kW"},
        {"KW_OUT 400V", "Naverwarming (elektrisch 400 V)", "Naverwarming (elektrisch 400 V) 400V"},
        {"Water post-heating coil IBA_4H", "Hot water coil (4r)", "Hot water coil (4r)"},
        // A marked row without a description keeps its own words.
        {"Heater KW_IN", "", "Heater"},
        {"Electric post-heater KW_OUT 9,0 kW", "", "Electric post-heater 9,0 kW"},
        // Rows without a marker as before.
        {"Box GD 600", "Silencer", "Box GD 600 Silencer"},
        {"Pre-filter G4", "", "Pre-filter G4"},
        {"Coil IBA 3R", "Post-heating", "Coil IBA 3R Post-heating"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.libelle);
        EXPECT_EQ(offer::LineLabel(c.libelle, c.description), QString(c.label));
    }

    // The grid's lines take it.
    offer::PriceRow unit, heater;
    unit.nodessin = heater.nodessin = 8052;
    unit.codeid = "804052";
    unit.libelle = "Orvex ZH 08 L - ZA";
    heater.codeid = "470802";
    heater.libelle = "Electric pre-heater KW_IN 6,0 kW";
    QVector<offer::PriceLine> lines;
    offer::DetailPrix({unit, heater}, 8052, offer::PriceSettings{}, lines, {QString(), "Pre-heating (Electric)"});
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].label, "Orvex ZH 08 L - ZA");
    EXPECT_EQ(lines[1].label, "Pre-heating (Electric) 6,0 kW");
}
