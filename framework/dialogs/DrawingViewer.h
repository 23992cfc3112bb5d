// The drawing viewer: one dimension drawing of the unit or of a fan, from
// the program's Drawings folder, fitted into the window in the proportion
// of a landscape A4 sheet, zoomed from 100 % to 500 %, and written as a
// one-page landscape PDF or printed, with a footer naming the program, its
// version and the date (DocumentOutput.h: PrintDrawingPage).
//
// The opener sets the window's Tag to the drawing number before showing it:
// drawing 1234 is "1234.wmf" in the Drawings folder (an SVG file of that
// base name, see Pictures.h).
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "framework/controls/Form.h"
#include "framework/dialogs/DocumentOutput.h"

#include <QDate>
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;

// The drawing's size at 100 % in a box, in pixels (single precision): the
// A4 landscape proportion 297 × 210, as high as the box when the box is
// wider than high, else as wide as the box.
struct FittedDrawing {
    float width = 0;
    float height = 0;
};
FittedDrawing FitDrawing(QSize box);
// The picture's size at `percent` %: 98 % of the zoomed fitted size, each
// side rounded to the nearest whole pixel.
QSize ZoomedSize(const FittedDrawing& fitted, int percent);
// "Printed by <title> selection program (Version <version>) - <date>", or
// `pattern` (with %1 title, %2 version, %3 date) in the document's language;
// `date` is the date as that language writes it (DateInLanguage).
QString DrawingFooter(const QString& title, const QString& version, const QString& date,
                      const QString& pattern = QString());

// Asks where a drawing page goes: a PDF file (not held by another
// program; shown after writing) or a printer; nothing when the user
// cancels or the file is in use (the user is told).
std::optional<DocumentChannel> AskDrawingChannel(QWidget* owner, bool pdf);
// The footer of a drawing page of this program, in the user's language,
// dated today.
QString ProgramDrawingFooter();

// Texts written over a picture, in the drawing's own units: each in its box
// (centred, from the box's top) on a white cover, or from a point (an
// empty box) without one; `textHeight` is the texts' height in those units.
struct PictureCaptions {
    struct Text {
        QString text;
        QRectF box;
        bool covered = true;
    };
    QSizeF drawing;
    double textHeight = 0;
    std::vector<Text> texts;
};

// Paints a picture file stretched to its own size (SVG drawings are drawn
// as vectors, only where they show), with its captions over it in red,
// following it when it is resized (zoomed).
class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);
    void SetFile(const QString& file);
    const QString& File() const { return file_; }
    void SetCaptions(const PictureCaptions& captions);
    // One label per caption text, in its order.
    const std::vector<QLabel*>& CaptionLabels() const { return labels_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceCaptions();

    QString file_;
    QImage bitmap_;
    PictureCaptions captions_;
    std::vector<QLabel*> labels_;
};

class TFrm_Plan : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_Plan(QWidget* owner = nullptr);

    QScrollArea* ScrollBox1;
    PictureView* Image1;
    QSlider* TrackBar1;             // zoom in percent, 100 to 500
    QLineEdit* Edit1;               // the zoom shown
    QLabel* Label1;                 // "%"
    QPushButton* BitBtnWithColor1;  // PDF
    QPushButton* BitBtnWithColor3;  // print
    QPushButton* BitBtnWithColor2;  // close

    // The drawing file of the Tag, and the file found for it (empty when
    // there is none: the window then stays empty and writes nothing).
    QString DrawingPath() const;
    // Translates the window and loads its drawing again (the activation).
    void LoadDrawing();
    const QString& DrawingFile() const { return drawingFile_; }
    const FittedDrawing& Fitted() const { return fitted_; }

    void Showwmf();
    void TrackBar1Change();
    void Edit1Change();
    void BitBtnWithColor1Click();
    void BitBtnWithColor2Click();
    void BitBtnWithColor3Click();

protected:
    // The drawing's file name in the Drawings folder ("<Tag>.wmf"), and the
    // window's caption (the series caption); a program's viewer may pick
    // its drawing otherwise. An empty name shows nothing new.
    virtual QString DrawingName() const;
    virtual QString Caption() const;
    // The texts written over the drawing just found (none here).
    virtual PictureCaptions DrawingTexts() const { return {}; }
    // Writes the drawing found (`DrawingFile`) on the chosen channel: the
    // bare drawing with its footer here; a viewer that writes texts over its
    // drawing prints them too.
    virtual void WriteDrawing(const DocumentChannel& channel);
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrintPage(bool pdf);

    QString drawingFile_;
    FittedDrawing fitted_;
};
