// Texts of the messages of the offer dialogs, the printing failures, the
// customer database, the translation editor and the drawing viewer: the
// text of the key in the current language; without a data module (a tool
// or a test of the customer database alone) the key itself, so a message is
// never empty.
#pragma once

#include "framework/DM1.h"

#include <QString>

inline QString MessageText(const char* key)
{
    const QString k = QString::fromLatin1(key);
    const QString text = DM1 ? DM1->Txt(k) : QString();
    return text.isEmpty() ? k : text;
}
