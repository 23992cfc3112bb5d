// The small settings and information dialogs every program offers: the
// currency with its rate, coefficient and decimals, the user's company
// address, the mark-up factor, the flow unit, the About window and the
// sound-unit help. Each reads its values when it opens and writes them to
// the settings store when it closes (by its button or the close icon alike),
// then updates the data module's values that depend on them.
#pragma once

#include "framework/Captions.h"

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "framework/controls/Form.h"

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QSqlTableModel;
class QTableView;
class QTextEdit;
class QToolButton;
class TDM1;

namespace controls {
class RadioGroup;
}

// A logo of the windows: the picture file named by Commun\Path `pathValue`,
// else `defaultName` in the Drawings folder (or the SVG drawing of the same
// base name), scaled to fit `box`. A null picture when there is none.
QPixmap LogoPicture(const QString& pathValue, const QString& defaultName, QSize box);
// The same logo shown in `label`, fitted to the label's size. The label
// keeps the logo's file, so that RefitLogo draws it anew at a later size
// instead of scaling the smaller picture.
void ShowLogo(QLabel* label, const QString& pathValue, const QString& defaultName);
// Draws the logo ShowLogo put in `label` at the label's size now; false
// when ShowLogo put none there.
bool RefitLogo(QLabel* label);
// A picture file scaled to fit `box`, keeping its proportions; a null
// picture for an empty name or a file that cannot be read.
QPixmap FittedPicture(const QString& file, QSize box);

struct FactorRange;
// The message for a price factor outside its range: the field's caption
// (without hot key and colon) and the range in the program's number format.
QString FactorRangeMessage(const QString& caption, const FactorRange& range);
// Shows, one message each, the notices of settings the data module read out
// of range and has not shown yet (TDM1::TakeSettingNotices).
void ShowSettingNotices(QWidget* owner);

// ---- Currency ---------------------------------------------------------------
// The currency table in an editable grid; the row the grid stands on when
// the dialog closes becomes the user's currency. Rates and coefficients are
// decimal numbers within their ranges (Money.h) and decimals a whole number
// from 0 to 6: the grid's editors refuse anything else with a message, so
// no text that fails to convert reaches the settings.
class TFrm_devise : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_devise(QWidget* owner = nullptr);

    // The navigator: first, prior, next, last, insert, delete, post.
    enum class Nav { First, Prior, Next, Last, Insert, Delete, Post };
    void Navigate(Nav button);
    // Writes the pending edits to the table. A row without a code of its own
    // is refused with a message; false then, and nothing is lost.
    bool Post();
    // Row of the grid, -1 when the table is empty.
    int CurrentRow() const;
    void SetCurrentRow(int row);
    QString CurrentDevise() const;
    // Row of a currency code, -1 when the table has none.
    int RowOfDevise(const QString& code) const;

    QTableView* JvDBGrid1;
    QSqlTableModel* TblDEVISE1;
    std::array<QToolButton*, 7> wwDBNavigator1;
    QLabel* DBText1;
    QPushButton* BitBtnWithColor2;

protected:
    void FormActivate() override;
    bool FormCloseQuery() override;
    void FormClose() override;

private:
    void BitBtnWithColor2Click();
    void RefreshDBText();
};

// ---- Company ----------------------------------------------------------------
class TFrm_Company : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_Company(QWidget* owner = nullptr);

    // The part after the first "://", or the text unchanged without one.
    static QString RemoveHttpfromText(const QString& Txt);
    // Settings value (Commun\User) of each edit, Edit1 .. Edit9.
    static const QStringList& ValueNames();

    std::array<QLineEdit*, 9> Edits;  // Edit1 .. Edit9
    std::array<QLabel*, 9> Labels;    // Label1 .. Label9
    QPushButton* BitBtnWithColor2;

    void Edit2Change();
    void Edit9Exit();

    // The length check of the address shows its warning in the dialog, kept
    // up to date with every change (also while the dialog fills itself).
    QLabel* LabelWarning;
    // A caption of the caller's (the coil program's menu text) instead of
    // the series caption; empty keeps the series caption.
    void SetCaption(const QString& caption) { caption_ = caption; }

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    QString caption_;
};

// ---- Mark-up ----------------------------------------------------------------
class TFrm_MarkUp : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_MarkUp(QWidget* owner = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QPushButton* BitBtn1;

protected:
    void FormActivate() override;
    bool FormCloseQuery() override;
    void FormClose() override;
};

// ---- Flow unit --------------------------------------------------------------
class TFrm_Unit : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_Unit(QWidget* owner = nullptr);

    void Langue();

    controls::RadioGroup* wwRadioGroup1;

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void wwRadioGroup1Click();
};

// ---- About ------------------------------------------------------------------
class TFrm_About : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_About(QWidget* owner = nullptr);

    // The address the web label opens: the text itself when it names a
    // scheme, else https:// in front of it.
    static QString WebAddress(const QString& text);
    void LabelURLClick();

    QLabel* Image1;
    QLabel* ProductName;
    QLabel* LabelURL;
    QLabel* Label1;
    QTextEdit* RichEdit1;
    QLabel* Label2;

protected:
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// ---- Sound-unit help --------------------------------------------------------
class TFrm_Help_Unit : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_Help_Unit(QWidget* owner = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;

protected:
    void FormActivate() override;
};
