// The rule every row of the option scratch list passes before it is stored.
#pragma once

#include <QString>

namespace fanunits {

struct OptionRow {
    QString langue;  // label, starting with the article code
    QString qty;     // quantity; empty: not chosen
    bool base = false;
    QString net;     // net-price marker
};

// With `casingArticles` (the Kvadra program) a row whose label names the
// casing configuration in effect ("DUO", "QUATTRO"; case-sensitive) is
// chosen once as a base article. Then, for every row, an unchosen or
// net-priced article is never part of the base unit.
void OptionBeforePost(OptionRow& row, const QString& configCaisson, bool casingArticles);

}  // namespace fanunits
