#include "framework/dialogs/SettingsDialogs.h"

#include "framework/Captions.h"
#include "framework/DM1.h"

#include <QLabel>

TFrm_Help_Unit::TFrm_Help_Unit(QWidget* owner) : Form(owner)
{
    setObjectName("Frm_Help_Unit");
    setFixedSize(242, 123);
    SetCentreOnOwner(true);
    SetVisualTabOrder(true);
    auto label = [this](const char* name, int top, const QString& text = QString()) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        l->setGeometry(12, top, 222, 18);
        return l;
    };
    Label1 = label("Label1", 12);
    Label2 = label("Label2", 32, SoundPowerReference());
    Label3 = label("Label3", 66);
    Label4 = label("Label4", 86, QString::fromUtf8("dB re. 20 µPa"));
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label3->setFont(bold);
}

void TFrm_Help_Unit::FormActivate()
{
    setWindowTitle(DM1->SeriesCaption());
    Label1->setText(DM1->Txt("txt0323"));
    Label3->setText(DM1->Txt("txt0324"));
}
