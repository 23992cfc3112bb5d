#include "series/coils/VerifWindow.h"

#include "series/coils/rules/Verification.h"
#include "series/plafo/CoilModule.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace coils {

TFrm_Verif::TFrm_Verif(QWidget* owner) : Form(owner)
{
    setObjectName("Frm_Verif");
    setWindowTitle("Ruvo Serie");
    resize(418, 894);
    ValueListEditor1 = new QTableWidget(90, 2, this);
    ValueListEditor1->setObjectName("ValueListEditor1");
    // The list shows what the calculation was given and gave; nothing reads
    // a value back, so none takes a text (it can be selected and copied).
    ValueListEditor1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list fills the window and scrolls inside it when the screen is
    // too low for its rows.
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(ValueListEditor1);
    QFont small = ValueListEditor1->font();
    small.setPixelSize(8);
    ValueListEditor1->setFont(small);
    ValueListEditor1->verticalHeader()->hide();
    ValueListEditor1->verticalHeader()->setDefaultSectionSize(10);
    ValueListEditor1->verticalHeader()->setMinimumSectionSize(10);
    ValueListEditor1->setHorizontalHeaderLabels({"Key", "Value"});
    ValueListEditor1->setColumnWidth(0, 150);
    ValueListEditor1->setColumnWidth(1, 245);
}

void TFrm_Verif::FormActivate()
{
    const QVector<VerificationRow> rows =
        VerificationRows(plafo::CoilModuleSession().args, plafo::CoilModuleSession().results);
    for (int i = 0; i < rows.size(); ++i) {
        auto* key = new QTableWidgetItem(rows[i].key);
        key->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        auto* value = new QTableWidgetItem(rows[i].value);
        value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        ValueListEditor1->setItem(i, 0, key);
        ValueListEditor1->setItem(i, 1, value);
    }
}

}  // namespace coils
