// The texts of the messages of the settings store and of the file helpers:
// they may have to be shown before the program's data can be read, or when
// the settings store itself fails, so they are built in, in the four
// languages (1 English, 2 French, 3 Dutch, 4 German), any other language
// reading as English.
#pragma once

#include <QString>

namespace platform {

enum class PlatformText {
    SettingsCannotRead,     // %1 the settings file
    SettingsCannotLock,     // %1 the lock file of the settings file
    SettingsReadOnly,       // %1 the settings file
    SettingsNoFolder,       // %1 the settings file whose folder cannot be created
    SettingsRootErase,      // %1 the settings file
    FileExists,             // %1 the file
    FileCannotBeWritten,    // %1 the file, %2 the system's reason
    SettingsRefused,        // %1 the settings file, too large or too deep to be read
};

QString TextOf(PlatformText text, int languageId);
// In the language of the user's settings (Commun\User Languageid); English
// when the settings cannot be read. Never throws.
QString TextOf(PlatformText text);

}  // namespace platform
