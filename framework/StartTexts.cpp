#include "framework/StartTexts.h"

#include "framework/platform/SettingsKeys.h"
#include "framework/platform/Settings.h"

namespace starttexts {

QString Of(Text text, int languageId)
{
    static const char* const texts[][4] = {
        {"The program's data could not be opened, so it cannot start.",
         "Les données du programme ne peuvent pas être ouvertes : le programme ne peut pas démarrer.",
         "De gegevens van het programma kunnen niet worden geopend: het programma kan niet starten.",
         "Die Daten des Programms können nicht geöffnet werden: das Programm kann nicht starten."},
        {"The database file %1 is damaged. Reinstall the program's data (run its installation again), then "
         "start the program again.",
         "Le fichier de base de données %1 est endommagé. Réinstallez les données du programme (relancez son "
         "installation), puis redémarrez le programme.",
         "Het databasebestand %1 is beschadigd. Installeer de gegevens van het programma opnieuw (voer de "
         "installatie opnieuw uit) en start het programma daarna opnieuw.",
         "Die Datenbankdatei %1 ist beschädigt. Installieren Sie die Daten des Programms neu (führen Sie die "
         "Installation erneut aus) und starten Sie das Programm danach neu."},
    };
    const int language = languageId >= 1 && languageId <= 4 ? languageId : 1;
    return QString::fromUtf8(texts[static_cast<int>(text)][language - 1]);
}

QString Of(Text text)
{
    return Of(text, platform::SettingsStore::User().ReadInteger(settingkeys::kUser, settingkeys::kLanguageId, 1));
}

}  // namespace starttexts
