// The start window of the fan-unit programs: the duty point (flow in m³/h
// or l/s, external static pressure, each bounded), the casing pictures and
// the menu row with the settings dialogs, the language picker and the
// dealer box. A click on a casing picture chooses the casing and opens the
// selection window of the motor kind, EC unless the (hidden) motor choice
// says AC.
#pragma once

#include "fanunits/windows/DutyPoint.h"
#include "fanunits/windows/FanProgram.h"
#include "fanunits/windows/SelectionWindow.h"
#include "framework/controls/Form.h"

#include <QString>

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace controls {
class LookupCombo;
class RadioGroup;
}  // namespace controls

namespace fanunits {

class TFrm_Choix_AC;
class TFrm_Choix_ECM;
class TFrm_Verif;

class TFrm_Menu : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_Menu(const FanProgram& program, QWidget* owner = nullptr);
    ~TFrm_Menu() override;

    // The casing chosen last: the series TYPE the selection rates and the
    // casing configuration (Kvadra only).
    QString TypeVentilo;
    QString ConfigCaisson;
    // The candidates of the last selection, kept for the detail window and
    // the documents.
    ECM_fans ECMFans;
    AC_fans ACFans;
    // The candidate shown last in a detail window: its position in its list
    // and its code id (the data sheet and the drawing window read them).
    int ChosenIndex = -1;
    QString CurrentCodeId;

    // Open the detail window of a chosen candidate; without them a
    // selection window only shows its list.
    DetailOpener OpenDetailEC;
    DetailOpener OpenDetailAC;

    QWidget* Panel1;
    std::array<QPushButton*, 6> Menus;  // Menu1 .. Menu6
    QLabel* Label1;
    controls::LookupCombo* wwDBLookupCombo1;
    QLabel* Image4;
    QGroupBox* GroupBox1;
    QLabel *Label0, *Label2, *Label3, *Label4;
    QLabel* LabelHint;  // how to go on from the duty point
    QLineEdit *wwEdit1, *wwEdit1LS, *wwEdit2;
    QLabel* Image1;
    QLabel *Image6, *Image7, *Image8;  // MONO, DUO, QUATTRO
    QLabel *Label9, *Label7, *Label5;
    controls::RadioGroup* wwRadioGroup2;  // motor: AC (0) or EC (1)
    QPushButton* Button1;
    QPlainTextEdit* Memo1;
    // The verification window the detail windows fill and show, made the
    // first time one asks for it.
    TFrm_Verif& Verif();

    void Langue();
    void RefreshUniteDebit();
    // Handlers, public so that tests can play the user.
    // A click on a casing picture: "MONO", "DUO" or "QUATTRO". A duty field
    // its rule refuses, or an empty one, is told and gets the cursor, and no
    // selection opens.
    void Image1Click(const QString& config = "MONO");
    // The menu row: company, translations, currency, about, flow unit
    // (then the duty edits follow the unit), mark-up.
    void Menu1Click(), Menu2Click(), Menu3Click(), Menu4Click(), Menu5Click(), Menu6Click();
    void wwDBLookupCombo1Change();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildDutyPoint();
    void BuildCasings();
    // A flow typed in `inLs`'s unit: the other unit's edit follows.
    void FlowChange(bool inLs);
    void OpenSelection();
    // Makes `window`, hidden, unless it has been made.
    template <class Window, class List>
    void MakeSelection(std::unique_ptr<Window>& window, const FanData& data, List& list);
    template <class Window, class List>
    void ShowSelection(std::unique_ptr<Window>& window, const FanData& data, const SelectionInput& input, List& list,
                       const DetailOpener& openDetail);

    const FanProgram& program_;
    TFrm_Verif* verif_ = nullptr;  // owned by this window
    // The selection windows, made at their first opening and shown again
    // at the next ones.
    std::unique_ptr<TFrm_Choix_ECM> ecWindow_;
    std::unique_ptr<TFrm_Choix_AC> acWindow_;
};

}  // namespace fanunits
