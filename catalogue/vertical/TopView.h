// The top view of the vertical unit: the frame of its size and orientation
// with one layer per port showing the chosen accessory, the names of the
// four air connections at the corners and the model's dimensions A to I.
#pragma once

#include "catalogue/kit/SideView.h"

namespace vertical {

class TFrm_detail_Top : public catalogue::LayeredView {
    Q_OBJECT

public:
    TFrm_detail_Top(TDM1& dm, const QString& model, const catalogue::Choices& choices, QWidget* owner = nullptr);

    // Layers: Image0 the frame, then Image2g, Image4g, Image4d, Image2d;
    // Dimensions DBTextCoteA .. DBTextCoteI. The corners: 4g top left, 2d
    // top right, 2g bottom left, 4d bottom right.
    QLabel *Label4g, *Label2d, *Label2g, *Label4d;

protected:
    void FormActivate() override;

private:
    catalogue::Choices choices_;
};

}  // namespace vertical
