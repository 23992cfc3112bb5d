// The configuration window of the rotary catalogue program for the model
// chosen on the start window: for now its frame, with the model's caption,
// the options button (the option picker of the model) and the back button.
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "catalogue/kit/CatalogueState.h"
#include "framework/controls/Form.h"

class QLabel;
class QPushButton;

namespace rotary {

class TFrm_Main : public controls::Form {
    Q_OBJECT

public:
    TFrm_Main(TDM1& dm, catalogue::CatalogueState& state, QWidget* owner = nullptr);

    void Langue();
    // Options: the option picker of the model, shown modally; the choice
    // lands in the data module's first accessory list.
    void BitBtnWithColor2Click();
    // Back: the choices count as remembered, the coil records are cleared,
    // the window closes.
    void BitBtnWithColor3Click();

    QLabel* LabelModel;
    QPushButton* BitBtnWithColor2;
    QPushButton* BitBtnWithColor3;

protected:
    void FormActivate() override;

private:
    TDM1& dm_;
    catalogue::CatalogueState& state_;
};

}  // namespace rotary
