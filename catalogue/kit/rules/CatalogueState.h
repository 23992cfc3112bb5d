// The configuration state of a catalogue program: what the start window and
// the configuration window choose and the printing reads, for the whole
// run. One object, owned by the program's start window (its main form) and
// handed to the windows that read or change it.
#pragma once

#include "catalogue/kit/rules/CatalogueData.h"
#include "framework/DM1.h"
#include "framework/Records.h"

#include <QString>

#include <array>

namespace catalogue {

struct CatalogueState {
    explicit CatalogueState(TDM1& dm) : dm_(dm) {}

    QString modelCode;                 // "OVWT05" ... "OVWT26"
    QString fanCode = "ZA";            // "ZA", "VMG" or "EBM"
    QString rotorType = "PREMIUM";     // "PREMIUM" or "STANDARD"
    QString airPath = kSupplyFlux;     // FLUX of table HR
    // The inlet flows typed on the start window (m3/h): the configuration
    // window offers only the fans and rotors that reach the larger one.
    int supplyFlow = 0;
    int extractFlow = 0;
    int unitDrawing = 0;               // drawing number of the unit body
    std::array<int, 4> openingDrawings{};  // PAV, AAF, PAF, AAV
    std::array<int, 5> hoverZones{};
    double offerGrossTotal = 0;
    QString qcCode;                    // quality-control code
    int documentationLanguage = 0;     // 1 to 9 (the start window sets the user's); 0: none
    // The post-heating coil and the two coils of the external coil box.
    std::array<Mybatterie, 3> coils{};
    RotorCalculation rotor;

    // The options-picked flag and the remembered choices are the data
    // module's: the framework's option picker and configuration machinery
    // read them there.
    bool OptionsPicked() const { return dm_.OptionsChosen; }
    void SetOptionsPicked(bool picked) { dm_.OptionsChosen = picked; }
    bool ChoicesRemembered() const { return dm_.RememberChoices; }
    void SetChoicesRemembered(bool valid) { dm_.RememberChoices = valid; }
    std::array<quint8, 30>& RememberedChoices() { return dm_.RememberedChoices; }

    // Filter of table HR before it opens, from the rotor type, the fan code
    // and the air path.
    QString HrFilter() const { return catalogue::HrFilter(rotorType, fanCode, airPath); }

private:
    TDM1& dm_;
};

}  // namespace catalogue
