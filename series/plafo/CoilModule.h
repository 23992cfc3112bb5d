// The window of the external coil module: the coil type that the
// configuration window's coil option implies, the air and fluid conditions
// the user enters, the rating of the coil through the coil library, its
// result and the coil result record Batterie of the data module, which the
// configuration window and the printed offer read.
//
// The rules behind the window are the plain code of coil/: the argument
// table per application, the fluid and grade tables, the catalogue
// mapping, the flow conversions, the result rows and the record. The
// arguments of the library call live for the whole program run
// (CoilModuleSession), so a coil type or fluid chosen stays chosen between
// openings.
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "framework/controls/Form.h"

#include "framework/coilclient/Arguments.h"
#include "framework/coilclient/Results.h"

#include <QString>
#include <QVector>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class TDM1;

namespace controls {
class LookupCombo;
class RadioGroup;
}  // namespace controls

namespace plafo {

// What the coil module window takes from the configuration window and the
// start window when it opens.
struct CoilModuleContext {
    QString modelKey;    // the configured model key
    int coilOption = 1;  // the module's coil option (wwRadioGroupBAC), 0 to 4
    QString flowM3h;     // the unit's supply flow, m³/h, and the same in l/s
    QString flowLs;
};

// What the coil window keeps for the whole program run.
struct CoilSession {
    coilclient::Dllv5Arguments args;  // the library call's inputs
    coilclient::Dllv5Results results;
    // The fields of the calculation that wrote the data module's coil
    // result, shown again when the window reopens on that result.
    struct Inputs {
        coilclient::CoilFields fields;
        QString coilType;
        int fluidItem = -1;
        int gradeItem = -1;
        QString share;
        Mybatterie record;
    };
    std::optional<Inputs> last;
};
CoilSession& CoilModuleSession();

class TFrm_HRplBA_batteries : public controls::Form {
    Q_OBJECT

public:
    // When the special-coil panel is made: with the window, or the first
    // time it is opened (for a window that is a program's first window,
    // which a user without the special coil never opens).
    enum class SpecialCoilPanel { WithTheWindow, WhenOpened };

    TFrm_HRplBA_batteries(TDM1& dm, CoilModuleContext context, QWidget* owner = nullptr,
                          SpecialCoilPanel panel = SpecialCoilPanel::WithTheWindow);

    // ---- Handlers, public so that tests can play the user -------------------
    virtual void Langue();
    void RefreshUniteDebit();
    virtual void wwRadioGroup1Click();
    void ComboBox2Change();
    void ComboBox3Change();
    void Edit3Change();
    void JvDBLookupCombo1Change();
    void SpeedButton2Click();  // also the special-coil panel's OK button
    void Edit32Change();
    void Edit32LSChange();
    // A field left: an emptied altitude takes the stored one again.
    void FieldExit(QLineEdit* edit);
    void ShowHideBtnCalcul();
    // Rates the coil and, when the library gives a result, shows it and
    // writes the coil result record; a failure is told and clears the record.
    void CalculerBatterie();
    void BitBtnWithColor1Click();

    // The application item as an application (heating when none is selected).
    coilclient::Application CurrentApplication() const;
    // The fields the calculation reads, as they stand.
    coilclient::CoilFields CurrentFields() const;
    // The result panel's rows of the last calculation shown; empty when the
    // panel shows none.
    const QVector<coilclient::ResultSection>& ShownResults() const { return shown_; }
    bool ResultShown() const;
    // Whether the coil list offers the special coil ("Autre / Other", CRM mode).
    bool CrmMode() const { return crm_; }

    // The special coil's entry of the coil list.
    static const QString kOtherCoil;

    // Controls, named as their object names.
    controls::RadioGroup* wwRadioGroup1;
    QPushButton* BitBtnWithColor1;
    QLabel* Label33;
    QLineEdit* Edit33;
    QLabel* Label1;
    controls::LookupCombo* JvDBLookupCombo1;
    QToolButton* SpeedButton2;
    QLabel* Label2;
    QComboBox* ComboBox2;
    QComboBox* ComboBox3;
    QLabel *Label3, *Label3b;
    QLineEdit* Edit3;
    QLabel *Label32, *Label32Unit;
    QLineEdit *Edit32, *Edit32LS;
    QLabel *Label4, *Label5, *Label6, *Label7, *Label95;
    QLineEdit *Edit4, *Edit5, *Edit6, *Edit7, *Edit95;
    QPushButton* BitBtn2;
    QLabel* Image1;
    // The special-coil panel: null until it is made (SpecialCoilPanel).
    QWidget* PanelBA = nullptr;
    QComboBox *ComboBox34 = nullptr, *ComboBox35 = nullptr, *ComboBox36 = nullptr, *ComboBox37 = nullptr,
              *ComboBox38 = nullptr, *ComboBox39 = nullptr, *ComboBox40 = nullptr;
    QLineEdit *Edit41 = nullptr, *Edit42 = nullptr, *Edit43 = nullptr, *Edit44 = nullptr, *Edit45 = nullptr,
              *Edit46 = nullptr, *Edit47 = nullptr, *Edit48 = nullptr;
    QComboBox *ComboBox49 = nullptr, *ComboBox50 = nullptr;
    QLineEdit *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QWidget* PanelResultat;

protected:
    void FormActivate() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // What a program that makes this window its main window changes.
    // Construction.
    void BuildInputs();
    void BuildSpecialCoilPanel();
    void FormCreate();
    void FillCoilList();
    // The catalogue row of the selected coil type; null for the special coil.
    const coilclient::CatalogueCoil* CurrentCatalogueRow() const;
    // The catalogue row selected last (the one a special coil started
    // from); null before any.
    const coilclient::CatalogueCoil* LastCatalogueRow() const { return lastCatalogueRow_ ? &*lastCatalogueRow_ : nullptr; }
    std::optional<coilclient::CatalogueCoil> lastCatalogueRow_;
    QLineEdit* NumericEdit(QWidget* parent, const char* name, const QRect& geometry, bool signedField);

    // Activation.
    void FillDefaults();
    void RestoreInputs();
    void SelectCoilType(const QString& type);
    void SelectFluid(int fluidItem);

    // Field changes: hide the result panel and update the field's argument.
    void FieldChange(QLineEdit* edit);
    double FluidSpecification() const;
    bool ShareShown() const;
    bool GradeShown() const;

    // Special-coil panel.
    // Makes the panel when it is not made yet, as the window would have
    // made it: in its language, enabled as the chosen coil wants, its
    // fields next in the tab order after the calculation button.
    void MakeSpecialCoilPanel();
    void TranslateSpecialCoilPanel();
    void OpenSpecialCoilPanel();
    bool ApplySpecialCoilPanel();
    void EnableSpecialCoilPanel(bool enabled);

    // The library call: true when the library gave a result.
    bool ExecuterDllv5();
    virtual void RenderResults();
    void HideResults();

    // The coil result record the calculation writes and a rated coil is
    // restored from: the data module's.
    virtual Mybatterie& Record();

    // An empty field takes the user's default of the application
    // (TAirInHeating, HRAirInCooling, TFluidOutHeating, ... SeaLevel): the
    // fluid temperatures when another application gives them another sense.
    void DefaultByApplication(QLineEdit* edit);

    QString DefaultValues() const;
    QString Txt(const QString& key) const;
    // The fluid list of `a` as the user reads it, item for item.
    QStringList FluidCaptions(coilclient::Application a) const;
    // The shown fluid list in the user's language after a change of language.
    void TranslateFluids();
    void ConversionMessage(const QString& text);

    TDM1& dm_;
    CoilModuleContext context_;
    bool crm_ = false;
    bool specialCoil_ = false;  // the special coil is chosen: its panel can be changed
    QLabel* label7Unit_ = nullptr;
    QLabel* label95Unit_ = nullptr;
    std::vector<coilclient::CatalogueCoil> catalogue_;  // the rows of the coil list
    QVector<coilclient::ResultSection> shown_;
    std::optional<coilclient::CoilCalculation> calculation_;  // what the result panel shows
    std::vector<std::pair<QLineEdit*, bool>> numericEdits_;  // with: takes a sign
};

}  // namespace plafo
