// The start window of the single-flow program, as far as it goes now: the
// program's title and what its fan tables hold. Choosing the fan kind and
// the selection windows come with the windows of the fan selection.
#pragma once

#include <QLabel>
#include <QWidget>

namespace singleflow {

class TFrm_Menu : public QWidget {
    Q_OBJECT

public:
    explicit TFrm_Menu(QWidget* owner = nullptr);

    // Shows the title and the status in the user's language.
    void Langue();

    QLabel* LabelTitle = nullptr;
    QLabel* LabelStatus = nullptr;
};

// Number of rows of a fan table of the shared database ("Fan_ac",
// "Fan_ecm"); -1 when it cannot be read.
int FanCount(const QString& table);

}  // namespace singleflow
