// The detail views of a catalogue unit: a drawing made of stacked layers
// (a casing or frame with one layer per opening accessory drawn over it),
// the names of the openings, the model's dimensions from table HR and a
// hidden panel with the flow captions of both sides. The side view shows
// one side of the unit with its upper and lower opening; a program's top
// view (the vertical unit's) shows the unit from above. They only show;
// they change nothing in the configuration.
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "catalogue/kit/rules/CatalogueChoices.h"
#include "framework/controls/Form.h"

#include <QRect>
#include <QSize>
#include <QStringList>

#include <array>
#include <vector>

class QLabel;
class QPushButton;
class TDM1;

namespace catalogue {

class ConfigRules;

// What differs between the detail views: the window, the picture area and
// its layers, and the rows of the dimensions.
struct LayeredViewLayout {
    QString objectName;
    QSize size;
    QRect pictures;           // PanelImages
    QStringList layerNames;   // the layers' object names, bottom first
    // The order in which BitBtn1 draws the layers (indexes into layerNames).
    std::vector<int> saveOrder;
    int dimensions = 0;       // A, B, ... as many letters
    QString dimensionName;    // object name of a value, "%1" the letter
    std::vector<int> dimensionRows;  // y of each row
    int dimensionWidth = 33;
    QString dimensionStyle;          // style sheet of the dimension labels
};

class LayeredView : public controls::Form {
    Q_OBJECT

public:
    QWidget* PanelImages;
    std::vector<QLabel*> Layers;
    std::vector<QLabel*> LayerNames;  // Label1 ..: the layer files (hidden)
    std::vector<QLabel*> Dimensions;
    // The hidden bottom panel with the flow, velocity and pressure-drop
    // captions of both sides; its flow labels follow the flow unit.
    QWidget* Panel2;
    QLabel *LabelDebitL1, *LabelDebitL1LS, *LabelDebitL2, *LabelDebitR1, *LabelDebitR1LS, *LabelDebitR2;
    QPushButton* BitBtn1;  // hidden

    // Shows the flow values and captions in the user's flow unit.
    void RefreshUniteDebit();
    // Writes the combined view (the layers at their natural size in the
    // layout's order, the first one's size giving the picture's) to `file`
    // ("Test.bmp" in the current folder when empty); false when it cannot
    // be written.
    bool BitBtn1Click(const QString& file = {});

protected:
    LayeredView(TDM1& dm, const QString& model, const LayeredViewLayout& layout, QWidget* owner);
    // The model's dimensions from its first row of HR.
    void ShowDimensions();
    // Each layer its file of the drawings folder; a file that is missing
    // leaves its layer empty.
    void ShowLayers(const std::vector<QString>& files);

    TDM1& dm_;
    QString model_;

private:
    LayeredViewLayout layout_;
};

class TFrm_detail_Lateral : public LayeredView {
    Q_OBJECT

public:
    // The program's rules name the layers and the openings of a side.
    TFrm_detail_Lateral(TDM1& dm, const QString& model, const Choices& choices, const ConfigRules& rules,
                        QWidget* owner = nullptr);

    // "D" the left pair of openings (PAV above, AAF below), "G" the right
    // pair (AAV above, PAF below); set before the window is shown.
    QString GD = "D";

    // Layers: Image1 the casing, Image2 the upper opening, Image3 the lower
    // opening; Dimensions CoteA .. CoteL.
    QLabel *LabelT, *LabelB;

protected:
    void FormActivate() override;

private:
    Choices choices_;
    const ConfigRules& rules_;
};

}  // namespace catalogue
