/*
 * Marks the matching casing article as base, then clears the mark where it cannot stand.
 */
#include "fanunits/OptionRows.h"

namespace fanunits {

void OptionBeforePost(OptionRow& row, const QString& configCaisson, bool casingArticles)
{
    if (casingArticles) {
        for (const char* config : {"DUO", "QUATTRO"}) {
            if (configCaisson == config && row.langue.contains(config)) {
                row.qty = "1";
                row.base = true;
            }
        }
    }
    // Runs last, so a net price also clears a mark set above.
    if (row.qty.isEmpty() || !row.net.isEmpty())
        row.base = false;
}

}  // namespace fanunits
