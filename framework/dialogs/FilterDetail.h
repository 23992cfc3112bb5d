// The filter detail window: class, type, make, dimensions, number of
// elements, air flow, face velocity and initial and final pressure drop of
// one air filter of the configured unit, read from its component record.
// The opener sets the tag before showing it: 4 the supply-air filter
// (record 16, FILTREpul), 7 the extract-air filter (record 15, FILTREext).
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "framework/controls/Form.h"

class QLabel;
class TDM1;

class TFrm_detail_filtre : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_detail_filtre(TDM1& dm, QWidget* owner = nullptr);

    // The component record a tag selects: 16, 15, or -1 for another tag.
    static int RecordOfTag(int tag);

    // Shows the flow in the user's flow unit (m³/h or l/s).
    void RefreshUniteDebit();

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLabel *Label1a, *Label2a, *Label3a, *Label4a, *Label5a, *Label6a, *Label6aLS, *Label7a, *Label8a, *Label9a;
    QLabel *Label6b, *Label7b, *Label8b, *Label9b;

protected:
    void FormActivate() override;

private:
    TDM1& dm_;
};
