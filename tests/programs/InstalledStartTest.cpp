// Each program started as it runs once installed: the shared data in
// "<application data>/Velmora Group/Common Files", the series data in the
// program's own folder below it, and no development marker, so that the
// program cannot take the data beside it. The program reaches its first
// idle moment after the main form shows, writes it into VELMORA_IDLE_STAMP
// and ends; a program that cannot open its data stops at its start message
// instead and writes nothing.
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Installed {
    const char* program;
    // The series folder below the group folder; empty: the program works on
    // the shared database alone.
    const char* seriesFolder;
};

// The installed folders, named independently of the programs' profiles.
const Installed installedPrograms[] = {
    {"PlafoQV", "Plafo QV Serie/Datas"},
    {"OrvexWTcata", "Orvex WT Catalog/Datas"},
    {"OrvexZHYK", "Orvex ZH YK Serie/Datas"},
    {"ToviraQV", "Tovira QV Serie/Datas"},
    {"OrvexQVNcata", "Orvex QVN Catalog/Datas"},
    {"Kelto", "Kelto Serie/Datas"},
    {"OrvexQVUMAcata", "Orvex QV UMA Catalog/Datas"},
    {"OrvexWTUMAcata", "Orvex WT UMA Catalog/Datas"},
    {"OrvexZHcata", "Orvex ZH Catalog/Datas"},
    {"Kvadra", "Kvadra Serie/Datas"},
    {"LirenaQVUMAcata", "Lirena QV UMA Catalog/Datas"},
    {"LirenaQVDOVIcata", "Lirena QV DOVI Catalog/Datas"},
    {"Femo", "Femo Serie/Datas"},
    {"LirenaWTUMAcata", "Lirena WT UMA Catalog/Datas"},
    {"OrvexKeltocata", "Orvex Kelto Catalog/Datas"},
    {"Hamora", ""},
    {"Ruvo", ""},
    {"VelmoraDigitalCatalog", ""},
};

void PrintTo(const Installed& installed, std::ostream* out) { *out << installed.program; }

class InstalledStart : public ::testing::TestWithParam<Installed> {};

TEST_P(InstalledStart, OpensItsDataFromTheApplicationDataFolder)
{
    const Installed& installed = GetParam();
    const QString program = QString::fromLatin1(installed.program);
    testenv::TempRoot root;

    // The built data set, moved to where the installation puts it.
    const QString copied = testenv::CopyDevelopmentTree(root.path(), program);
    const QString group = root.appDataDir() + "/Velmora Group/";
    QDir().mkpath(group);
    ASSERT_TRUE(QDir().rename(root.path() + "/programs/Common Files", group + "Common Files"));
    const QString seriesFolder = QString::fromLatin1(installed.seriesFolder);
    if (!seriesFolder.isEmpty()) {
        QDir().mkpath(QFileInfo(group + seriesFolder).path());
        ASSERT_TRUE(QDir().rename(copied + "Datas", group + seriesFolder));
    }

    const QString stamp = root.file("idle-stamp");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELMORA_DEV_MARKER", "");  // no program counts as a development run
    env.insert("VELMORA_IDLE_STAMP", stamp);
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    const QString exe = testenv::BuiltProgramsDir() + "/" + program + "/" + program;
    run.start(exe, {});
    ASSERT_TRUE(run.waitForStarted(10000)) << exe.toStdString();
    // A start that fails shows its message and waits for the user.
    const bool ended = run.waitForFinished(30000);
    if (!ended) {
        run.kill();
        run.waitForFinished(5000);
    }
    const QByteArray output = run.readAll();
    EXPECT_TRUE(ended) << program.toStdString() << " did not reach its start window from an installed layout\n"
                       << output.toStdString();
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(QFileInfo(stamp).size() > 0) << program.toStdString() << " wrote no idle stamp";
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, InstalledStart, ::testing::ValuesIn(installedPrograms),
                         [](const ::testing::TestParamInfo<Installed>& info) { return std::string(info.param.program); });

}  // namespace
