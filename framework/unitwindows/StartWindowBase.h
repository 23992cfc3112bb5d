// What the start windows of the unit programs share: the menu row with its
// settings dialogs, the language picker, the dealer box, the intro picture,
// the six inlet edits of the project's two air streams (number fields with
// their ranges, stored as typed once accepted, flows in m³/h or l/s) and the
// result widgets of a rated model.
//
// Each program's start window derives from it and adds its model area (the
// Plafo model buttons, a catalogue's flow-range chart); the hooks below are
// what the programs do differently.
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "framework/controls/Form.h"
#include "framework/unitwindows/StartFrame.h"
#include "framework/controls/KeyFilter.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMessageBox;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace controls {
class LookupCombo;
}

namespace unitwindows {

class StartWindowBase : public controls::Form {
    Q_OBJECT

public:
    explicit StartWindowBase(QWidget* owner = nullptr);
    // Leaves the fields' signals before the window goes: the dialog's hiding
    // in its own destructor takes the focus from a field, whose leaving
    // would otherwise store into a window that is no longer there.
    ~StartWindowBase() override;

    // Re-reads the language and translates every caption of the window.
    void Langue();
    void MAJMenu();
    void ShowDealerInfo();
    // Switches the flow edits and their unit captions to the data module's
    // flow unit when it differs from the one this window shows (another
    // window may have changed it meanwhile).
    void RefreshUniteDebit();
    // The flow-unit dialog; then RefreshUniteDebit and FlowUnitChanged.
    void Menu5Click();
    // Translates a message box (captions by type, Cancel, Yes and No).
    static void UpdateFdlg(int MyCaption, QMessageBox& MyDlg);

    // Handlers, public so that tests can play the user.
    void Panel1MouseMove();
    // The menu row: company, translations (the window hides meanwhile),
    // currency, about, mark-up; Menu5 (flow unit) stands with the flow unit.
    void Menu1Click();
    void Menu2Click();
    void Menu3Click();
    void Menu4Click();
    void Menu6Click();
    void wwDBLookupCombo1Change();
    void wwDBLookupCombo1BeforeDropDown();

    // The first inlet edit (in the flow unit shown) whose text gives no
    // accepted value (empty, no number, out of its range), or null when the
    // six inlet values can be rated.
    QLineEdit* InletWithoutNumber() const;
    // Whether the supply flow (in the flow unit shown) is one a model can be
    // chosen for: a whole number from 1 to the program's limit, as typed.
    // A refused one is told (translated, with the range) and gets the
    // cursor, its text kept.
    bool ConfirmSupplyFlow();
    // Whether both flows (in the flow unit shown) stand as the user typed
    // them, in their range, or empty, and the temperatures and humidities
    // are accepted; a refused one ("1500" left of "1500,5" by the refused
    // comma, 0, "1e9", an emptied temperature) is told with its range and
    // gets the cursor. The accepted values are stored.
    bool ConfirmFlowFields();
    // ConfirmFlowFields, and neither flow empty: what a model needs before it
    // opens. An empty flow is asked for (the supply flow first).
    bool ConfirmInlet();
    // Stores each inlet value whose field holds an accepted value, as shown;
    // a refused or empty field stores nothing. Runs when the user leaves a
    // field, confirms, and when the window closes.
    void StoreInlet();

    QWidget* Panel1;
    std::array<QPushButton*, 6> Menus;  // Menu1 .. Menu6
    QLabel* Label1;
    controls::LookupCombo* wwDBLookupCombo1;
    QLabel* Image4;
    QLabel* LabelRend1;
    QLabel* LabelRend2;
    QLabel* Labeldiffdebits;
    QGroupBox* GroupBox1;  // outdoor air inlet
    QGroupBox* GroupBox2;  // extract air inlet
    QGroupBox* GroupBox3;  // supply air outlet (a rated model's results)
    QGroupBox* GroupBox4;  // exhaust air outlet
    QLineEdit *Edit1, *Edit1LS, *Edit2, *Edit3, *Edit4, *Edit4LS, *Edit5, *Edit6;
    QLineEdit *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12;
    QLabel *Label5, *Label11;
    QPlainTextEdit* Memo1;

protected:
    // ---- What the programs do differently ----
    // The window title before the development-run suffix.
    virtual QString WindowCaption() const;
    // Translates the model area (called by Langue before the menu layout).
    virtual void TranslateModels() {}
    // After the flow-unit dialog has switched the edits.
    virtual void FlowUnitChanged() {}
    // The widgets that show a rated model's results; hidden when the pointer
    // leaves the models and whenever an inlet value changes.
    virtual QList<QWidget*> ResultWidgets() const;
    // The translation editor behind Menu2 (the start window hides meanwhile).
    virtual void RunTranslationEditor() {}
    // The user picked a language in the start window (before the window is
    // translated again).
    virtual void LanguageChanged(int languageId) {}

    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Lays the window out for a 768 pixel screen with its taskbar: the logo
    // a sixth smaller, the controls under it `by` pixels higher and the
    // window as much lower. Called once, before the window is shown.
    void RaiseLowerPart(int by);
    static constexpr int kLowScreenRise = unitwindows::kLowScreenRise;

    void ShowResults(bool visible);
    // Results and the note beside them go: they no longer match the inputs.
    void HideResults();
    // controls::Guard on this window.
    void Guard(const std::function<void()>& handler);

private:
    void BuildGroups();
    void FormCreate();
    // Flow handler of both units; `ls` is the l/s edit of the pair.
    void FlowChange(QLineEdit* m3h, QLineEdit* ls, bool inLs);
    // An empty flow a model needs: asked for, with its range.
    bool AskForFlow(QLineEdit* edit, bool supply);
    void StoreInitialValue(const char* valueName, const QString& text);

    // The flow unit the flow edits show (l/s when true).
    bool shownLs_ = false;
    bool activated_ = false;
};

}  // namespace unitwindows
