// The coil program's main window: the coil window of the Plafo program's
// external coil module, here with the program's menu row and language
// picker, every catalogue coil the application offers, the verification
// list of the last calculation and the print button that starts an offer
// with the catalogue coil's gross price.
#pragma once

#include "series/coils/rules/CoilDocument.h"

#include "series/plafo/CoilModule.h"

#include <array>
#include <optional>
#include <vector>

class QPushButton;

namespace coils {

// The whole catalogue the coil window lists, in list order, or the message
// of a catalogue that could not be read. Reading it lays out no text: the
// program reads it while its fonts are still being prepared.
struct CoilCatalogue {
    std::vector<coilclient::CatalogueCoil> coils;
    QString failure;

    static CoilCatalogue Read(TDM1& dm);
};

class TFrm_detail_batteries : public plafo::TFrm_HRplBA_batteries {
    Q_OBJECT

public:
    // The window lists a catalogue read before (CoilCatalogue::Read); one
    // that could not be read is told as the window is made.
    TFrm_detail_batteries(TDM1& dm, CoilCatalogue catalogue, QWidget* owner = nullptr);

    std::array<QPushButton*, 6> Menus;        // Menu1 .. Menu6
    controls::LookupCombo* wwDBLookupCombo1;  // language
    QPushButton* BitBtnPrint = nullptr;       // on the result panel while it shows results
    QLabel* Label51 = nullptr;                // the coil heading of the result panel

    // ---- Handlers, public so that tests can play the user -------------------
    void Langue() override;
    void wwRadioGroup1Click() override;
    // The steps of every activation: language, translation, application
    // (which hides the panels), flow unit.
    void Activation();
    void wwDBLookupCombo1Change();
    void Label51DblClick();
    void BitBtnPrintClick();
    void MenuClick(int menu);  // 1 .. 6

    // The gross price the offer dialog opens with: the catalogue coil's,
    // empty for a free geometry.
    QString GrossPriceText() const;
    // The code row of a development run: "<library code> id <CODEID>/<BA_TYPE>".
    static QString DevelopmentCodeText(const coilclient::CoilCalculation& c);
    // The document of the calculation the result panel shows; nothing while
    // it shows none (after a failed calculation or any change).
    std::optional<CoilDocument> Document() const;

protected:
    void FormActivate() override;
    void FormClose() override;
    void RenderResults() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FilterCatalogue();

    std::vector<coilclient::CatalogueCoil> all_;  // the whole catalogue, in list order
    // The last catalogue coil chosen (its TRI): an application that does not
    // offer it empties the list, the next one that does chooses it again.
    QString lastTri_;
};

}  // namespace coils
