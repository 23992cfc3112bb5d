#include "framework/controls/FlowFields.h"

#include "framework/numbers/Numbers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace controls {

void AddFlowLine(QGridLayout* grid, int row, QLabel* caption, QWidget* m3h, QWidget* ls, QLabel* unit)
{
    auto* fields = new QHBoxLayout;
    fields->addWidget(m3h);
    fields->addWidget(ls);
    grid->addWidget(caption, row, 0);
    grid->addLayout(fields, row, 1);
    grid->addWidget(unit, row, 2);
}

void ShowFlowUnit(bool ls, QWidget* m3h, QWidget* inLs, QLabel* unit)
{
    m3h->setVisible(!ls);
    inLs->setVisible(ls);
    unit->setText(num::FlowUnit(ls));
}

}  // namespace controls
