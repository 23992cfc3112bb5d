/*
 * Describes a top view as data and shows it in a layered window. A TopViewKind carries the layout,
 * corners and file lookup; the window's constructor builds the four corner labels from it, and
 * each activation fills in the dimensions, corner names and pictures for the model and choices it
 * was given.
 */
#include "catalogue/vertical/TopView.h"

#include "catalogue/vertical/config/TopViewLayers.h"
#include "framework/DM1.h"
#include "framework/controls/Controls.h"
#include "framework/controls/Make.h"

#include <QLabel>

namespace vertical {

catalogue::LayeredViewLayout TopViewWindow()
{
    catalogue::LayeredViewLayout l;
    l.objectName = "Frm_detail_Top";
    l.size = QSize(814, 572);
    l.dimensionName = "DBTextCote%1";
    l.dimensionWidth = 50;
    l.dimensionStyle = "color: red;";
    return l;
}

TopViewKind PlateTopView()
{
    TopViewKind k;
    k.layout = TopViewWindow();
    catalogue::LayeredViewLayout& l = k.layout;
    l.pictures = QRect(20, 42, 700, 425);
    // The frame, then the layers of ports 1 (2g), 2 (4g), 3 (4d), 4 (2d).
    l.layerNames = {"Image0", "Image2g", "Image4g", "Image4d", "Image2d"};
    l.saveOrder = {0, 1, 2, 3, 4};
    l.dimensions = 9;
    // These nine values go with the nine dimensions declared above, so the two change together.
    l.dimensionRows = {155, 174, 193, 213, 232, 252, 271, 291, 310};
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    k.corners = {TopViewCorner{"Label4g", QRect(20, 25, 315, 16)}, TopViewCorner{"Label2d", QRect(325, 25, 315, 16), right},
                 TopViewCorner{"Label2g", QRect(100, 405, 315, 16), Qt::AlignLeft | Qt::AlignVCenter, true},
                 TopViewCorner{"Label4d", QRect(385, 405, 315, 16), right, true}};
    // The files must come in the order of layerNames, frame first, because the layers have no
    // other link to their pictures.
    k.files = [](const QString& model, const catalogue::Choices& c) {
        const std::array<QString, 5> files = TopViewFiles(model, c);
        return std::vector<QString>(files.begin(), files.end());
    };
    return k;
}

// The choices and the kind are copied into members, so the open window does not follow later
// changes to the caller's objects.
TFrm_detail_Top::TFrm_detail_Top(TDM1& dm, const QString& model, const catalogue::Choices& choices,
                                 const TopViewKind& kind, QWidget* owner)
    : LayeredView(dm, model, kind.layout, owner), choices_(choices), kind_(kind)
{
    for (size_t i = 0; i < Corners.size(); ++i) {
        const TopViewCorner& corner = kind.corners[i];
        Corners[i] = controls::MakeLabel(this, corner.name, corner.place);
        Corners[i]->setAlignment(corner.alignment);
        if (!kind.cornerStyle.isEmpty())
            Corners[i]->setStyleSheet(kind.cornerStyle);
        if (corner.overPicture)
            Corners[i]->raise();
    }
}

void TFrm_detail_Top::FormActivate()
{
    dm_.ReadUserValues();
    // A kind with its own lookup may return fewer values than there are fields: the remaining
    // fields are blanked, and surplus values are ignored. The plate view sets no lookup and takes
    // the other branch.
    if (kind_.dimensions) {
        const std::vector<QString> values = kind_.dimensions(model_);
        for (size_t i = 0; i < Dimensions.size(); ++i)
            Dimensions[i]->setText(i < values.size() ? values[i] : QString());
    } else {
        ShowDimensions();
    }
    // Keys and labels are paired by index, so a kind must list its corners in the order
    // TopViewCornerKeys uses.
    const std::array<QString, 4> keys = TopViewCornerKeys(choices_.orientation);
    for (size_t i = 0; i < Corners.size(); ++i)
        Corners[i]->setText(dm_.Txt(keys[i]));
    ShowLayers(kind_.files(model_, choices_));
    RefreshUniteDebit();
}

}  // namespace vertical
