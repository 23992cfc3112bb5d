#include "catalogue/kit/SideView.h"

#include "catalogue/kit/rules/ConfigRules.h"
#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/controls/Controls.h"
#include "framework/controls/Make.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSqlQuery>

namespace catalogue {

TFrm_detail_Lateral::TFrm_detail_Lateral(TDM1& dm, const QString& model, const Choices& choices,
                                         const ConfigRules& rules, QWidget* owner)
    : Form(owner), dm_(dm), model_(model), choices_(choices), rules_(rules)
{
    setObjectName("Frm_detail_Lateral");
    setWindowTitle(QString::fromUtf8("Détail singularité"));
    setFixedSize(794, 571);
    SetCentreOnOwner(true);
    setStyleSheet("QDialog { background: rgb(240, 240, 240); }");

    PanelImages = controls::Make<QWidget>(this, "PanelImages", QRect(130, 40, 475, 475));
    const char* names[3] = {"Image1", "Image2", "Image3"};
    for (int i = 0; i < 3; ++i) {
        // Later layers lie over the earlier ones: the drawing is their sum.
        Layers[i] = controls::MakeLabel(PanelImages, names[i], QRect(0, 0, 475, 475));
        Layers[i]->setAttribute(Qt::WA_TranslucentBackground);
        LayerNames[i] = controls::MakeLabel(this, QString("Label%1").arg(i + 1), QRect());
        LayerNames[i]->hide();
    }
    LabelT = controls::MakeLabel(this, "LabelT", QRect(10, 180, 180, 20));
    LabelB = controls::MakeLabel(this, "LabelB", QRect(10, 370, 180, 20));
    LabelT->setWordWrap(true);
    LabelB->setWordWrap(true);
    for (int i = 0; i < 12; ++i) {
        const QChar letter('A' + i);
        const int y = 155 + static_cast<int>(i * 19.5);
        controls::MakeLabel(this, QString("LabelCote%1").arg(letter), QRect(736, y, 25, 18), QString(letter) + " =");
        Dimensions[i] = controls::MakeLabel(this, QString("Cote%1").arg(letter), QRect(761, y, 33, 18));
    }

    Panel2 = controls::Make<QWidget>(this, "Panel2", QRect(0, 521, 794, 50));
    Panel2->hide();
    const auto side = [this](int x, const char* prefix, QLabel*& value, QLabel*& valueLs, QLabel*& unit) {
        controls::MakeLabel(Panel2, QString("LabelCaption%1").arg(prefix), QRect(x, 4, 90, 14),
                            QString::fromUtf8("Débit d'air "));
        value = controls::MakeLabel(Panel2, QString("LabelDebit%11").arg(prefix), QRect(x + 95, 4, 50, 14));
        valueLs = controls::MakeLabel(Panel2, QString("LabelDebit%11LS").arg(prefix), QRect(x + 95, 4, 50, 14));
        unit = controls::MakeLabel(Panel2, QString("LabelDebit%12").arg(prefix), QRect(x + 150, 4, 40, 14));
        controls::MakeLabel(Panel2, QString("LabelVitesse%1").arg(prefix), QRect(x, 18, 90, 14), "Vitesse d'air ");
        controls::MakeLabel(Panel2, QString("LabelVitesseUnit%1").arg(prefix), QRect(x + 150, 18, 40, 14), "m/s");
        controls::MakeLabel(Panel2, QString("LabelPdc%1").arg(prefix), QRect(x, 32, 90, 14), "Perte de charge");
        controls::MakeLabel(Panel2, QString("LabelPdcUnit%1").arg(prefix), QRect(x + 150, 32, 40, 14), "Pa");
    };
    side(10, "L", LabelDebitL1, LabelDebitL1LS, LabelDebitL2);
    side(400, "R", LabelDebitR1, LabelDebitR1LS, LabelDebitR2);
    BitBtn1 = controls::Make<QPushButton>(this, "BitBtn1", QRect(10, 10, 75, 25), "BitBtn1");
    BitBtn1->hide();
    controls::OnClick(BitBtn1, [this] { BitBtn1Click(); });
}

void TFrm_detail_Lateral::RefreshUniteDebit()
{
    const bool ls = dm_.DebitLS;
    for (QLabel* l : {LabelDebitL1LS, LabelDebitR1LS})
        l->setVisible(ls);
    for (QLabel* l : {LabelDebitL1, LabelDebitR1})
        l->setVisible(!ls);
    for (QLabel* l : {LabelDebitL2, LabelDebitR2})
        l->setText(ls ? "l/s" : QString::fromUtf8("m³/h"));
}

bool TFrm_detail_Lateral::BitBtn1Click(const QString& file)
{
    // The layers at their natural size, the casing's giving the picture's.
    std::array<QImage, 3> layers;
    for (int i = 0; i < 3; ++i) {
        const QString path = ResolvePicture(dm_.DrawingsFolder(), LayerNames[i]->text());
        if (!path.isEmpty())
            layers[i] = LoadPicture(path, QSize());
    }
    if (layers[0].isNull())
        return false;
    QImage view(layers[0].size(), QImage::Format_RGB32);
    view.fill(Qt::white);
    QPainter p(&view);
    for (int i : {2, 1, 0})
        if (!layers[i].isNull())
            p.drawImage(QPoint(0, 0), layers[i]);
    p.end();
    return view.save(file.isEmpty() ? QString("Test.bmp") : file, "BMP");
}

void TFrm_detail_Lateral::FormActivate()
{
    for (QLabel* layer : Layers)
        layer->clear();
    dm_.ReadUserValues();

    // The model's dimensions from its first row of HR.
    QSqlQuery hr(dm_.SeriesDb());
    hr.prepare("SELECT CoteA, CoteB, CoteC, CoteD, CoteE, CoteF, CoteG, CoteH, CoteI, CoteJ, CoteK, CoteL "
               "FROM HR WHERE MODELE = ? LIMIT 1");
    hr.addBindValue(model_);
    if (hr.exec() && hr.next())
        for (int i = 0; i < 12; ++i)
            Dimensions[i]->setText(hr.value(i).toString());

    const auto keys = rules_.SideViewNameKeys(choices_, GD);
    LabelT->setText(dm_.Txt(keys[0]));
    LabelB->setText(dm_.Txt(keys[1]));

    const auto files = rules_.SideViewFiles(model_, choices_, GD);
    for (int i = 0; i < 3; ++i) {
        LayerNames[i]->setText(files[i]);
        const QString file = ResolvePicture(dm_.DrawingsFolder(), files[i]);
        if (file.isEmpty())
            continue;
        const QImage picture = LoadPicture(file, Layers[i]->size());
        if (!picture.isNull())
            Layers[i]->setPixmap(QPixmap::fromImage(picture));
    }
    RefreshUniteDebit();
}

}  // namespace catalogue
