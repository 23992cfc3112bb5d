#include "catalogue/rotary/MainWindow.h"

#include "catalogue/kit/CatalogueOptions.h"
#include "catalogue/kit/FlowRangeChart.h"
#include "framework/controls/Controls.h"
#include "framework/controls/Guard.h"
#include "framework/dialogs/OptionPicker.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/units/Clearing.h"

#include <QLabel>
#include <QPushButton>

namespace rotary {

TFrm_Main::TFrm_Main(TDM1& dm, catalogue::CatalogueState& state, QWidget* owner)
    : Form(owner), dm_(dm), state_(state)
{
    setObjectName("Frm_Main");
    setFixedSize(1024, 768);
    SetCentreOnOwner(true);

    LabelModel = controls::MakeLabel(this, "LabelModel", QRect(20, 20, 600, 30));
    LabelModel->setStyleSheet("font-size: 20px; font-weight: bold;");

    BitBtnWithColor2 = new QPushButton(this);
    BitBtnWithColor2->setObjectName("BitBtnWithColor2");
    BitBtnWithColor2->setGeometry(20, 700, 160, 40);
    connect(BitBtnWithColor2, &QPushButton::clicked, this,
            [this] { controls::Guard(this, [this] { BitBtnWithColor2Click(); }); });
    BitBtnWithColor3 = new QPushButton(this);
    BitBtnWithColor3->setObjectName("BitBtnWithColor3");
    BitBtnWithColor3->setGeometry(844, 700, 160, 40);
    connect(BitBtnWithColor3, &QPushButton::clicked, this,
            [this] { controls::Guard(this, [this] { BitBtnWithColor3Click(); }); });
    SetCancelButton(BitBtnWithColor3);

    // A place in each accessory list per option of the model.
    const qsizetype options = OptionCatalogue(dm_, catalogue::SizeText(state_.modelCode)).size();
    for (QVector<MyAccessories>* list : {&dm_.Accessoires1, &dm_.Accessoires2, &dm_.Accessoires3, &dm_.Accessoires4})
        list->resize(options);
}

void TFrm_Main::FormActivate() { Langue(); }

void TFrm_Main::Langue()
{
    const QString caption = dm_.Txt(dm_.Profile().captionKey) + " " + catalogue::RowSuffix(state_.modelCode);
    setWindowTitle(caption + " Catalog");
    LabelModel->setText(caption);
    BitBtnWithColor2->setText(WithoutHotKey(dm_.Txt("txt0097")));
    BitBtnWithColor3->setText(WithoutHotKey(dm_.Txt("txt0029")));
}

void TFrm_Main::BitBtnWithColor2Click()
{
    const Mybatterie* coils[] = {&state_.coils[0], &state_.coils[1], &state_.coils[2]};
    TFrm_Options picker(dm_, catalogue::OptionSetup(state_.modelCode, catalogue::AnyCoilHeats(coils)), this);
    picker.ShowModal();
    state_.SetOptionsPicked(true);
}

void TFrm_Main::BitBtnWithColor3Click()
{
    state_.SetChoicesRemembered(true);
    for (Mybatterie& coil : state_.coils)
        units::InitNV(coil);
    SetModalResult(controls::mrCancel);
}

}  // namespace rotary
