// The start windows of the fan programs shown and left waiting for their
// user until the work they do meanwhile is done, and what that work keeps.
#pragma once

#include "fanunits/Selection.h"
#include "fanunits/windows/IdleSteps.h"
#include "framework/DM1.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace fanunits::testing {

// `w` shown, then the events handled until its idle steps have all run.
inline void ShowAndWait(QWidget& w)
{
    w.show();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !w.findChild<QObject*>(kIdleSteps, Qt::FindDirectChildrenOnly); }, 60000));
}

// The fan data the data module keeps under `key` is there: asking for it
// reads nothing.
inline void ExpectFanDataKept(const QString& key)
{
    SCOPED_TRACE(key.toStdString());
    int read = 0;
    const auto kept = DM1->Kept<FanData>(key, [&]() -> std::shared_ptr<const FanData> {
        ++read;
        return nullptr;
    });
    EXPECT_EQ(read, 0);
    EXPECT_TRUE(kept && !kept->fans.empty());
}

}  // namespace fanunits::testing
