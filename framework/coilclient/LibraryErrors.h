// The coil library's result codes told to the user: what a code means, as
// a translated text, with the name of the input the library refused.
#pragma once

#include <QString>

#include <functional>

namespace coilclient {

struct LibraryErrorText {
    QString key;    // translation key of the meaning
    QString input;  // the refused input, named as the library names it; empty when the code names none
    QString inputLabelKey;  // translation key of that input as the coil windows label it; empty when none
};

// The meaning of a non-zero result code; an unknown code has a text of its
// own.
LibraryErrorText DescribeLibraryError(int code);

// The message of a failed calculation: the translated heading with the
// code, then the meaning and the refused input on the next line: by its
// label in the coil windows (the library's name in brackets) where it has
// one, else by the library's name. `txt` looks a translation key up
// (TDM1::Txt).
QString LibraryErrorMessage(int code, const std::function<QString(const QString& key)>& txt);

}  // namespace coilclient
