// The dialogs of the passive modules (damper, mixing boxes, silencer, MS
// piece), of the electric heater, of the exhaust flow and of the special
// execution. The assembly window fills them from the modules' result
// records; the heater and exhaust dialogs compute with the shared rules.
#pragma once

#include "framework/controls/Form.h"
#include "series/modular/Assembly.h"

#include <QString>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class TDM1;

namespace modular {

// One detail dialog of a passive module: rows of caption, value and unit,
// the flow rows shown in the user's flow unit. The module code chooses the
// rows and the title ("CT", "MK2", "MK3", "GD", "MS").
class ModuleDetailDialog : public controls::Form {
    Q_OBJECT

public:
    ModuleDetailDialog(TDM1& dm, const QString& sing, QWidget* owner = nullptr);

    // Fills the value labels from the records of position p.
    void Fill(const Assembly& a, int p);
    // The value label of `name` ("Label1a", "Label2aLS", ...), or null.
    QLabel* Value(const QString& name) const;
    void RefreshUniteDebit();
    QPushButton* BitBtn1 = nullptr;

protected:
    void FormActivate() override;

private:
    struct Line;
    TDM1& dm_;
    QString sing_;
    std::vector<std::pair<QLabel*, const char*>> captions_;
    std::vector<std::pair<QLabel*, QLabel*>> flows_;  // m³/h and l/s labels
    QLabel* unit_ = nullptr;
};

// The electric heater: its data, the inlet temperature to type and the
// outlet temperature limited to 50 °C.
class TFrm_detail_kw : public controls::Form {
    Q_OBJECT

public:
    TFrm_detail_kw(TDM1& dm, MyKW& record, QWidget* owner = nullptr);

    QLabel *Label5, *Label8, *Label10, *Label1a, *Label12, *Label2a, *Label2aLS, *Label2b, *Label3a, *Label4a;
    QLabel *Label17, *Label18;
    QLineEdit* Edit1;
    QPushButton *SpeedButton1, *BitBtn1;

    // Fills the labels from the record and the module's flow (m³/h).
    void Fill(double flow);
    // Computes the outlet temperature from the edit; false, with a message
    // and the record unchanged, when the inlet temperature is no number.
    bool SpeedButton1Click();
    // The inlet temperature of the last computation.
    QString TinKW;

protected:
    void FormActivate() override;

private:
    TDM1& dm_;
    MyKW& record_;
    std::vector<std::pair<QLabel*, const char*>> captions_;
};

// The exhaust flow of an assembly with an MK3 box: 70 % to 120 % of the
// supply flow by slider or typed. Only OK stores the flow; closing the
// window otherwise keeps the flow it had.
class TFrm_DebitOut : public controls::Form {
    Q_OBJECT

public:
    TFrm_DebitOut(TDM1& dm, int supply, int exhaust, QWidget* owner = nullptr);

    QLabel *Label1, *Label2;
    QLineEdit *Edit1, *Edit1LS;
    QSlider* JvxSlider1;
    QPushButton* BitBtn1;

    void JvxSlider1Change(int percent);
    void Edit1Change();
    void Edit1LSChange();
    // Accepts the typed flow when it lies in the range; else the message
    // and the dialog stays open.
    void BitBtn1Click();
    // The exhaust flow accepted by OK.
    int QExtraction() const { return value_; }
    void RefreshUniteDebit();

protected:
    void FormActivate() override;

private:
    TDM1& dm_;
    int supply_;
    int value_;
    bool updating_ = false;
};

// The special execution: a description, its price and whether the drawing
// is printed on the offer. OK refuses a price that is not a number.
class TFrm_Special : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_Special(TDM1& dm, QWidget* owner = nullptr);

    QLabel *Label1, *Label2, *Label3;
    QLineEdit *Edit1, *Edit2;
    QCheckBox* CheckBox1;
    QPushButton *BitBtn1, *BitBtn2;

    bool BitBtn1Click();
    void BitBtn2Click();
    // Whether the "other" box is ticked: description and price both filled.
    bool Autre() const { return autre_; }

protected:
    void FormActivate() override;

private:
    TDM1& dm_;
    bool autre_ = false;
};

}  // namespace modular
