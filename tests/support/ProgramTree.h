// A data module of one program on a copy of the built data set, with
// settings in a temporary folder; DM1 points at it while the object lives.
// Without a profile it is the reference program, PlafoQV (the tests that
// use it link plafoqv_profile).
#pragma once

#include "framework/DM1.h"
#include "framework/Profile.h"
#include "framework/platform/Settings.h"
#include "programs/PlafoQV/Profile.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <memory>

struct ProgramTree {
    testenv::TempRoot root;
    QString programFolder;
    std::unique_ptr<TDM1> dm;

    // `beforeStart` may write settings (user or machine) the start reads.
    explicit ProgramTree(const ProgramProfile& profile, bool developmentRun = true,
                         const std::function<void(ProgramTree&)>& beforeStart = {})
    {
        programFolder = testenv::CopyDevelopmentTree(root.path(), profile.program);
        if (!developmentRun) {
            // The installed layout: the data below the application-data folder.
            const QString group = root.appDataDir() + "/Velmora Group/";
            QDir().mkpath(QFileInfo(group + profile.seriesFolder).path());
            QDir().rename(root.path() + "/programs/Common Files", group + "Common Files");
            QDir().rename(programFolder + "Datas", group + profile.seriesFolder);
        }
        if (beforeStart)
            beforeStart(*this);
        dm = std::make_unique<TDM1>(profile, TDM1::Environment{programFolder, root.appDataDir(), developmentRun});
        dm->DataModuleCreate();
        DM1 = dm.get();
    }
    explicit ProgramTree(bool developmentRun = true, const std::function<void(ProgramTree&)>& beforeStart = {})
        : ProgramTree(profiles::PlafoQV(), developmentRun, beforeStart)
    {
    }
    ~ProgramTree() { DM1 = nullptr; }

    static platform::SettingsStore User() { return platform::SettingsStore::User(); }
    platform::SettingsStore Machine() const { return platform::SettingsStore(root.settingsDir() + "/machine.reg", false); }
};
