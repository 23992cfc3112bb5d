/*
 * Runs the window in which an assembly is built: the user steps through the drawings of a family,
 * adds, inserts or removes modules, and reads prices, a side view and one marker per price line.
 * The edits change the Assembly held in the session, and the controls are then filled from it
 * again. AfterEdit is the common end of an edit: prices first, then the computed modules and
 * markers, then the plan. A click on a marker opens the window that fits its line, with coils due
 * before fans. A red marker makes BitBtn6Click return false, which holds back OnPrint.
 */
#include "series/modular/MainWindow.h"

#include "framework/Captions.h"
#include "framework/DM1.h"
#include "framework/Pictures.h"
#include "framework/controls/Controls.h"
#include "framework/controls/LookupCombo.h"
#include "framework/controls/StringGrid.h"
#include "framework/dialogs/MenuRow.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "series/modular/CoilWindow.h"
#include "series/modular/FanWindow.h"
#include "series/modular/FilterWindow.h"
#include "series/modular/ModuleDialogs.h"
#include "framework/Accessories.h"
#include "framework/dialogs/OptionPicker.h"
#include "series/modular/StartWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>

namespace modular {

namespace {

// Indexed by family number minus one, not by place on the window: family 9 is the ninth caption
// although its button comes third.
const char* const kFamilyCaptions[10] = {"ZOV / (+)",     "ZOV / (-)",         "BA / (+)",
                                         "BA / (-)",      "GF / LB / FCA",     "MK2 / MK3 / GD",
                                         "CT / AU / VK / GR", "MS / ER / SR / GA", "ZOV / (Kw)",
                                         "BA / (Kw)"};

// Hourglass while an edit runs.
struct BusyCursor {
    // Qt stacks override cursors, so each one set needs its own restore. The destructor gives it
    // on every way out of the scope, early returns included.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

// RedessinerPlan compares stored drawings with paths built here, so both must come from this
// function to match.
QString DrawingPath(const QString& dessin) { return DM1->DrawingsFolder() + dessin + ".wmf"; }

// Gives a null pixmap when there is nothing to show, so a label can take the result without a
// check.
QPixmap Picture(const QString& path, const QSize& size)
{
    // True as soon as one side is zero or less.
    if (size.isEmpty())
        return {};
    // Only the file name of the path counts; the folder part is dropped and the name is looked up
    // in the drawings folder again.
    const QString file = ResolvePicture(DM1->DrawingsFolder(), QFileInfo(path).fileName());
    if (file.isEmpty())
        return {};
    QImage img = LoadPicture(file, size);
    return QPixmap::fromImage(img);
}

}  // namespace

// Scales a drawing down and centres it in the panel. With a panel of 260 x 185 and a drawing of
// 1000 x 1000, 1000 / 5.565 gives 179 for both sides, and the corner falls at (40, 3).
QRect ChooserGeometry(int hauteur, int largeur, const QSize& panel)
{
    // A drawing that would come out wider than 200 pixels takes the smaller scale. The change
    // falls at a width of 1119: 1118 gives 200 and keeps 5.565, while 1200 would give 215 and so
    // becomes 1200 / 7.5 = 160.
    const double k = num::Trunc(largeur / 5.565) > 200 ? 7.5 : 5.565;
    // The height uses the factor chosen from the width, which keeps the proportions.
    const int h = static_cast<int>(num::Trunc(hauteur / k));
    const int w = static_cast<int>(num::Trunc(largeur / k));
    // A drawing larger than the panel gets a negative corner and is cut on both sides alike.
    return {static_cast<int>(num::Trunc((panel.width() - w) / 2.0)),
            static_cast<int>(num::Trunc((panel.height() - h) / 2.0)), w, h};
}

// Paints what lies behind and around the modules; their pictures are separate labels that
// RedessinerPlan lays over this image at the same coordinates. The assembly is changed on the way:
// Layout runs and baseLeft may be set.
QImage DrawSideView(Assembly& a, const QSize& size)
{
    QImage img(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    img.fill(Qt::white);
    QPainter p(&img);
    // Grid: a pitch of 100/7 pixels whatever the scale.
    p.setPen(QColor(0xE5, 0xE5, 0xE5));
    // Integer arithmetic sets the number of lines: a width of 1014 gives 70, the last at x = 1000.
    // Each x is computed from i and not added up, so rounding does not pile up: 14, 28, 42, 57.
    for (int i = 1; i <= size.width() * 7 / 100; ++i) {
        const int x = static_cast<int>(num::Trunc(i * 100.0 / 7));
        p.drawLine(x, 0, x, size.height());
    }
    for (int j = 1; j <= size.height() * 7 / 100; ++j) {
        const int y = static_cast<int>(num::Trunc(j * 100.0 / 7));
        p.drawLine(0, y, size.width(), y);
    }
    // The positions read below come from the layout, so it has to run before the first text is
    // placed.
    a.Layout();
    QFont f("Small Fonts");
    f.setPixelSize(9);
    p.setFont(f);
    p.setPen(Qt::black);
    // drawText takes the baseline; adding the ascent lets the callers give the top of the text
    // instead.
    const auto centred = [&p](int x, int y, const QString& text) {
        const int w = p.fontMetrics().horizontalAdvance(text);
        p.drawText(x - w / 2, y + p.fontMetrics().ascent(), text);
    };
    const auto left = [&p](int x, int y, const QString& text) { p.drawText(x, y + p.fontMetrics().ascent(), text); };
    // TabDessin counts from 1, so the last module is at NbDessin itself.
    for (int k = 1; k <= a.NbDessin; ++k) {
        const Mydessin& m = a.TabDessin[k];
        const int x = m.imageleft + m.imagewidth / 2;
        centred(x, m.imagetop - 20, a.PE50 ? m.poidsAvecPE : m.poids);
        centred(x, m.imagetop + m.imageheight + 14, m.Dim_Long);
    }
    if (a.NbDessin > 0) {
        const Mydessin& m = a.TabDessin[a.NbDessin];
        // Height and width are written once, to the right of the last module, in steps of an
        // eighth of its picture. With a height of 80 the three lines start 26, 36 and 46 pixels
        // below the picture's top.
        const int x0 = m.imageleft + m.imagewidth + 5, t = m.imagetop, h = m.imageheight, h8 = h / 8;
        left(x0, t - 20, "kg");
        left(x0, t + h + 14, "mm(L)");
        left(x0, t - 4 + 3 * h8, m.Dim_haut + " mm(H)");
        left(x0 + 20, t - 4 + 4 * h8, "x");
        left(x0, t - 4 + 5 * h8, m.Dim_Larg + " mm(B)");
    }
    // Roof and base outlines.
    p.setPen(QPen(Qt::black, 1));
    // The roof is a strip 7 pixels high at a fixed place near the top, reaching 20 pixels past the
    // total width. A total of 5 or less draws none.
    const int s = a.TotalWidth();
    if (a.Toiture && s > 5)
        p.drawPolyline(QPolygon({QPoint(5, 21), QPoint(s + 20, 21), QPoint(s + 20, 28), QPoint(5, 28), QPoint(5, 21)}));
    if (a.Socle) {
        for (int k = 1; k <= a.NbDessin; ++k)
            if (a.TabDessin[k].Bawidth != 0) {
                // The base starts at the first module that has a base width, so modules without
                // one at the left end are passed over. If no module has one, baseLeft keeps its
                // earlier value.
                a.baseLeft = a.TabDessin[k].imageleft;
                break;
            }
        const int b = a.TotalBaseWidth(), xb = a.baseLeft, y = a.BasModules;
        if (b > xb)
            p.drawPolyline(QPolygon({QPoint(xb - 2, y - 2), QPoint(xb + b - 4, y - 2), QPoint(xb + b - 4, y + 12),
                                     QPoint(xb - 2, y + 12), QPoint(xb - 2, y - 2)}));
    }
    return img;
}

// Owned by the start window, whose place it takes: centred on it and kept
// inside the screen, never left half over it.
TFrm_Main::TFrm_Main(TFrm_Menu& menu) : Form(&menu), menu_(menu), session_(menu.State())
{
    setObjectName("Frm_Main");
    // CustomizeWindowHint with the title alone asks for a title bar without the usual system
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(1018, 742);
    SetCentreOnOwner(true);
    // A style sheet set on the window reaches its children too; those that set their own below
    // override it property by property.
    setStyleSheet("QWidget { color: #666666; } QLabel, QPushButton, QCheckBox { font-weight: bold; }");
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(pal);

    Menus = MakeMenuRow(this);
    Menus[1]->hide();  // no translation editor here
    // Each menu button opens its dialog; after the currency and the mark-up
    // the prices are read again and the accessory list must be chosen anew.
    const auto menuButton = [this](QPushButton* button, std::function<void()> dialog, bool reprice) {
        // The dialog and the flag are captured by value because the parameters of menuButton are
        // gone when the click comes.
        connect(button, &QPushButton::clicked, this, [this, dialog, reprice] {
            controls::Guard(this, [&] {
                dialog();
                if (!reprice)
                    return;
                DM1->ReadUserValues();
                // BitBtn6Click reads this flag and opens the accessory picker again before the
                // offer goes on.
                A().OptionsChoisies = false;
                Remplirprix();
            });
        });
    };
    menuButton(Menus[0], [this] { TFrm_Company(this).ShowModal(); }, false);
    menuButton(Menus[2], [this] { TFrm_devise(this).ShowModal(); }, true);
    menuButton(Menus[3], [this] {
        TFrm_About about(this);
        about.setWindowTitle(WithoutHotKey(DM1->Txt("txt0005")));
        about.ShowModal();
    }, false);
    menuButton(Menus[4], [this] { TFrm_Unit(this).ShowModal(); }, false);
    menuButton(Menus[5], [] { TFrm_MarkUp(nullptr).ShowModal(); }, true);

    wwDBLookupCombo1 = MakeLanguagePicker(this, 865);
    wwDBLookupCombo1->SetRows(LanguageRows(*DM1));
    // The rows are read again before the list drops down, so it shows the languages as they are at
    // that moment.
    wwDBLookupCombo1->SetOnBeforeDropDown([this] { wwDBLookupCombo1->SetRows(LanguageRows(*DM1)); });

    Label11 = controls::MakeLabel(this, "Label11", QRect(10, 28, 580, 18));
    const bool catalogue = menu_.EditionInUse().catalogue;
    // Button order on the window: the catalogue's fan families first.
    static const int order[10] = {1, 2, 9, 3, 4, 10, 5, 6, 7, 8};
    // Counts the offered buttons alone, which leaves no gap in the grid. Without the catalogue,
    // family 3 takes slot 0 and family 6 slot 4, the first place of the second row at (10, 92).
    int slot = 0;
    for (int i = 0; i < 10; ++i) {
        const int family = order[i];
        const bool offered = catalogue || (family != 1 && family != 2 && family != 9);
        // The offered families stand four to a row.
        const int at = offered ? slot++ : 0;
        auto* b = controls::Make<QPushButton>(this, QString("BtnType%1").arg(family),
                                              QRect(10 + (at % 4) * 145, 50 + (at / 4) * 42, 140, 38));
        b->setText(kFamilyCaptions[family - 1]);
        // A family that is not offered still gets its button, hidden at slot 0, so BtnTypes has no
        // null entry.
        b->setVisible(offered);
        connect(b, &QPushButton::clicked, this, [this, family] { controls::Guard(this, [this, family] { BtnTypeClick(family); }); });
        // Stored by family number, whatever the slot, to agree with kFamilyCaptions.
        BtnTypes[static_cast<size_t>(family - 1)] = b;
    }

    PanelSchemaREC = controls::MakeLabel(this, "PanelSchemaREC", QRect(600, 25, 260, 185));
    PanelSchemaREC->setAlignment(Qt::AlignCenter);
    PanelSchemaREC->setWordWrap(true);
    PanelSchemaREC->setStyleSheet("background: white; border: 1px solid #c0c0c0;");
    // A child of the panel, so the rectangle from ChooserGeometry can be used as it is.
    Imageselect = controls::MakeLabel(PanelSchemaREC, "Imageselect", QRect(40, 2, 181, 181));
    Imageselect->setScaledContents(true);
    Imageselect->setStyleSheet("border: none; background: transparent;");
    Imageselect->installEventFilter(this);
    wwDBNavigator1 = controls::Make<QPushButton>(this, "wwDBNavigator1", QRect(865, 80, 40, 40));
    wwDBNavigator1->setText(QString::fromUtf8("◀"));
    wwDBNavigator2 = controls::Make<QPushButton>(this, "wwDBNavigator2", QRect(910, 80, 40, 40));
    wwDBNavigator2->setText(QString::fromUtf8("▶"));
    connect(wwDBNavigator1, &QPushButton::clicked, this, [this] { controls::Guard(this, [this] { ChooserStep(-1); }); });
    connect(wwDBNavigator2, &QPushButton::clicked, this, [this] { controls::Guard(this, [this] { ChooserStep(1); }); });

    BitBtn1 = controls::Make<QPushButton>(this, "BitBtn1", QRect(10, 178, 130, 36));
    BitBtn2 = controls::Make<QPushButton>(this, "BitBtn2", QRect(155, 178, 130, 36));
    BitBtn3 = controls::Make<QPushButton>(this, "BitBtn3", QRect(300, 178, 130, 36));
    // Insertion makes no sense in an empty assembly; FormShow and AfterEdit show the button once
    // there is a module.
    BitBtn2->hide();
    connect(BitBtn1, &QPushButton::clicked, this, [this] { controls::Guard(this, [this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { controls::Guard(this, [this] { BitBtn2Click(); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { controls::Guard(this, [this] { BitBtn3Click(); }); });

    wwCheckBox1 = controls::Make<QCheckBox>(this, "wwCheckBox1", QRect(870, 130, 140, 20));
    wwCheckBox2 = controls::Make<QCheckBox>(this, "wwCheckBox2", QRect(870, 150, 140, 20));
    wwCheckBox3 = controls::Make<QCheckBox>(this, "wwCheckBox3", QRect(870, 170, 140, 20));
    wwCheckBox4 = controls::Make<QCheckBox>(this, "wwCheckBox4", QRect(870, 190, 140, 20));
    wwCheckBox3->setText("PE 50mm");
    wwCheckBox3->hide();
    wwCheckBox4->setVisible(catalogue);
    // The signal is clicked and not toggled: setChecked does not emit it, so wwCheckBox1Click can
    // put the boxes back without being called again.
    for (QCheckBox* c : {wwCheckBox1, wwCheckBox2, wwCheckBox3})
        connect(c, &QCheckBox::clicked, this, [this] { controls::Guard(this, [this] { wwCheckBox1Click(); }); });
    // This box has its own handler because a dialog decides its state; that handler then goes on
    // to wwCheckBox1Click.
    connect(wwCheckBox4, &QCheckBox::clicked, this, [this] { controls::Guard(this, [this] { wwCheckBox4Click(); }); });

    auto* panel0 = new QWidget(this);
    panel0->setObjectName("Panel0");
    panel0->setGeometry(0, 218, 1018, 255);
    Image0 = controls::MakeLabel(panel0, "Image0", QRect(2, 2, 1014, 251));
    for (int i = 0; i < 10; ++i) {
        // The labels start with an empty rectangle; RedessinerPlan gives them place, picture and
        // visibility. Being children of Image0, they lie over the side view.
        QLabel* l = controls::MakeLabel(Image0, QString("Image%1").arg(i + 1), QRect());
        l->setScaledContents(true);
        // The tag runs from 1 to 10 like the index of TabDessin. eventFilter recognises a module
        // picture by this property.
        l->setProperty("tag", i + 1);
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
        Images[static_cast<size_t>(i)] = l;
    }

    StringGrid1 = new controls::StringGrid(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setGeometry(10, 476, 470, 236);
    StringGrid1->SetColCount(6);
    // One row for each position: price line p stands in row p - 1.
    StringGrid1->SetRowCount(kMaxPositions);
    StringGrid1->SetFixedCols(0);
    StringGrid1->SetFixedRows(0);
    StringGrid1->SetDefaultRowHeight(11);
    // The last two columns have no width. ShowPrices still fills them with the delivery time and
    // the monte value of the line, unseen by the user.
    const int widths[6] = {50, 290, 70, 37, 0, 0};
    for (int c = 0; c < 6; ++c)
        StringGrid1->SetColWidth(c, widths[c]);
    QFont gridFont("Tahoma");
    gridFont.setPixelSize(10);
    gridFont.setBold(true);
    StringGrid1->setFont(gridFont);
    // One marker beside each price line.
    for (int p = 0; p < kMaxPositions; ++p) {
        // The height of a marker is read from the grid, so the row count and row height have to be
        // set before this loop.
        QLabel* s = controls::MakeLabel(this, QString(p == 0 ? "panelS%1" : "PanelS%1").arg(p + 1),
                                        QRect(484, StringGrid1->y() + 1 + StringGrid1->rowViewportPosition(p), 10, 10));
        s->hide();
        // eventFilter takes this number as the price line whose window a click opens.
        s->setProperty("position", p + 1);
        s->setCursor(Qt::PointingHandCursor);
        s->installEventFilter(this);
        PanelS[static_cast<size_t>(p)] = s;
    }
    StringGrid2 = new controls::StringGrid(this);
    StringGrid2->setObjectName("StringGrid2");
    StringGrid2->setGeometry(10, 714, 470, 22);
    StringGrid2->setFont(gridFont);
    StringGrid2->SetColCount(6);
    StringGrid2->SetRowCount(1);
    StringGrid2->SetFixedCols(0);
    StringGrid2->SetFixedRows(0);
    StringGrid2->SetDefaultRowHeight(16);
    // The same widths as in the price grid keep the total under the price column.
    for (int c = 0; c < 6; ++c)
        StringGrid2->SetColWidth(c, widths[c]);

    BitBtn5 = controls::Make<QPushButton>(this, "BitBtn5", QRect(560, 490, 180, 40));
    BitBtn16 = controls::Make<QPushButton>(this, "BitBtn16", QRect(560, 540, 180, 40));
    Panel22 = new QWidget(this);
    Panel22->setObjectName("Panel22");
    Panel22->setGeometry(750, 540, 90, 40);
    // Shown by BitBtn16Click and hidden again by Timer2.
    Panel22->hide();
    BitBtn12 = controls::Make<QPushButton>(Panel22, "BitBtn12", QRect(0, 0, 44, 40));
    BitBtn13 = controls::Make<QPushButton>(Panel22, "BitBtn13", QRect(46, 0, 44, 40));
    const QString folder = DM1->DrawingsFolder();
    // The icons are loaded before the end of the constructor because BitBtn12Click copies one to
    // BitBtn16 there. A picture that is not found leaves its button without an icon.
    for (auto [b, name] : {std::pair{BitBtn12, "ArrowLeft.svg"}, std::pair{BitBtn13, "ArrowRight.svg"}}) {
        const QString file = ResolvePicture(folder, name);
        if (!file.isEmpty())
            b->setIcon(QPixmap::fromImage(LoadPicture(file, QSize(32, 32))));
        b->setIconSize(QSize(28, 28));
    }
    Timer2 = new QTimer(this);
    Timer2->setInterval(3000);
    connect(Timer2, &QTimer::timeout, this, [this] {
        Panel22->hide();
        // A QTimer repeats by default; stopping it here makes it fire once for each opening of the
        // panel.
        Timer2->stop();
    });
    connect(BitBtn16, &QPushButton::clicked, this, [this] { BitBtn16Click(); });
    connect(BitBtn12, &QPushButton::clicked, this, [this] { BitBtn12Click(); });
    connect(BitBtn13, &QPushButton::clicked, this, [this] { BitBtn13Click(); });

    BitBtn6 = controls::Make<QPushButton>(this, "BitBtn6", QRect(560, 590, 180, 40));
    BitBtn7 = controls::Make<QPushButton>(this, "BitBtn7", QRect(790, 490, 180, 40));
    BitBtn9 = controls::Make<QPushButton>(this, "BitBtn9", QRect(790, 540, 180, 40));
    BitBtn4 = controls::Make<QPushButton>(this, "BitBtn4", QRect(790, 680, 180, 40));
    connect(BitBtn5, &QPushButton::clicked, this, [this] { controls::Guard(this, [this] { BitBtn5Click(); }); });
    connect(BitBtn6, &QPushButton::clicked, this, [this] {
        controls::Guard(this, [this] {
            // Printing needs both a ready offer and a handler. BitBtn6Click comes first, so its
            // messages and the total are dealt with even when OnPrint is empty.
            if (BitBtn6Click() && OnPrint)
                OnPrint(*this);
        });
    });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { controls::Guard(this, [this] { BitBtn7Click(); }); });
    connect(BitBtn9, &QPushButton::clicked, this, [this] { controls::Guard(this, [this] { BitBtn9Click(); }); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { controls::Guard(this, [this] { BitBtn4Click(); }); });
    // On a low screen the total line and the back button stay in view while
    // the rest scrolls.
    SetPinned({StringGrid2, BitBtn4});

    // FormCreate.
    A().Zoom = 100;
    // Starts with the left side chosen; this needs BitBtn16 and the arrow icons to exist already.
    BitBtn12Click();
    A().SpecialTexte.clear();
    A().SpecialPrix.clear();
    A().SpecialActif = true;
    RedessinerPlan();
}

TFrm_Main::~TFrm_Main() = default;

Assembly& TFrm_Main::A() { return session_.assembly; }

const Assembly& TFrm_Main::A() const { return session_.assembly; }

void TFrm_Main::Open(const ModelData& data)
{
    // Stored before the window is shown, because FormShow takes the first family's rows from it.
    data_ = data;
    ShowModal();
}

// Puts the window in step with the session at each showing: first family, language, then prices if
// the group has to be done again.
void TFrm_Main::FormShow()
{
    BtnTypeClick(menu_.EditionInUse().firstFamily);
    Langue();
    // Set by BitBtn7Click when the user left with the modules kept. They are priced for the model
    // now chosen, and rescaled before the plan is drawn.
    if (session_.RefaireGroupe) {
        Remplirprix();
        A().AutoscaleMin(View());
        RedessinerPlan();
    }
    BitBtn2->setVisible(A().NbDessin > 0);
    // The handler is taken off while the key is set, so that showing the current language does not
    // count as a pick by the user.
    wwDBLookupCombo1->SetOnChange({});
    wwDBLookupCombo1->SetKeyValue(QString::number(DM1->LangueId));
    wwDBLookupCombo1->SetOnChange([this] { controls::Guard(this, [this] { wwDBLookupCombo1Change(); }); });
}

// Only the values are read; the prices on screen stay until ShowPrices runs again.
void TFrm_Main::FormActivate() { DM1->ReadUserValues(); }

void TFrm_Main::wwDBLookupCombo1Change()
{
    // A new language re-translates the window and the price lines; the
    // assembly keeps its prices and its rated fans.
    if (TakePickedLanguage(*DM1, *wwDBLookupCombo1)) {
        Langue();
        ShowPrices();
    }
}

void TFrm_Main::Langue()
{
    // The texts have to be read anew before the first Txt below, or the captions would keep the
    // old language.
    DM1->RereadLanguage();
    const auto txt = [](const char* key) { return DM1->Txt(key); };
    setWindowTitle(DM1->SeriesCaption());
    static const char* const menuKeys[6] = {"txt0004", "txt0096", "txt0006", "txt0005", "txt0719", "txt0789"};
    for (int i = 0; i < 6; ++i)
        Menus[static_cast<size_t>(i)]->setText(txt(menuKeys[i]));
    // The numbers give the order from left to right; 1 is left out because that button is hidden.
    LayOutMenuRow(Menus, {0, 2, 4, 5, 3}, Label11->font());
    BitBtn4->setText(txt("txt0029"));
    BitBtn5->setText(txt("txt0316"));
    BitBtn6->setText(txt("txt0028"));
    // The caption goes in column 1 of the total line; ShowPrices writes the amount and the
    // currency in columns 2 and 3.
    StringGrid2->SetCells(1, 0, txt("txt0258"));
    Label11->setText(txt("txt0269") + " (" + session_.ModeleChoisi + ")");
    BitBtn1->setText(txt("txt0270"));
    BitBtn2->setText(txt("txt0271"));
    BitBtn3->setText(txt("txt0272"));
    BitBtn16->setText(txt("txt0335"));
    BitBtn7->setText(txt("txt0336"));
    BitBtn9->setText(txt("txt0366"));
    wwCheckBox1->setText(txt("txt0353"));
    wwCheckBox2->setText(txt("txt0526"));
    wwCheckBox4->setText(txt("txt0371"));
}

// ---- Chooser -----------------------------------------------------------------------------

void TFrm_Main::BtnTypeClick(int family)
{
    family_ = family;
    familyRows_ = data_.Family(family);
    // A new family starts at its first drawing. For an empty family Current() then gives null and
    // ShowChooser shows a text instead.
    current_ = 0;
    ShowChooser();
}

void TFrm_Main::ChooserStep(int delta)
{
    // With no rows the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (familyRows_.empty())
        return;
    // The step stops at both ends and does not wrap round.
    current_ = std::clamp(current_ + delta, 0, static_cast<int>(familyRows_.size()) - 1);
    ShowChooser();
}

// Null when the family has no rows. The pointer leads into familyRows_, so it must not be kept
// beyond the next BtnTypeClick.
const DrawingRow* TFrm_Main::Current() const
{
    if (current_ < 0 || current_ >= static_cast<int>(familyRows_.size()))
        return nullptr;
    return &familyRows_[static_cast<size_t>(current_)];
}

void TFrm_Main::ShowChooser()
{
    const DrawingRow* row = Current();
    if (!row) {
        Imageselect->clear();
        Imageselect->hide();
        // Emptied together with the picture, so no path of an earlier drawing stays behind when
        // there is no current row.
        DessinCourant.clear();
        PanelSchemaREC->setText(DM1->Txt("txt0365") + " " + session_.ModeleChoisi);
        return;
    }
    PanelSchemaREC->setText(QString());
    DessinCourant = DrawingPath(row->dessin);
    // The rectangle comes first because the picture is loaded at exactly that size.
    const QRect g = ChooserGeometry(row->hauteur, row->largeur, PanelSchemaREC->size());
    Imageselect->setGeometry(g);
    Imageselect->setPixmap(Picture(DessinCourant, g.size()));
    Imageselect->setToolTip(row->conseil);
    Imageselect->show();
}

// ---- Editing ------------------------------------------------------------------------------

void TFrm_Main::Warn(const char* key) { controls::ShowMessage(this, DM1->Txt(key)); }

// The order matters: RedessinerPlan picks the MS drawing from the labels of the price lines, so
// these must be up to date.
void TFrm_Main::AfterEdit()
{
    Remplirprix();
    BitBtn2->setVisible(A().NbDessin > 0);
    RedessinerPlan();
}

void TFrm_Main::AddOrInsert(bool insert)
{
    // Without a current drawing nothing happens, not even a message or a new pricing.
    const DrawingRow* row = Current();
    if (!row)
        return;
    BusyCursor busy;
    // A carbon filter too small for the flow is told, and added all the same.
    if (Classify(*row, View()).carbonFilter)
        if (const std::optional<int> limit = CarbonFilterLimit(session_.ModeleChoisi);
            limit && menu_.SupplyFlow() > *limit)
            controls::ShowMessage(this, DM1->Txt("txt0374") + " " + QString::number(*limit) + QString::fromUtf8(" m³/h."));
    // The exhaust flow is asked for after the module is in, but before AfterEdit, so the
    // computation there already uses the new value.
    const EditOutcome outcome = insert ? A().Insert(*row, DessinCourant, View()) : A().Add(*row, DessinCourant, View());
    // An MK3 box added at the end asks for the exhaust flow of the modules
    // after it; an inserted one does not (its picture's double click does).
    if (outcome == EditOutcome::Done && !insert && Classify(*row, View()).mk3)
        AskExhaustFlow();
    switch (outcome) {
    case EditOutcome::Refused:
        Warn("txt0322");
        break;
    case EditOutcome::NothingSelected:
        Warn("txt0321");
        break;
    case EditOutcome::Full:
        if (insert)
            Warn("txt0321");  // adding to ten modules does nothing, silently
        break;
    case EditOutcome::NoPositions:
        Warn("txt1651");
        break;
    case EditOutcome::Done:
        break;
    }
    // An insertion drops the selection, 0 being no module since tags start at 1; adding keeps it.
    // It is set before AfterEdit, which redraws the frames from it.
    A().ModuleSelect = insert ? 0 : A().ModuleSelect;
    AfterEdit();
}

void TFrm_Main::BitBtn1Click() { AddOrInsert(false); }

void TFrm_Main::BitBtn2Click() { AddOrInsert(true); }

void TFrm_Main::BitBtn3Click()
{
    BusyCursor busy;
    // With nothing selected the user is told, and the steps below still run on the unchanged
    // assembly.
    if (A().Remove() == EditOutcome::NothingSelected)
        Warn("txt0273");
    Remplirprix();
    // The scale changes before AfterEdit, so the plan is drawn once at the new scale.
    A().AutoscaleMax(View());
    AfterEdit();
}

void TFrm_Main::Image1Click(int tag)
{
    // The selection lives in the assembly, so RedessinerPlan can draw the frame again. The loop
    // moves the frame at once without redrawing the plan.
    A().ModuleSelect = tag;
    for (int i = 0; i < 10; ++i)
        Images[static_cast<size_t>(i)]->setStyleSheet(i + 1 == tag ? "border: 2px solid #0064b3;" : "");
}

// Common handler of the extra lines. It reads all four boxes whichever was clicked, and the
// assembly takes them over only if they fit.
void TFrm_Main::wwCheckBox1Click()
{
    Assembly& a = A();
    const bool roof = wwCheckBox1->isChecked(), base = wwCheckBox2->isChecked();
    const bool pe = wwCheckBox3->isChecked(), other = wwCheckBox4->isChecked();
    const int wanted = int(roof) + int(base) + int(pe) + int(other);
    // The second test lets a box be cleared even when the list is full. With one position free
    // beside the modules and the roof on it, ticking the base makes 2 extra lines and is refused,
    // while clearing the roof makes 0 and passes.
    if (a.ModulePositions() + wanted > kMaxPositions && wanted > a.ExtraLines()) {
        // No room for another line: the box goes back as it was.
        wwCheckBox1->setChecked(a.Toiture);
        wwCheckBox2->setChecked(a.Socle);
        wwCheckBox3->setChecked(a.PE50);
        wwCheckBox4->setChecked(a.Autre);
        Warn("txt1651");
        return;
    }
    a.Toiture = roof;
    a.Socle = base;
    a.PE50 = pe;
    a.Autre = other;
    AfterEdit();
}

// Leaves the window with the modules kept but their positions cleared. The flag makes FormShow
// price them anew next time, and the accessories have to be chosen again.
void TFrm_Main::BitBtn7Click()
{
    A().OptionsChoisies = false;
    A().ClearPositions();
    session_.RefaireGroupe = true;
    SetModalResult(controls::mrOk);
}

void TFrm_Main::BitBtn9Click()
{
    A().NouveauGroupe();
    wwCheckBox1->setChecked(false);
    wwCheckBox2->setChecked(false);
    // The group is empty now, so the next FormShow has nothing to do again.
    session_.RefaireGroupe = false;
    AfterEdit();
}

void TFrm_Main::BitBtn4Click()
{
    // Leaving this way gives up the assembly, and the flow fields of the start window are emptied
    // below as well.
    BitBtn9Click();
    A().Zoom = 100;
    menu_.Edit1->clear();
    menu_.Edit1LS->clear();
    SetModalResult(controls::mrCancel);
}

// The two side flags are set together and must stay opposite, here and in BitBtn13Click. BitBtn16
// carries the arrow of the side in use.
void TFrm_Main::BitBtn12Click()
{
    BitBtn16->setIcon(BitBtn12->icon());
    A().CoteGauche = true;
    A().CoteDroit = false;
}

void TFrm_Main::BitBtn13Click()
{
    BitBtn16->setIcon(BitBtn13->icon());
    A().CoteGauche = false;
    A().CoteDroit = true;
}

void TFrm_Main::BitBtn16Click()
{
    Panel22->show();
    // Starting a running timer restarts it, so a second click gives the panel three more seconds.
    Timer2->start();
}

// ---- Prices and view ------------------------------------------------------------------------

void TFrm_Main::Remplirprix()
{
    // The lines are built first: ShowPrices copies them to the grid, and MAJPanel computes the
    // modules and sets the markers that belong to them.
    A().Remplirprix(View(), session_.ModeleChoisi);
    ShowPrices();
    MAJPanel();
}

// Shows the lines as the assembly holds them and computes no module, which is why a change of
// language can call it alone.
void TFrm_Main::ShowPrices()
{
    const Assembly& a = A();
    QString label = session_.ModeleChoisi;
    if (menu_.EditionInUse().catalogue)
        label.replace("Orvex Kelto", DM1->Txt("txt0654"), Qt::CaseInsensitive);
    else
        label.replace("Kelto", DM1->Txt("txt0925"), Qt::CaseInsensitive);
    // One factor for all lines: rate, coefficient and mark-up. With 2, 0.5 and 1.2 it is 1.2, and
    // a line of 100 shows 120. The assembly keeps the price without it.
    const double factor = DM1->TauxDevise * DM1->CoeffPrix * DM1->MarkupFacteur;
    double total = 0;
    // All rows are emptied first, or a shorter list would leave old lines at the bottom.
    for (int r = 0; r < kMaxPositions; ++r)
        StringGrid1->SetRow(r, {});
    for (int p = 1; p <= a.NbPrix; ++p) {
        const MyPrix& line = a.TabPrix[p];
        // A price that cannot be read as a number counts as 0.
        const double price = num::TryStrToFloat(line.prix).value_or(0) * factor;
        // The sum takes the prices before they are formatted, so it can differ in the last digit
        // from the sum of the cells shown.
        total += price;
        // The asterisks of the PE version go into the grid alone; TabPrix keeps the plain code,
        // which BitBtn6Click searches for.
        StringGrid1->SetRow(p - 1, {a.PE50 ? "*" + line.codeid + "*" : line.codeid, label + line.libelle,
                                    num::Fixed(price, 15, DM1->NbDecimales), DM1->Devise, line.delaimin, line.monte});
    }
    StringGrid2->SetCells(2, 0, num::Fixed(total, 15, DM1->NbDecimales));
    StringGrid2->SetCells(3, 0, DM1->Devise);
    // The total is kept in the user's settings as the text just shown, with its decimals but
    // without the currency.
    platform::SettingsStore::User().WriteString("Commun\\LastOffre", "prix", StringGrid2->Cells(2, 0));
}

void TFrm_Main::ShowMarkers()
{
    // The catalogue edition computes nothing, so no marker is red.
    for (int p = 1; p <= kMaxPositions; ++p) {
        QLabel* s = PanelS[static_cast<size_t>(p - 1)];
        const Marker m = menu_.EditionInUse().catalogue ? Marker::Hidden : A().MarkerOf(p);
        s->setVisible(m != Marker::Hidden);
        s->setStyleSheet(m == Marker::Red ? "background: #ff0000;" : "background: #008000;");
        // AnyRed reads this property, so the colour and the property have to be set together.
        s->setProperty("red", m == Marker::Red);
    }
}

// Records the rating and refreshes the markers; the modules are not computed again.
void TFrm_Main::FanWindowClosed(int tag)
{
    session_.RefaireGroupe = false;
    A().FanRated(tag);
    ShowMarkers();
}

void TFrm_Main::MAJPanel()
{
    // The catalogue edition computes no module.
    if (!menu_.EditionInUse().catalogue)
        ComputePassiveModules(A(), session_.ModeleChoisi, Sing(), Flows(), session_.TinKW, session_.PositionKW);
    ShowMarkers();
}

// The tables are read from the shared database on the first call and kept for later ones.
const SingLookups& TFrm_Main::Sing()
{
    if (!sing_) {
        sing_ = LoadSingularites(DM1->SharedDb());
        // The text is looked up when it is needed, so it follows a change of language although the
        // tables are kept.
        sing_->txt = [](const char* key) { return DM1->Txt(key); };
    }
    return *sing_;
}

// Put together at each call, so a flow changed in the start window or by AskExhaustFlow counts at
// the next computation.
SideFlows TFrm_Main::Flows() const { return {menu_.SupplyFlow(), session_.QExtraction}; }

bool TFrm_Main::AnyRed(bool coilsOnly) const
{
    for (int p = 1; p <= kMaxPositions; ++p) {
        const QLabel* s = PanelS[static_cast<size_t>(p - 1)];
        // isHidden tells whether the marker itself was hidden; isVisible would also be false while
        // the whole window is not shown. With coilsOnly the ZOV lines are passed over.
        if (!s->isHidden() && s->property("red").toBool() && !(coilsOnly && A().TabPrix[p].sing == "ZOV"))
            return true;
    }
    return false;
}

void TFrm_Main::ShowModuleDialog(int p)
{
    Assembly& a = A();
    const QString sing = a.TabPrix[p].sing;
    // The line is computed again before its window opens, so the values shown match the present
    // flows.
    CalculPDC2(a, p, sing, session_.ModeleChoisi, a.TabPrix[p].codeid, Sing(), Flows(), session_.TinKW,
               session_.PositionKW);
    if (IsFilter(sing)) {
        const MyEU& eu = a.TabEU[p];
        TFrm_detail_filtre w(*DM1, this);
        // These fill rows 1 to 5; row r has index r - 1.
        const QString values[] = {eu.ClasseEU, eu.TypeEU, eu.MarqueEU, eu.DimEU, eu.qteEU};
        for (int i = 0; i < 5; ++i)
            w.Values[static_cast<size_t>(i)]->setText(values[i]);
        // Index 5 is not filled directly: the flow goes through SetFlow, which keeps the l/s label
        // in step.
        w.SetFlow(eu.debitEU);
        w.Values[6]->setText(eu.VitesseEU);
        w.Values[7]->setText(eu.PDCEU);
        // The carbon volume and contact time belong to carbon filters only.
        const bool carbon = sing == "FCA" && !eu.qteEU.isEmpty();
        if (carbon) {
            // A quantity that is not a whole number counts as 0.
            const int qty = num::TryStrToInt(eu.qteEU).value_or(0);
            w.Values[8]->setText(CarbonVolume(qty));
            w.Values[9]->setText(ContactTime(qty, menu_.SupplyFlow()));
        }
        // Indexes 8 and 9 are rows 9 and 10. Their unit labels are found by name, "Label9b" and
        // "Label10b", and one that does not exist is passed over.
        for (size_t i : {size_t(8), size_t(9)}) {
            w.Captions[i]->setVisible(carbon);
            w.Values[i]->setVisible(carbon);
            if (QLabel* unit = w.findChild<QLabel*>("Label" + QString::number(i + 1) + "b"))
                unit->setVisible(carbon);
        }
        w.ShowModal();
    } else if (sing == "KW") {
        // The side of the assembly on which the module stands decides which of the two flows
        // applies.
        const double flow = OnExhaustSide(a, p) ? session_.QExtraction : menu_.SupplyFlow();
        TFrm_detail_kw w(*DM1, a.TabKW[p], this);
        w.Fill(flow);
        w.ShowModal();
        // An empty value leaves the earlier one in the session; a new one goes into the next
        // computation.
        if (!w.TinKW.isEmpty())
            session_.TinKW = w.TinKW;
    } else if (sing == "CT" || sing == "MK2" || sing == "MK3" || sing == "GD" || sing == "MS") {
        // The remaining kinds share one dialog, which gets the kind as a parameter. A kind named
        // in none of the branches opens nothing.
        ModuleDetailDialog w(*DM1, sing, this);
        w.Fill(a, p);
        w.ShowModal();
    }
}

void TFrm_Main::Image1DblClick(int tag)
{
    Assembly& a = A();
    // A picture is tied to its price lines through dessinref, which holds the tag as text. Only an
    // MK3 line reacts to the double click.
    for (int p = 1; p <= a.NbPrix; ++p) {
        if (a.TabPrix[p].dessinref != QString::number(tag) || a.TabPrix[p].sing != "MK3")
            continue;
        if (AskExhaustFlow())
            Remplirprix();
    }
}

// True when a new flow was accepted. The session is changed but nothing is computed here; that is
// left to the caller.
bool TFrm_Main::AskExhaustFlow()
{
    // The exhaust flow is a share of the supply flow: without one there is
    // no flow to offer, and the user is told where the supply flow comes from.
    if (menu_.SupplyFlow() <= 0) {
        controls::ShowMessage(this, DM1->Txt("txt2720"));
        return false;
    }
    TFrm_DebitOut w(*DM1, menu_.SupplyFlow(), session_.QExtraction, this);
    // Only an accepted flow changes the assembly; the title bar cancels.
    if (w.ShowModal() != controls::mrOk)
        return false;
    session_.QExtraction = w.QExtraction();
    return true;
}

void TFrm_Main::wwCheckBox4Click()
{
    Assembly& a = A();
    TFrm_Special w(*DM1, this);
    // The dialog starts from the stored entry, so cancelling loses nothing.
    w.Edit1->setText(a.SpecialTexte);
    w.Edit2->setText(a.SpecialPrix);
    w.CheckBox1->setChecked(a.SpecialActif);
    w.ShowModal();
    if (w.ModalResult() == controls::mrOk) {
        a.SpecialTexte = w.Edit1->text();
        a.SpecialPrix = w.Edit2->text();
        a.SpecialActif = w.CheckBox1->isChecked();
        // The click has already switched the box, so it is set again on both ways out: from the
        // dialog after OK, from the assembly after a cancel.
        wwCheckBox4->setChecked(w.Autre());
    } else {
        wwCheckBox4->setChecked(a.Autre);
    }
    // The room check and the update are the same as for the other boxes, so a refused line puts
    // this box back too.
    wwCheckBox1Click();
}

OptionPickerSetup TFrm_Main::PickerSetup() const
{
    OptionPickerSetup setup;
    setup.sizeCode = OptionSize(session_.ModeleChoisi);
    setup.titleKeys = {"txt0312", "txt0082", "txt0026"};
    const OptionFacts facts = FactsOf(A(), session_.ModeleChoisi);
    // The facts are captured by value because the function outlives this method. A row without a
    // mandatory option is left as it is.
    setup.preselect = [facts](OptionRow& row) {
        if (const std::optional<MandatoryOption> m = MandatoryFor(row.id, facts)) {
            row.qty = num::IntToStr(m->qty);
            row.base = m->base;
        }
    };
    return setup;
}

void TFrm_Main::BitBtn5Click()
{
    // A second opening keeps the rows already picked and reprices them.
    DM1->OptionsChosen = A().OptionsChoisies;
    {
        // The block ends the picker before the flags below are set.
        TFrm_Options picker(*DM1, PickerSetup(), this);
        picker.ShowModal();
    }
    // Set however the picker was closed, so BitBtn6Click does not open it a second time.
    A().OptionsChoisies = true;
    DM1->OptionsChosen = true;
}

// Prepares the offer and tells whether it may be printed. The total is computed and stored even
// when the answer is no.
bool TFrm_Main::BitBtn6Click()
{
    Assembly& a = A();
    // A long delivery time of a coil is told first; the offer goes on.
    const auto delivery = [&a](std::initializer_list<const char*> codes) -> const MyPrix* {
        // The lines are searched in order, and the first whose code is in the list is returned, or
        // null if there is none.
        for (int p = 1; p <= a.NbPrix; ++p)
            for (const char* c : codes)
                if (a.TabPrix[p].codeid == c)
                    return &a.TabPrix[p];
        return nullptr;
    };
    // At most one message appears: the second pair of codes is looked for only if the first is
    // absent.
    if (const MyPrix* kyr = delivery({"845667", "845671"}))
        controls::ShowMessage(this, "KYR7-4dx : " + DM1->Txt("txt0663") + " : " + kyr->delaimin);
    else if (const MyPrix* jyv = delivery({"845648", "845652"}))
        controls::ShowMessage(this, "JYV800-4dx : " + DM1->Txt("txt0663") + " : " + jyv->delaimin);
    // Determined here but reported at the end, so the accessories and the total are still dealt
    // with when a marker is red.
    const bool ready = !AnyRed(false);
    if (!a.OptionsChoisies) {
        DM1->OptionsChosen = false;
        TFrm_Options picker(*DM1, PickerSetup(), this);
        picker.ShowModal();
        a.OptionsChoisies = true;
    }
    // The flag has to be in DM1 before the accessories are computed.
    DM1->OptionsChosen = a.OptionsChoisies;
    CalculAccessoires(*DM1);
    // The factor applies to the module lines alone; the accessory totals are added as they stand.
    // With accessories of 50 and 30, a line of 100 and a factor of 1.2 the total is 200.
    const double factor = DM1->CoeffPrix * DM1->MarkupFacteur * DM1->TauxDevise;
    double total = 0;
    for (const MyAccessories& e : DM1->Accessoires4)
        total += num::TryStrToFloat(e.total).value_or(0);
    for (int p = 1; p <= a.NbPrix; ++p)
        total += num::TryStrToFloat(a.TabPrix[p].prix).value_or(0) * factor;
    a.TotalOffre = total;
    if (!ready) {
        Warn("txt0320");
        return false;
    }
    return true;
}

void TFrm_Main::panelS1Click(int p)
{
    Assembly& a = A();
    // Markers count from 1 and there may be more of them than lines; the catalogue edition opens
    // no window at all.
    if (p < 1 || p > a.NbPrix || menu_.EditionInUse().catalogue)
        return;
    const QString sing = a.TabPrix[p].sing;
    if (sing == "ZOV") {
        // The fans are rated after the coils: a coil still to compute comes first.
        if (AnyRed(true)) {
            Warn("txt0318");
            return;
        }
        const FanSectionDuty duty{session_.ModeleChoisi, menu_.Edit1->text(), session_.QExtraction, QString()};
        bool rated = false;
        {
            TFrm_Detail_ZOV w(*DM1, a, p, duty, this);
            // Computes the modules again and refreshes the markers while the fan window is still
            // open.
            w.OnTestRoomClosed = [this] { MAJPanel(); };
            w.ShowModal();
            // Read inside the block, because the window is gone after it.
            rated = w.Rated();
        }
        if (rated) {
            FanWindowClosed(p);
        } else {
            // The window emptied the section's slot: its marker turns red again.
            a.fanRated[p] = false;
            MAJPanel();
        }
    } else if (IsCoil(sing)) {
        {
            TFrm_detail_batteries w(*DM1, a, p, menu_.Edit1->text(), menu_.Edit1LS->text(), this);
            w.ShowModal();
        }
        // Runs even if nothing was changed in the coil window, which has no result to ask for
        // here.
        MAJPanel();
    } else {
        ShowModuleDialog(p);
    }
}

// Draws the plan from the assembly as it stands: layout, choice of the MS drawing, background,
// then one label per module slot.
void TFrm_Main::RedessinerPlan()
{
    Assembly& a = A();
    // Places the modules before their rectangles are read; DrawSideView calls it again for the
    // background.
    a.Layout();
    // The MS section takes the drawing that matches the fan section after it.
    for (int k = 1; k < a.NbPrix && k <= kMaxModules; ++k) {
        if (!a.TabPrix[k].libelle.contains("MS"))
            continue;
        // The loop stops before NbPrix because this reads the line after k. "450010" becomes
        // "450010b" before a ZOV section with KB and goes back before one without. With no ZOV
        // section next, the drawing stays.
        const QString& next = a.TabPrix[k + 1].libelle;
        QString& drawing = a.TabDessin[k].dessin;
        if (next.contains("KB") && next.contains("ZOV") && drawing == DrawingPath("450010"))
            drawing = DrawingPath("450010b");
        else if (next.contains("ZOV") && !next.contains("KB") && drawing.endsWith("450010b.wmf"))
            drawing = DrawingPath("450010");
    }
    Image0->setPixmap(QPixmap::fromImage(DrawSideView(a, Image0->size())));
    // Runs over all slots and not just the modules in use, so a slot whose drawing is empty also
    // loses its picture.
    for (int k = 1; k <= kMaxModules; ++k) {
        const Mydessin& m = a.TabDessin[k];
        QLabel* img = Images[static_cast<size_t>(k - 1)];
        img->setGeometry(m.imageleft, m.imagetop, m.imagewidth, m.imageheight);
        img->setPixmap(m.dessin.isEmpty() ? QPixmap() : Picture(m.dessin, QSize(m.imagewidth, m.imageheight)));
        img->setVisible(!m.dessin.isEmpty());
        img->setToolTip(m.conseil);
        // Restores the frame that Image1Click set.
        img->setStyleSheet(k == a.ModuleSelect ? "border: 2px solid #0064b3;" : "");
    }
}

// Labels have no clicked signal, so their mouse events are caught here. The dynamic property tells
// what was hit: "position" for a marker, "tag" for a module picture.
bool TFrm_Main::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (const QVariant position = watched->property("position"); position.isValid()) {
            controls::Guard(this, [this, p = position.toInt()] { panelS1Click(p); });
            // True ends the handling of the event, so the label does not see it.
            return true;
        }
        if (const QVariant tag = watched->property("tag"); tag.isValid()) {
            Image1Click(tag.toInt());
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick)
        if (const QVariant tag = watched->property("tag"); tag.isValid()) {
            // Qt sends the release of the first click before the double click, so the module is
            // already selected here.
            controls::Guard(this, [this, t = tag.toInt()] { Image1DblClick(t); });
            return true;
        }
    // Whatever is not handled above goes on to the base class.
    return Form::eventFilter(watched, event);
}

}  // namespace modular
