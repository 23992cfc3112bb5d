// The printer module, loaded at the first print: the build's module is
// found and hands over Qt's printer; a module that cannot be loaded
// (missing, cut short, no shared object, or another library) refuses the print with a message
// naming its file, and nothing is printed, written or chosen.
#include "framework/dialogs/DocumentOutput.h"
#include "framework/printer/PrinterLoader.h"

#include "framework/controls/MessageDlg.h"
#include "printing/Impressions.h"
#include "printing/PrintCanvas.h"
#include "printing/QtCanvas.h"
#include "tests/support/ProgramTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPagedPaintDevice>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Loads the module from another file for its lifetime.
class ModuleFrom {
public:
    explicit ModuleFrom(const QString& file) : previous_(printermodule::SetModuleFileForTests(file)) {}
    ~ModuleFrom() { printermodule::SetModuleFileForTests(previous_); }
    ModuleFrom(const ModuleFrom&) = delete;
    ModuleFrom& operator=(const ModuleFrom&) = delete;

private:
    QString previous_;
};

void WriteFile(const QString& file, const QByteArray& content)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

}  // namespace

TEST(PrinterModule, TheBuildsModuleMakesQtsPrinter)
{
    EXPECT_EQ(QFileInfo(printermodule::ModuleFile()).fileName(), "libVelmoraPrinter.so");
    QString error;
    const printermodule::ModuleFunctions* module = printermodule::Module(error);
    ASSERT_NE(module, nullptr) << qPrintable(error);
    EXPECT_EQ(printermodule::Module(error), module);  // loaded once
    const std::unique_ptr<QPagedPaintDevice> printer(module->makePrinter(QString()));
    ASSERT_NE(printer, nullptr);
    EXPECT_EQ(printer->devType(), QInternal::Printer);
}

TEST(PrinterModule, AModuleThatCannotBeLoadedRefusesThePrint)
{
    ProgramTree tree;
    QByteArray module;
    {
        QFile f(printermodule::ModuleFile());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        module = f.readAll();
    }
    const QString folder = tree.root.path() + "/lib/";
    QDir().mkpath(folder);
    // Cut short in its headers' pages and in its code: a loader opening
    // either would fault on the pages beyond the end.
    WriteFile(folder + "headers.so", module.left(1024));
    WriteFile(folder + "code.so", module.left(8192));
    WriteFile(folder + "text.so", "not a library\n");
    const QString otherLibrary = QFileInfo(printermodule::ModuleFile()).absolutePath() + "/libCoilab.so";
    ASSERT_TRUE(QFileInfo::exists(otherLibrary));

    const struct {
        QString file;
        const char* key;  // of the message
    } cases[] = {
        {folder + "libVelmoraPrinter.so", "txt3080"},  // missing
        {folder + "headers.so", "txt3082"},
        {folder + "code.so", "txt3082"},
        {folder + "text.so", "txt3080"},
        {otherLibrary, "txt3081"},  // no entry point
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.file));
        const ModuleFrom from(c.file);
        QString error;
        ASSERT_EQ(printermodule::Module(error), nullptr);
        const QString text = tree.dm->Txt(c.key);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(error.startsWith(text.left(text.indexOf("%1")))) << qPrintable(error);
        EXPECT_TRUE(error.contains(QDir::toNativeSeparators(c.file))) << qPrintable(error);

        // The printing form draws nothing on the printer channel: the
        // document is refused with the message.
        TFrm_Impressions form(*tree.dm);
        form.SetPrinterChannel("Office laser");
        int pages = 0;
        try {
            form.PrintDocument([&] {
                form.Canvas().BeginDoc();
                ++pages;
                form.Canvas().EndDoc();
            });
            ADD_FAILURE() << "printed without its module";
        } catch (const printing::PrintError& e) {
            EXPECT_EQ(QString::fromStdString(e.what()), error);
        }
        EXPECT_EQ(pages, 1);  // the counting pass only
        EXPECT_THROW(printing::PrinterCanvas::ForPrinter(QString()), printing::PrintError);

        // The print dialog is not opened: the user reads the message, and
        // nothing is chosen.
        controls::MessageRecorder messages;
        EXPECT_EQ(AskPrinterChannel(nullptr), std::nullopt);
        EXPECT_EQ(messages.Texts(), QStringList{error});
    }
    // The module's own file loads again.
    QString error;
    EXPECT_NE(printermodule::Module(error), nullptr) << qPrintable(error);
}
