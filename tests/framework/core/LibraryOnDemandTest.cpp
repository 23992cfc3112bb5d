// A library opened at the first use of one of its functions: its functions
// are found; a library that cannot be opened, or lacks the function, is
// refused with the translated message naming it, and a later call tries
// again.
#include "framework/LibraryOnDemand.h"

#include "tests/support/ProgramTree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

TEST(LibraryOnDemand, FindsTheFunctionsOfALibraryByNameOrPath)
{
    const auto cosine = ondemand::Function<double(double)>(QStringLiteral("libm.so.6"), "cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_EQ(cosine(0.0), 1.0);
    EXPECT_EQ(ondemand::Function<double(double)>(QStringLiteral("libm.so.6"), "cos"), cosine);  // opened once
    EXPECT_NE(ondemand::Function(QStringLiteral(TEST_JKV_LIBRARY), "JKV_K_CALCULATION"), nullptr);
}

TEST(LibraryOnDemand, ALibraryThatCannotServeIsRefusedNamingIt)
{
    ProgramTree tree;
    const QString folder = tree.root.path() + "/lib/";
    QDir().mkpath(folder);
    {
        QFile text(folder + "text.so");
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a library\n");
    }
    const struct {
        QString file;
        const char* function;
        const char* key;  // of the message
        QString named;    // what the message names beside the file
    } cases[] = {
        {folder + "libJKV_VMG.so", "JKV_CALCULATION", "txt3083", "No such file"},  // missing
        {folder + "text.so", "JKV_CALCULATION", "txt3083", QString()},            // no shared object
        {QStringLiteral(TEST_JKV_LIBRARY), "DLLv5", "txt3084", "DLLv5"},          // another library
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.file));
        try {
            ondemand::Function(c.file, c.function);
            ADD_FAILURE() << "served";
        } catch (const ondemand::LibraryError& e) {
            const QString text = tree.dm->Txt(c.key);
            ASSERT_FALSE(text.isEmpty());
            EXPECT_TRUE(e.message().startsWith(text.left(text.indexOf("%1")))) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(QDir::toNativeSeparators(c.file))) << qPrintable(e.message());
            EXPECT_FALSE(e.message().contains("%2")) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(c.named)) << qPrintable(e.message());
        }
    }

    // The missing library, put in its place, serves at the next call.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TEST_JKV_LIBRARY), folder + "libJKV_VMG.so"));
    EXPECT_NE(ondemand::Function(folder + "libJKV_VMG.so", "JKV_CALCULATION"), nullptr);
}
