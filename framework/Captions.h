// Captions as the windows and the documents show them.
#pragma once

#include <QString>

// A caption without its hot-key marker: "&About" gives "About", "&&" stays
// one "&".
QString WithoutHotKey(const QString& caption);
