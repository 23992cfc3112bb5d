#include "printing/Barcode.h"

#include "framework/LibraryOnDemand.h"

#include <zint.h>

#include <memory>

namespace printing {

namespace {

// The functions of zint the bar codes use.
struct Zint {
    decltype(&ZBarcode_Create) create;
    decltype(&ZBarcode_Delete) destroy;
    decltype(&ZBarcode_Encode) encode;
    decltype(&ZBarcode_Buffer_Vector) bufferVector;
};

Zint OpenZint()
{
    const QString library = QStringLiteral(VELMORA_ZINT_LIBRARY);
    return {ondemand::Function<decltype(ZBarcode_Create)>(library, "ZBarcode_Create"),
            ondemand::Function<decltype(ZBarcode_Delete)>(library, "ZBarcode_Delete"),
            ondemand::Function<decltype(ZBarcode_Encode)>(library, "ZBarcode_Encode"),
            ondemand::Function<decltype(ZBarcode_Buffer_Vector)>(library, "ZBarcode_Buffer_Vector")};
}

}  // namespace

std::optional<QVector<QRectF>> Code39Bars(const QString& value)
{
    if (value.isEmpty())
        return std::nullopt;
    const Zint zint = OpenZint();
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(zint.create(), zint.destroy);
    if (!symbol)
        return std::nullopt;
    symbol->symbology = BARCODE_CODE39;
    symbol->option_2 = 0;  // no check digit
    symbol->show_hrt = 0;  // no human-readable text
    symbol->input_mode = DATA_MODE;
    const QByteArray data = value.toUtf8();
    if (zint.encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()), data.size()) >= ZINT_ERROR)
        return std::nullopt;
    if (zint.bufferVector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector)
        return std::nullopt;
    const zint_vector& vector = *symbol->vector;
    if (vector.width <= 0 || vector.height <= 0)
        return std::nullopt;
    QVector<QRectF> bars;
    for (const zint_vector_rect* r = vector.rectangles; r; r = r->next)
        bars.push_back(QRectF(r->x / vector.width, r->y / vector.height, r->width / vector.width,
                              r->height / vector.height));
    if (bars.isEmpty())
        return std::nullopt;
    return bars;
}

}  // namespace printing
