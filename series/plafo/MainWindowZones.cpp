// The configuration window's drawing: hit-testing, zone pictures, hints,
// zone clicks and side views; and the painting of the price grids.
#include "series/plafo/MainWindow.h"

#include "series/plafo/DetailHR.h"
#include "series/plafo/HeaterWindows.h"
#include "series/plafo/MainState.h"
#include "series/plafo/StartWindow.h"
#include "series/plafo/calc/Slots.h"
#include "series/plafo/config/DrawingNumbers.h"

#include "framework/controls/Controls.h"
#include "framework/DM1.h"
#include "framework/numbers/Numbers.h"
#include "framework/Pictures.h"
#include "framework/dialogs/FilterDetail.h"
#include "framework/unitwindows/ConfigParts.h"
#include "framework/unitwindows/PriceGrids.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSqlQuery>
#include <QTimer>

#include <utility>

namespace plafo {

// The key is held twice, in the model and in the data module. Changing it only through here keeps
// the two equal.
void TFrm_Main::SetKey(const QString& key)
{
    model_.modele = key;
    dm_.ModeleCourant = key;
}

int TFrm_Main::HeatingVariant() const
{
    return config::HeatingVariant(model_.modele, model_.choices.preHeating == 1, model_.choices.postHeating == 1);
}

QString TFrm_Main::DessinFile(int nodessin, int zone, int* larg) const
{
    // The width is zeroed first, so a failed query or a missing row never leaves the caller with
    // an old value.
    if (larg)
        *larg = 0;
    QSqlQuery q(dm_.SeriesDb());
    q.setForwardOnly(true);
    // When several rows match, the one with the lowest rowid is taken.
    q.prepare("SELECT DESSIN, LARG FROM dessins WHERE TYPEHR = ? AND NODESSIN = ? AND ZONE = ? ORDER BY rowid");
    q.addBindValue(model_.modele);
    q.addBindValue(nodessin);
    q.addBindValue(zone);
    // A failing query is treated like a missing row: the result is empty and no message is shown.
    if (!q.exec() || !q.next())
        return QString();
    if (larg)
        *larg = q.value(1).toInt();
    const QString dessin = q.value(0).toString();
    // The table holds names without extension. A row with an empty name still delivers its width
    // but no file.
    return dessin.isEmpty() ? QString() : ResolvePicture(dm_.DrawingsFolder(), dessin + ".wmf");
}

QPixmap TFrm_Main::Picture(const QString& file, QSize size) { return pictures_.Get(file, size); }

void TFrm_Main::PlaceDrawing(QRect design, float scale)
{
    // The design values are kept as given, so ContentFitted can place the drawing again from them
    // instead of scaling an already scaled place.
    drawingDesign_ = design;
    drawingScale_ = scale;
    const QRect place = SeenDrawingPlace(design, design.y());
    // The hit test divides the drawing by this scale. A design 600 wide at scale 1.0 that is shown
    // 450 wide gives 0.75. The design's width is the divisor and must not be 0.
    Main().Echelle = scale * static_cast<float>(place.width()) / static_cast<float>(design.width());
    PanelDessin->setGeometry(place);
    Image0->setGeometry(QRect(QPoint(0, 0), place.size()));
    PanelLateral->setGeometry(place);
    Image1->setGeometry(QRect(QPoint(0, 0), place.size()));
    if (!shownPicture_.isEmpty()) {
        // LoadZonePicture skips a file that is already shown, so the name is cleared to make it
        // load again at the new size.
        shownPicture_.clear();
        LoadZonePicture();
    }
    // The name is taken out first and put back only once the picture has loaded at the new size.
    // Whether the side view is visible does not change.
    if (const QString side = std::exchange(shownSideView_, QString()); !side.isEmpty()) {
        if (const QPixmap picture = Picture(side, Image1->size()); !picture.isNull()) {
            Image1->setPixmap(picture);
            shownSideView_ = side;
        }
    }
}

void TFrm_Main::ContentFitted() { PlaceDrawing(drawingDesign_, drawingScale_); }

void TFrm_Main::LoadZonePicture()
{
    // A missing row or file leaves the picture as it was.
    const QString file = DessinFile(HeatingVariant(), Main().ZoneCourante);
    // Moving the mouse within one zone asks for the same file again and again; this ends such
    // calls before a picture is fetched.
    if (file.isEmpty() || file == shownPicture_)
        return;
    const QPixmap picture = Picture(file, Image0->size());
    if (picture.isNull())
        return;
    Image0->setPixmap(picture);
    shownPicture_ = file;
}

void TFrm_Main::EditZoneImage0Change(QObject* Sender)
{
    LoadZonePicture();
    // A change sent by the zone edit only means that the mouse reached another zone. Any other
    // sender, such as the mounting group, changes the unit, so the options must be picked again.
    if (Sender != EditZoneImage0)
        dm_.OptionsChosen = false;
}

config::ZoneContext TFrm_Main::ZoneContextNow() const
{
    config::ZoneContext c;
    c.mounting = model_.choices.mounting;
    c.preElectric = model_.choices.preHeating == 1;
    c.postElectric = model_.choices.postHeating == 1;
    // The filter classes come from the current records, so hints and clicks follow a filter
    // changed in its detail window.
    c.supplyFilterClass = Sing(dm_.SingTab, Slot::SupplyFilter).txt2;
    c.exhaustFilterClass = Sing(dm_.SingTab, Slot::ExhaustFilter).txt2;
    return c;
}

void TFrm_Main::Image0MouseMove(int X, int Y)
{
    // A hint still waiting for the previous position must not appear after the mouse has moved on.
    TimerHint->stop();
    // ZoneCourante is set before the edit's text because EditZoneImage0Change picks the picture by
    // ZoneCourante, not by the text.
    Main().ZoneCourante = config::HitTest(model_.modele, Main().Echelle, X, Y);
    EditZoneImage0->setText(num::IntToStr(Main().ZoneCourante));
    StartHint(Image0, config::ZoneHint(Main().ZoneCourante, ZoneContextNow(), [this](const QString& key) { return dm_.Txt(key); }),
              QPoint(X, Y));
}

void TFrm_Main::Panel1MouseMove()
{
    TimerHint->stop();
    // Zone 0 stands for no zone, so a click or a picture load that follows does not use the zone
    // the mouse has left.
    Main().ZoneCourante = 0;
    EditZoneImage0->setText("0");
}

void TFrm_Main::Image0Click()
{
    // Both paths are computed afresh on each click, so the detail windows open on records that
    // match the present inlet and choices. Their issues are reported only in the cases that go on
    // to use them.
    pendingIssues_.clear();
    CalculPDCAirVicie(false);
    CalculPDCAirNeuf(false);
    const config::ZoneAction action = config::ZoneClick(Main().ZoneCourante, ZoneContextNow());
    using A = config::ZoneAction;
    switch (action) {
    case A::FirstEndView:
    case A::SecondEndView:
        ShowSideView(config::SideView(model_.modele, action));
        break;
    case A::ExhaustFan:
        // RunFanWindow computes its path a second time and reports by itself, so the same issue
        // can be pending twice; ReportCalcIssues tells it once.
        RunFanWindow(3);
        break;
    case A::SupplyFan:
        RunFanWindow(6);
        break;
    case A::SupplyFilter:
    case A::ExhaustFilter: {
        ReportPathIssues();
        TFrm_detail_filtre window(dm_, Sing(dm_.SingTab, action == A::SupplyFilter ? Slot::SupplyFilter : Slot::ExhaustFilter), this);
        window.ShowModal();
        break;
    }
    case A::Exchanger: {
        // The braces around these cases are required, because a jump to a later label may not pass
        // the construction of a local window.
        TFrm_detail_HR window(this);
        window.ShowModal();
        break;
    }
    case A::PreHeater: {
        ReportPathIssues();
        TFrm_detail_KWin window(dm_, this);
        window.Fill(Sing(dm_.SingTab, Slot::PreHeater), wwRadioGroup1->Caption().trimmed());
        window.ShowModal();
        break;
    }
    case A::PostHeater: {
        ReportPathIssues();
        TFrm_detail_KWout window(dm_, this);
        window.Fill(Sing(dm_.SingTab, Slot::PostHeater), wwRadioGroup8->Caption().trimmed());
        window.ShowModal();
        break;
    }
    case A::None:
        break;
    }
}

void TFrm_Main::ShowSideView(const QString& name)
{
    const QString file = name.isEmpty() ? QString() : ResolvePicture(dm_.DrawingsFolder(), name);
    // An empty name or a missing file leaves the side panel as it was, whether open or closed.
    if (file.isEmpty())
        return;
    const QPixmap picture = Picture(file, Image1->size());
    if (picture.isNull())
        return;
    Image1->setPixmap(picture);
    shownSideView_ = file;
    PanelLateral->show();
}

void TFrm_Main::Image1Click()
{
    PanelLateral->hide();
    // With the name cleared, PlaceDrawing does not reload a side view that has been closed.
    shownSideView_.clear();
}

// ---- Price grids ----------------------------------------------------------------

void TFrm_Main::ShowGrid(controls::StringGrid* grid, const offer::PriceGrid& prices)
{
    unitwindows::ShowPriceGrid(grid, prices);
}

void TFrm_Main::StringGridShowCellHint(controls::StringGrid* grid, int X, int Y) { hints_.Show(grid, X, Y); }

// ---- Mouse --------------------------------------------------------------------------

bool TFrm_Main::eventFilter(QObject* watched, QEvent* event)
{
    // The cast is valid only for mouse events, so each use must come after a test of the event's
    // type.
    const auto mouse = [event] { return static_cast<QMouseEvent*>(event); };
    // A click counts on release and only inside the widget, so the user can cancel it by dragging
    // off before letting go.
    const auto leftRelease = [&](QWidget* w) {
        return event->type() == QEvent::MouseButtonRelease && mouse()->button() == Qt::LeftButton &&
               w->rect().contains(mouse()->position().toPoint());
    };
    if (watched == Image0) {
        if (event->type() == QEvent::MouseMove) {
            const QPoint p = mouse()->position().toPoint();
            Guard([this, p] { Image0MouseMove(p.x(), p.y()); });
        } else if (leftRelease(Image0)) {
            Guard([this] { Image0Click(); });
        }
    } else if (watched == Image1) {
        if (leftRelease(Image1))
            Image1Click();
    } else if (watched == Panel1) {
        // Positions over a child of the panel, such as the drawing, do not reset the zone.
        if (event->type() == QEvent::MouseMove && !Panel1->childAt(mouse()->position().toPoint()))
            Guard([this] { Panel1MouseMove(); });
    } else if (watched == wwCheckBox1) {
        // Only the right button acts, and it leaves the box as it is.
        if (event->type() == QEvent::MouseButtonPress && mouse()->button() == Qt::RightButton) {
            Guard([this] { wwCheckBox1MouseDown(Qt::RightButton); });
            // Returning true keeps the press from the check box. The other branches fall through,
            // so their widgets still get the event.
            return true;
        }
    } else if (watched == ImageBAC) {
        if (leftRelease(ImageBAC))
            Guard([this] { ImageBACClick(); });
    } else if (watched == PanelDessinHRplBA) {
        // The layout moves only the panel's children, not the panel, so it does not trigger itself
        // again.
        if (event->type() == QEvent::Resize)
            LayoutModuleDrawing();
    }
    return Form::eventFilter(watched, event);
}

}  // namespace plafo
