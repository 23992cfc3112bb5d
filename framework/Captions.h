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

// The reference of a sound power level, the same in every language: levels
// are referred to 1 pW (10^-12 W), a power and no intensity.
inline QString SoundPowerReference() { return QStringLiteral("dB re 1 pW"); }

// The key of the unit of a speed ("rpm", "tr/min", "omw/min", "U/min").
inline QString SpeedUnitKey() { return QStringLiteral("txt2510"); }
