/*
 * Passes the document types and the fan's designation to the offer dialog for archiving.
 */
#include "series/singleflow/print/FanArchive.h"

#include "framework/dialogs/CrmOfferDialog.h"

namespace singleflow {

const QStringList& FanArchiveDocumentTypes()
{
    static const QStringList types = {"Fiche technique", "Niveau sonore", "Plan", "Tout"};
    return types;
}

void PrepareFanArchive(OfferDialogBase& dialog, const QString& designation)
{
    // The cast gives null for a plain dialog, which is then left untouched.
    if (auto* crm = dynamic_cast<TFrm_VMGsql*>(&dialog))
        crm->SetArchivedDocuments(FanArchiveDocumentTypes(), designation);
}

}  // namespace singleflow
