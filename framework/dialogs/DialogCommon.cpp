#include "SettingsDialogs.h"

#include "DM1.h"
#include "Numbers.h"
#include "Pictures.h"
#include "Settings.h"

#include <QFileInfo>

QString WithoutHotKey(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;  // "&x" shows x, "&&" shows "&"
        else if (caption[i] == '&')
            continue;
        out += caption[i];
    }
    return out;
}

void ReadUserValues(TDM1& dm)
{
    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString user = "Commun\\User";
    auto number = [&](const char* name, double fallback) {
        return num::AsSingle(num::StrToFloatDef(store.ReadString(user, name, QString()), fallback));
    };
    dm.Devise = store.ReadString(user, "devise", "EUR");
    dm.TauxDevise = number("taux", 1);
    dm.CoeffPrix = number("coeff", 1);
    dm.CoeffNetPrix = number("coeffNet", 1);
    dm.MarkupFacteur = number("MarkupVelmoraGroup", 1);
    dm.NbDecimales = num::StrToIntDef(store.ReadString(user, "decimales", "2"), 2);
    dm.LangueId = store.ReadInteger(user, "Languageid", 1);
}

QPixmap LogoPicture(const QString& pathValue, const QString& defaultName, QSize box)
{
    QString file = platform::SettingsStore::User().ReadString("Commun\\Path", pathValue, QString());
    if (file.isEmpty()) {
        // The installation's own logo; the drawings come as SVG.
        const QString folder = DM1->DrawingsFolder();
        file = ResolvePicture(folder, defaultName);
        if (file.isEmpty())
            file = ResolvePicture(folder, QFileInfo(defaultName).completeBaseName() + ".svg");
    }
    return FittedPicture(file, box);
}

QPixmap FittedPicture(const QString& file, QSize box)
{
    const QSize natural = file.isEmpty() ? QSize() : PictureSize(file);
    if (natural.isEmpty())
        return QPixmap();
    return QPixmap::fromImage(LoadPicture(file, natural.scaled(box, Qt::KeepAspectRatio)));
}
