#include "series/plafo/StartWindow.h"

#include "series/plafo/MainWindow.h"

#include "framework/controls/Controls.h"
#include "framework/controls/MessageDlg.h"
#include "framework/DM1.h"
#include "framework/exchanger/Exchanger.h"
#include "framework/numbers/Numbers.h"
#include "framework/Pictures.h"
#include "framework/dialogs/SettingsDialogs.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSqlQuery>

#include <algorithm>

namespace plafo {

// ---- Models -------------------------------------------------------------------

const std::vector<ModelButton>& ModelButtons()
{
    static const std::vector<ModelButton> buttons = {
        {"SpeedButton450", "450 YK R", "txt0544", "450 YK", false},
        {"SpeedButton450UP", "450T YK R", "txt0544", "450T YK", false},
        {"SpeedButton600", "600 YK R", "txt0544", "600 YK", false},
        {"SpeedButton800", "800 YK R", "txt0544", "800 YK", false},
        {"SpeedButton1000", "1000 YK R", "txt0544", "1000 YK", false},
        {"SpeedButton300UPECO", "300T R", "txt0900", "300T", true},
        {"SpeedButton400UPECO", "400T R", "txt0900", "400T", true},
        {"SpeedButton450ECO", "450 BE R", "txt0544", "450 BE", true},
        {"SpeedButton450ECOHP", "450 R", "txt0544", "450", true},
    };
    return buttons;
}

QString ModelPicture(const QString& modelKey)
{
    static const std::vector<std::pair<QString, QString>> pictures = {
        {"300T R", "300UPECO_0.wmf"}, {"400T R", "300UPECO_0.wmf"}, {"450 YK R", "450_0.wmf"},
        {"450T YK R", "450UP_0.wmf"},  {"450 BE R", "450ECO_0.wmf"},  {"450 R", "450ECO_0.wmf"},
        {"600 YK R", "600_0.wmf"},     {"800 YK R", "800_0.wmf"},     {"1000 YK R", "1200_0.wmf"},
    };
    for (const auto& [key, file] : pictures)
        if (key == modelKey)
            return file;
    return "800_0.wmf";
}

const StartModels& PlafoStartModels()
{
    static const StartModels models{ModelButtons(), {114, 274, 438, 594, 754}, ModelPicture, "800_0.wmf"};
    return models;
}

std::optional<units::FlowRange> ModelFlowRange(const QString& modelKey)
{
    QSqlQuery q(DM1->SeriesDb());
    q.prepare("SELECT DEBITMIN, DEBITMAX FROM HR WHERE MODELE = ?");
    q.addBindValue(modelKey);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return units::FlowRange{num::StrToFloat(q.value(0).toString()), num::StrToFloat(q.value(1).toString())};
}

// ---- The window -----------------------------------------------------------------

TFrm_Menu::TFrm_Menu(QWidget* owner, const StartModels& models) : StartWindowBase(owner), models_(models)
{
    ExplainNoResult = [](TFrm_Menu& menu, const QString& key) { ModelDataLoads(*DM1, &menu, key); };
    Image1 = controls::MakeLabel(Panel1, "Image1", QRect(277, 200, 464, 400));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->lower();  // under the result widgets beside it

    for (const ModelButton& m : models_.buttons) {
        auto* b = new QPushButton(Panel1);
        b->setObjectName(m.name);
        b->setProperty("modelKey", QString(m.key));
        b->resize(150, 50);
        b->setMouseTracking(true);
        b->installEventFilter(this);
        b->setIconSize(QSize(36, 30));
        connect(b, &QPushButton::clicked, this, [this, b] { Guard([this, b] { SpeedButton450Click(b); }); });
        SpeedButtons.push_back(b);
    }
    iconsShown_.assign(SpeedButtons.size(), false);

    // The picture between the logo and the model buttons, all of them in
    // sight on a 768 pixel screen.
    RaiseLowerPart(kLowScreenRise);
    Image1->setGeometry(277, Image4->geometry().bottom() + 2, 464, 364);

    if (models_.pictureButton) {
        Image1->setMouseTracking(true);
        Image1->installEventFilter(this);
        ShowGoodImage();  // the picture is the only thing to point at
    }
    FormCreate();
}

QPushButton* TFrm_Menu::PictureButton() const
{
    return models_.pictureButton ? findChild<QPushButton*>(models_.pictureButton) : nullptr;
}

void TFrm_Menu::FormCreate()
{
    const QString icon = DM1->IconName.toUpper();
    for (size_t i = 0; i < SpeedButtons.size(); ++i) {
        const ModelButton& m = models_.buttons[i];
        if (m.optional)
            SpeedButtons[i]->setVisible(DM1->CustomizeSwitch(QString(m.name) + ".Visible").value_or(false));
        if (m.hiddenForIcon && icon == QLatin1String(m.hiddenForIcon))
            SpeedButtons[i]->hide();
        if (SpeedButtons[i] == PictureButton())
            SpeedButtons[i]->hide();
    }
    LayOutModelButtons();
    ShowResults(false);
    Labeldiffdebits->hide();
}

// The five standard models stand in one row at the bottom; the optional
// models that the installation switches on get a second row below it, so
// that every model button is inside the window.
void TFrm_Menu::LayOutModelButtons()
{
    std::vector<QPushButton*> extra;
    size_t standard = 0;
    for (size_t i = 0; i < SpeedButtons.size(); ++i) {
        if (!models_.buttons[i].optional)
            SpeedButtons[i]->move(models_.lefts.at(standard++), 630 - kLowScreenRise);
        else if (!SpeedButtons[i]->isHidden())
            extra.push_back(SpeedButtons[i]);
    }
    const int step = 160;
    int left = (width() - (static_cast<int>(extra.size()) * step - 10)) / 2;
    for (QPushButton* b : extra) {
        b->move(left, 686 - kLowScreenRise);
        left += step;
    }
    Labeldiffdebits->move(9, (extra.empty() ? 720 : 742) - kLowScreenRise);
}

void TFrm_Menu::ShowGoodImage()
{
    const QString folder = DM1->DrawingsFolder();
    QString file = ResolvePicture(folder, models_.picture(DM1->ModeleCourant));
    if (file.isEmpty())
        file = ResolvePicture(folder, models_.fallbackPicture);
    if (file == shownPicture_)
        return;
    shownPicture_ = file;
    // The fitted picture becomes the label's pixmap in place, without a copy.
    Image1->setPixmap(file.isEmpty() ? QPixmap() : QPixmap::fromImage(LoadFittedPicture(file, Image1->size())));
}

void TFrm_Menu::ShowModelIcon(QPushButton* button)
{
    const auto at = std::find(SpeedButtons.begin(), SpeedButtons.end(), button);
    if (at == SpeedButtons.end() || iconsShown_[static_cast<size_t>(at - SpeedButtons.begin())])
        return;
    iconsShown_[static_cast<size_t>(at - SpeedButtons.begin())] = true;
    const QString file = ResolvePicture(DM1->DrawingsFolder(), models_.picture(button->property("modelKey").toString()));
    auto kept = iconPictures_.find(file);
    if (kept == iconPictures_.end())
        kept = iconPictures_.insert(file, FittedPicture(file, button->iconSize()));
    if (!kept->isNull())
        button->setIcon(*kept);
}

// ---- Models ---------------------------------------------------------------------

QPushButton* TFrm_Menu::ModelButtonFor(const QString& modelKey) const
{
    for (size_t i = 0; i < SpeedButtons.size(); ++i)
        if (modelKey == models_.buttons[i].key)
            return SpeedButtons[i];
    return nullptr;
}

void TFrm_Menu::SpeedButton450MouseMove(QAbstractButton* button)
{
    DM1->ModeleCourant = button->property("modelKey").toString();
    ShowGoodImage();
    // A field whose text is refused (or empty) rates nothing: no result
    // stands for a value the field does not hold.
    if (InletWithoutNumber()) {
        ShowResults(false);
        return;
    }
    try {
        exchanger::CalculJKV(*DM1, Edit1->text(), Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(), Edit6->text());
        const std::optional<units::FlowRange> range = ModelFlowRange(DM1->ModeleCourant);
        const units::ExchangerView view = units::ViewExchanger(DM1->JKVInput, DM1->JKVOutput, range);
        if (view.results) {
            LabelRend1->setText(view.rend1);
            LabelRend2->setText(view.rend2);
            QLineEdit* edits[6] = {Edit7, Edit8, Edit9, Edit10, Edit11, Edit12};
            for (int i = 0; i < 6; ++i)
                edits[i]->setText(view.outlet[static_cast<size_t>(i)]);
            // A note left by another model must not stand beside this model's results
            // (the mouse can go from one button to the next without crossing the panel).
            Labeldiffdebits->hide();
        } else if (view.note != units::ExchangerView::Note::Keep) {
            QString note = DM1->Txt("txt0595");
            if (view.note == units::ExchangerView::Note::OutOfRange) {
                // Tell the user why the model gives no result: its flow range.
                note.clear();
                if (range) {
                    const bool ls = DM1->DebitLS;
                    auto shown = [ls](double q) { return num::IntToStr(ls ? num::M3hToLs(q) : num::Round(q)); };
                    note = DM1->Txt("txt0993") + " " + shown(range->min) + " - " + shown(range->max) + " " +
                           num::FlowUnit(ls);
                }
            }
            Labeldiffdebits->setText(note);
            Labeldiffdebits->show();
            // On a small screen the message line lies below the visible part.
            ScrollIntoView(Labeldiffdebits);
        }
        ShowResults(view.results);
    } catch (const std::exception&) {
        ShowResults(false);  // an edit that holds no number: no result, no message
    }
}

void TFrm_Menu::SpeedButton450Click(QAbstractButton* button)
{
    // A refused inlet text (a flow left short by a refused key, a temperature
    // out of its range or emptied) is told with its range and chooses no
    // model.
    if (!ConfirmFlowFields())
        return;
    if (LabelRend1->isHidden()) {
        // An inlet field left empty (or holding no number) rates nothing:
        // the user is told and taken to it.
        if (QLineEdit* edit = InletWithoutNumber()) {
            controls::ShowMessage(this, DM1->Txt("txt1560"));
            edit->setFocus();
            edit->selectAll();
            return;
        }
        // No rating for this model: when its data cannot be read the user
        // is told which table is at fault; flows out of the model's range
        // are already shown beside the buttons.
        if (button && ExplainNoResult)
            ExplainNoResult(*this, button->property("modelKey").toString());
        return;
    }
    if (!OpenConfiguration)
        return;
    hide();
    try {
        OpenConfiguration(*this);
    } catch (...) {
        show();
        Langue();
        Image1->update();
        throw;
    }
    show();
    Langue();
    Image1->update();
}

bool TFrm_Menu::eventFilter(QObject* watched, QEvent* event)
{
    if (QPushButton* button = PictureButton(); button && watched == Image1) {
        if (event->type() == QEvent::MouseMove)
            Guard([this, button] { SpeedButton450MouseMove(button); });
        else if (event->type() == QEvent::MouseButtonRelease &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            Guard([this, button] { SpeedButton450Click(button); });
    }
    if (event->type() == QEvent::Show)
        if (auto* b = qobject_cast<QPushButton*>(watched))
            ShowModelIcon(b);
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (auto* b = qobject_cast<QPushButton*>(watched); b && b->property("modelKey").isValid())
            Guard([this, b] { SpeedButton450MouseMove(b); });
    }
    return StartWindowBase::eventFilter(watched, event);
}

void TFrm_Menu::TranslateModels()
{
    for (size_t i = 0; i < SpeedButtons.size(); ++i) {
        // A button without a second line carries the bare caption.
        const QString line2 = models_.buttons[i].line2;
        SpeedButtons[i]->setText(DM1->Txt(models_.buttons[i].captionKey) + (line2.isEmpty() ? "" : "\n" + line2));
    }
}

void TFrm_Menu::RunTranslationEditor()
{
    if (OpenTranslationEditor)
        OpenTranslationEditor(*this);
}

}  // namespace plafo
