#include "catalogue/vertical/TopView.h"

#include "catalogue/vertical/config/TopViewLayers.h"
#include "framework/DM1.h"
#include "framework/controls/Controls.h"
#include "framework/controls/Make.h"

#include <QLabel>

namespace vertical {

namespace {

catalogue::LayeredViewLayout TopViewLayout()
{
    catalogue::LayeredViewLayout l;
    l.objectName = "Frm_detail_Top";
    l.size = QSize(814, 572);
    l.pictures = QRect(20, 42, 700, 425);
    l.layerNames = {"Image0", "Image2g", "Image4g", "Image4d", "Image2d"};
    l.saveOrder = {0, 1, 2, 3, 4};
    l.dimensions = 9;
    l.dimensionName = "DBTextCote%1";
    l.dimensionRows = {155, 174, 193, 213, 232, 252, 271, 291, 310};
    l.dimensionWidth = 50;
    l.dimensionStyle = "color: red;";
    return l;
}

}  // namespace

TFrm_detail_Top::TFrm_detail_Top(TDM1& dm, const QString& model, const catalogue::Choices& choices, QWidget* owner)
    : LayeredView(dm, model, TopViewLayout(), owner), choices_(choices)
{
    Label4g = controls::MakeLabel(this, "Label4g", QRect(20, 25, 315, 16));
    Label2d = controls::MakeLabel(this, "Label2d", QRect(325, 25, 315, 16));
    Label2g = controls::MakeLabel(this, "Label2g", QRect(100, 405, 315, 16));
    Label4d = controls::MakeLabel(this, "Label4d", QRect(385, 405, 315, 16));
    // The lower names lie over the picture.
    for (QLabel* l : {Label2g, Label4d})
        l->raise();
    Label2d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TFrm_detail_Top::FormActivate()
{
    dm_.ReadUserValues();
    ShowDimensions();
    const std::array<QString, 4> keys = TopViewCornerKeys(choices_.orientation);
    const std::array<QLabel*, 4> corners{Label4g, Label2d, Label2g, Label4d};
    for (int i = 0; i < 4; ++i)
        corners[i]->setText(dm_.Txt(keys[i]));
    const std::array<QString, 5> files = TopViewFiles(model_, choices_);
    ShowLayers({files.begin(), files.end()});
    RefreshUniteDebit();
}

}  // namespace vertical
