// A framed group of radio buttons laid out in columns, selected by index.
//
// The click handler runs whenever the selected item changes, whether the
// user clicked an item or code called SetItemIndex; windows rely on this
// when they restore remembered choices and when one group sets another.
// Setting the index that is already selected runs nothing.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

#include <functional>
#include <vector>

class QGridLayout;
class QRadioButton;

namespace controls {

class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }

    // Items are laid out column by column: with n items in c columns each
    // column holds ceil(n / c) items.
    int Columns() const { return columns_; }
    void SetColumns(int columns);

    // Adds an item and returns its index. The button is named
    // objectName() + "_" + index (renamed when the group is renamed).
    int AddItem(const QString& caption);
    // Replaces every item. The selection keeps its index, limited to the new
    // items; the click handler does not run.
    void SetItems(const QStringList& captions);
    QStringList Items() const;
    int ItemCount() const { return static_cast<int>(buttons_.size()); }

    // Per-item properties; an index out of range is ignored (read: empty
    // caption, false).
    QString ItemCaption(int index) const;
    void SetItemCaption(int index, const QString& caption);
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool enabled);
    // A hidden item keeps its place in the layout.
    bool ItemVisible(int index) const;
    void SetItemVisible(int index, bool visible);
    QRadioButton* Button(int index) const;

    // -1 = no item selected. SetItemIndex limits the index to -1 ..
    // ItemCount() - 1 and may select a disabled or hidden item.
    int ItemIndex() const { return index_; }
    void SetItemIndex(int index);

    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

private:
    void ButtonToggled(int id, bool checked);
    void CheckSilently(int index);
    void Select(int index);
    void Arrange();
    void NameButtons();
    bool Valid(int index) const { return index >= 0 && index < ItemCount(); }

    QButtonGroup group_;
    QGridLayout* layout_;
    std::vector<QRadioButton*> buttons_;
    int columns_ = 1;
    int index_ = -1;
    bool silent_ = false;
    std::function<void()> onClick_;
};

}  // namespace controls
