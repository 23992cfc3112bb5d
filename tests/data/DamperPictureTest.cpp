// The coil box's damper picture of each catalogue program is in that
// program's drawings folder under the name its offer prints it by.
#include "tests/support/TestEnv.h"

#include <QFileInfo>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

TEST(DamperPicture, EachCatalogueProgramHasItsOwnAndItLoads)
{
    struct Case {
        const char* program;
        const char* picture;
    };
    for (const Case& c : {Case{"OrvexQVNcata", "msqv"}, Case{"OrvexQVUMAcata", "msqv"}, Case{"OrvexWTcata", "mswt"}}) {
        const QString file = testenv::SourceDir() + "/data/Drawings/" + c.program + "/" + c.picture + ".svg";
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        QSvgRenderer svg(file);
        EXPECT_TRUE(svg.isValid()) << file.toStdString();
        // The same frame as the rotary one: the section marks stand beside
        // and above it in the same places.
        EXPECT_EQ(svg.defaultSize(), QSize(92, 55)) << file.toStdString();
    }
}

}  // namespace
