#include "catalogue/vertical/rotary/MainWindow.h"

#include "catalogue/kit/rules/CatalogueData.h"
#include "catalogue/vertical/rotary/Rules.h"
#include "framework/DM1.h"

namespace verticalrotary {

vertical::TopViewKind TopView(TDM1& dm, const catalogue::CatalogueState& state)
{
    vertical::TopViewKind k;
    k.layout = vertical::TopViewWindow();
    catalogue::LayeredViewLayout& l = k.layout;
    l.pictures = QRect(20, 40, 700, 430);
    // Bottom to top: lower left, upper left, the frame, upper right, lower
    // right; the saved picture draws the frame, then TL, TR, BL and BR.
    l.layerNames = {"Image1", "Image2", "Image3", "Image4", "Image5"};
    l.saveOrder = {2, 1, 3, 0, 4};
    l.dimensions = kDimensions;
    for (int i = 0; i < kDimensions; ++i)
        l.dimensionRows.push_back(155 + static_cast<int>(i * 19.5));
    l.dimensionStyle += " font-weight: bold;";
    const Qt::Alignment centre = Qt::AlignCenter;
    k.corners = {vertical::TopViewCorner{"LabelTL", QRect(20, 25, 350, 15), centre},
                 vertical::TopViewCorner{"LabelTR", QRect(370, 25, 350, 15), centre},
                 vertical::TopViewCorner{"LabelBL", QRect(20, 475, 350, 15), centre},
                 vertical::TopViewCorner{"LabelBR", QRect(370, 475, 350, 15), centre}};
    k.cornerStyle = "font-weight: bold;";
    k.files = [](const QString& model, const Choices& c) {
        // The rules name the frame first, then BL, TL, TR, BR.
        const std::array<QString, 5> f = TopViewFiles(model, c);
        return std::vector<QString>{f[1], f[2], f[0], f[3], f[4]};
    };
    k.dimensions = [&dm, &state](const QString& model) {
        std::array<QString, kDimensions> values{};
        try {
            values = TopViewDimensions(dm.SeriesDb(), model, state.rotorType, state.fanCode);
        } catch (const catalogue::CatalogueDataError&) {
            // A table that cannot be read shows no dimensions.
        }
        return std::vector<QString>(values.begin(), values.end());
    };
    return k;
}

TFrm_Main::TFrm_Main(TDM1& dm, catalogue::CatalogueState& state, QWidget* owner)
    : vertical::TFrm_Main(dm, state, std::make_unique<VerticalRotaryRules>(dm, state), TopView(dm, state), owner)
{
}

}  // namespace verticalrotary
