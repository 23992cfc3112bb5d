// The filter detail window: class, type, make, dimensions, number of
// elements, air flow, face velocity and initial and final pressure drop of
// one air filter of the configured unit, read from the component record the
// opener gives (the series knows which of its records holds which filter).
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "framework/Records.h"
#include "framework/controls/Form.h"

class QLabel;
class TDM1;

class TFrm_detail_filtre : public controls::Form {
    Q_OBJECT

public:
    // Shows `filter`, the component record of one filter (copied: the window
    // shows the record as it was when the window opened).
    TFrm_detail_filtre(TDM1& dm, const MySING& filter, QWidget* owner = nullptr);

    // Shows the flow in the user's flow unit (m³/h or l/s).
    void RefreshUniteDebit();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLabel *Label1a, *Label2a, *Label3a, *Label4a, *Label5a, *Label6a, *Label6aLS, *Label7a, *Label8a, *Label9a;
    QLabel *Label6b, *Label7b, *Label8b, *Label9b;

protected:
    void FormActivate() override;

private:
    TDM1& dm_;
    MySING filter_;
};
