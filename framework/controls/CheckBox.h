// A check box whose click handler runs whenever its state changes, from the
// user or from code; setting the state it already has runs nothing.
#pragma once

#include <QCheckBox>

#include <functional>

namespace controls {

class CheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit CheckBox(QWidget* parent = nullptr) : CheckBox(QString(), parent) {}
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }

    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }

private:
    std::function<void()> onClick_;
};

}  // namespace controls
