#include "catalogue/zh_lirena/config/Variant.h"

namespace zhlirena {

const Model* Variant::Find(const QString& code) const
{
    for (const Model& m : models)
        if (m.code == code)
            return &m;
    return nullptr;
}

QStringList Variant::ModelCodes() const
{
    QStringList codes;
    for (const Model& m : models)
        codes << m.code;
    return codes;
}

}  // namespace zhlirena
