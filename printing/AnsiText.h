// Text in the ANSI code page of the ordering system's files: Windows-1252
// (Western European), the code page of the installations that read them.
#pragma once

#include <QByteArray>
#include <QString>

namespace printing {

// `text` in Windows-1252. A character the code page lacks becomes what it
// looks like, where that is a character of the code page: a letter with a
// mark the code page does not have loses the mark ("ő" gives "o"), a
// compatibility form gives its plain letters ("ﬁ" gives "fi"); any other
// character becomes "?". No byte-order mark.
QByteArray ToWindows1252(const QString& text);

}  // namespace printing
