#include "printing/Barcode.h"

#include <zint.h>

#include <memory>

namespace printing {

std::optional<QVector<QRectF>> Code39Bars(const QString& value)
{
    if (value.isEmpty())
        return std::nullopt;
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    if (!symbol)
        return std::nullopt;
    symbol->symbology = BARCODE_CODE39;
    symbol->option_2 = 0;  // no check digit
    symbol->show_hrt = 0;  // no human-readable text
    symbol->input_mode = DATA_MODE;
    const QByteArray data = value.toUtf8();
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()), data.size()) >= ZINT_ERROR)
        return std::nullopt;
    if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector)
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
