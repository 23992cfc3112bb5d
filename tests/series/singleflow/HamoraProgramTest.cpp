// The single-flow program Hamora: its start on the shared database alone,
// its settings defaults, the fan-table checks, its start window and the
// ratings of the fans of the data set.
#include "fanunits/FanDataLoader.h"
#include "framework/controls/Form.h"
#include "framework/controls/MessageDlg.h"
#include "framework/numbers/Numbers.h"
#include "framework/Pictures.h"
#include "programs/Hamora/Profile.h"
#include "series/singleflow/FanTableChecks.h"
#include "series/singleflow/SelectionState.h"
#include "series/singleflow/StartWindow.h"
#include "tests/support/ProgramTree.h"

#include <QApplication>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace fanunits;

namespace {

double N(const QString& t)
{
    return num::StrToFloatDef(t, 0);
}

class HamoraTest : public ::testing::Test {
protected:
    ProgramTree tree{profiles::Hamora()};
};

}  // namespace

TEST_F(HamoraTest, StartsOnTheSharedDatabaseAloneAndWritesItsDefaults)
{
    // A first start registers the shared database and no other.
    const QStringList statements = tree.dm->RegistrationStatements();
    ASSERT_EQ(statements.size(), 1) << qPrintable(statements.join('\n'));
    EXPECT_TRUE(statements[0].startsWith("CREATE DATABASE \"DatasVelmoraGroup\""));
    EXPECT_TRUE(tree.dm->SeriesFolder().isEmpty());

    const platform::SettingsStore user = ProgramTree::User();
    EXPECT_EQ(user.ReadString("Hamora Serie\\PDF", "jpgquality", ""), "70");
    EXPECT_EQ(user.ReadString("Hamora Serie\\PDF", "jpgdpi", ""), "200");
    EXPECT_EQ(user.ReadString("Hamora Serie\\SoundTestRoom", "LAST", ""), "1");
    EXPECT_EQ(user.ReadString("Commun\\User", "AccesKMQ", ""), "A");
    EXPECT_EQ(user.ReadString("Hamora Serie\\InitialValues", "DebitPulsion", "none"), "none");

    // The access class: missing, it is "A".
    EXPECT_EQ(singleflow::ReadAccesKMQ(), "A");
    platform::SettingsStore writable = ProgramTree::User();
    writable.WriteString("Commun\\User", "AccesKMQ", "B");
    EXPECT_EQ(singleflow::ReadAccesKMQ(), "B");
    writable.DeleteValue("Commun\\User", "AccesKMQ");
    EXPECT_EQ(singleflow::ReadAccesKMQ(), "A");
}

TEST_F(HamoraTest, StartWindowShowsTheTitleAndTheFanTables)
{
    singleflow::TFrm_Menu menu;
    // A development run says so in the caption.
    EXPECT_EQ(menu.windowTitle(), "Hamora Serie (PROGRAMMATION)");
    EXPECT_EQ(menu.LabelTitle->text(), "Hamora Serie");
    // The shared windows (about box, offer dialog, noise-rating chart,
    // test room) take their caption from the series caption: the same.
    EXPECT_EQ(tree.dm->SeriesCaption(), "Hamora Serie");
    QSqlQuery q(tree.dm->SharedDb());
    ASSERT_TRUE(q.exec("SELECT (SELECT COUNT(*) FROM Fan_ac), (SELECT COUNT(*) FROM Fan_ecm)") && q.next());
    EXPECT_EQ(menu.LabelStatus->text(),
              QString("Fan tables: %1 AC fans and %2 EC fans.").arg(q.value(0).toInt()).arg(q.value(1).toInt()));
}

TEST_F(HamoraTest, StartWindowShowsTheFanDrawingsAtEveryStart)
{
    // The first start draws the two fan pictures, the next ones read them
    // back from the cache: every start shows the drawings' own pixels.
    for (int start = 0; start < 2; ++start) {
        singleflow::TFrm_Menu menu;
        for (const auto& [label, file] : {std::pair{menu.Image6, "HamoraAC.svg"}, std::pair{menu.Image7, "HamoraEC.svg"}}) {
            const QString path = ResolvePicture(tree.dm->DrawingsFolder(), file);
            ASSERT_FALSE(path.isEmpty()) << file;
            const QImage drawn = LoadPicture(path, label->size()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const QImage shown = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(shown, drawn) << file << " start " << start;
        }
    }
}

TEST_F(HamoraTest, FanTableChecks)
{
    // A Fan_ac row left with TYPEAD and POLES empty: one message each, in
    // the order of the required fields.
    std::map<QString, QString> row = {{"TYPEAD", ""}, {"BLADES", "7"}, {"SECT_H", "250"}, {"SECT_L", "200"}, {"POLES", " "}};
    const QStringList empty =
        singleflow::EmptyRequiredFields(FanKind::AC, [&row](const QString& field) { return row[field]; });
    EXPECT_EQ(empty, QStringList({"TYPEAD", "POLES"}));
    EXPECT_EQ(singleflow::RequiredFieldMessage(empty[0]), QString::fromUtf8("Le champ TYPEAD doit être rempli"));
    EXPECT_EQ(singleflow::RequiredFields(FanKind::EC),
              QStringList({"TYPEAD", "MOTEUR", "BLADES", "SECT_H", "SECT_L", "PLAGEMIN", "PLAGEMAX", "GRAPHMIN", "GRAPHMAX"}));
    EXPECT_TRUE(singleflow::AdExists(tree.dm->SharedDb(), "AD-HA1001"));
    EXPECT_FALSE(singleflow::AdExists(tree.dm->SharedDb(), "AD-HA1001' OR '1'='1"));
}

// Every fan of the single-flow range in the data set can be rated: its
// sound type, motor row and curves are there.
TEST_F(HamoraTest, DataSetFansAreRatedAndRanked)
{
    QStringList problems;
    const FanData ac = LoadSingleFlowFanData(tree.dm->SharedDb(), FanKind::AC, problems);
    const FanData ec = LoadSingleFlowFanData(tree.dm->SharedDb(), FanKind::EC, problems);
    ASSERT_TRUE(problems.isEmpty()) << qPrintable(problems.join('\n'));

    singleflow::SelectionState state;
    singleflow::RemplirDatasAC(state, ac, {"1200", "150"});
    EXPECT_FALSE(state.NoDutyPoint);
    ASSERT_EQ(state.AC_fans.size(), ac.fans.size());
    int rated = 0;
    for (std::size_t i = 0; i < state.AC_fans.size(); ++i) {
        const VAZ_fans& f = state.AC_fans[i];
        if (i > 0) {
            EXPECT_LE(N(state.AC_fans[i - 1].ecart), N(f.ecart));
        }
        if (f.id.startsWith("HA") && f.Valid()) {
            ++rated;
            EXPECT_GT(N(f.NstatMot_C), 0) << f.id.toStdString();
            EXPECT_GT(N(f.NAerTot_C), N(f.NTotFan)) << f.id.toStdString();
            EXPECT_TRUE(singleflow::AdExists(tree.dm->SharedDb(), f.ad)) << f.id.toStdString();
        }
    }
    EXPECT_GE(rated, 4);
    // The fan whose motor has a speed variant finds its row (MA4090 + H).
    const VAZ_fans* twin = FindCandidate(state.AC_fans, "VMG lab - ISO 5801", "HA1004");
    ASSERT_NE(twin, nullptr);
    EXPECT_NE(twin->NstatMot_C, "0");

    singleflow::RemplirDatasEC(state, ec, {"1200", "250"});
    int ecRated = 0;
    for (const TECM_fans& f : state.ECM_fans)
        ecRated += f.id.startsWith("HE") && f.Valid();
    EXPECT_GE(ecRated, 4);
    // "230V" is single-phase.
    const TECM_fans* dd = FindCandidate(state.ECM_fans, "VMG lab - ISO 5801", "HE2002");
    ASSERT_NE(dd, nullptr);
    ASSERT_TRUE(dd->Valid());
    EXPECT_EQ(dd->TensionAlim, "230V");
    EXPECT_NEAR(N(dd->amp), N(dd->padispo) >= 0 ? N(dd->watt_A) / (N(dd->cosphi) * 2.3) : N(dd->watt_B) / (N(dd->cosphi) * 2.3),
                0.01);

    singleflow::RemplirDatasEC(state, ec, {"1200", ""});
    EXPECT_TRUE(state.NoDutyPoint);
    EXPECT_EQ(state.ECM_fans.front().id, ec.series.front().ventilo);
}

// A fan row with a text that is no number among its curve points would be
// drawn and rated on a curve cut short: it is left out of the selection, and
// the start window names it once before the selection opens.
TEST_F(HamoraTest, AFanWithAnUnreadableCurveIsLeftOutAndNamedOnce)
{
    QSqlQuery q(tree.dm->SharedDb());
    ASSERT_TRUE(q.exec("SELECT CODEID FROM Fan_ecm ORDER BY CODEID LIMIT 1") && q.next());
    const QString code = q.value(0).toString();
    q.prepare("UPDATE Fan_ecm SET PSTAT_03 = 'x1,5y' WHERE CODEID = ?");
    q.addBindValue(code);
    ASSERT_TRUE(q.exec());

    QStringList problems;
    const FanData ec = LoadSingleFlowFanData(tree.dm->SharedDb(), FanKind::EC, problems);
    EXPECT_TRUE(problems.isEmpty());
    EXPECT_EQ(UnreadableFans(ec), QStringList{code});
    EXPECT_TRUE(UnreadableFans(LoadSingleFlowFanData(tree.dm->SharedDb(), FanKind::AC, problems)).isEmpty());
    for (const char* flow : {"", "800"}) {
        EcRequest r;
        r.duty = {flow, *flow ? "100" : ""};
        const ECM_fans list = SelectEC(ec, r, RatingRules::SingleFlow());
        EXPECT_FALSE(list.empty());
        for (const TECM_fans& f : list)
            EXPECT_NE(f.codeid, code) << flow;
    }

    controls::MessageRecorder messages;
    int shown = 0;
    controls::ScopedModalHandler handler([&shown](controls::Form&) {
        ++shown;
        return controls::mrCancel;
    });
    singleflow::TFrm_Menu menu;
    menu.Image7Click();
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0], tree.dm->Txt("txt1712").arg(code));
    EXPECT_TRUE(messages.Texts()[0].contains(code));
}
