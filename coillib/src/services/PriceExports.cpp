// C exports of the coil price and its settings.
#include "CoilabServices.h"
#include "core/Frame.h"
#include "services/Price.h"

#include <cstdint>

extern "C" {

COILAB_API void SetPriceSettings(const PriceSettings* settings)
{
    coilab::RunExport([&] {
        if (settings != nullptr)
            coilab::SetPriceSettings(*settings);
    });
}

COILAB_API void GetPriceSettings(PriceSettings* settings)
{
    coilab::RunExport([&] {
        if (settings != nullptr)
            *settings = coilab::GetPriceSettings();
    });
}

COILAB_API double Price(const char* code, int headerMaterial, const char* frameType, int qty, int year, int edition,
                        char** message, double* hours)
{
    return coilab::RunExport(coilab::kPriceNoMemory, [&] {
        coilab::PriceRequest request;
        request.code = coilab::CallerText(code);
        // The header material is a 16-bit value passed in a 32-bit word.
        request.headerMaterial = static_cast<std::int16_t>(headerMaterial);
        if (frameType != nullptr)
            request.frameType = std::string_view(frameType);
        request.qty = qty;
        request.year = year;
        request.edition = edition;

        const coilab::PriceResult result = coilab::CalculateCoilPrice(request, coilab::GetPriceSettings());
        if (result.value < 0) {
            return coilab::HandOutText(result.message, message) ? result.value : coilab::kPriceNoMemory;
        }
        if (result.hours && hours != nullptr)
            *hours = *result.hours;
        return result.value;
    });
}

}  // extern "C"
