/*
 * Gives an archived document its file and its database rows. ReserveArchiveFile comes first: it
 * checks the folder and creates an empty file under a free name. That name, held in
 * DocumentRow::eFileName, is how AppendDocument finds the key the database gave the new row, and
 * AppendHistory stores this key to tie its row to the document. AppendArchiveRows runs both
 * inserts in one transaction. Problems with the folder or a statement leave these functions as
 * CrmError; the user and host helpers at the end stand apart from this path.
 */
#include "framework/crm/CrmArchive.h"

#include "framework/crm/CrmConnection.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/System.h"
#include "framework/MessageTexts.h"
#include "framework/Money.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QVariant>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

namespace crm {

namespace {

// Enough for every document a user can make in one second.
constexpr int kMaxSequence = 1000;

QString FolderUnusable(const QString& folder)
{
    return MessageText("txt1051") + " " + folder;
}

}  // namespace

// The names are fixed French text because they are stored as data, so they must not follow the
// display language. An index outside 0 to 3 gives an empty string, not an error.
QString DocumentTypeName(int nochoix)
{
    switch (nochoix) {
    case 0:
        return "Offre de prix";
    case 1:
        return "Fiche technique";
    case 2:
        return "Bon de commande";
    case 3:
        return "Plan";
    default:
        return {};
    }
}

double TotalNetCost(int nochoix, const QString& gross, const QString& qty, const QString& discount)
{
    // Money in double: a gross price of millions keeps its cents.
    const double g = nochoix == 0 ? num::StrToFloatDef(gross, 0) : 0.0;
    const double d = num::StrToFloatDef(discount, 0);
    const double q = num::StrToFloatDef(qty, 1);
    // For kind 0 with gross 1000, quantity 3 and discount 12.5 this is 1000 * 3 * 87.5 * 0.01 =
    // 2625. For the other kinds g is 0, so the total is 0 whatever the quantity. Rounding is done
    // by formatting to two decimals and parsing the text back.
    const double total = g * q * (100.0 - d) * 0.01;
    // The amount the document table shows, to the cent.
    return num::StrToFloatDef(num::Fixed(total, kMoneyPrecision, 2), 0);
}

QString ArchiveComments(const QString& line1, const QString& line2)
{
    // The carriage return is added even when line2 is empty, so the stored text always has a
    // separator.
    return line1 + QChar(13) + line2;
}

QString ArchiveFileName(const QDateTime& when, const QString& user, int sequence)
{
    QString name = user;
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            c = u'_';
    // The name is appended after formatting, since letters such as "d" or "m" inside the pattern
    // would be read as date fields. User "a/b" with sequence 2 gives the time followed by
    // "a_b_2.pdf".
    QString file = when.toString("yyyyMMddHHmmss") + name;
    if (sequence > 1)
        file += "_" + QString::number(sequence);
    return file + ".pdf";
}

QString ArchiveFolderProblem(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return MessageText("txt1050");
    const QFileInfo info(folder);
    // This only tells the state at the moment of the test, so ReserveArchiveFile still handles a
    // create that fails afterwards.
    if (!info.isDir() || !info.isWritable())
        return FolderUnusable(folder);
    return {};
}

QString ReserveArchiveFile(const QString& folder, const QDateTime& when, const QString& user)
{
    if (const QString problem = ArchiveFolderProblem(folder); !problem.isEmpty())
        throw CrmError(problem);
    const QDir dir(folder);
    for (int sequence = 1; sequence <= kMaxSequence; ++sequence) {
        const QString path = dir.filePath(ArchiveFileName(when, user, sequence));
        QFile file(path);
        // NewOnly makes the existence test and the creation one step, so of two programs trying
        // the same name just one succeeds. The file closes when it leaves scope and stays behind
        // empty, which keeps the name taken.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        if (!file.exists())  // not taken: the folder refuses the file
            throw CrmError(FolderUnusable(folder) + "\n" + file.errorString());
    }
    // Reached when every name from sequence 1 to kMaxSequence is already taken.
    throw CrmError(FolderUnusable(folder));
}

// ---- Rows --------------------------------------------------------------------

namespace {

// The columns both tables share, in the order they are set, and their values.
const char* const kSharedColumns =
    "CustNo, ContactNo, eFileName, Modele, DocumentType, Concern, Reference, City, GrossPrice, Qty, Discount, "
    "PaymentTerms, DeliveryTime, Comments, Validity, CreationDate, TotalNetCost";

// The order must match kSharedColumns entry by entry, because values are bound by position. A new
// column needs a change in both places.
QVariantList SharedValues(const DocumentRow& row)
{
    return {row.custNo,       row.contactNo,    row.eFileName,    row.modele,   row.documentType, row.concern,
            row.reference,    row.city,         row.grossPrice,   row.qty,      row.discount,     row.paymentTerms,
            row.deliveryTime, row.comments,     row.validity,     row.creationDate, row.totalNetCost};
}

QString Placeholders(qsizetype n)
{
    // For n = 3 the result is "?, ?, ?". Callers pass the size of the value list, so marks and
    // bound values cannot differ in number.
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i)
        marks << "?";
    return marks.join(", ");
}

}  // namespace

int AppendDocument(const QSqlDatabase& crm, const DocumentRow& row)
{
    const QVariantList values = SharedValues(row);
    Run(crm, QString("INSERT INTO TeFile01 (%1) VALUES (%2)").arg(kSharedColumns, Placeholders(values.size())), values);
    // The archive file names are unique, so the row is found by its file.
    QSqlQuery q = Run(crm, "SELECT MAX(eFileNo) FROM TeFile01 WHERE eFileName = ?", {row.eFileName});
    // MAX without a matching row still returns one row, holding NULL, so next() alone would not
    // reveal a missing document.
    if (!q.next() || q.value(0).isNull())
        throw CrmError("no key for " + row.eFileName);
    return q.value(0).toInt();
}

void AppendHistory(const QSqlDatabase& crm, const DocumentRow& row, int eFileNo, const QString& programUser,
                   const QString& programPath, const QString& programFile)
{
    QVariantList values = SharedValues(row);
    // These four follow the shared values in the same order as the extra columns named in the
    // statement below.
    values << eFileNo << programUser << programPath << programFile;
    Run(crm,
        QString("INSERT INTO HsVMGSoftSelection01 (%1, eFileNo, ProgramUser, ProgramPath, ProgramFile) VALUES (%2)")
            .arg(kSharedColumns, Placeholders(values.size())),
        values);
}

int AppendArchiveRows(const QSqlDatabase& crm, const DocumentRow& row, const QString& programUser,
                      const QString& programPath, const QString& programFile)
{
    // A QSqlDatabase is a handle: the copy shares the caller's connection and is needed because
    // transaction() is not const. Both inserts must run on this connection to belong to the
    // transaction.
    QSqlDatabase db = crm;
    if (!db.transaction())
        throw CrmError(db.lastError().text());
    try {
        const int eFileNo = AppendDocument(db, row);
        AppendHistory(db, row, eFileNo, programUser, programPath, programFile);
        if (!db.commit())
            throw CrmError(db.lastError().text());
        return eFileNo;
    } catch (...) {
        // Also reached when the commit fails. The original exception is passed on unchanged once
        // the rollback has been tried.
        db.rollback();
        throw;
    }
}

// ---- User and computer -----------------------------------------------------------

QString getUserShortName()
{
    return platform::UserName();
}

QString NomUtilisateur()
{
    return getUserShortName();
}

QString getUserDisplayName(const QSqlDatabase& mis, const QString& shortName)
{
    QSqlQuery q = Run(mis, "SELECT DisplayName FROM TUser01 WHERE ShortName = ?", {shortName});
    // The short name is the fallback only when no row matches.
    return q.next() ? q.value(0).toString() : shortName;
}

QString getPCIP()
{
    const QByteArray host = platform::HostName().toLocal8Bit();
    if (host.isEmpty())
        return {};
    addrinfo hints = {};
    // Asking for IPv4 only is what makes the cast to sockaddr_in below valid.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.constData(), nullptr, &hints, &found) != 0 || !found)
        return {};
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    // The address points into the list found, so it must be turned into text before freeaddrinfo.
    const bool ok = ::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr;
    ::freeaddrinfo(found);
    return ok ? QString::fromLatin1(text) : QString();
}

QString getUserAndIP(const QString& displayName, const QString& address)
{
    return displayName + " (" + address + ")";
}

}  // namespace crm
