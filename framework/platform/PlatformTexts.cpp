/*
 * Gives the built-in message texts by language number. One form looks the text up in a table; the
 * other first asks the settings store for the user's language and then uses the first form. Since
 * that store may itself need a message while it is being read, a flag per thread breaks the
 * circle, and the nested request is answered in English.
 */
#include "framework/platform/PlatformTexts.h"

#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

namespace platform {

QString TextOf(PlatformText text, int languageId)
{
    // The enum value is the row index, so the rows must keep the order of PlatformText: FileExists
    // is 5 and takes the sixth row. A value added to the enum needs its row at the same place,
    // with its four languages in column order, or the lookup gives another message or runs past
    // the table.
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
        {"The settings file \"%1\" is too large or too deeply nested to be settings, so it is not read and "
         "left as it is. Move it away (or repair it), then start the program again: it starts with its "
         "default settings.",
         "Le fichier de paramètres « %1 » est trop grand ou trop profondément imbriqué pour être un fichier de "
         "paramètres : il n'est pas lu et reste tel quel. Déplacez-le (ou réparez-le), puis redémarrez le "
         "programme : il démarre avec ses paramètres par défaut.",
         "Het instellingenbestand \"%1\" is te groot of te diep genest om instellingen te zijn: het wordt niet "
         "gelezen en blijft zoals het is. Verplaats het (of herstel het) en start het programma daarna opnieuw: "
         "het start met zijn standaardinstellingen.",
         "Die Einstellungsdatei „%1“ ist zu groß oder zu tief verschachtelt, um Einstellungen zu sein: sie wird "
         "nicht gelesen und bleibt, wie sie ist. Verschieben (oder reparieren) Sie sie und starten Sie das "
         "Programm danach neu: es startet mit seinen Standardeinstellungen."},
    };
    // Languages count from 1 and columns from 0: 4 takes column 3, while 0 or 5 falls back to 1
    // and so to column 0.
    const int language = languageId >= 1 && languageId <= 4 ? languageId : 1;
    return QString::fromUtf8(texts[static_cast<int>(text)][language - 1]);
}

QString TextOf(PlatformText text)
{
    // A failure of the settings store may come while the language itself is
    // being read: that read, and one that fails, give English.
    static thread_local bool reading = false;
    int language = 1;
    // A nested call finds the flag set and skips the read; without that, a failing read that asks
    // for its own message could call itself endlessly.
    if (!reading) {
        reading = true;
        try {
            language = SettingsStore::User().ReadInteger(settingkeys::kUser, settingkeys::kLanguageId, 1);
        } catch (...) {
            language = 1;
        }
        // Reached after a failed read too, since the catch swallows the exception; a flag left set
        // would keep this thread's later messages in English.
        reading = false;
    }
    return TextOf(text, language);
}

}  // namespace platform
