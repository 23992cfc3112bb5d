// Writers killed on the way: the CSV pair is replaced as one (a writer
// killed between any two of its steps leaves the old pair, the old base
// alone or the new base alone, never a base beside the options of another
// offer), and the temporary files a killed writer leaves beside a document
// are cleared by the next write to that folder.
#include "printing/OfferCsv.h"
#include "printing/PrintCanvas.h"
#include "printing/QtCanvas.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

using namespace printing;

namespace {

QByteArray Read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

QStringList TemporaryFiles(const QString& folder)
{
    return QDir(folder).entryList({".*.tmp"}, QDir::Files | QDir::Hidden);
}

// A process id that no process has now.
QString DeadPid()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return QString::number(child);
}

}  // namespace

TEST(KilledWrites, TheCsvPairIsReplacedAsOne)
{
    testenv::TempRoot root;
    const QString path = root.file("offer");
    const QByteArray oldBase = CsvFile({"OLD;1;unit;0"}), oldOption = CsvFile({"OLDOPT;1;option;0"});
    const QStringList base = {"NEW;1;unit;0"}, options = {"NEWOPT;1;option;0"};
    const QByteArray newBase = CsvFile(base), newOption = CsvFile(options), none = "(none)";
    struct Case {
        std::optional<CsvPairStep> killedAfter;
        bool withOptions;
        QByteArray base, option;
        int temporaries;  // left by the killed writer
    };
    const Case cases[] = {
        {CsvPairStep::Written, true, oldBase, oldOption, 2},
        {CsvPairStep::OldOptionRemoved, true, oldBase, none, 2},
        {CsvPairStep::BaseReplaced, true, newBase, none, 1},
        {std::nullopt, true, newBase, newOption, 0},
        {CsvPairStep::Written, false, oldBase, oldOption, 1},
        {CsvPairStep::OldOptionRemoved, false, oldBase, none, 1},
        {std::nullopt, false, newBase, none, 0},
    };
    for (const Case& c : cases) {
        WriteCsvPair(path, {"OLD;1;unit;0"}, {"OLDOPT;1;option;0"});
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            SetCsvPairStepHook([&c](CsvPairStep step) {
                if (step == c.killedAfter)
                    ::raise(SIGKILL);
            });
            WriteCsvPair(path, base, c.withOptions ? options : QStringList());
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(writer, &status, 0);
        const std::string what = (c.killedAfter ? std::to_string(int(*c.killedAfter)) : "not killed") +
                                 (c.withOptions ? ", with options" : ", without options");
        EXPECT_EQ(WIFSIGNALED(status), c.killedAfter.has_value()) << what;
        EXPECT_EQ(Read(path + "_IdBase.csv"), c.base) << what;
        EXPECT_EQ(Read(path + "_IdOption.csv"), c.option) << what;
        EXPECT_EQ(TemporaryFiles(root.path()).size(), c.temporaries) << what;
    }
    // The next export clears what the killed writers left.
    WriteCsvPair(path, base, {});
    EXPECT_TRUE(TemporaryFiles(root.path()).isEmpty());
    EXPECT_EQ(Read(path + "_IdOption.csv"), none);
}

TEST(KilledWrites, APdfWriteClearsTheTemporaryFilesOfKilledWriters)
{
    testenv::TempRoot root;
    const QString stale = root.file(".offer.pdf." + DeadPid() + "-k3x9.tmp");
    // A writer of this process, now: it may be writing.
    const QString live = root.file(".other.pdf." + QString::number(::getpid()) + "-zz.tmp");
    for (const QString& file : {stale, live}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.6 half a document");
    }
    PdfCanvas canvas(root.file("offer.pdf"));
    canvas.BeginDoc();
    canvas.TextOut(35, 104, "new offer");
    canvas.EndDoc();
    EXPECT_TRUE(Read(root.file("offer.pdf")).startsWith("%PDF"));
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(live));
}
