// The filter detail window of the modular program (a filter or carbon-filter
// module's data as the assembly computed them), and the sound-unit help
// that closes as soon as the user turns to another window.
#pragma once

#include "framework/controls/Form.h"

#include <array>

class QLabel;
class QPushButton;
class TDM1;

namespace modular {

class TFrm_detail_filtre : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_detail_filtre(TDM1& dm, QWidget* owner = nullptr);

    // Rows 1 .. 10: caption, value (filled by the opener) and unit.
    std::array<QLabel*, 10> Captions{}, Values{};
    QLabel* Label6aLS = nullptr;  // the flow in l/s
    QLabel* Label6b = nullptr;    // the flow unit
    QPushButton* BitBtn1 = nullptr;

    // The flow in m³/h; the l/s label follows.
    void SetFlow(const QString& m3h);
    void BitBtn1Click();

protected:
    void FormActivate() override;

private:
    TDM1& dm_;
};

// Shows the sound-unit help modally over `owner`; it closes when it loses
// the focus.
void ShowHelpUnit(QWidget* owner);

}  // namespace modular
