// The offer PDF and its CSV pair as one unit for a reader of the folder: a
// writer that fails between any two steps leaves the previous offer whole,
// or a pair without its PDF (incomplete), never a PDF beside a pair that is
// not its own; the PDF comes last.
#include "printing/OfferCsv.h"
#include "printing/output/ImpressionsOutput.h"
#include "tests/support/ProgramTree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace printing;

namespace {

// A file that cannot be opened reads as "(none)", so a missing file equals `none` in the table
// below, while an empty file reads as an empty array and does not.
QByteArray Read(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// Replaces what the file held. A failed ASSERT returns from this function alone, so the caller
// runs on with the failure recorded.
void Write(const QString& file, const QByteArray& data)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A type of its own, so that the catch below takes the injected failure alone; another exception
// escapes and fails the test.
struct Failure : std::runtime_error {
    Failure() : std::runtime_error("injected") {}
};

}  // namespace

TEST(OfferFiles, ThePdfComesLastAndNeverStandsBesideAnotherOffersPair)
{
    ProgramTree tree;
    const QString path = tree.root.file("offer");
    const QString pdf = path + ".pdf", base = path + "_IdBase.csv", option = path + "_IdOption.csv";
    const QByteArray oldPdf = "%PDF old offer", oldBase = CsvFile({"OLD;1;unit;0"}),
                     oldOption = CsvFile({"OLDOPT;1;option;0"}), newBase = CsvFile({"NEW;1;unit;0"}),
                     newOption = CsvFile({"NEWOPT;1;option;0"}), none = "(none)", fresh = "%PDF";
    enum class Fail { None, Drawing, PairWritten, BaseReplaced };
    const struct Case {
        const char* name;
        Fail fail;
        bool csv;
        QByteArray pdf, base, option;  // what a reader finds after ("%PDF": the new PDF)
    } cases[] = {
        {"the document fails", Fail::Drawing, true, oldPdf, oldBase, oldOption},
        {"stopped once the pair is written aside", Fail::PairWritten, true, none, oldBase, oldOption},
        {"stopped after the new base", Fail::BaseReplaced, true, none, newBase, none},
        {"with the pair", Fail::None, true, fresh, newBase, newOption},
        {"without a pair", Fail::None, false, fresh, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three files are put back for each case, since the case before may have replaced or
        // removed them.
        Write(pdf, oldPdf);
        Write(base, oldBase);
        Write(option, oldOption);
        const OfferDriver driver = [&c](TFrm_Impressions& form, const QString&, int, bool, bool, bool, bool) {
            form.PrintDocument([&form, &c] {
                form.Canvas().BeginDoc();
                form.Canvas().TextOut(35, 104, "new offer");
                // Thrown out of the layout itself, so neither the export nor the commit is reached
                // and the three old files must stand as they were.
                if (c.fail == Fail::Drawing)
                    throw Failure();
            });
        };
        const OfferCsvExport csv = [](TFrm_Impressions&, const QString& FileNamePath) {
            WriteCsvPair(FileNamePath, {"NEW;1;unit;0"}, {"NEWOPT;1;option;0"});
        };
        SetCsvPairStepHook([&c](CsvPairStep step) {
            if ((step == CsvPairStep::Written && c.fail == Fail::PairWritten) ||
                (step == CsvPairStep::BaseReplaced && c.fail == Fail::BaseReplaced))
                throw Failure();
        });
        {
            // The form has a scope of its own: it is destroyed before the files are read below, so
            // whatever it does on its way out counts in the result.
            ImpressionsOfferForm form(*tree.dm, driver, csv);
            try {
                form.SetOfferPdfChannel(pdf, false);
                form.PrintOffreHRplPDF("Offer", 0, false, false, false, false);
                if (c.csv)
                    form.ExportOffreCSV(path);
                form.CommitOffer();
                // Reached when nothing threw. With its counterpart in the catch it makes sure that
                // a case fails exactly when it asks for a failure; a step hook that never fired
                // would show here.
                EXPECT_EQ(c.fail, Fail::None);
            } catch (const Failure&) {
                EXPECT_NE(c.fail, Fail::None);
            }
        }
        // The hook refers to this case and would otherwise stay set after the loop.
        SetCsvPairStepHook({});
        EXPECT_TRUE(Read(pdf).startsWith(c.pdf)) << Read(pdf).left(20).toStdString();
        // "%PDF" also begins the old document, "%PDF old offer", so the prefix check alone would
        // pass if the old PDF had been left in place.
        if (c.pdf == fresh) {
            EXPECT_NE(Read(pdf), oldPdf);
        }
        EXPECT_EQ(Read(base), c.base);
        EXPECT_EQ(Read(option), c.option);
        // Nothing drawn aside stays behind.
        EXPECT_FALSE(QFile::exists(PendingOfferPdf(pdf)));
    }
}
