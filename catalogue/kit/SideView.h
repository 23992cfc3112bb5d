// The side view of one side of a catalogue unit: the casing of that side with
// the accessories of its upper and lower opening drawn over it in three
// layers, the names of the two openings and the model's dimensions A to L.
// It only shows; it changes nothing in the configuration.
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "catalogue/kit/rules/CatalogueChoices.h"
#include "framework/controls/Form.h"

#include <array>

class QLabel;
class QPushButton;
class TDM1;

namespace catalogue {

class ConfigRules;

class TFrm_detail_Lateral : public controls::Form {
    Q_OBJECT

public:
    // The program's rules name the layers and the openings of a side.
    TFrm_detail_Lateral(TDM1& dm, const QString& model, const Choices& choices, const ConfigRules& rules,
                        QWidget* owner = nullptr);

    // "D" the left pair of openings (PAV above, AAF below), "G" the right
    // pair (AAV above, PAF below); set before the window is shown.
    QString GD = "D";

    QWidget* PanelImages;
    // Image1 the casing, Image2 the upper opening, Image3 the lower opening.
    std::array<QLabel*, 3> Layers;
    std::array<QLabel*, 3> LayerNames;  // Label1 .. Label3: the layer files
    QLabel *LabelT, *LabelB;
    std::array<QLabel*, 12> Dimensions;  // CoteA .. CoteL
    // The hidden bottom panel with the flow, velocity and pressure-drop
    // captions of both sides; its flow labels follow the flow unit.
    QWidget* Panel2;
    QLabel *LabelDebitL1, *LabelDebitL1LS, *LabelDebitL2, *LabelDebitR1, *LabelDebitR1LS, *LabelDebitR2;
    QPushButton* BitBtn1;  // hidden

    // Shows the flow values and captions in the user's flow unit.
    void RefreshUniteDebit();
    // Writes the combined view (lower opening, upper opening, casing, in
    // this order, at their natural size) to `file` ("Test.bmp" in the
    // current folder when empty); false when it cannot be written.
    bool BitBtn1Click(const QString& file = {});

protected:
    void FormActivate() override;

private:
    TDM1& dm_;
    QString model_;
    Choices choices_;
    const ConfigRules& rules_;
};

}  // namespace catalogue
