// The configuration window of the Orvex ZH and Lirena catalogues: the
// catalogue kit's window with the unit drawn alone with its hover zones and
// the rules of the program's rules object.
#pragma once

#include "catalogue/kit/ConfigWindow.h"
#include "catalogue/zh_lirena/config/Variant.h"
#include "catalogue/zh_lirena/config/WindowRules.h"

#include <functional>
#include <memory>

namespace zhlirena {

class TFrm_Main : public catalogue::TFrm_Main {
public:
    TFrm_Main(TDM1& dm, catalogue::CatalogueState& state, const Variant& v, QWidget* owner = nullptr)
        : catalogue::TFrm_Main(dm, state, std::make_unique<WindowRules>(dm, v, state.modelCode), owner)
    {
    }
};

// The program's configuration window for the catalogue program's wiring.
inline std::function<std::unique_ptr<catalogue::TFrm_Main>(TDM1&, catalogue::CatalogueState&)>
WindowMaker(const Variant& v)
{
    return [&v](TDM1& dm, catalogue::CatalogueState& state) -> std::unique_ptr<catalogue::TFrm_Main> {
        return std::make_unique<TFrm_Main>(dm, state, v);
    };
}

}  // namespace zhlirena
