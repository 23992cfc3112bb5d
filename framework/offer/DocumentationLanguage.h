// The documentation language of a user language: the language of the
// installation manual delivered with a unit (Traductions.INSTALLMANUALID,
// 1 to 9), and its character in the quality-control code.
#pragma once

#include <QChar>
#include <QSqlDatabase>

#include <optional>

namespace offer {

// The INSTALLMANUALID of user language `langueId` in the shared database;
// nothing when the language has no row.
std::optional<int> DocumentationLanguageOf(const QSqlDatabase& shared, int langueId);

// The character of documentation language `language` in the quality-control
// code: its digit for 1 to 7, "9" for 8, "E" for 9, else "1".
QChar DocumentationLanguageCode(int language);

}  // namespace offer
