// Parts that the configuration windows of the unit programs build alike:
// their option groups, framed check boxes, command buttons and pictures,
// the set-up and filling of their price grids, a cache of drawn pictures,
// the message of a handler's failure and the report of faulty price rows.
#pragma once

#include "framework/offer/PriceGrid.h"
#include "framework/unitwindows/PriceGrids.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QVector>

#include <array>
#include <initializer_list>
#include <exception>
#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class TDM1;

namespace controls {
class CheckBox;
class LookupCombo;
class RadioGroup;
class StringGrid;
}  // namespace controls

namespace unitwindows {

// The main panel of a configuration window: Panel1 over the whole window
// (its mouse moves go to `filter`), the hidden Label0 (the menu font) and
// EditZoneImage0 (the zone under the pointer), the menu row and the
// language picker.
struct MainPanel {
    QWidget* panel;
    QLabel* label0;
    QLineEdit* editZone;
    std::array<QPushButton*, 6> menus;
    controls::LookupCombo* languages;
};
MainPanel MakeMainPanel(QWidget* window, QSize size, QObject* filter);

// The external coil box's panel (named `name`, below the menu row, in the
// back): its option groups, the side boxes and the valve kit and mounting on
// item 0, its price grid StringGridBA and its close button.
struct CoilBoxPanel {
    QWidget* panel;
    controls::RadioGroup *application, *valveKit, *left, *right, *mounting;
    controls::StringGrid* grid;
    QPushButton* close;
};
CoilBoxPanel MakeCoilBoxPanel(QWidget* window, const char* name);

// Translation of the parts every configuration window has: the six menu
// buttons and the four commands (offer, options, back, drawing viewer).
void TranslateMenusAndCommands(TDM1& dm, const std::array<QPushButton*, 6>& menus,
                               const std::array<QAbstractButton*, 4>& commands);
// A radio group's caption (framed by blanks) and its items, by key.
void TranslateGroup(TDM1& dm, controls::RadioGroup* g, const char* caption, std::initializer_list<const char*> items);
// The external coil box's groups: application (caption and five items),
// the "none" item of both side boxes and the valve kit, the mounting, and
// its close button.
struct CoilBoxGroups {
    controls::RadioGroup *application, *left, *right, *valveKit, *mounting;
    QAbstractButton* close;
};
void TranslateCoilBoxGroups(TDM1& dm, const CoilBoxGroups& groups);

// A radio group with its items, margins narrow so that the items' texts get
// the group's whole width.
controls::RadioGroup* MakeGroup(QWidget* parent, const char* name, QRect geometry, const QStringList& items);
// A framed panel holding one check box; the panel goes to `panel`.
controls::CheckBox* MakeBoxPanel(QWidget* parent, const char* panelName, const char* boxName, QRect geometry,
                                 QWidget** panel);
// A command button with its icon above its text.
QToolButton* MakeCommand(QWidget* parent, const char* name, QRect geometry, QStyle::StandardPixmap icon);
// A picture label that scales its picture to its size.
QLabel* MakePicture(QWidget* parent, const char* name);

// Pictures drawn once per file and size.
class PictureCache {
public:
    QPixmap Get(const QString& file, QSize size);

private:
    QHash<QString, QPixmap> pictures_;
};

// The message of a handler that failed: a number that could not be read is
// told by the number field of `window` holding it (its name and range), or
// with its text (txt0985) where no ruled field holds it; anything else with
// its own message.
QString FailureMessage(TDM1& dm, const std::exception& e, const QWidget* window = nullptr);

// Tells the user about faulty price rows once (until they change): `reported`
// keeps what was told last.
void ReportPriceErrors(TDM1& dm, QWidget* owner, const QVector<offer::PriceDataError>& errors,
                       QVector<offer::PriceDataError>& reported);

// The gross total as the offer dialog receives it: with the decimals of the
// user's settings (decimales, default 2).
QString OfferTotalText(double total);

}  // namespace unitwindows
