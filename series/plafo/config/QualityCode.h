// The quality-control code of a configured unit: 23 characters printed as a
// bar code on the offer documents. It is built from the unit's article code
// (6 characters) and the options of the configuration; with an article code
// of any other length there is no code.
#pragma once

#include <QString>

namespace plafo::config {

struct QcInput {
    bool enabled = true;   // Commun\User BarCodeQC reads 1
    QString unitArticle;   // article code of the unit's first price row
    QString key;           // model key
    int mounting = 0;      // wwRadioGroupVEX: 0 indoor, 1 outdoor
    int fanControl = 0;    // wwRadioGroupKitCA: 0 constant torque, 1 constant flow
    int language = 1;      // current language number
    bool flowLs = false;   // flows shown in l/s
};

// The code, or an empty text when it is switched off or the article code
// does not have 6 characters.
QString BarCode(const QcInput& in);

}  // namespace plafo::config
