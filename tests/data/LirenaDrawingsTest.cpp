// The Lirena programs' unit drawings: each model's body rows name drawings
// of its own shape (its connections, its exchanger), never another
// series' unit, and every one of them is a picture in the program's own
// drawings folder that loads.
#include "tests/data/BuiltDatabases.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <set>

namespace {

struct LirenaProgram {
    const char* program;
    const char* prefix;  // the first letters of its unit drawings
};

const LirenaProgram kPrograms[] = {
    {"LirenaQVUMAcata", "LQU394"},
    {"LirenaQVDOVIcata", "LQD394"},
    {"LirenaWTUMAcata", "LWT394"},
};

class LirenaDrawingsTest : public ::testing::TestWithParam<LirenaProgram> {};

TEST_P(LirenaDrawingsTest, BodyRowsNameItsOwnDrawingsThatLoad)
{
    const LirenaProgram& p = GetParam();
    const QString db = QString("lirena_") + p.program;
    builtdata::Open(db, testenv::BuiltProgramsDir() + "/" + p.program + "/Datas/Datas" + p.program + ".sqlite");
    const QString folder = testenv::SourceDir() + "/data/Drawings/" + p.program;
    // The coil box's pictures (ZHBA_*) are shared with the ZH series; all
    // the rest draws the unit itself.
    const auto body = builtdata::Rows(db, "SELECT TYPEHR, NODESSIN, ZONE, DESSIN FROM dessins WHERE DESSIN NOT LIKE 'ZHBA%'");
    ASSERT_FALSE(body.empty());
    std::set<QString> names, models;
    for (const builtdata::Row& r : body) {
        const QString name = r[3].toString();
        models.insert(r[0].toString());
        EXPECT_TRUE(name.startsWith(p.prefix)) << r[0].toString().toStdString() << " " << r[1].toInt() << ": "
                                               << name.toStdString();
        names.insert(name);
    }
    EXPECT_EQ(models.size(), 4u);
    for (const QString& name : names) {
        const QString file = folder + "/" + name + ".svg";
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        EXPECT_TRUE(QSvgRenderer(file).isValid()) << file.toStdString();
        EXPECT_EQ(QSvgRenderer(file).defaultSize(), QSize(394, 300)) << file.toStdString();
    }
    // No other series' unit is left in the folder to be picked by mistake.
    EXPECT_TRUE(QDir(folder).entryList({"ZH394*"}, QDir::Files).isEmpty());
    QSqlDatabase::database(db, false).close();
    QSqlDatabase::removeDatabase(db);
}

// The plate units draw their plate pack (a diamond), the rotary unit its
// wheel (a drum with rounded ends): the two never share a picture.
TEST(LirenaDrawings, EachExchangerIsDrawnAsItsKind)
{
    const auto read = [](const QString& program, const QString& name) {
        QFile f(testenv::SourceDir() + "/data/Drawings/" + program + "/" + name + ".svg");
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        return QString::fromUtf8(f.readAll());
    };
    const QString wheel = read("LirenaWTUMAcata", "LWT394R_0");
    const QString plate = read("LirenaQVUMAcata", "LQU394R_0");
    EXPECT_TRUE(wheel.contains("rx=\"10\""));
    EXPECT_FALSE(wheel.contains("<polygon points=\"234.5"));
    EXPECT_TRUE(plate.contains("<polygon points=\"234.5"));
    EXPECT_FALSE(plate.contains("rx=\"10\""));
}

// The dimension drawing of each unit article (the drawing viewer's and the
// printed drawing page's) shows the unit in its casing with its four duct
// connections, not an empty frame.
TEST_P(LirenaDrawingsTest, EachUnitDimensionDrawingShowsItsFourConnections)
{
    const QString folder = testenv::SourceDir() + "/data/Drawings/" + GetParam().program;
    const QStringList units = QDir(folder).entryList({"[0-9][0-9][0-9][0-9][0-9][0-9].svg"}, QDir::Files);
    ASSERT_GE(units.size(), 50);
    for (const QString& name : units) {
        QFile f(folder + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(QSvgRenderer(text.toUtf8()).isValid()) << name.toStdString();
        EXPECT_EQ(text.count(QRegularExpression("<rect [^>]*fill=\"#ffffff\" [^>]*stroke-width=\"2\"/>")), 4) << name.toStdString();
    }
}

// The QV DOVI's connections change walls with its mounting, as its
// captions do: a horizontal right-hand unit takes its outdoor air in on the
// right wall, a vertical one on the left; the size 20 keeps the horizontal
// unit's walls in both mountings.
TEST(LirenaDrawings, TheQvDoviOutdoorInletFollowsTheMounting)
{
    const QString db = "lirena_dovi_mounting";
    builtdata::Open(db, testenv::BuiltProgramsDir() + "/LirenaQVDOVIcata/Datas/DatasLirenaQVDOVIcata.sqlite");
    const auto drawing = [&](const char* model, int number) {
        const auto r = builtdata::Rows(db, "SELECT DESSIN FROM dessins WHERE TYPEHR = ? AND NODESSIN = ? AND ZONE = 0",
                                       {model, number});
        EXPECT_EQ(r.size(), 1u) << model << " " << number;
        return r.empty() ? QString() : r[0][0].toString();
    };
    // The outdoor inlet's collar: x 0 on the left wall, 380 on the right.
    const auto outdoorWall = [](const QString& name) {
        QFile f(testenv::SourceDir() + "/data/Drawings/LirenaQVDOVIcata/" + name + ".svg");
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QRegularExpression collar("<rect x=\"(\\d+)\"[^>]*stroke=\"#3f7fbf\" stroke-width=\"2\"/>");
        const QRegularExpressionMatch m = collar.match(QString::fromUtf8(f.readAll()));
        EXPECT_TRUE(m.hasMatch()) << name.toStdString();
        return m.captured(1).toInt();
    };
    EXPECT_EQ(outdoorWall(drawing("LRQVd05", 2001)), 380);  // horizontal, right hand
    EXPECT_EQ(outdoorWall(drawing("LRQVd05", 2101)), 0);    // vertical, right hand
    EXPECT_EQ(outdoorWall(drawing("LRQVd05", 2151)), 380);  // vertical, left hand
    EXPECT_EQ(outdoorWall(drawing("LRQVd05", 2051)), 0);    // horizontal, left hand
    EXPECT_EQ(outdoorWall(drawing("LRQVd20", 8101)), 380);  // size 20 vertical, right hand
    QSqlDatabase::database(db, false).close();
    QSqlDatabase::removeDatabase(db);
}

INSTANTIATE_TEST_SUITE_P(Programs, LirenaDrawingsTest, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.program); });

}  // namespace
