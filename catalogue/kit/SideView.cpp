/*
 * Shows a detail drawing as a stack of transparent pictures, with the unit's dimensions beside it,
 * and can save the stack as one bitmap. The base window builds its labels from a layout, and the
 * side view supplies that layout and fills the labels on activation from the configuration rules.
 * The file names given to ShowLayers are stored in hidden labels, from which BitBtn1Click later
 * loads the pictures again. ShowLayers must therefore have run before a drawing can be saved.
 */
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

LayeredView::LayeredView(TDM1& dm, const QString& model, const LayeredViewLayout& layout, QWidget* owner)
    : Form(owner), dm_(dm), model_(model), layout_(layout)
{
    setObjectName(layout.objectName);
    setWindowTitle(QString::fromUtf8("Détail singularité"));
    setFixedSize(layout.size);
    SetCentreOnOwner(true);
    setStyleSheet("QDialog { background: rgb(240, 240, 240); }");

    PanelImages = controls::Make<QWidget>(this, "PanelImages", layout.pictures);
    // The layers are children of PanelImages, so their common area starts at its origin and not at
    // the panel's place in the window.
    const QRect area(QPoint(0, 0), layout.pictures.size());
    for (qsizetype i = 0; i < layout.layerNames.size(); ++i) {
        // Later layers lie over the earlier ones: the drawing is their sum.
        QLabel* layer = controls::MakeLabel(PanelImages, layout.layerNames[i], area);
        layer->setAttribute(Qt::WA_TranslucentBackground);
        Layers.push_back(layer);
        // This hidden label holds the layer's file name, and its index must stay equal to that of
        // the layer.
        QLabel* name = controls::MakeLabel(this, QString("Label%1").arg(i + 1), QRect());
        name->hide();
        LayerNames.push_back(name);
    }
    // The shorter of the count and the list of rows sets the limit, so a layout with too few rows
    // gives fewer fields. Index 0 gets the letter A, index 11 the letter L.
    for (int i = 0; i < layout.dimensions && i < int(layout.dimensionRows.size()); ++i) {
        const QChar letter('A' + i);
        const int y = layout.dimensionRows[i];
        QLabel* caption =
            controls::MakeLabel(this, QString("LabelCote%1").arg(letter), QRect(736, y, 25, 18), QString(letter) + " =");
        QLabel* value = controls::MakeLabel(this, layout.dimensionName.arg(letter), QRect(761, y, layout.dimensionWidth, 18));
        for (QLabel* l : {caption, value})
            l->setStyleSheet(layout.dimensionStyle);
        Dimensions.push_back(value);
    }

    Panel2 = controls::Make<QWidget>(this, "Panel2", QRect(0, layout.size.height() - 50, layout.size.width(), 50));
    Panel2->hide();
    // Builds one side of the flow panel. The labels that change later are handed back through the
    // reference parameters; the fixed captions and units are left to the panel.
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

// The m³/h and l/s values of a side lie in the same place, so exactly one of the two may be
// visible, and the unit text has to change with them.
void LayeredView::RefreshUniteDebit()
{
    const bool ls = dm_.DebitLS;
    for (QLabel* l : {LabelDebitL1LS, LabelDebitR1LS})
        l->setVisible(ls);
    for (QLabel* l : {LabelDebitL1, LabelDebitR1})
        l->setVisible(!ls);
    for (QLabel* l : {LabelDebitL2, LabelDebitR2})
        l->setText(ls ? "l/s" : QString::fromUtf8("m³/h"));
}

bool LayeredView::BitBtn1Click(const QString& file)
{
    // The layers at their natural size, the first drawn giving the picture's.
    std::vector<QImage> layers(LayerNames.size());
    for (size_t i = 0; i < LayerNames.size(); ++i) {
        const QString path = ResolvePicture(dm_.DrawingsFolder(), LayerNames[i]->text());
        if (!path.isEmpty())
            layers[i] = LoadPicture(path, QSize());
    }
    // The first index in the order gives both the size of the bitmap and its lowest layer; without
    // that picture nothing is saved and the result is false. The indexes must lie within the
    // layers.
    const std::vector<int>& order = layout_.saveOrder;
    if (order.empty() || layers[order.front()].isNull())
        return false;
    // The format has no transparency, so the white fill is what shows through where the layers are
    // transparent.
    QImage view(layers[order.front()].size(), QImage::Format_RGB32);
    view.fill(Qt::white);
    QPainter p(&view);
    for (int i : order)
        if (!layers[i].isNull())
            p.drawImage(QPoint(0, 0), layers[i]);
    // Painting has to end before the image is saved.
    p.end();
    return view.save(file.isEmpty() ? QString("Test.bmp") : file, "BMP");
}

void LayeredView::ShowDimensions()
{
    QStringList columns;
    // Column names cannot be bound as query values, so they are built from the letters here, while
    // the model is bound. The column order is that of Dimensions, which lets one index serve both.
    for (size_t i = 0; i < Dimensions.size(); ++i)
        columns << QString("Cote%1").arg(QChar('A' + int(i)));
    // Without columns the SELECT would not be valid SQL.
    if (columns.isEmpty())
        return;
    QSqlQuery hr(dm_.SeriesDb());
    hr.prepare("SELECT " + columns.join(", ") + " FROM HR WHERE MODELE = ? LIMIT 1");
    hr.addBindValue(model_);
    if (hr.exec() && hr.next())
        for (size_t i = 0; i < Dimensions.size(); ++i)
            Dimensions[i]->setText(hr.value(int(i)).toString());
}

void LayeredView::ShowLayers(const std::vector<QString>& files)
{
    for (size_t i = 0; i < Layers.size(); ++i) {
        // Clearing first means that a layer with no name, no file or no readable picture stands
        // empty and does not keep the previous one. Names beyond the number of layers are ignored.
        Layers[i]->clear();
        const QString name = i < files.size() ? files[i] : QString();
        LayerNames[i]->setText(name);
        const QString file = name.isEmpty() ? QString() : ResolvePicture(dm_.DrawingsFolder(), name);
        if (file.isEmpty())
            continue;
        const QImage picture = LoadPicture(file, Layers[i]->size());
        if (!picture.isNull())
            Layers[i]->setPixmap(QPixmap::fromImage(picture));
    }
}

namespace {

LayeredViewLayout SideViewLayout()
{
    LayeredViewLayout l;
    l.objectName = "Frm_detail_Lateral";
    l.size = QSize(794, 571);
    l.pictures = QRect(130, 40, 475, 475);
    l.layerNames = {"Image1", "Image2", "Image3"};
    // The lower opening, the upper opening, the casing.
    l.saveOrder = {2, 1, 0};
    l.dimensions = 12;
    l.dimensionName = "Cote%1";
    // The cut to whole pixels makes the steps alternate between 19 and 20: the rows start at 155,
    // 174 and 194, and the twelfth at 369.
    for (int i = 0; i < 12; ++i)
        l.dimensionRows.push_back(155 + static_cast<int>(i * 19.5));
    return l;
}

}  // namespace

TFrm_detail_Lateral::TFrm_detail_Lateral(TDM1& dm, const QString& model, const Choices& choices,
                                         const ConfigRules& rules, QWidget* owner)
    : LayeredView(dm, model, SideViewLayout(), owner), choices_(choices), rules_(rules)
{
    LabelT = controls::MakeLabel(this, "LabelT", QRect(10, 180, 180, 20));
    LabelB = controls::MakeLabel(this, "LabelB", QRect(10, 370, 180, 20));
    LabelT->setWordWrap(true);
    LabelB->setWordWrap(true);
}

void TFrm_detail_Lateral::FormActivate()
{
    dm_.ReadUserValues();
    ShowDimensions();
    const auto keys = rules_.SideViewNameKeys(choices_, GD);
    LabelT->setText(dm_.Txt(keys[0]));
    LabelB->setText(dm_.Txt(keys[1]));
    const auto files = rules_.SideViewFiles(model_, choices_, GD);
    // The order of the files must match the layer names of the layout, as ShowLayers pairs them by
    // index.
    ShowLayers({files.begin(), files.end()});
    RefreshUniteDebit();
}

}  // namespace catalogue
