#include "framework/dialogs/Program.h"

#include "framework/DM1.h"
#include "framework/Fonts.h"
#include "framework/controls/MessageDlg.h"
#include "framework/platform/System.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QMessageBox>

void InstallDialogTranslator()
{
    controls::SetDialogTranslator([](int type, QMessageBox& dlg) {
        controls::UpdateFdlg(type, dlg, [](const QString& key) { return DM1 ? DM1->Txt(key) : QString(); });
    });
}

int RunProgram(int argc, char** argv, const ProgramProfile& profile,
               const std::function<std::unique_ptr<QWidget>()>& createMainForm)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(profile.program);
    QApplication::setApplicationDisplayName(profile.title);
    platform::SetProgramVersion(platform::VersionInfo{VELMORA_VERSION_MAJOR, VELMORA_VERSION_MINOR,
                                                      VELMORA_VERSION_PATCH, VELMORA_VERSION_BUILD});
    RegisterProgramFonts();
    QApplication::setFont(QFont("Tahoma", 8));

    TDM1 dataModule(profile);
    DM1 = &dataModule;
    try {
        dataModule.DataModuleCreate();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, profile.title,
                              QString("The program's data could not be opened, so it cannot start.\n\n%1")
                                  .arg(QString::fromStdString(e.what())));
        return 1;
    }
    InstallDialogTranslator();
    std::unique_ptr<QWidget> mainForm = createMainForm();
    mainForm->show();
    const int rc = app.exec();
    mainForm.reset();
    DM1 = nullptr;
    return rc;
}
