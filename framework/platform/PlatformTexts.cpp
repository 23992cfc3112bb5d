#include "framework/platform/PlatformTexts.h"

#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

namespace platform {

QString TextOf(PlatformText text, int languageId)
{
    static const char* const texts[][4] = {
        {"The settings file \"%1\" cannot be read.",
         "Le fichier de paramètres « %1 » ne peut pas être lu.",
         "Het instellingenbestand \"%1\" kan niet worden gelezen.",
         "Die Einstellungsdatei „%1“ kann nicht gelesen werden."},
        {"The settings file \"%1\" cannot be locked.",
         "Le fichier de paramètres « %1 » ne peut pas être verrouillé.",
         "Het instellingenbestand \"%1\" kan niet worden vergrendeld.",
         "Die Einstellungsdatei „%1“ kann nicht gesperrt werden."},
        {"The settings file \"%1\" is read only.",
         "Le fichier de paramètres « %1 » est en lecture seule.",
         "Het instellingenbestand \"%1\" is alleen-lezen.",
         "Die Einstellungsdatei „%1“ ist schreibgeschützt."},
        {"The folder of the settings file \"%1\" cannot be created.",
         "Le dossier du fichier de paramètres « %1 » ne peut pas être créé.",
         "De map van het instellingenbestand \"%1\" kan niet worden aangemaakt.",
         "Der Ordner der Einstellungsdatei „%1“ kann nicht angelegt werden."},
        {"The root of the settings file \"%1\" cannot be erased.",
         "La racine du fichier de paramètres « %1 » ne peut pas être effacée.",
         "De hoofdsectie van het instellingenbestand \"%1\" kan niet worden gewist.",
         "Die Wurzel der Einstellungsdatei „%1“ kann nicht gelöscht werden."},
        {"The file \"%1\" already exists.",
         "Le fichier « %1 » existe déjà.",
         "Het bestand \"%1\" bestaat al.",
         "Die Datei „%1“ existiert bereits."},
        {"The file \"%1\" cannot be written: %2",
         "Le fichier « %1 » ne peut pas être écrit : %2",
         "Het bestand \"%1\" kan niet worden geschreven: %2",
         "Die Datei „%1“ kann nicht geschrieben werden: %2"},
    };
    const int language = languageId >= 1 && languageId <= 4 ? languageId : 1;
    return QString::fromUtf8(texts[static_cast<int>(text)][language - 1]);
}

QString TextOf(PlatformText text)
{
    // A failure of the settings store may come while the language itself is
    // being read: that read, and one that fails, give English.
    static thread_local bool reading = false;
    int language = 1;
    if (!reading) {
        reading = true;
        try {
            language = SettingsStore::User().ReadInteger(settingkeys::kUser, settingkeys::kLanguageId, 1);
        } catch (...) {
            language = 1;
        }
        reading = false;
    }
    return TextOf(text, language);
}

}  // namespace platform
