// The archive of the CRM offer dialog: every document the dialog produces
// with its archive box checked is also written as a PDF into the shared
// archive folder (CrmSQL DossierPdfPath) and recorded by one row in the
// document table TeFile01 and one in its history table
// HsVMGSoftSelection01, which also records who made it and with which
// program. Beside it the routines that name the user and the computer.
//
// Archive files are named after the local time and the logon name,
// "yyyyMMddhhmmss" + logon name + ".pdf". A file is reserved by creating it
// empty with an exclusive create before the document is drawn into it, so
// two documents archived in the same second (by two programs, or twice in a
// row) never share a file: the second one gets "_2" before ".pdf", the next
// "_3", and so on.
#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

namespace crm {

// The document kinds as the archive names them, whatever the language:
// "Offre de prix", "Fiche technique", "Bon de commande", "Plan" for 0 to 3.
QString DocumentTypeName(int nochoix);

// Net total of a document: gross × quantity × (100 − discount) × 0,01, in
// double precision, rounded to cents. The gross price counts
// for the offer (kind 0) only, else 0; a gross price or discount that is no
// number counts 0, a quantity that is no number 1.
double TotalNetCost(int nochoix, const QString& gross, const QString& qty, const QString& discount);

// Comment lines as the archive keeps them: line 1, a carriage return, line 2.
QString ArchiveComments(const QString& line1, const QString& line2);

// Name of the archive file made at `when` by `user`; `sequence` above 1
// adds "_<sequence>". Characters of the logon name that cannot stand in a
// file name ('/', '\', ':', control characters) become '_'.
QString ArchiveFileName(const QDateTime& when, const QString& user, int sequence = 1);

// Why `folder` cannot hold the archive (not set, no folder, not writable),
// as a message for the user; empty when it can.
QString ArchiveFolderProblem(const QString& folder);

// Reserves the archive file of a document made at `when`: creates the first
// free name of ArchiveFileName in `folder` empty, with an exclusive create,
// and returns its path. Throws CrmError when the folder cannot hold it.
QString ReserveArchiveFile(const QString& folder, const QDateTime& when, const QString& user);

// One archived document, as both tables record it.
struct DocumentRow {
    QString documentType;
    int custNo = 0;  // 0: no customer chosen
    int contactNo = 0;
    QString concern, reference, city;
    QString grossPrice, qty, discount;  // as the edits show them
    double totalNetCost = 0;
    QString paymentTerms, deliveryTime;
    QString comments;
    QString validity;
    QString eFileName;  // the archive file name, without folder
    QString modele;     // the unit's description (first price-detail row)
    QDateTime creationDate;
};

// Appends the row to TeFile01 and returns the key eFileNo the database
// gave it. Throws CrmError.
int AppendDocument(const QSqlDatabase& crm, const DocumentRow& row);

// Appends the history row of the document `eFileNo`. Throws CrmError.
void AppendHistory(const QSqlDatabase& crm, const DocumentRow& row, int eFileNo, const QString& programUser,
                   const QString& programPath, const QString& programFile);

// Archives a document: its row in TeFile01 and its history row in one
// transaction, so that both are written or neither. Returns the document's
// eFileNo. Throws CrmError, everything rolled back, when a row cannot be
// written.
int AppendArchiveRows(const QSqlDatabase& crm, const DocumentRow& row, const QString& programUser,
                      const QString& programPath, const QString& programFile);

// ---- User and computer -------------------------------------------------------

// The logon name of the current user.
QString getUserShortName();
QString NomUtilisateur();
// DisplayName of the user `shortName` in TUser01, else `shortName`.
QString getUserDisplayName(const QSqlDatabase& mis, const QString& shortName);
// The first IPv4 address the host name resolves to, dotted; empty when none.
QString getPCIP();
// display name + " (" + address + ")".
QString getUserAndIP(const QString& displayName, const QString& address);

}  // namespace crm
