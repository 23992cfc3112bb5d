// Qt's own texts (the file dialog, a line edit's context menu, the colour
// and print dialogs) in the user's language. The program's texts come from
// the data set; Qt's come from the translations installed with Qt.
#pragma once

#include <QString>

namespace qttexts {

// The locale name of a language of the table Traductions (1 English,
// 2 French, 3 Dutch, 4 German); empty for English and for a language Qt
// has no texts of here.
QString LocaleOf(int languageId);

// Makes Qt's own texts follow `languageId`: installs Qt's translation for
// it in the running application, or none for English. Does nothing when
// the language is the one already in use; without an application, or when
// Qt's translation is not installed, Qt's texts stay English.
void Use(int languageId);

}  // namespace qttexts
