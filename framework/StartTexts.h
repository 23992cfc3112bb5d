// The texts of the messages a program may have to show before its data can
// be read (the translations live in the shared database, which may be the
// damaged file): built in, in the four languages (1 English, 2 French,
// 3 Dutch, 4 German), any other language reading as English.
#pragma once

#include <QString>

namespace starttexts {

enum class Text {
    CannotStart,       // the program's data could not be opened, so it cannot start
    DamagedDatabase,   // %1 the file: it is damaged; reinstall the program's data
    MissingDatabase,   // %1 the file: it is missing; reinstall the program's data
    UnreadableDatabase,  // %1 the file: it cannot be read; check its rights or reinstall
    MissingTable,      // %1 the table, %2 the file: the table is missing; reinstall the program's data
    UnreadableCatalogue,  // %1 the engine catalogue's file: it cannot be opened or written
};

QString Of(Text text, int languageId);
// In the language of the user's settings (Commun\User Languageid).
QString Of(Text text);

}  // namespace starttexts
