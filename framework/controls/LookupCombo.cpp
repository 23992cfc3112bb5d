#include "framework/controls/LookupCombo.h"

#include "framework/controls/Guard.h"

#include <QSignalBlocker>

namespace controls {

LookupCombo::LookupCombo(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &LookupCombo::Sync);
}

void LookupCombo::SetRows(const QList<LookupRow>& rows)
{
    Refill([&] {
        clear();
        for (const LookupRow& row : rows)
            addItem(row.text, row.key);
    });
}

void LookupCombo::AddRow(const QString& key, const QString& text)
{
    Refill([&] { addItem(text, key); });
}

void LookupCombo::SetKeyValue(const QString& key)
{
    setCurrentIndex(key.isEmpty() ? -1 : findData(key));
    Sync();
}

void LookupCombo::showPopup()
{
    if (auto handler = beforeDropDown_)
        Guard(window(), handler);
    QComboBox::showPopup();
}

// A combo box selects the first row added to an empty list; the rows change
// without a selection of their own, then the remembered key is selected again.
void LookupCombo::Refill(const std::function<void()>& fill)
{
    {
        const QSignalBlocker blocker(this);
        fill();
        setCurrentIndex(key_.isEmpty() ? -1 : findData(key_));
    }
    Sync();
}

void LookupCombo::Sync()
{
    const QString key = currentIndex() >= 0 ? currentData().toString() : QString();
    if (key == key_)
        return;
    key_ = key;
    if (auto handler = onChange_)
        Guard(window(), handler);
}

}  // namespace controls
