#include "framework/dialogs/SettingsDialogs.h"

#include "framework/DM1.h"
#include "framework/controls/MessageDlg.h"
#include "framework/Money.h"
#include "framework/numbers/Numbers.h"
#include "framework/Pictures.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

#include <QFileInfo>
#include <QLabel>

#include <utility>

namespace {

// The file of a logo (LogoPicture); a missing user logo is noted for the user.
QString LogoFile(const QString& pathValue, const QString& defaultName)
{
    QString file = platform::SettingsStore::User().ReadString(settingkeys::kPath, pathValue, QString());
    if (!file.isEmpty() && PictureSize(file).isEmpty()) {
        // The user's logo is missing or no picture: the installation's own
        // logo, and the user told which file it was.
        DM1->AddSettingNotice(DM1->Txt("txt1600") + " " + file);
        file.clear();
    }
    if (file.isEmpty()) {
        // The installation's own logo; the drawings come as SVG, so the SVG
        // of that name is looked for first (a name missing from the folder
        // has the whole folder listed).
        file = DM1->DrawingFile(QFileInfo(defaultName).completeBaseName() + ".svg");
        if (file.isEmpty())
            file = DM1->DrawingFile(defaultName);
    }
    return file;
}

const char* const kLogoFile = "velmoraLogoFile";

}  // namespace

QPixmap LogoPicture(const QString& pathValue, const QString& defaultName, QSize box)
{
    return FittedPicture(LogoFile(pathValue, defaultName), box);
}

void ShowLogo(QLabel* label, const QString& pathValue, const QString& defaultName)
{
    const QString file = LogoFile(pathValue, defaultName);
    label->setProperty(kLogoFile, file);
    label->setPixmap(FittedPicture(file, label->size()));
}

bool RefitLogo(QLabel* label)
{
    const QVariant file = label->property(kLogoFile);
    if (!file.isValid())
        return false;
    label->setPixmap(FittedPicture(file.toString(), label->size()));
    return true;
}

QString FactorRangeMessage(const QString& caption, const FactorRange& range)
{
    QString name = WithoutHotKey(caption).trimmed();
    while (name.endsWith(':'))
        name.chop(1);
    return DM1->Txt("txt1304").arg(name.trimmed(), num::FloatToStr(range.low), num::FloatToStr(range.high));
}

void ShowSettingNotices(QWidget* owner)
{
    for (const QString& notice : DM1->TakeSettingNotices())
        controls::ShowMessage(owner, notice);
}

QPixmap FittedPicture(const QString& file, QSize box)
{
    // Handed over, not copied: the pixmap may take the image's pixels as
    // they are.
    QImage image = file.isEmpty() ? QImage() : LoadFittedPicture(file, box);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
}
