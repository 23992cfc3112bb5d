#include "series/plafo/HeaterWindows.h"

#include "framework/DM1.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/controls/Make.h"
#include "framework/controls/FlowFields.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace plafo {

namespace {

const QColor kFrameFill(0xF0, 0xF0, 0xF0);

}  // namespace

HeaterWindow::HeaterWindow(TDM1& dm, bool showsPower, QWidget* owner)
    : controls::Form(owner), dm_(dm), showsPower_(showsPower)
{
    SetCentreOnOwner(true);
    auto* main = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // A long caption ("Uittredetemperatuur") keeps a gap before its value.
    grid->setHorizontalSpacing(10);
    main->addLayout(grid);
    int row = 0;
    // Power and supply.
    Label6 = controls::MakeLabel(this, "Label6", QRect());
    Label5 = controls::MakeLabel(this, "Label5", QRect());
    Label8 = controls::MakeLabel(this, "Label8", QRect());
    grid->addWidget(Label6, row, 0);
    grid->addWidget(Label5, row, 1);
    grid->addWidget(Label8, row++, 2);
    Label8->setVisible(showsPower_);
    Label9 = controls::MakeLabel(this, "Label9", QRect());
    Label10 = controls::MakeLabel(this, "Label10", QRect());
    grid->addWidget(Label9, row, 0);
    grid->addWidget(Label10, row++, 1, 1, 2);
    Label11 = controls::MakeLabel(this, "Label11", QRect());
    Label12 = controls::MakeLabel(this, "Label12", QRect());
    Label11->hide();
    Label12->hide();
    // Air flow, velocity, pressure drop, temperatures.
    Label2 = controls::MakeLabel(this, "Label2", QRect());
    Label2a = controls::MakeLabel(this, "Label2a", QRect());
    Label2aLS = controls::MakeLabel(this, "Label2aLS", QRect());
    Label2b = controls::MakeLabel(this, "Label2b", QRect());
    controls::AddFlowLine(grid, row++, Label2, Label2a, Label2aLS, Label2b);
    const auto line = [&](QLabel*& caption, const char* captionName, QLabel*& value, const char* valueName,
                          const char* unit) {
        caption = controls::MakeLabel(this, captionName, QRect());
        value = controls::MakeLabel(this, valueName, QRect());
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(unit), this), row++, 2);
    };
    line(Label3, "Label3", Label3a, "Label3a", "m/s");
    line(Label4, "Label4", Label4a, "Label4a", "Pa");
    line(Label13, "Label13", Label1, "Label1", "°C");
    line(Label15, "Label15", Label17, "Label17", "°C");
    BitBtnWithColor1 = new QPushButton("Close", this);
    BitBtnWithColor1->setObjectName("BitBtnWithColor1");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnWithColor1);
    main->addLayout(buttons);
    connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { SetModalResult(controls::mrOk); });
}

void HeaterWindow::Fill(const MySING& heater, const QString& caption)
{
    setWindowTitle(caption);
    Label5->setText(heater.txt1);
    Label10->setText(heater.txt2);
    const std::int64_t flow = num::Round(heater.debit);
    Label2a->setText(num::IntToStr(flow));
    Label2aLS->setText(num::IntToStr(num::M3hToLs(static_cast<double>(flow))));
    Label3a->setText(num::Fixed(heater.Vitesse, 5, 2));
    Label4a->setText(num::Fixed(heater.PDC, 4, 0));
    Label1->setText(num::Fixed(heater.Tin, 4, 1));
    Label17->setText(num::Fixed(heater.Tout, 4, 1));
    Label8->setText("( " + num::Fixed(heater.kw, 4, 1) + " kW )");
}

void HeaterWindow::FormActivate()
{
    dm_.RereadLanguage();
    Label6->setText(dm_.Txt("txt0536"));
    Label9->setText(dm_.Txt("txt0331"));
    Label11->setText(dm_.Txt("txt0471"));
    Label2->setText(dm_.Txt("txt0110"));
    Label3->setText(dm_.Txt("txt0175"));
    Label4->setText(dm_.Txt("txt0176"));
    Label13->setText(dm_.Txt("txt0472"));
    Label15->setText(dm_.Txt("txt0473"));
    BitBtnWithColor1->setText(dm_.Txt("txt0029"));
    RefreshUniteDebit();
}

void HeaterWindow::RefreshUniteDebit()
{
    controls::ShowFlowUnit(dm_.DebitLS, Label2a, Label2aLS, Label2b);
}

TFrm_detail_KWin::TFrm_detail_KWin(TDM1& dm, QWidget* owner) : HeaterWindow(dm, true, owner)
{
    setObjectName("Frm_detail_KWin");
}

TFrm_detail_KWout::TFrm_detail_KWout(TDM1& dm, QWidget* owner) : HeaterWindow(dm, false, owner)
{
    setObjectName("Frm_detail_KWout");
}

void AjouterBAVEX(QImage& image, const BavexLayout& layout, int frameTop)
{
    QPainter p(&image);
    p.fillRect(image.rect(), kFrameFill);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kFrameFill);
    const int h = image.height();
    const int x1 = layout.panelDessinBALeft + layout.panelOptionBALeft - layout.imageBAL - 10;
    const int x2 = x1 + layout.imageBAL + layout.imageBAC + layout.imageBAR + 20;
    const QPoint outline[] = {{x1, h - frameTop}, {x2, h - frameTop}, {x2, h - 1}, {x1, h - 1}, {x1, h - frameTop}};
    p.drawPolyline(outline, 5);
}

void SupprimerBAVEX(QImage& image)
{
    image = QImage(image.size(), QImage::Format_ARGB32);
    image.fill(kFrameFill);
}

}  // namespace plafo
