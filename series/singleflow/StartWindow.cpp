#include "singleflow/StartWindow.h"

#include "framework/DM1.h"

#include <QFont>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace singleflow {

int FanCount(const QString& table)
{
    if (!DM1)
        return -1;
    QSqlQuery q(DM1->SharedDb());
    // Only the two fan tables are counted: the name is never the user's.
    if (table != "Fan_ac" && table != "Fan_ecm")
        return -1;
    if (!q.exec("SELECT COUNT(*) FROM " + table) || !q.next())
        return -1;
    return q.value(0).toInt();
}

TFrm_Menu::TFrm_Menu(QWidget* owner) : QWidget(owner)
{
    setObjectName("Frm_Menu");
    LabelTitle = new QLabel(this);
    LabelTitle->setObjectName("LabelTitle");
    QFont big = LabelTitle->font();
    big.setPointSize(14);
    big.setBold(true);
    LabelTitle->setFont(big);
    LabelStatus = new QLabel(this);
    LabelStatus->setObjectName("LabelStatus");
    LabelStatus->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelTitle);
    layout->addWidget(LabelStatus);
    layout->addStretch();
    resize(480, 160);
    Langue();
}

void TFrm_Menu::Langue()
{
    const QString title = DM1 ? DM1->Profile().title : QString();
    setWindowTitle(title);
    LabelTitle->setText(title);
    if (!DM1)
        return;
    const int ac = FanCount("Fan_ac");
    const int ec = FanCount("Fan_ecm");
    LabelStatus->setText(ac < 0 || ec < 0 ? DM1->Txt("txt1821") : DM1->Txt("txt1820").arg(ac).arg(ec));
}

}  // namespace singleflow
