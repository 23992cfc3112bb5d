// Texts of the messages that the offer dialogs, the customer database, the
// translation editor and the drawing viewer add to the program's own: the
// text of the key in the current language, else (a key the shared database
// does not hold yet, or no data module) the English text given here.
#pragma once

#include "DM1.h"

#include <QString>

inline QString TxtOr(const char* key, const char* english)
{
    const QString text = DM1 ? DM1->Txt(QString::fromLatin1(key)) : QString();
    return text.isEmpty() ? QString::fromUtf8(english) : text;
}
