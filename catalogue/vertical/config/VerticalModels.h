// The models of the vertical plate unit Orvex QV UMA and the designations
// its start window shows for them.
#pragma once

#include <QString>
#include <QStringList>

namespace vertical {

// The six sizes, smallest first: "OVQVu05" to "OVQVu18".
const QStringList& Models();
bool KnownModel(const QString& model);

// The second line of a model's button: the size digits, or the partner's
// flow designation when the installation's icon names a partner
// ("BRANTEL.ICO", "DUSANO.ICO", in any case). Empty for an unknown model.
QString Designation(const QString& model, const QString& iconName);

// The layout of the unit schema in the configuration window (and on the
// offer) by size: the drawing panel, the unit picture's panel and the
// widths of the top strip's pictures, left to right 1, 2, 3, 4, the centre
// 5, then 4, 3, 2, 1 mirrored. Sizes 05 and 08 are 314 pixels wide in all,
// the others 318.
struct SchemaLayout {
    int panelWidth, panelHeight, panelLeft;
    int unitHeight;     // PanelHR
    int optionsHeight;  // PanelOptionsTop
    int image1, image2, image3, image5;
    int image4() const { return image2; }
    int StripWidth() const { return 2 * (image1 + image2 + image3 + image4()) + image5; }
};
SchemaLayout SchemaLayoutFor(const QString& model);

}  // namespace vertical
