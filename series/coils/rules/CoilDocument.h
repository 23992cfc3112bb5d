// What the coil program's documents print: the arguments and results of
// the last coil calculation, the catalogue coil chosen (none for a free
// geometry) and the application as the coil window shows it.
#pragma once

#include "framework/coilclient/Arguments.h"
#include "framework/coilclient/Dllv5Call.h"

#include <QString>

#include <optional>

namespace coils {

struct CoilDocument {
    coilclient::Dllv5Arguments args;
    coilclient::Dllv5Results results;
    std::optional<coilclient::CatalogueCoil> coil;
    QString applicationText;
};

// The coil's designation in the documents: "BA_TYPE - (Codeid: CODEID)" of
// the catalogue coil, else the coil code the library returned.
inline QString CoilDesignation(const CoilDocument& d)
{
    return d.coil ? d.coil->BA_TYPE + " - (Codeid: " + d.coil->CODEID + ")" : d.results.out_CODE;
}

}  // namespace coils
