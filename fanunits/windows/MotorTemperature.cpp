/*
 * Shows a subtraction on one line and, under it, a framed two-line explanation of each of its
 * terms. One table drives both the painting and the labels, so a term and its bracket, frame and
 * texts stay aligned. The constructor places the labels with their design texts, and activation
 * replaces the explanations with the translated ones.
 */
#include "fanunits/windows/MotorTemperature.h"

#include "framework/controls/Controls.h"
#include "framework/DM1.h"

#include <QLabel>
#include <QPainter>

namespace fanunits {

namespace {

// One term of the formula and its framed explanation.
struct Term {
    const char* text;
    QColor colour;
    int x;                // of the term on the top line
    int frameTop, frameWidth;
    int label1, label2;   // explanation labels
    const char* key1;
    const char* key2;
    const char* design1;
    const char* design2;
};

// The terms run from right to left and their frames from top to bottom, each frame wider than the
// one above. A bracket thus passes left of the higher frames: that of "Tm" drops at x 27, while
// the frame above its own starts at 75. The strings are split after an escape because a following
// C would be read as another hex digit.
const Term kTerms[] = {
    {"dT \xC2\xB0" "C", QColor(0x80, 0, 0), 185, 42, 150, 9, 10, "txt0249", "txt0250", "Echauffement propre ",
     "du moteur"},
    {"10 \xC2\xB0" "C", QColor(0, 0x80, 0), 125, 82, 195, 7, 8, "txt0196", "txt0248", "Coefficient de s\xC3\xA9" "curit\xC3\xA9 ",
     "10 \xC2\xB0" "C chez VMG"},
    {"130 \xC2\xB0" "C", QColor(0, 0, 0x80), 62, 122, 240, 5, 6, "txt0246", "txt0247",
     "Classe de protection thermique", "Classe B = 130 \xC2\xB0" "C"},
    {"Tm ", QColor(0xFF, 0, 0), 12, 162, 290, 1, 2, "txt0244", "txt0245",
     "Temp\xC3\xA9rature ambiante maximum admissible ", "en fonctionnement"},
};
constexpr int kRight = 315;
constexpr int kLineTop = 26;

// The panel draws the frames and the brackets from each term down to its frame.
class FormulaPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QWidget::paintEvent(event);
        QPainter g(this);
        for (const Term& t : kTerms) {
            g.setPen(QPen(t.colour, 1));
            // The frames share their right edge: a width of 150 starts at 315 - 150 = 165.
            const int left = kRight - t.frameWidth;
            g.drawRect(left, t.frameTop, t.frameWidth, 35);
            // Middle of the 30 pixel line under the term, from which the bracket drops to the
            // frame's top.
            const int centre = t.x + 15;
            g.drawLine(t.x, kLineTop, t.x + 30, kLineTop);
            g.drawLine(centre, kLineTop, centre, t.frameTop);
        }
    }
};

QLabel* Coloured(QWidget* parent, const QString& name, const QRect& place, const QString& text, const QColor& c)
{
    QLabel* l = controls::MakeLabel(parent, name, place, text);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    return l;
}

}  // namespace

TFrm_Tm::TFrm_Tm(QWidget* owner, bool plainPanel) : Form(owner)
{
    setObjectName("Frm_Tm");
    setWindowTitle("Tm ?");
    setFixedSize(324, 219);
    Panel1 = new FormulaPanel(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(0, 0, 324, 219);
    QFont bold("Tahoma");
    bold.setPointSize(8);
    bold.setBold(true);
    Panel1->setFont(bold);
    if (!plainPanel) {
        QPalette p = Panel1->palette();
        p.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
        Panel1->setPalette(p);
        Panel1->setAutoFillBackground(true);
    }
    int n = 0;
    // The counter only serves to give the signs distinct object names, LabelSign1 to LabelSign3.
    const auto sign = [&](int x, const char* text) {
        controls::MakeLabel(Panel1, QString("LabelSign%1").arg(++n), QRect(x, 8, 14, 16), text);
    };
    for (const Term& t : kTerms) {
        Coloured(Panel1, QString("LabelTerm%1").arg(t.label1), QRect(t.x, 8, 50, 16), QString::fromUtf8(t.text),
                 t.colour);
        const int left = kRight - t.frameWidth + 4;
        // Indexed by the label's own number, so entries 0, 3 and 4 stay null and must not be used.
        Labels[static_cast<std::size_t>(t.label1)] =
            Coloured(Panel1, QString("Label%1").arg(t.label1), QRect(left, t.frameTop + 3, t.frameWidth - 6, 15),
                     QString::fromUtf8(t.design1), t.colour);
        Labels[static_cast<std::size_t>(t.label2)] =
            Coloured(Panel1, QString("Label%1").arg(t.label2), QRect(left, t.frameTop + 18, t.frameWidth - 6, 15),
                     QString::fromUtf8(t.design2), t.colour);
    }
    sign(38, " = ");
    sign(112, "-");
    sign(172, "-");
}

void TFrm_Tm::FormActivate()
{
    // Reread first, so that the texts fetched below are in the language now set.
    DM1->RereadLanguage();
    for (const Term& t : kTerms) {
        Labels[static_cast<std::size_t>(t.label1)]->setText(DM1->Txt(t.key1));
        Labels[static_cast<std::size_t>(t.label2)]->setText(DM1->Txt(t.key2));
    }
}

}  // namespace fanunits
