/*
 * Derives the option picker's setup from a model code, using the digits at its end as the size,
 * and tells whether a list of coils includes a heating or condensing one.
 */
#include "catalogue/kit/rules/CatalogueOptions.h"

namespace catalogue {

QString SizeText(const QString& modelCode)
{
    qsizetype start = modelCode.size();
    while (start > 0 && modelCode[start - 1].isDigit())
        --start;
    QString digits = modelCode.mid(start);
    // Stops at one digit, so "00" becomes "0" and not an empty text.
    while (digits.size() > 1 && digits.startsWith('0'))
        digits.remove(0, 1);
    return digits;
}

bool AnyCoilHeats(std::span<const Mybatterie* const> coils)
{
    // Null entries are skipped, so callers may pass unused coil slots.
    for (const Mybatterie* coil : coils)
        if (coil && (coil->NVapplication == "HEATING" || coil->NVapplication == "CONDENSING"))
            return true;
    return false;
}

OptionPickerSetup OptionSetup(const QString& modelCode, bool coilKitInBase)
{
    OptionPickerSetup setup;
    setup.sizeCode = SizeText(modelCode);
    setup.preselected = {kRoomControlOption, kCommissioningOption};
    setup.preselectedInBase = {kRoomControlOption};
    if (coilKitInBase)
        setup.preselectedInBase << kCommissioningOption;
    setup.priceOnRequest = true;
    return setup;
}

}  // namespace catalogue
