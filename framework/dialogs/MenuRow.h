// What the program's main windows share along their top edge: the row of
// flat menu buttons, laid out by the width of their captions, and the
// language picker.
#pragma once

#include <QList>

#include <array>
#include <initializer_list>
#include <optional>

class QFont;
class QPushButton;
class QWidget;
class TDM1;

namespace controls {
class LookupCombo;
struct LookupRow;
}  // namespace controls

// The six flat menu buttons Menu1 .. Menu6 on `parent`, without focus, not
// yet laid out.
std::array<QPushButton*, 6> MakeMenuRow(QWidget* parent);
// Lays the menu buttons out from the left edge in `order` (indexes of
// `menus`), each as wide as its caption without hot-key marker in `font`
// plus 10.
void LayOutMenuRow(const std::array<QPushButton*, 6>& menus, std::initializer_list<int> order, const QFont& font);

// The language picker wwDBLookupCombo1 on `parent` at x, on the menu row.
controls::LookupCombo* MakeLanguagePicker(QWidget* parent, int x);
// The languages of the data module as the picker's rows (key: the language
// id), in the order of their names: the list is the same in every window,
// whether a window fills it once or again before it drops down.
QList<controls::LookupRow> LanguageRows(const TDM1& dm);
// The language picked in `picker` becomes the user's language (the setting
// and the data module's LangueId); none when the picker holds no language.
std::optional<int> TakePickedLanguage(TDM1& dm, const controls::LookupCombo& picker);
