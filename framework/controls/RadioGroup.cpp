#include "framework/controls/RadioGroup.h"

#include "framework/controls/Guard.h"

#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace controls {

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent), layout_(new QGridLayout(this))
{
    group_.setExclusive(true);
    connect(&group_, &QButtonGroup::idToggled, this, &RadioGroup::ButtonToggled);
    connect(this, &QObject::objectNameChanged, this, &RadioGroup::NameButtons);
}

void RadioGroup::SetColumns(int columns)
{
    columns_ = std::max(1, columns);
    Arrange();
}

int RadioGroup::AddItem(const QString& caption)
{
    auto* button = new QRadioButton(caption, this);
    // A hidden item keeps its slot, as the items of a group are placed by
    // index, not packed.
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    const int index = ItemCount();
    group_.addButton(button, index);
    buttons_.push_back(button);
    NameButtons();
    Arrange();
    return index;
}

void RadioGroup::SetItems(const QStringList& captions)
{
    const int keep = index_;
    index_ = -1;
    for (QRadioButton* button : buttons_) {
        group_.removeButton(button);
        delete button;
    }
    buttons_.clear();
    for (const QString& caption : captions)
        AddItem(caption);
    CheckSilently(std::min(keep, ItemCount() - 1));
}

QStringList RadioGroup::Items() const
{
    QStringList captions;
    for (const QRadioButton* button : buttons_)
        captions << button->text();
    return captions;
}

QString RadioGroup::ItemCaption(int index) const
{
    return Valid(index) ? buttons_[index]->text() : QString();
}

void RadioGroup::SetItemCaption(int index, const QString& caption)
{
    if (Valid(index))
        buttons_[index]->setText(caption);
}

bool RadioGroup::ItemEnabled(int index) const
{
    return Valid(index) && buttons_[index]->isEnabled();
}

void RadioGroup::SetItemEnabled(int index, bool enabled)
{
    if (Valid(index))
        buttons_[index]->setEnabled(enabled);
}

bool RadioGroup::ItemVisible(int index) const
{
    return Valid(index) && !buttons_[index]->isHidden();
}

void RadioGroup::SetItemVisible(int index, bool visible)
{
    if (Valid(index))
        buttons_[index]->setVisible(visible);
}

QRadioButton* RadioGroup::Button(int index) const
{
    return Valid(index) ? buttons_[index] : nullptr;
}

void RadioGroup::SetItemIndex(int index)
{
    index = std::clamp(index, -1, ItemCount() - 1);
    if (index == index_)
        return;
    CheckSilently(index);
    Select(index);
}

// A user's click (or arrow key) checks a button; only the newly checked one
// counts, so a click on the selected item changes nothing.
void RadioGroup::ButtonToggled(int id, bool checked)
{
    if (!silent_ && checked && id != index_)
        Select(id);
}

// Puts the check marks on `index` (none for -1) without running the handler.
void RadioGroup::CheckSilently(int index)
{
    silent_ = true;
    if (Valid(index)) {
        buttons_[index]->setChecked(true);
    } else if (QAbstractButton* checked = group_.checkedButton()) {
        // An exclusive group refuses to uncheck its last checked button.
        group_.setExclusive(false);
        checked->setChecked(false);
        group_.setExclusive(true);
    }
    silent_ = false;
    index_ = Valid(index) ? index : -1;
}

void RadioGroup::Select(int index)
{
    index_ = index;
    // A copy: the handler may replace itself.
    if (auto handler = onClick_)
        Guard(window(), handler);
}

void RadioGroup::Arrange()
{
    const int count = ItemCount();
    const int perColumn = std::max(1, (count + columns_ - 1) / columns_);
    for (int i = 0; i < count; ++i) {
        layout_->removeWidget(buttons_[i]);
        layout_->addWidget(buttons_[i], i % perColumn, i / perColumn);
    }
}

void RadioGroup::NameButtons()
{
    for (int i = 0; i < ItemCount(); ++i)
        buttons_[i]->setObjectName(objectName() + "_" + QString::number(i));
}

}  // namespace controls
