#include "framework/coilclient/LibraryErrors.h"

#include "Coilab.h"
#include "framework/numbers/Numbers.h"

#include <cstring>
#include <utility>

namespace coilclient {

namespace {

const char* const kHeading = "txt1150";
const char* const kInputRefused = "txt1162";
const char* const kUnknown = "txt1163";

// The label of the coil windows' field that gives a library input.
const char* InputLabelKey(const char* input)
{
    static const std::pair<const char*, const char*> labels[] = {
        {"AIRFLOWRATE", "txt0110"},          {"AIRINLETTEMPERATURE", "txt0155"},
        {"AIRINLETHUMIDITY", "txt0156"},     {"AIROUTLETTEMPERATURE", "txt0695"},
        {"AMSL", "txt0181"},
    };
    for (const auto& [name, key] : labels)
        if (std::strcmp(name, input) == 0)
            return key;
    return nullptr;
}

// The input each input-rule code refuses.
const char* RefusedInput(int code)
{
    switch (code) {
    case COILAB_BAD_MODE: return "MODE";
    case COILAB_NO_AIR_FLOW: return "AIRFLOWRATE";
    case COILAB_BAD_GEOMETRY: return "GEOMETRY";
    case COILAB_BAD_LENGTH: return "RE_LENGTH";
    case COILAB_BAD_HEIGHT: return "RE_HEIGHT";
    case COILAB_BAD_AIR_FLOW_RATE: return "AIRFLOWRATE";
    case COILAB_BAD_AIR_INLET_TEMPERATURE: return "AIRINLETTEMPERATURE";
    case COILAB_BAD_AIR_OUTLET_TEMPERATURE: return "AIROUTLETTEMPERATURE";
    case COILAB_BAD_AIR_INLET_HUMIDITY: return "AIRINLETHUMIDITY";
    case COILAB_BAD_FLUID_FLOW_RATE: return "FLUIDFLOWRATE";
    case COILAB_BAD_CAPACITY: return "CAPACITY";
    case COILAB_BAD_TUBES_TYPE: return "TUBESTYPE";
    case COILAB_BAD_FIN_SPACING: return "FINSPACING";
    case COILAB_BAD_FREE_FIN_SPACING: return "FREEFINSPACING";
    case COILAB_BAD_FLUID: return "FLUID";
    case COILAB_BAD_ALTITUDE: return "AMSL";
    case COILAB_BAD_CIRCUITS_TYPE: return "CIRCUITSTYPE";
    case COILAB_BAD_FOULING_FACTOR: return "FOULINGFACTOR";
    case COILAB_BAD_DEHUMIDIFICATION: return "PERCENTAGEDEHUMIDIFICATION";
    case COILAB_BAD_ROWS: return "NROWS";
    case COILAB_BAD_CIRCUITS: return "NCIRCUITS";
    case COILAB_BAD_HEADER_CONFIGURATION: return "HEADERCONFIGURATION";
    case COILAB_BAD_FLUID_SPECIFICATION: return "FLUIDSPECIFICATION";
    case COILAB_BAD_HEADER_VALUE1: return "HEADERVALUE1";
    case COILAB_BAD_HEADER_VALUE2: return "HEADERVALUE2";
    case COILAB_BAD_NOT_USED_TUBES: return "NOTUSEDTUBES";
    case COILAB_BAD_SAFETY_FACTOR: return "SAFETYFACTOR";
    case COILAB_BAD_AIR_PROPERTIES: return "AIRPROPERTIES";
    case COILAB_BAD_INVERSE: return "INVERSE";
    case COILAB_BAD_FIN_TYPE: return "FINTYPE";
    default: return nullptr;
    }
}

const char* MeaningKey(int code)
{
    switch (code) {
    case COILAB_FLUID_FREEZES: return "txt1151";
    case COILAB_CIRCUITS_NOT_FEASIBLE: return "txt1152";
    case COILAB_STEP_REFUSED: return "txt1153";
    case COILAB_DESIGN_TIMEOUT:
    case COILAB_TIMEOUT: return "txt1154";
    case COILAB_NO_SOLUTION: return "txt1155";
    case COILAB_TEXT_FAILED:
    case COILAB_CODE_FIELD_OVERFLOW: return "txt1156";
    case COILAB_NOMINAL_ABOVE_MAX:
    case COILAB_BELOW_MIN_CAPACITY:
    case COILAB_ABOVE_MAX_CAPACITY: return "txt1157";
    case COILAB_FLUID_TEMPERATURE_ORDER: return "txt1158";
    case COILAB_AIR_TEMPERATURE_ORDER: return "txt1159";
    case COILAB_NO_DIMENSION_DATA: return "txt1160";
    case COILAB_NOTHING_TO_SIZE: return "txt1161";
    default: return nullptr;
    }
}

}  // namespace

LibraryErrorText DescribeLibraryError(int code)
{
    if (const char* input = RefusedInput(code)) {
        const char* label = InputLabelKey(input);
        return {kInputRefused, QString::fromLatin1(input), label ? QString::fromLatin1(label) : QString()};
    }
    if (const char* key = MeaningKey(code))
        return {key, QString(), QString()};
    return {kUnknown, QString(), QString()};
}

QString LibraryErrorMessage(int code, const std::function<QString(const QString& key)>& txt)
{
    const LibraryErrorText meaning = DescribeLibraryError(code);
    QString message = txt(kHeading) + " " + num::IntToStr(code) + "\n" + txt(meaning.key);
    if (!meaning.inputLabelKey.isEmpty())
        message += " " + txt(meaning.inputLabelKey) + " (" + meaning.input + ")";
    else if (!meaning.input.isEmpty())
        message += " " + meaning.input;
    return message;
}

}  // namespace coilclient
