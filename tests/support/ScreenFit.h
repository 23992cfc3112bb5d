// Checks of a window laid out on a 1366 x 768 screen whose taskbar takes
// 40 pixels: which of its controls cannot be seen without scrolling, which
// lie over a drawing, and which captions are cut.
#pragma once

#include "framework/DM1.h"
#include "framework/Fonts.h"
#include "framework/controls/Form.h"
#include "framework/controls/StringGrid.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"

#include <QApplication>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ostream>

namespace screenfit {

// Installs the low screen, and the programs' font, for its lifetime.
struct LowScreen {
    LowScreen()
        : previous(controls::Form::SetAvailableArea([](const QWidget&) { return QRect(0, 0, 1366, 768 - 40); })),
          previousFont(QApplication::font())
    {
        RegisterProgramFonts();
        QApplication::setFont(QFont("Tahoma", 8));
    }
    ~LowScreen()
    {
        QApplication::setFont(previousFont);
        controls::Form::SetAvailableArea(previous);
    }
    LowScreen(const LowScreen&) = delete;
    LowScreen& operator=(const LowScreen&) = delete;
    controls::Form::AvailableArea previous;
    QFont previousFont;
};

// Makes `language` the user's (the setting a window's translation reads
// again, and the data module's), runs `translate` and lets the window lay
// its controls out for the new captions.
inline void InLanguage(TDM1& dm, int language, const std::function<void()>& translate)
{
    platform::SettingsStore::User().WriteInteger(settingkeys::kUser, settingkeys::kLanguageId, language);
    dm.LangueId = language;
    translate();
    QApplication::processEvents();
}

inline QString NameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString(widget->metaObject()->className()) : widget->objectName();
}

// The window's area its content shows in (all of it when it does not scroll).
inline QRect ContentView(const controls::Form& window)
{
    if (const auto* area = window.findChild<QScrollArea*>("FormScrollArea"))
        return QRect(area->viewport()->mapTo(&window, QPoint(0, 0)), area->viewport()->size());
    return window.rect();
}

// The shown controls among `controls` that do not lie whole in sight: off
// the window, or in the scrolled content outside its visible part.
inline QStringList OutOfView(const controls::Form& window, const QList<const QWidget*>& controls)
{
    QStringList out;
    const auto* area = window.findChild<QScrollArea*>("FormScrollArea");
    for (const QWidget* control : controls) {
        if (!control || !control->isVisibleTo(&window))
            continue;
        const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
        const bool scrolled = area && area->widget()->isAncestorOf(control);
        if (!window.rect().contains(place) || (scrolled && !ContentView(window).contains(place)))
            out << NameOf(control);
    }
    return out;
}

// The shown controls among `controls` that lie partly over `under` (a
// drawing's panel), both taken in the window's coordinates.
inline QStringList Overlapping(const QWidget& window, const QWidget& under,
                               std::initializer_list<const QWidget*> controls)
{
    QStringList out;
    const QRect below(under.mapTo(&window, QPoint(0, 0)), under.size());
    for (const QWidget* control : controls)
        if (control && control->isVisibleTo(&window) &&
            QRect(control->mapTo(&window, QPoint(0, 0)), control->size()).intersects(below))
            out << NameOf(control);
    return out;
}

// The texts of a grid that its cells cannot hold with `padding` pixels
// beside them, measured in the grid's font (bold in the first `boldRows`
// rows, the headings); a column's texts beyond the grid's right side count
// too.
inline QStringList CutCells(const controls::StringGrid& grid, int padding, int boldRows = 0)
{
    QFont bold = grid.font();
    bold.setBold(true);
    QStringList cut;
    int left = 0;
    for (int col = 0; col < grid.ColCount(); ++col) {
        const int room = std::min(grid.ColWidth(col), grid.viewport()->width() - left);
        for (int row = 0; row < grid.RowCount(); ++row) {
            const QString text = grid.Cells(col, row);
            const int width = QFontMetrics(row < boldRows ? bold : grid.font()).horizontalAdvance(text) + padding;
            if (!text.isEmpty() && width > room)
                cut << QString("%1 \"%2\" (%3 > %4)").arg(NameOf(&grid), text).arg(width).arg(room);
        }
        left += grid.ColWidth(col);
    }
    return cut;
}

// The row a price grid keeps in view over its scrolling lines (its total),
// when it shows one.
inline const QWidget* KeptTotal(const controls::StringGrid& grid)
{
    const auto* kept = grid.findChild<const QWidget*>("PriceGridTotal", Qt::FindDirectChildrenOnly);
    return kept && kept->isVisibleTo(&grid) ? kept : nullptr;
}

// Whether a price grid shows its last row (the total) whole: in its cells,
// or in the row kept over them while the lines scroll.
inline bool TotalInSight(const controls::StringGrid& grid)
{
    if (grid.RowCount() == 0)
        return true;
    if (const QWidget* kept = KeptTotal(grid))
        return grid.viewport()->geometry().contains(kept->geometry());
    const QRect total = grid.visualRect(grid.model()->index(grid.RowCount() - 1, 1));
    return grid.viewport()->rect().contains(total);
}

inline QStringList OutOfView(const controls::Form& window, std::initializer_list<const QWidget*> controls)
{
    return OutOfView(window, QList<const QWidget*>(controls));
}

// The controls every start window of the unit programs shows at once: its
// menu row, language list, inlet groups and model buttons.
template <class StartWindow>
QList<const QWidget*> StartWindowControls(const StartWindow& window)
{
    QList<const QWidget*> controls(window.Menus.begin(), window.Menus.end());
    controls << window.wwDBLookupCombo1 << window.GroupBox1 << window.GroupBox2;
    for (const QPushButton* b : window.SpeedButtons)
        controls << b;
    return controls;
}

// The controls every configuration window of the unit programs shows at
// once: its menu row, language list, price grid and four commands.
template <class ConfigWindow>
QList<const QWidget*> ConfigWindowControls(const ConfigWindow& window)
{
    QList<const QWidget*> controls(window.Menus.begin(), window.Menus.end());
    controls << window.wwDBLookupCombo1 << window.StringGridDetail << window.BitBtnWithColor1
             << window.BitBtnWithColor2 << window.BitBtnWithColor3 << window.BitBtnWithColor4;
    return controls;
}

// Whether `widget` lies wholly outside one of the controls holding it, up
// to `root`: a control kept for its value where no one sees it.
inline bool OutsideItsHolders(const QWidget* widget, const QWidget& root)
{
    for (; widget != &root && widget->parentWidget(); widget = widget->parentWidget())
        if (!widget->geometry().intersects(widget->parentWidget()->rect()))
            return true;
    return false;
}

// The shown labels, check boxes and radio buttons inside `root` whose
// caption is wider than the control, or that run past the right side of
// the control holding them, which cuts them there (a label that wraps its
// words, or shows a picture, is left out, and so is a control placed where
// no one sees it).
inline QStringList CutCaptions(const QWidget& root)
{
    QStringList cut;
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root) || widget->width() <= 0 || OutsideItsHolders(widget, root))
            continue;
        const auto* label = qobject_cast<const QLabel*>(widget);
        const bool caption = (label && !label->wordWrap() && !label->text().isEmpty() && label->pixmap().isNull()) ||
                             qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget);
        if (!caption)
            continue;
        const int room = std::min(widget->width(), widget->parentWidget()->width() - widget->x());
        if (widget->sizeHint().width() > room)
            cut << QString("%1 \"%2\" (%3 > %4)")
                       .arg(NameOf(widget),
                            label ? label->text() : static_cast<const QAbstractButton*>(widget)->text())
                       .arg(widget->sizeHint().width())
                       .arg(room);
    }
    return cut;
}

// Where the text of a shown label stands in its parent: its width, placed
// by the label's alignment.
inline QRect TextPlace(const QLabel& label)
{
    const int width = std::min(label.width(), label.sizeHint().width());
    const QRect place = label.geometry();
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    const int left = align & Qt::AlignRight    ? place.right() + 1 - width
                     : align & Qt::AlignHCenter ? place.left() + (place.width() - width) / 2
                                                : place.left();
    return QRect(left, place.top(), width, place.height());
}

// The pairs of shown labels of one parent inside `root` whose texts stand
// on one line closer than `gap` pixels to each other (or over each other).
inline QStringList TouchingCaptions(const QWidget& root, int gap = 6)
{
    QStringList touching;
    QList<const QLabel*> labels;
    for (const QLabel* label : root.findChildren<QLabel*>())
        if (label->isVisibleTo(&root) && !label->text().isEmpty() && label->pixmap().isNull() && !label->wordWrap())
            labels << label;
    for (int i = 0; i < labels.size(); ++i)
        for (int j = i + 1; j < labels.size(); ++j) {
            const QLabel* a = labels[i];
            const QLabel* b = labels[j];
            if (a->parentWidget() != b->parentWidget())
                continue;
            const QRect ta = TextPlace(*a), tb = TextPlace(*b);
            if (ta.top() > tb.bottom() || tb.top() > ta.bottom())
                continue;
            if (ta.adjusted(-gap, 0, gap, 0).intersects(tb))
                touching << QString("\"%1\" / \"%2\"").arg(a->text(), b->text());
        }
    return touching;
}

// The checks of a window on the low screen in each of the four languages:
// after `translate`, the controls `inView` names lie whole in sight, the
// price grid `prices` (when there is one) shows its total and no caption is
// cut; `more` adds the window's own checks of the language.
inline void ExpectFitInTheFourLanguages(TDM1& dm, const controls::Form& window, const std::function<void()>& translate,
                                        const std::function<QList<const QWidget*>()>& inView,
                                        const controls::StringGrid* prices = nullptr,
                                        const std::function<void(int language)>& more = {})
{
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        InLanguage(dm, language, translate);
        EXPECT_EQ(OutOfView(window, inView()), QStringList());
        if (prices) {
            EXPECT_TRUE(TotalInSight(*prices));
        }
        EXPECT_EQ(CutCaptions(window), QStringList());
        if (more)
            more(language);
    }
}

}  // namespace screenfit

// A failed check names the controls in words.
inline void PrintTo(const QStringList& names, std::ostream* os)
{
    *os << '{' << names.join("; ").toStdString() << '}';
}
