// Captions as the windows and the documents show them.
#pragma once

#include <QString>

class QDate;

// A caption without its hot-key marker: "&About" gives "About", "&&" stays
// one "&".
QString WithoutHotKey(const QString& caption);

// A date as the documents print it in a language (1 English, 2 French,
// 3 Dutch, 4 German): 05/03/2024, 05-03-2024 in Dutch, 05.03.2024 in
// German; never in the machine's own locale.
QString DateInLanguage(int languageId, const QDate& date);
