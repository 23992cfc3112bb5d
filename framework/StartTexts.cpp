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
        {"The database file %1 is missing. Reinstall the program's data (run its installation again), then "
         "start the program again.",
         "Le fichier de base de données %1 est absent. Réinstallez les données du programme (relancez son "
         "installation), puis redémarrez le programme.",
         "Het databasebestand %1 ontbreekt. Installeer de gegevens van het programma opnieuw (voer de "
         "installatie opnieuw uit) en start het programma daarna opnieuw.",
         "Die Datenbankdatei %1 fehlt. Installieren Sie die Daten des Programms neu (führen Sie die "
         "Installation erneut aus) und starten Sie das Programm danach neu."},
        {"The database file %1 cannot be read. Check that you may read it, or reinstall the program's data "
         "(run its installation again), then start the program again.",
         "Le fichier de base de données %1 ne peut pas être lu. Vérifiez que vous pouvez le lire, ou réinstallez "
         "les données du programme (relancez son installation), puis redémarrez le programme.",
         "Het databasebestand %1 kan niet worden gelezen. Controleer of u het mag lezen, of installeer de "
         "gegevens van het programma opnieuw (voer de installatie opnieuw uit) en start het programma daarna "
         "opnieuw.",
         "Die Datenbankdatei %1 kann nicht gelesen werden. Prüfen Sie, ob Sie sie lesen dürfen, oder "
         "installieren Sie die Daten des Programms neu (führen Sie die Installation erneut aus) und starten Sie "
         "das Programm danach neu."},
        {"The table %1 is missing from the database file %2. Reinstall the program's data (run its "
         "installation again), then start the program again.",
         "La table %1 manque dans le fichier de base de données %2. Réinstallez les données du programme "
         "(relancez son installation), puis redémarrez le programme.",
         "De tabel %1 ontbreekt in het databasebestand %2. Installeer de gegevens van het programma opnieuw "
         "(voer de installatie opnieuw uit) en start het programma daarna opnieuw.",
         "Die Tabelle %1 fehlt in der Datenbankdatei %2. Installieren Sie die Daten des Programms neu (führen "
         "Sie die Installation erneut aus) und starten Sie das Programm danach neu."},
        {"The database catalogue %1 cannot be opened or written. Check that you may read and write it and its "
         "folder, then start the program again.",
         "Le catalogue des bases de données %1 ne peut pas être ouvert ou écrit. Vérifiez que vous pouvez le "
         "lire et l'écrire, ainsi que son dossier, puis redémarrez le programme.",
         "De databasecatalogus %1 kan niet worden geopend of geschreven. Controleer of u hem en zijn map mag "
         "lezen en schrijven en start het programma daarna opnieuw.",
         "Der Datenbankkatalog %1 kann nicht geöffnet oder geschrieben werden. Prüfen Sie, ob Sie ihn und "
         "seinen Ordner lesen und schreiben dürfen, und starten Sie das Programm danach neu."},
    };
    const int language = languageId >= 1 && languageId <= 4 ? languageId : 1;
    return QString::fromUtf8(texts[static_cast<int>(text)][language - 1]);
}

QString Of(Text text)
{
    return Of(text, platform::SettingsStore::User().ReadInteger(settingkeys::kUser, settingkeys::kLanguageId, 1));
}

}  // namespace starttexts
