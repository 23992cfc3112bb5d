// The top view of a vertical unit: the frame of its size and orientation
// with one layer per port showing the chosen accessory, the names of the
// four air connections at the corners and the model's dimensions. The
// vertical plate and the vertical rotary unit show it with their own
// layers, corner places, dimension rows and file names (a TopViewKind).
#pragma once

#include "catalogue/kit/SideView.h"

#include <QRect>

#include <array>
#include <functional>

namespace vertical {

// One corner name of the top view: its object name and place.
struct TopViewCorner {
    QString name;
    QRect place;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool overPicture = false;  // lies over the drawing (raised above it)
};

// What a program's top view shows. Corners are top left, top right,
// bottom left, bottom right.
struct TopViewKind {
    catalogue::LayeredViewLayout layout;
    std::array<TopViewCorner, 4> corners;
    QString cornerStyle;
    // The file of each layer in the layout's order (".wmf" names).
    std::function<std::vector<QString>(const QString& model, const catalogue::Choices&)> files;
    // The dimension values in the layout's order; without it the model's
    // first row of HR gives them.
    std::function<std::vector<QString>(const QString& model)> dimensions;
};

// What the top views share: the window and its red dimension values; the
// picture area, layers and rows are each unit's.
catalogue::LayeredViewLayout TopViewWindow();
// The vertical plate unit's top view.
TopViewKind PlateTopView();

class TFrm_detail_Top : public catalogue::LayeredView {
    Q_OBJECT

public:
    TFrm_detail_Top(TDM1& dm, const QString& model, const catalogue::Choices& choices, const TopViewKind& kind,
                    QWidget* owner = nullptr);

    // The corner names: top left, top right, bottom left, bottom right
    // (the plate's Label4g, Label2d, Label2g, Label4d).
    std::array<QLabel*, 4> Corners;

protected:
    void FormActivate() override;

private:
    catalogue::Choices choices_;
    TopViewKind kind_;
};

}  // namespace vertical
