#include "framework/dialogs/Program.h"

#include "framework/DM1.h"
#include "framework/Fonts.h"
#include "framework/Pictures.h"
#include "framework/SqlDriver.h"
#include "framework/StartTexts.h"
#include "framework/controls/Guard.h"
#include "framework/controls/KeyFilter.h"
#include "framework/controls/MessageDlg.h"
#include "framework/controls/NumberField.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/platform/Settings.h"
#include "framework/platform/System.h"

#include <QApplication>
#include <QFile>
#include <QThreadPool>
#include <QTimer>
#include <QDir>
#include <QFont>
#include <QMessageBox>

#include <chrono>
#include <optional>
#include <utility>

namespace {

QString Text(const char* key)
{
    return DM1 ? DM1->Txt(QString::fromLatin1(key)) : QString();
}

// The last line of defence: a failure no window caught is told to the user
// here instead of crossing the event loop.
class ProgramApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        bool handled = false;
        controls::Guard(activeWindow(), [&] { handled = QApplication::notify(receiver, event); });
        return handled;
    }
};

// With VELMORA_IDLE_STAMP naming a file, the program writes into it the
// time (nanoseconds since the epoch) at which its event loop first falls
// idle after the main form's first paint, and ends: bench/start-time.sh
// measures the start of every program with it.
class FirstIdleStamp : public QObject {
public:
    FirstIdleStamp(QWidget& form, QString file) : QObject(&form), file_(std::move(file)) { form.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // A zero timer runs once every pending event has been handled.
            QTimer::singleShot(0, this, [this] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                const qint64 ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
                QFile out(file_);
                if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    out.write(QByteArray::number(ns));
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString file_;
    bool painted_ = false;
};

void StampFirstIdle(QWidget& form)
{
    const QString file = qEnvironmentVariable("VELMORA_IDLE_STAMP");
    if (!file.isEmpty())
        new FirstIdleStamp(form, file);
}

}  // namespace

void InstallDialogTranslator()
{
    controls::SetDialogTranslator([](int type, QMessageBox& dlg) {
        controls::UpdateFdlg(type, dlg, [](const QString& key) { return DM1 ? DM1->Txt(key) : QString(); });
    });
    controls::SetRefusalHintText([](controls::RefusalHint hint) {
        switch (hint) {
        case controls::RefusalHint::WholeNumbersOnly: return Text("txt1300");
        case controls::RefusalHint::PositiveNumbersOnly: return Text("txt1301");
        case controls::RefusalHint::NumbersOnly: return Text("txt1340");
        case controls::RefusalHint::Range: return Text("txt1341");
        case controls::RefusalHint::RangeOrEmpty: return Text("txt1342");
        }
        return QString();
    });
    SetPictureText([](const QString& key) { return DM1 ? DM1->Txt(key) : QString(); });
    controls::SetFieldMessageText([](controls::FieldMessage message) {
        switch (message) {
        case controls::FieldMessage::Number: return Text("txt1304");
        case controls::FieldMessage::WholeNumber: return Text("txt1305");
        case controls::FieldMessage::Quantity: return Text("txt1343");
        case controls::FieldMessage::WholeNumberOrEmpty: return Text("txt2201");
        case controls::FieldMessage::NumberOrEmpty: return Text("txt2700");
        }
        return QString();
    });
    controls::SetDefaultFailureText([](const std::exception& failure) {
        const QString what = QString::fromLocal8Bit(failure.what());
        if (dynamic_cast<const platform::SettingsError*>(&failure)) {
            const QString text = Text("txt1302");
            if (!text.isEmpty())
                return text.arg(what);
        }
        return what;
    });
}

void NameProgram(const ProgramProfile& profile)
{
    QApplication::setApplicationName(profile.program);
    // The title names the program in messages. Not Qt's application display
    // name: Qt would append it to every window title, which names the
    // program already.
    controls::SetProgramTitle(profile.title);
}

int RunProgram(int argc, char** argv, const ProgramProfile& profile,
               const std::function<std::unique_ptr<QWidget>()>& createMainForm,
               const std::function<void()>& beforeFonts)
{
    // Prepared while the application and the data module are made, neither
    // of which lays out text; the database driver while the application is
    // made.
    StartFontPreparation();
    StartDriverPreparation();
    ProgramApplication app(argc, argv);
    // The font thread may still be listing Qt's fonts when the program
    // ends: it ends before the application object does.
    const struct FontThreadEnd {
        ~FontThreadEnd() { FinishFontPreparation(); }
    } fontThreadEnd;
    FontApplicationMade();
    // Qt's raster engine hands the rows of a tall fill (a scroll bar, the
    // side of a frame) to the threads of the global pool, which may start
    // one thread per core: the first paint of a window on a low screen would
    // start and wake a dozen threads for a few hundred rows, and wait for
    // them all. The windows' fills are small; one worker does them.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    NameProgram(profile);
    platform::SetProgramVersion(platform::VersionInfo{VELMORA_VERSION_MAJOR, VELMORA_VERSION_MINOR,
                                                      VELMORA_VERSION_PATCH, VELMORA_VERSION_BUILD});
    const auto useProgramFonts = [] {
        RegisterProgramFonts();
        QApplication::setFont(QFont("Tahoma", 8));
    };

    // The start reads each settings file once; from the first turn of the
    // event loop on, every read looks at the file again.
    std::optional<platform::SteadyReads> steadySettings(std::in_place);
    TDM1 dataModule(profile);
    DM1 = &dataModule;
    try {
        dataModule.DataModuleCreate();
    } catch (const std::exception& e) {
        useProgramFonts();
        QMessageBox::critical(nullptr, profile.title,
                              starttexts::Of(starttexts::Text::CannotStart) + "\n\n" + QString::fromStdString(e.what()));
        return 1;
    }
    dataModule.ReadInterfaceTexts();
    if (beforeFonts)
        beforeFonts();
    useProgramFonts();
    InstallDialogTranslator();
    std::unique_ptr<QWidget> mainForm = createMainForm();
    mainForm->show();
    QTimer::singleShot(0, mainForm.get(), [&steadySettings] { steadySettings.reset(); });
    // A price factor stored out of range is told once the main form shows.
    QMetaObject::invokeMethod(mainForm.get(), [form = mainForm.get()] { ShowSettingNotices(form); },
                              Qt::QueuedConnection);
    StampFirstIdle(*mainForm);
    const int rc = app.exec();
    mainForm.reset();
    DM1 = nullptr;
    return rc;
}
