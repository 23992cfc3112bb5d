// The start window of the Plafo program: the outdoor and extract air
// conditions of the project, the model buttons whose hover rates the
// model's heat exchanger, the menu of settings dialogs and the language
// picker. The rules behind the window are plain functions, tested without it.
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "framework/unitwindows/StartWindowBase.h"
#include "framework/Records.h"
#include "framework/units/StartRules.h"

#include <QHash>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QPushButton;

namespace plafo {

// ---- Models -----------------------------------------------------------------

struct ModelButton {
    const char* name;        // object name of the button
    const char* key;         // model key the hover sets
    const char* captionKey;  // first caption line
    const char* line2;       // second caption line
    bool optional;           // shown only when the machine settings switch it on
    // Hidden when the installation's icon name (upper case) is this one.
    const char* hiddenForIcon = nullptr;
};
// The nine model buttons in the order of the window.
const std::vector<ModelButton>& ModelButtons();

// The drawing (".wmf" name) of a model key on the start window; "800_0.wmf"
// for a key without one of its own.
QString ModelPicture(const QString& modelKey);

// What a series shows in the start window's model area: its buttons, the
// left edges of the row of standard buttons and the picture of a key.
struct StartModels {
    std::vector<ModelButton> buttons;
    std::vector<int> lefts;  // one per button that is not optional
    std::function<QString(const QString& modelKey)> picture;
    QString fallbackPicture;  // shown when a key's picture is missing
    // The button (object name) whose part the picture takes: the button is
    // hidden, and a pointer move over the picture or a click on it acts for
    // it (a series of one size). Null: the picture only shows.
    const char* pictureButton = nullptr;
};
// The Plafo series' model area.
const StartModels& PlafoStartModels();

// Flow range of a model (table HR of the series database); nothing when the
// model is not in the table.
std::optional<units::FlowRange> ModelFlowRange(const QString& modelKey);

// ---- The window -------------------------------------------------------------

class TFrm_Menu : public unitwindows::StartWindowBase {
    Q_OBJECT

public:
    explicit TFrm_Menu(QWidget* owner = nullptr, const StartModels& models = PlafoStartModels());

    // What a click on a model without a result does besides nothing: by
    // default the user is told when the model's data cannot be read
    // (ModelDataLoads); a series with other data sets its own or none.
    std::function<void(TFrm_Menu&, const QString& modelKey)> ExplainNoResult;

    // The windows that later parts of the program supply: the configuration
    // window of a model (the click on a model with a result) and the
    // translation editor. Without them the click does nothing.
    std::function<void(TFrm_Menu&)> OpenConfiguration;
    std::function<void(TFrm_Menu&)> OpenTranslationEditor;

    void ShowGoodImage();

    // Handlers, public so that tests can play the user.
    void SpeedButton450MouseMove(QAbstractButton* button);
    void SpeedButton450Click(QAbstractButton* button);

    // The model button of a model key (nullptr when none sets it).
    QPushButton* ModelButtonFor(const QString& modelKey) const;
    // The button the picture acts for (StartModels::pictureButton), or null.
    QPushButton* PictureButton() const;
    // The picture file shown in Image1 (empty when none).
    const QString& ShownPicture() const { return shownPicture_; }

    QLabel* Image1;
    std::vector<QPushButton*> SpeedButtons;  // in the order of ModelButtons()

protected:
    void TranslateModels() override;
    void RunTranslationEditor() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void LayOutModelButtons();
    // Gives a model button its drawing when it is first shown: a button the
    // installation hides never reads its picture.
    void ShowModelIcon(QPushButton* button);

    const StartModels& models_;
    QString shownPicture_;
    std::vector<bool> iconsShown_;           // one per SpeedButtons entry
    QHash<QString, QPixmap> iconPictures_;  // per picture file: two models may share one
};

}  // namespace plafo
