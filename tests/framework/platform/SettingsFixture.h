// A user settings store in a temporary folder, and the bytes of its file.
#pragma once

#include "framework/platform/Settings.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

class SettingsFileTest : public ::testing::Test {
protected:
    QByteArray FileText() const
    {
        QFile file(store.filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void SetFileText(const QByteArray& text) const
    {
        QFile file(store.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QStringList FolderEntries() const
    {
        return QDir(root.settingsDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    testenv::TempRoot root;
    platform::SettingsStore store = platform::SettingsStore::User();
};
