// The fan's documents in the customer database's archive: in CRM mode the
// offer dialog records them under their own document types, with the fan's
// designation as the model.
#pragma once

#include <QString>
#include <QStringList>

class OfferDialogBase;

namespace singleflow {

// The document type the archive records for each choice of the fan
// documents, whatever the language: "Fiche technique", "Niveau sonore",
// "Plan", "Tout".
const QStringList& FanArchiveDocumentTypes();

// When `dialog` is the CRM offer dialog, its archive records the documents of
// the fan `designation`; the plain offer dialog archives nothing.
void PrepareFanArchive(OfferDialogBase& dialog, const QString& designation);

}  // namespace singleflow
