// What makes one program of the suite different from another where they
// share code: names, folders, databases, caption keys and the per-program
// rules of the shared routines. Shared windows and printers read the
// profile; they never test the program's name.
#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

struct SettingDefault {
    QString section;  // below the per-user root, backslash path
    QString name;
    QString value;    // written when the value is missing or empty
};

struct ProgramProfile {
    QString program;         // deliverable name: "PlafoQV"
    // Column of the program in the shared key tables (option catalogue,
    // translation keys); empty: the program's name. A deliverable may share
    // the column of its series ("OrvexWTcata" reads the column "OrvexWT").
    QString programColumn;
    // Column of the program in the option catalogue (listeoptions00) when
    // it has options of its own beside texts it shares; empty: the program
    // column.
    QString optionColumn;
    QString title;           // application title: "Plafo QV Serie"
    QString seriesKey;       // settings section of the series: "Plafo QV Serie"
    QString seriesFolder;    // below the group folder: "Plafo QV Serie/Datas"
    QString seriesDatabase;  // "DatasPlafoQV"; empty: the program uses the shared database only
    QString captionKey;      // text key of the series name: "txt0544"
    QString captionSuffix;   // appended to it in window captions: " Serie"
    // A program without a series (the launcher) leaves seriesKey,
    // seriesFolder and seriesDatabase empty: it opens the shared database
    // only and writes no series settings.

    // Tables of the shared database the program cannot start without,
    // besides the translation tables every program reads.
    QStringList sharedTables;

    // What kind of program it is: a calculating program rates its exchanger,
    // fans and coils through the calculation libraries (and links them); a
    // catalogue program takes every performance value from its tables.
    bool calculates = true;
    bool catalogue = false;
    // Highest air flow the start window accepts, m³/h (0: no limit of its own).
    int flowLimit = 0;

    // Values of the series' DefaultValues section, in the order they are
    // written at start-up.
    std::vector<std::pair<QString, QString>> defaultValues;
    // Records of the data module's component table (SingTab): each series
    // lays out its own components, one slot each.
    int componentSlots = 0;
    bool hasInitialValues = true;
    // Fan rating: a model whose key contains this text has its power at the
    // duty point, when 100 W or less, raised by 7 − 0,06 × that power (the
    // small motors draw more at low load than the fan laws give); empty: no
    // model.
    QString lowFanPowerModels;
    // Offer dialogs: the text key of the reference label ("Project
    // reference" in the modular and coil programs); empty: "txt0070".
    QString offerReferenceKey;
    // Offer dialogs: the certificate box shown in every language, ticked
    // from the series switch, and the caption with the series suffix; never
    // ticked under the icons of `offerCertificateUntickedIcons` (upper case)
    // nor under "BRANTEL.ICO".
    bool offerCertificateInEveryLanguage = false;
    QStringList offerCertificateUntickedIcons;
    bool hasSoundTestRoom = true;

    QString ProgramColumn() const { return programColumn.isEmpty() ? program : programColumn; }
    QString OptionColumn() const { return optionColumn.isEmpty() ? ProgramColumn() : optionColumn; }

    // Models of the flow-range chart of a catalogue program's start window,
    // top to bottom, with the rows the program keeps hidden.
    QStringList chartModels;
    QStringList hiddenChartModels;

    // Section of the series below the per-user root: seriesKey + "\" + name.
    QString Section(const QString& name) const { return seriesKey + "\\" + name; }
};

// The coil defaults of the series' DefaultValues section that the
// calculating series programs with an external coil box write at start-up.
inline const std::vector<std::pair<QString, QString>>& SeriesCoilDefaultValues()
{
    static const std::vector<std::pair<QString, QString>> values = {
        {"SeaLevel", "0"},
        {"TAirInHeating", "-10"},
        {"TAirInCooling", "30"},
        {"HRAirInHeating", "90"},
        {"HRAirInCooling", "50"},
        {"TFluidInExternalHeating", "80"},
        {"TFluidInExternalCooling", "7"},
        {"TFluidInExternalCondensing", "30"},
        {"TFluidInExternalEvaporating", "5"},
        {"TFluidOutExternalHeating", "60"},
        {"TFluidOutExternalCooling", "12"},
    };
    return values;
}

// Each program's profile lives with the program (programs/<Program>/Profile.h),
// in namespace profiles.
