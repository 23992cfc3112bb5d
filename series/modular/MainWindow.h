// The assembly window of the modular programs: the module chooser (one
// drawing of the model's modules at a time, by family), the buttons that
// add, insert and remove modules, the side view of the assembly at scale,
// the price lines with their status markers and the total.
#pragma once

#include "framework/controls/Form.h"
#include "series/modular/Assembly.h"
#include "series/modular/ModularData.h"
#include "series/modular/ModulePressure.h"

#include "framework/dialogs/OptionPicker.h"

#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class QWidget;

namespace controls {
class LookupCombo;
class StringGrid;
}

namespace modular {

class TFrm_Menu;
struct Session;

// The picture of a chooser row in its panel: the scale is 5.565 mm per
// pixel, or 7.5 for drawings that would be wider than 200 pixels; the
// picture is centred.
QRect ChooserGeometry(int hauteur, int largeur, const QSize& panel);

// The side view as the window draws it: grid, weights above and lengths
// below the modules, the section's dimensions beside the last one, and the
// roof and base outlines. The module pictures stand on top of it.
QImage DrawSideView(Assembly& a, const QSize& size);

class TFrm_Main : public controls::Form {
    Q_OBJECT

public:
    explicit TFrm_Main(TFrm_Menu& menu);
    ~TFrm_Main() override;

    // Shows the window modally for the start window's model.
    void Open(const ModelData& data);

    Assembly& A();
    const Assembly& A() const;
    const ModelData& Data() const { return data_; }

    // ---- Handlers (public so that tests can play the user) ----
    void BtnTypeClick(int family);
    void ChooserStep(int delta);
    void BitBtn1Click();  // Ajouter
    void BitBtn2Click();  // Insérer
    void BitBtn3Click();  // Supprimer
    void Image1Click(int tag);
    void wwCheckBox1Click();
    void BitBtn7Click();  // Changer débit
    void BitBtn9Click();  // Effacer groupe
    void BitBtn4Click();  // Close
    void BitBtn12Click();
    void BitBtn13Click();
    void BitBtn16Click();
    void Remplirprix();
    // The price lines and the total as the assembly holds them, in the
    // current language.
    void ShowPrices();
    // The fan window of the section at position `tag` closed: its marker
    // turns green and the next activation does not rebuild.
    void FanWindowClosed(int tag);
    // A click on the marker of position p: the fan window of a fan
    // section, the coil window of a coil module, the filter window of a
    // filter module.
    void panelS1Click(int p);
    // Recolours the markers after a module window has closed.
    void MAJPanel();
    // The double click on module `tag`: the exhaust flow of its MK3 box.
    void Image1DblClick(int tag);
    // The exhaust flow dialog: true when a flow was accepted.
    bool AskExhaustFlow();
    // "Autre": the special execution dialog, then the prices.
    void wwCheckBox4Click();
    // "Imprimer": refused (false, "txt0320") while a marker is red; the
    // accessory picker the first time, the accessories and the offer total.
    void BitBtn5Click();
    bool BitBtn6Click();
    // What "Imprimer" opens once the offer may be printed (the offer dialog).
    std::function<void(TFrm_Main&)> OnPrint;
    // The option picker with the articles the assembly makes mandatory.
    OptionPickerSetup PickerSetup() const;
    // Whether a visible marker is red (only those of coils: `coilsOnly`).
    bool AnyRed(bool coilsOnly) const;
    void RedessinerPlan();
    void Langue();
    void wwDBLookupCombo1Change();

    // The chooser's current row (none when the family is empty).
    const DrawingRow* Current() const;
    QString DessinCourant;

    std::array<QPushButton*, 10> BtnTypes{};
    QLabel *Label11, *Imageselect, *PanelSchemaREC;
    QPushButton *wwDBNavigator1, *wwDBNavigator2;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7, *BitBtn9;
    QPushButton *BitBtn12, *BitBtn13, *BitBtn16;
    QWidget* Panel22;
    QTimer* Timer2;
    QCheckBox *wwCheckBox1, *wwCheckBox2, *wwCheckBox3, *wwCheckBox4;
    QLabel* Image0;
    std::array<QLabel*, 10> Images{};
    controls::StringGrid *StringGrid1, *StringGrid2;
    std::array<QLabel*, 20> PanelS{};
    std::array<QPushButton*, 6> Menus{};
    controls::LookupCombo* wwDBLookupCombo1;

protected:
    void FormShow() override;
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowChooser();
    void Warn(const char* key);
    // Ajouter / Insérer: the chooser's module, with the assembly rules.
    void AddOrInsert(bool insert);
    void AfterEdit();
    void ShowMarkers();
    ModuleData View() const { return data_.View(); }
    const SingLookups& Sing();
    SideFlows Flows() const;
    // Computes the passive line p and shows its detail dialog.
    void ShowModuleDialog(int p);
    std::optional<SingLookups> sing_;

    TFrm_Menu& menu_;
    Session& session_;
    ModelData data_;
    int family_ = 3;
    std::vector<DrawingRow> familyRows_;
    int current_ = 0;
};

}  // namespace modular
