// The start window of the single-flow program: the AC and EC fan pictures
// that open the two selection windows, the menu row with the settings
// dialogs, the language list, the dealer box and, for users allowed to
// maintain the fan data, the maintenance list.
#pragma once

#include "framework/controls/Form.h"

#include <QLabel>
#include <QString>

#include <array>
#include <memory>

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class LookupCombo;
}

namespace fanunits {
struct FanData;
class SelectionWindow;
}

namespace singleflow {

class TFrm_Menu : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_Menu(QWidget* owner = nullptr);
    ~TFrm_Menu() override;

    void Langue();
    void MAJMenu();

    QWidget* Panel1;
    std::array<QPushButton*, 6> Menus;  // Menu1 company, Menu2 translations, Menu3 about, Menu5 flow unit
    QLabel* Label1;                     // measures the menu captions
    controls::LookupCombo* wwDBLookupCombo1;
    QComboBox* wwDBComboBox2;           // the maintenance list
    QPlainTextEdit* Memo1;
    QLabel *Image1, *Image6, *Image7;   // intro logo, AC fans, EC fans
    QLabel *Label7, *Label9;            // "AC", "ZOV" while the pointer is over a picture
    QPushButton* Button1;
    QLabel* LabelTitle;                 // hidden: the title, as the caption shows it
    QLabel* LabelStatus;                // what the fan tables hold

    // Handlers, public so that tests can play the user.
    void Image6Click();
    void Image7Click();
    void Menu1Click(), Menu2Click(), Menu3Click(), Menu5Click();
    void wwDBComboBox10Change(int index);
    void wwDBLookupCombo1Change();

protected:
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenSelection(bool ac);
    // A selection window, on its own copy of the kept fan tables it was made
    // from, made while this window waits for its user (or at the first
    // click) and shown, as a new one, at every opening of its kind while
    // those are still the tables kept.
    struct Prepared {
        std::shared_ptr<const fanunits::FanData> source;
        std::unique_ptr<fanunits::FanData> fans;
        std::unique_ptr<fanunits::SelectionWindow> window;
    };
    // The window of the kind on the tables kept now, made if it is not;
    // null when the tables cannot be read (`problems` says why).
    Prepared* Prepare(bool ac, QStringList& problems);
    // While no selection window has opened yet: the window's first paint
    // drawn ahead (a part a call, true when done), then the window rated as
    // it first shows (no duty point), which draws its charts, so that its
    // first opening finds them drawn.
    bool DrawAhead(bool ac);
    void RateAhead(bool ac);
    std::array<Prepared, 2> prepared_;  // AC, EC
    bool opened_ = false;  // a selection window has been opened
    // One of the framework's dialogs, modal over this window.
    template <class Dialog>
    void MenuDialog(const QString& caption = QString())
    {
        Dialog dlg(this);
        if (!caption.isEmpty())
            dlg.setWindowTitle(caption);
        dlg.ShowModal();
    }
};

// Number of rows of a fan table of the shared database ("Fan_ac",
// "Fan_ecm"); -1 when it cannot be read.
int FanCount(const QString& table);

}  // namespace singleflow
