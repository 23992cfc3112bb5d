// A data module of the Plafo program on a copy of the built data set, with
// settings in a temporary folder; DM1 points at it while the object lives.
#pragma once

#include "framework/DM1.h"
#include "framework/Profile.h"
#include "framework/platform/Settings.h"
#include "tests/support/TestEnv.h"

#include <QDir>

#include <functional>
#include <memory>

struct ProgramTree {
    testenv::TempRoot root;
    QString programFolder;
    std::unique_ptr<TDM1> dm;

    // `beforeStart` may write settings (user or machine) the start reads.
    explicit ProgramTree(bool developmentRun = true, const std::function<void(ProgramTree&)>& beforeStart = {})
    {
        programFolder = testenv::CopyDevelopmentTree(root.path(), "PlafoQV");
        if (!developmentRun) {
            // The installed layout: the data below the application-data folder.
            const QString group = root.appDataDir() + "/Velmora Group/";
            QDir().mkpath(group + "Plafo QV Serie");
            QDir().rename(root.path() + "/programs/Common Files", group + "Common Files");
            QDir().rename(programFolder + "Datas", group + "Plafo QV Serie/Datas");
        }
        if (beforeStart)
            beforeStart(*this);
        dm = std::make_unique<TDM1>(profiles::PlafoQV(),
                                    TDM1::Environment{programFolder, root.appDataDir(), developmentRun});
        dm->DataModuleCreate();
        DM1 = dm.get();
    }
    ~ProgramTree() { DM1 = nullptr; }

    static platform::SettingsStore User() { return platform::SettingsStore::User(); }
    platform::SettingsStore Machine() const { return platform::SettingsStore(root.settingsDir() + "/machine.reg", false); }
};
