#include "framework/Fonts.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

void RegisterProgramFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(file))
            QFontDatabase::addApplicationFont(file);
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}
