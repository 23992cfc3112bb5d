// The verification window: every argument and result of the last coil
// calculation as key = value rows, for the people who check a rating.
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "framework/controls/Form.h"

class QTableWidget;

namespace coils {

class TFrm_Verif : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_Verif(QWidget* owner = nullptr);

    QTableWidget* ValueListEditor1;

protected:
    void FormActivate() override;
};

}  // namespace coils
