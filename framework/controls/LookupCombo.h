// A drop-down list of rows (key, shown text), read and set by key.
//
// The change handler runs whenever KeyValue() changes: a pick by the user,
// SetKeyValue with another key, or new rows that no longer hold the key.
// Adding or replacing rows never selects a row by itself.
#pragma once

#include <QComboBox>
#include <QList>

#include <functional>

namespace controls {

struct LookupRow {
    QString key;
    QString text;
};

class LookupCombo : public QComboBox {
    Q_OBJECT

public:
    explicit LookupCombo(QWidget* parent = nullptr);

    // Replaces the rows; the selected key stays selected when the new rows
    // hold it.
    void SetRows(const QList<LookupRow>& rows);
    void AddRow(const QString& key, const QString& text);
    int RowCount() const { return count(); }

    // The selected row's key; empty when no row is selected.
    QString KeyValue() const { return key_; }
    // Selects the first row with this key; a key no row holds selects none.
    void SetKeyValue(const QString& key);
    // The selected row's text.
    QString Text() const { return currentText(); }

    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }
    // Runs just before the list opens (a window may reorder the rows there).
    void SetOnBeforeDropDown(std::function<void()> handler) { beforeDropDown_ = std::move(handler); }

    void showPopup() override;

private:
    void Refill(const std::function<void()>& fill);
    void Sync();

    QString key_;
    std::function<void()> onChange_;
    std::function<void()> beforeDropDown_;
};

}  // namespace controls
