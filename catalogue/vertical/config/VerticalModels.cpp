/*
 * Holds the one table of model names and partner designations and answers lookups by exact,
 * case-sensitive name through Find. The table's order carries meaning: Models() hands it out as a
 * list and SizeBase turns the position into the drawing number base, so inserting or moving a row
 * renumbers the articles.
 */
#include "catalogue/vertical/config/VerticalModels.h"

#include <array>

namespace vertical {

namespace {

struct ModelNames {
    const char* model;
    const char* brantel;  // flow designation of the partner Brantel
    const char* dusano;   // and of the partner Dusano
};

constexpr std::array<ModelNames, 6> kModels{{
    {"OVQVu05", "950", "900"},
    {"OVQVu08", "1500", "1500"},
    {"OVQVu10", "1900", "1900"},
    {"OVQVu12", "2550", "2500"},
    {"OVQVu14", "2850", "2800"},
    {"OVQVu18", "3700", "3700"},
}};

const ModelNames* Find(const QString& model)
{
    for (const ModelNames& m : kModels)
        if (model == QLatin1String(m.model))
            return &m;
    return nullptr;
}

}  // namespace

const QStringList& Models()
{
    static const QStringList models = [] {
        QStringList out;
        for (const ModelNames& m : kModels)
            out << QString::fromLatin1(m.model);
        return out;
    }();
    return models;
}

bool KnownModel(const QString& model) { return Find(model) != nullptr; }

QString Designation(const QString& model, const QString& iconName)
{
    const ModelNames* m = Find(model);
    if (!m)
        return {};
    const QString icon = iconName.toUpper();
    if (icon == "BRANTEL.ICO")
        return QString::fromLatin1(m->brantel);
    if (icon == "DUSANO.ICO")
        return QString::fromLatin1(m->dusano);
    // Without a partner icon the digits after the five-letter prefix are shown, "05" for OVQVu05.
    return model.mid(5);
}

SchemaLayout SchemaLayoutFor(const QString& model)
{
    // The strip adds up to the panel width: 2 * (11 + 61 + 10 + 61) + 28 = 314. Other names,
    // unknown ones included, get the larger layout.
    if (model == "OVQVu05" || model == "OVQVu08")
        return {314, 330, 352, 274, 0, 11, 61, 10, 28};
    return {318, 329, 350, 280, 0, 11, 55, 18, 40};
}

}  // namespace vertical
