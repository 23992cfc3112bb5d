/*
 * Shows the side view of one unit as three pictures stacked in the same square, with two captions
 * and twelve dimension values around them. The constructor only places the controls; FormActivate
 * fills them from the database and the drawings folder, using the model and choices given at
 * construction. It can run again, since it clears the pictures before it loads them.
 */
#include "catalogue/rotary/SideView.h"

#include "catalogue/rotary/config/Relabel.h"
#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/controls/Make.h"

#include <QLabel>
#include <QPainter>
#include <QSqlQuery>

namespace rotary {

TFrm_detail_Lateral::TFrm_detail_Lateral(TDM1& dm, const QString& model, const Choices& choices, QWidget* owner)
    : Form(owner), dm_(dm), model_(model), choices_(choices)
{
    setObjectName("Frm_detail_Lateral");
    setWindowTitle(QString::fromUtf8("Détail singularité"));
    // The controls sit at absolute coordinates, and the value column ends at 761 + 33 = 794,
    // exactly the window's width, so the size has to stay fixed.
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
        // Rows are 19.5 apart with the fraction cut off: 155, 174, 194 and so on, down to 369 for
        // the twelfth.
        const int y = 155 + static_cast<int>(i * 19.5);
        controls::MakeLabel(this, QString("LabelCote%1").arg(letter), QRect(736, y, 25, 18), QString(letter) + " =");
        Dimensions[i] = controls::MakeLabel(this, QString("Cote%1").arg(letter), QRect(761, y, 33, 18));
    }
}

void TFrm_detail_Lateral::FormActivate()
{
    // A layer whose file is not found is skipped below, so without this it would keep the drawing
    // of the previous activation.
    for (QLabel* layer : Layers)
        layer->clear();
    dm_.ReadUserValues();

    // The model's dimensions from its first row of HR.
    QSqlQuery hr(dm_.SeriesDb());
    hr.prepare("SELECT CoteA, CoteB, CoteC, CoteD, CoteE, CoteF, CoteG, CoteH, CoteI, CoteJ, CoteK, CoteL "
               "FROM HR WHERE MODELE = ? LIMIT 1");
    hr.addBindValue(model_);
    // The columns are selected in the order of Dimensions, A to L. When the query fails or finds
    // no row, the labels keep the text they had.
    if (hr.exec() && hr.next())
        for (int i = 0; i < 12; ++i)
            Dimensions[i]->setText(hr.value(i).toString());

    const auto keys = SideViewNameKeys(choices_, GD);
    LabelT->setText(dm_.Txt(keys[0]));
    LabelB->setText(dm_.Txt(keys[1]));

    const auto files = SideViewFiles(model_, choices_, GD);
    for (int i = 0; i < 3; ++i) {
        // The hidden label gets the file name before the lookup, so it holds the name even when no
        // picture is found.
        LayerNames[i]->setText(files[i]);
        const QString file = ResolvePicture(dm_.DrawingsFolder(), files[i]);
        if (file.isEmpty())
            continue;
        const QImage picture = LoadPicture(file, Layers[i]->size());
        if (!picture.isNull())
            Layers[i]->setPixmap(QPixmap::fromImage(picture));
    }
}

}  // namespace rotary
