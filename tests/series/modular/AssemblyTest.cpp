// The assembly of the modular programs on a small fixture of drawings and
// articles: the fan-section and MK3 rules, the ten-module cap and the
// twenty price lines, the position records that follow their module when
// modules are inserted and removed, the price rebuild, and the scale of
// the side view.
#include "series/modular/Assembly.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace modular;

namespace {

// Modules named by what they hold; articles "<module>-<n>" with the code.
struct Fixture {
    QHash<QString, DrawingRow> rows;
    QHash<QString, Article> articles;

    Fixture()
    {
        Module("fan", 1100, {"ZOV"});
        Module("fancoil", 1100, {"ZOV", "KYR 10-4"});
        Module("mk3", 1100, {"MK3"});
        Module("filter", 300, {"G4"});
        Module("carbon", 800, {"FCA"});
        Module("coil", 450, {"KYR 10-4"});
        Module("three", 400, {"CT", "GD", "MS"});
        Module("two", 400, {"CT", "GD"});
        Module("metre", 1000, {"CT"});
        Module("unknown", 300, {});
        rows["unknown"].cid[0] = "NOWHERE";
        articles["845810"] = {"845810", "TOIT", "/roof", "roof", "3", "0", 120, 1.15, 9.5, 1};
        articles["845811"] = {"845811", "SOCLE", "/base", "base", "3", "0", 85, 1, 7.5, 1};
        articles["BAU3"] = {"BAU3", "BA", "/base fixed", "base", "3", "0", 170, 1, 12, 1};
    }
    void Module(const QString& name, int length, const QStringList& sings)
    {
        DrawingRow r;
        r.dessin = name;
        r.largeur = length;
        r.balargeur = length;
        r.hauteur = 820;
        r.l30 = QString::number(length);
        r.p30 = "900";
        r.h30 = "820";
        for (int i = 0; i < sings.size(); ++i) {
            const QString code = name + "-" + QString::number(i + 1);
            r.cid[static_cast<size_t>(i)] = code;
            articles[code] = {code, sings[i], "/" + name, name, "2", "0", 100.0 * (i + 1), 1.12, 10, 1.08};
        }
        rows[name] = r;
    }
    ModuleData View() const
    {
        return {[this](const QString& d) { return rows.contains(d) ? std::optional(rows[d]) : std::nullopt; },
                [this](const QString& c) { return articles.contains(c) ? std::optional(articles[c]) : std::nullopt; }};
    }
};

class AssemblyTest : public ::testing::Test {
protected:
    EditOutcome Add(const QString& name)
    {
        const EditOutcome o = a.Add(f.rows[name], "/d/" + name + ".wmf", f.View());
        a.Remplirprix(f.View(), "Kelto U3");
        return o;
    }
    EditOutcome InsertBefore(int module, const QString& name)
    {
        a.ModuleSelect = module;
        const EditOutcome o = a.Insert(f.rows[name], "/d/" + name + ".wmf", f.View());
        a.Remplirprix(f.View(), "Kelto U3");
        return o;
    }
    EditOutcome RemoveModule(int module)
    {
        a.ModuleSelect = module;
        const EditOutcome o = a.Remove();
        a.Remplirprix(f.View(), "Kelto U3");
        a.AutoscaleMax(f.View());
        return o;
    }
    QStringList Plans() const
    {
        QStringList p;
        for (int k = 1; k <= a.NbDessin; ++k)
            p << a.TabDessin[k].plan;
        return p;
    }
    QStringList Refs() const
    {
        QStringList r;
        for (int p = 1; p <= a.NbPrix; ++p)
            r << a.TabPrix[p].dessinref + ":" + a.TabPrix[p].codeid;
        return r;
    }

    Fixture f;
    Assembly a;
};

}  // namespace

TEST_F(AssemblyTest, FanSectionsAndMk3BoxesFollowTheAssemblyRule)
{
    struct Case {
        QStringList before;
        QString added;
        EditOutcome expected;
    };
    const Case cases[] = {
        {{}, "fan", EditOutcome::Done},
        {{"fan"}, "fan", EditOutcome::Refused},             // a second fan needs an MK3 box
        {{"fan"}, "fancoil", EditOutcome::Refused},         // whatever else the module holds
        {{"fan", "mk3"}, "fan", EditOutcome::Done},          // beside an MK3 box
        {{"mk3", "fan"}, "fancoil", EditOutcome::Done},
        {{"fan", "mk3", "fan"}, "fan", EditOutcome::Refused},  // a third never
        {{"mk3"}, "mk3", EditOutcome::Refused},              // one MK3 box at most
        {{"fan", "mk3", "fan"}, "filter", EditOutcome::Done},
        {{"fan"}, "unknown", EditOutcome::Done},  // an unknown article has no module code
    };
    for (const Case& c : cases) {
        a = Assembly{};
        for (const QString& m : c.before)
            ASSERT_EQ(Add(m), EditOutcome::Done) << m.toStdString();
        const QStringList before = Plans();
        EXPECT_EQ(Add(c.added), c.expected) << c.before.join(",").toStdString() << " + " << c.added.toStdString();
        if (c.expected == EditOutcome::Refused) {
            EXPECT_EQ(Plans(), before);
        }
    }
    // Inserting follows the same rule and leaves the selected module's results alone.
    a = Assembly{};
    Add("fancoil");
    a.TabPrix[2].pdc = "85";
    EXPECT_EQ(InsertBefore(1, "fan"), EditOutcome::Refused);
    EXPECT_EQ(a.TabPrix[2].pdc, "85");
    EXPECT_EQ(Plans(), QStringList{"fancoil"});
}

TEST_F(AssemblyTest, TenModulesAtMostAndTwentyPriceLines)
{
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(Add("filter"), EditOutcome::Done);
    EXPECT_EQ(Add("filter"), EditOutcome::Full);
    EXPECT_EQ(a.NbDessin, 10);
    EXPECT_EQ(InsertBefore(3, "filter"), EditOutcome::Full);
    EXPECT_EQ(a.NbDessin, 10);

    // Six modules of three articles take 18 lines: a two-article module
    // still fits, a three-article one would not and is refused, before or
    // after, as is a roof line once the twenty are taken.
    a = Assembly{};
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(Add("three"), EditOutcome::Done);
    EXPECT_EQ(Add("three"), EditOutcome::NoPositions);
    EXPECT_EQ(InsertBefore(2, "three"), EditOutcome::NoPositions);
    EXPECT_EQ(a.NbDessin, 6);
    EXPECT_EQ(Add("two"), EditOutcome::Done);
    EXPECT_EQ(a.NbPrix, 20);
    EXPECT_EQ(Add("filter"), EditOutcome::NoPositions);
    // Nothing is ever written beyond the table.
    a.InsererBlockPrix(1, 3);
    a.Remplirprix(f.View(), "Kelto U3");
    EXPECT_EQ(a.NbPrix, 20);
    EXPECT_EQ(a.TabPrix[20].dessinref, "7");
}

TEST_F(AssemblyTest, InsertingAndRemovingMoveTheResultsWithTheirModule)
{
    Add("fancoil");  // lines 1, 2
    Add("coil");     // line 3
    Add("filter");   // line 4
    a.TabPrix[3].pdc = "42";
    a.TabBatterie[3].NVmodele = "KYR 10-4 coil of module 2";
    a.TabEU[4].ClasseEU = "G4";

    // A module with two articles before module 2: module 2's lines move two down.
    ASSERT_EQ(InsertBefore(2, "two"), EditOutcome::Done);
    EXPECT_EQ(Plans(), (QStringList{"fancoil", "two", "coil", "filter"}));
    EXPECT_EQ(Refs(), (QStringList{"1:fancoil-1", "1:fancoil-2", "2:two-1", "2:two-2", "3:coil-1", "4:filter-1"}));
    EXPECT_EQ(a.TabPrix[5].pdc, "42");
    EXPECT_EQ(a.TabBatterie[5].NVmodele, "KYR 10-4 coil of module 2");
    EXPECT_EQ(a.TabEU[6].ClasseEU, "G4");
    EXPECT_TRUE(a.TabPrix[3].pdc.isEmpty());
    EXPECT_TRUE(a.TabBatterie[3].NVmodele.isEmpty());
    EXPECT_EQ(a.ModuleSelect, 0);

    // Removing module 2 drops its lines' results and moves the others up.
    a.TabPrix[3].pdc = "7";
    ASSERT_EQ(RemoveModule(2), EditOutcome::Done);
    EXPECT_EQ(Plans(), (QStringList{"fancoil", "coil", "filter"}));
    EXPECT_EQ(Refs(), (QStringList{"1:fancoil-1", "1:fancoil-2", "2:coil-1", "3:filter-1"}));
    EXPECT_EQ(a.TabPrix[3].pdc, "42");
    EXPECT_EQ(a.TabBatterie[3].NVmodele, "KYR 10-4 coil of module 2");
    EXPECT_EQ(a.TabEU[4].ClasseEU, "G4");
    EXPECT_TRUE(a.TabPrix[5].codeid.isEmpty());
    EXPECT_TRUE(a.TabDessin[4].plan.isEmpty());

    // Nothing selected: nothing removed nor inserted.
    EXPECT_EQ(RemoveModule(0), EditOutcome::NothingSelected);
    EXPECT_EQ(InsertBefore(0, "filter"), EditOutcome::NothingSelected);
    EXPECT_EQ(a.NbDessin, 3);
    RemoveModule(1);
    RemoveModule(1);
    RemoveModule(1);
    EXPECT_EQ(a.NbDessin, 0);
    EXPECT_EQ(a.NbPrix, 0);
}

TEST_F(AssemblyTest, ThePriceRebuildListsTheArticlesAndTheExtraLines)
{
    Add("two");     // 400 mm
    Add("metre");   // 1000 mm
    Add("unknown");  // 300 mm, an article missing from the price table
    EXPECT_EQ(Refs(), (QStringList{"1:two-1", "1:two-2", "2:metre-1", "3:NOWHERE"}));
    EXPECT_EQ(a.TabPrix[2].prix, "200");
    EXPECT_EQ(a.TabPrix[2].prixAvecPE, "224");
    EXPECT_EQ(a.TabPrix[2].sing, "GD");
    EXPECT_TRUE(a.TabPrix[4].prix.isEmpty());
    EXPECT_EQ(a.TabDessin[1].poids, "20,0");
    EXPECT_EQ(a.TabDessin[1].poidsAvecPE, "21,6");

    // Roof over 1,7 m × 0,9 m, base frame over 1,7 m with the size's fixed part.
    a.Toiture = a.Socle = true;
    a.Remplirprix(f.View(), "Kelto U3");
    ASSERT_EQ(a.NbPrix, 6);
    EXPECT_EQ(a.TabPrix[5].codeid, "845810");
    EXPECT_EQ(a.TabPrix[5].dessinref, "0");
    EXPECT_EQ(a.TabPrix[5].prix, "183,6");  // 120 × 1,53 m²
    EXPECT_EQ(a.TabPrix[6].codeid, "845811");
    EXPECT_EQ(a.TabPrix[6].prix, "314,5");  // 85 × 1,7 + 170
    EXPECT_EQ(a.TabPrix[6].sing, "BA");

    // Unticked, the lines go and leave no stale line behind.
    a.Toiture = a.Socle = false;
    a.Remplirprix(f.View(), "Kelto U3");
    EXPECT_EQ(a.NbPrix, 4);
    EXPECT_TRUE(a.TabPrix[5].codeid.isEmpty());
    EXPECT_EQ(a.MarkerOf(5), Marker::Hidden);
}

TEST_F(AssemblyTest, MarkersShowWhatIsLeftToCompute)
{
    Add("fancoil");
    Add("filter");
    EXPECT_EQ(a.MarkerOf(1), Marker::Red);    // fan section
    EXPECT_EQ(a.MarkerOf(2), Marker::Red);    // coil without result
    EXPECT_EQ(a.MarkerOf(3), Marker::Green);  // passive module
    a.TabPrix[2].pdc = "63";
    EXPECT_EQ(a.MarkerOf(2), Marker::Green);
    EXPECT_EQ(a.MarkerOf(4), Marker::Hidden);

    // The fan window's close turns the fan green until the next rebuild.
    a.FanRated(1);
    a.FanRated(3);  // not a fan section: nothing
    EXPECT_EQ(a.MarkerOf(1), Marker::Green);
    EXPECT_TRUE(!a.fanRated[3]);
    a.Remplirprix(f.View(), "Kelto U3");
    EXPECT_EQ(a.MarkerOf(1), Marker::Red);
}

TEST_F(AssemblyTest, TheSideViewShrinksInTenPercentStepsAndGrowsBack)
{
    EXPECT_EQ(ScaledPixels(1000, 100), 295);
    EXPECT_EQ(ScaledPixels(1000, 90), 266);

    Add("metre");
    EXPECT_EQ(a.Zoom, 100);
    EXPECT_EQ(a.TabDessin[1].imagewidth, 295);
    // Three modules of 1100 mm: 15 + 3 × 325 = 990 ≥ 951, so 90 %.
    a = Assembly{};
    Add("fan");
    Add("mk3");
    EXPECT_EQ(a.Zoom, 100);
    Add("fan");
    EXPECT_EQ(a.Zoom, 90);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(a.TabDessin[k].imagewidth, 292);
    EXPECT_EQ(a.TabDessin[3].imageleft, 15 + 2 * 292);
    EXPECT_EQ(a.BasModules, 30 + ScaledPixels(820, 90));
    // Removing one brings the scale back to 100 %.
    RemoveModule(2);
    EXPECT_EQ(a.Zoom, 100);
    EXPECT_EQ(a.TabDessin[2].imagewidth, 325);
    EXPECT_EQ(a.TabDessin[2].imageleft, 15 + 325);

    // Ten long modules shrink in steps, and never below the smallest scale.
    a = Assembly{};
    for (int i = 0; i < 10; ++i)
        Add(i % 2 ? "filter" : "metre");
    EXPECT_EQ(a.Zoom, 40);  // 15 + 5 × 147 + 5 × 44 = 970 at 50 %
    EXPECT_TRUE(a.Fits());
    Fixture huge;
    huge.Module("huge", 400000, {"CT"});
    Assembly b;
    b.Add(huge.rows["huge"], "", huge.View());
    EXPECT_EQ(b.Zoom, kSmallestZoom);
}

TEST_F(AssemblyTest, ANewSizeKeepsTheModulesOnlyWhenItHasThemAll)
{
    Add("fan");
    Add("filter");
    Fixture other;  // the other size: longer fan, no filter
    other.rows["fan"].largeur = 1200;
    other.rows["fan"].cid[0] = "otherfan";
    Fixture missing = other;
    missing.rows.remove("filter");
    const Assembly before = a;
    EXPECT_FALSE(a.ReadForModel(missing.View()));
    EXPECT_EQ(a.TabDessin[1], before.TabDessin[1]);
    EXPECT_TRUE(a.ReadForModel(other.View()));
    EXPECT_EQ(a.TabDessin[1].cid1, "otherfan");
    EXPECT_EQ(a.TabDessin[1].imagewidth, ScaledPixels(1200, 100));
}

TEST_F(AssemblyTest, ClearingTheAssembly)
{
    Add("fan");
    Add("filter");
    a.Toiture = true;
    a.TabPrix[1].pdc = "12";
    a.ClearPositions();  // "Changer débit": modules kept, results gone
    EXPECT_EQ(a.NbDessin, 2);
    EXPECT_TRUE(a.TabPrix[1].pdc.isEmpty());
    a.NouveauGroupe();
    EXPECT_EQ(a.NbDessin, 0);
    EXPECT_EQ(a.NbPrix, 0);
    EXPECT_FALSE(a.Toiture);
    EXPECT_TRUE(a.TabDessin[1].plan.isEmpty());
}
