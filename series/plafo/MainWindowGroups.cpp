// The configuration window's option groups and the view of the external
// coil module.
#include "series/plafo/MainWindow.h"

#include "series/plafo/HeaterWindows.h"
#include "series/plafo/MainState.h"
#include "series/plafo/StartWindow.h"
#include "series/plafo/config/DrawingNumbers.h"
#include "series/plafo/config/ModelKeys.h"

#include "framework/controls/Controls.h"
#include "framework/DM1.h"
#include "framework/exchanger/Exchanger.h"
#include "framework/numbers/Numbers.h"

#include <QLabel>
#include <QLineEdit>

namespace plafo {

namespace {

// Width of the panels that hold the module's connection pictures.
constexpr int kConnectionPanel = 50;
// Height of the strip above the module that holds the outdoor frame.
constexpr int kBavexStrip = 12;

}  // namespace

// ---- Heating, casing, passive house -----------------------------------------------

void TFrm_Main::wwRadioGroup1Click()
{
    InitAll();
    LoadZonePicture();
    Prix();
    dm_.OptionsChosen = false;
    CalculPDCAirNeuf(false);
    // With electric pre-heating the exchanger sees the pre-heated outdoor air
    // of the last calculation: its temperature and the relative humidity
    // that heating leaves.
    QString outdoor = menu_.Edit2->text();
    QString humidity = menu_.Edit3->text();
    if (model_.choices.preHeating == 1) {
        outdoor = num::FloatToStr(dm_.JKVInput[2]);
        humidity = comp_.HeatedHumidity(outdoor);
    }
    exchanger::CalculJKV(dm_, menu_.Edit1->text(), outdoor, humidity, menu_.Edit4->text(), menu_.Edit5->text(),
                         menu_.Edit6->text());
    CalculPDCAirNeuf(false);
    CalculPDCAirVicie(false);
    Prix();
}

// ---- Mounting and orientation -------------------------------------------------------

void TFrm_Main::wwRadioGroupVEXClick()
{
    PanelLateral->hide();
    shownSideView_.clear();
    SetKey(config::RewriteKey(model_.modele, model_.choices.mounting, model_.choices.orientation));
    if (model_.choices.mounting == 1) {
        // An outdoor unit is right-handed: selecting right runs this handler
        // again, which leaves the right-hand outdoor key.
        wwRadioGroupRL->SetItemIndex(0);
        wwRadioGroupRL->SetItemEnabled(1, false);
    } else {
        wwRadioGroupRL->SetItemEnabled(1, true);
    }
    EditZoneImage0Change(wwRadioGroupVEX);
    Prix();
    // The outdoor key has other parts on its paths (AU and VK in place of ER
    // and SR): the records follow the key at once.
    CalculPDCAirNeuf(false);
    CalculPDCAirVicie(false);
}

void TFrm_Main::wwRadioGroupRLClick() { wwRadioGroupVEXClick(); }

void TFrm_Main::wwRadioGroupKitCAClick() { Prix(); }

// ---- External coil module -------------------------------------------------------------

void TFrm_Main::wwCheckBox1Click()
{
    if (model_.choices.coilModule)
        OpenModuleView();
    else
        InitNV();
}

void TFrm_Main::wwCheckBox1MouseDown(Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    if (wwCheckBox1->Checked())
        OpenModuleView();
    else
        CloseModuleView();
}

void TFrm_Main::OpenModuleView()
{
    PutCoilBoxInFront(PanelHRplBA, true);
    PanelDessinHRplBA->setGeometry(252, PanelDessinHRplBA->y(), 515, PanelDessinHRplBA->height());
    wwRadioGroupBALClick();
    wwRadioGroupBACClick();
    wwRadioGroupBARClick();
}

void TFrm_Main::CloseModuleView()
{
    PutCoilBoxInFront(PanelHRplBA, false);
}

void TFrm_Main::RunCoilWindow()
{
    if (const auto& hook = InstalledConfigurationHooks().coilWindow)
        hook(*this);
}

void TFrm_Main::BitBtnWithColor5Click()
{
    if (dm_.Batterie.NVapplication.isEmpty())
        RunCoilWindow();
    // A module without a result is never carried into the offer.
    if (dm_.Batterie.NVapplication.isEmpty())
        wwCheckBox1->SetChecked(false);
    CloseModuleView();
}

void TFrm_Main::ImageBACClick() { RunCoilWindow(); }

void TFrm_Main::wwRadioGroupBACChange() { InitNV(); }

void TFrm_Main::ApplicationGroupClick()
{
    wwRadioGroupBACChange();
    wwRadioGroupBACClick();
}

void TFrm_Main::wwRadioGroupBACClick()
{
    const int application = model_.choices.application;
    const QString file = DessinFile(config::ApplicationDrawingNumber(application), 0);
    PrixBA();
    if (!file.isEmpty()) {
        PanelDessinHRplBA->resize(PanelDessinHRplBA->width(), config::ModulePanelHeight(model_.modele));
        const QPixmap picture = Picture(file, ImageBAC->size());
        if (!picture.isNull())
            ImageBAC->setPixmap(picture);
    }
    if (application >= 0 && application <= 2) {
        wwRadioGroupBAV3V->SetItemEnabled(1, true);
        wwRadioGroupBAV3V->SetItemIndex(1);
    } else {
        wwRadioGroupBAV3V->SetItemIndex(2);
        wwRadioGroupBAV3V->SetItemEnabled(1, false);
    }
    wwRadioGroupBAVEXClick();
}

void TFrm_Main::ConnectionClick(controls::RadioGroup* group, QLabel* image, QWidget* holder)
{
    // This program offers neither module connections nor an outdoor module.
    group->SetItemIndex(0);
    wwRadioGroupBAVEX->SetItemIndex(0);
    group->hide();
    wwRadioGroupBAVEX->hide();
    int larg = 0;
    const QString file = DessinFile(config::ConnectionDrawingNumber(group->ItemIndex()), 0, &larg);
    PrixBA();
    const QPixmap picture = file.isEmpty() ? QPixmap() : Picture(file, QSize(larg / 3, holder->height()));
    if (!picture.isNull()) {
        image->setPixmap(picture);
        image->resize(larg / 3, image->height());
    } else {
        image->clear();
        image->resize(0, image->height());
    }
    LayoutModuleDrawing();
    wwRadioGroupBAVEXClick();
}

void TFrm_Main::wwRadioGroupBALClick() { ConnectionClick(wwRadioGroupBAL, ImageBAL, PanelDessinBALeft); }

void TFrm_Main::wwRadioGroupBARClick() { ConnectionClick(wwRadioGroupBAR, ImageBAR, PanelDessinBARight); }

void TFrm_Main::wwRadioGroupBAV3VClick() { PrixBA(); }

void TFrm_Main::wwRadioGroupBAVEXClick()
{
    DrawBavexFrame();
    PrixBA();
}

void TFrm_Main::LayoutModuleDrawing()
{
    const int w = PanelDessinHRplBA->width();
    const int h = PanelDessinHRplBA->height() - kBavexStrip;
    PanelDessinBAVEX->setGeometry(0, 0, w, kBavexStrip);
    ImageDessinBAVEX->setGeometry(0, 0, w, kBavexStrip);
    PanelDessinBALeft->setGeometry(0, kBavexStrip, kConnectionPanel, h);
    ImageBAL->setGeometry(kConnectionPanel - ImageBAL->width(), 0, ImageBAL->width(), h);
    ImageBAC->setGeometry(kConnectionPanel, kBavexStrip, w - 2 * kConnectionPanel, h);
    PanelDessinBARight->setGeometry(w - kConnectionPanel, kBavexStrip, kConnectionPanel, h);
    ImageBAR->setGeometry(0, 0, ImageBAR->width(), h);
    DrawBavexFrame();
}

void TFrm_Main::DrawBavexFrame()
{
    if (bavexImage_.size() != ImageDessinBAVEX->size())
        bavexImage_ = QImage(ImageDessinBAVEX->size(), QImage::Format_ARGB32);
    if (bavexImage_.isNull())
        return;
    if (model_.choices.moduleMounting == 1) {
        BavexLayout layout;
        layout.panelDessinBALeft = PanelDessinBALeft->x();
        layout.panelOptionBALeft = PanelDessinBALeft->width();
        layout.imageBAL = ImageBAL->width();
        layout.imageBAC = ImageBAC->width();
        layout.imageBAR = ImageBAR->width();
        AjouterBAVEX(bavexImage_, layout);
    } else {
        SupprimerBAVEX(bavexImage_);
    }
    ImageDessinBAVEX->setPixmap(QPixmap::fromImage(bavexImage_));
}

}  // namespace plafo
