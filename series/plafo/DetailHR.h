// The heat-exchanger detail window: the full rating of the current model's
// exchanger for the conditions of the last calculation, with the
// atmospheric pressure the user may change.
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "framework/controls/Form.h"
#include "framework/Records.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace controls {
class StringGrid;
}

namespace plafo {

class TFrm_detail_HR : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_detail_HR(QWidget* owner = nullptr);

    void BitBtnWithColor1Click();  // calculate
    void EditPatmExit();
    void RefreshUniteDebit();

    QLabel* Label1;
    QLineEdit* EditPatm;
    QLabel* Label2;
    QPushButton* BitBtnWithColor1;
    QLabel *Label8, *Label9, *Label10;
    QLabel *Label14, *Label15, *Label16;
    controls::StringGrid* StringGrid1;
    controls::StringGrid* StringGrid2;
    QPushButton* BitBtnWithColor2;

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void FillGrids();
};

}  // namespace plafo
