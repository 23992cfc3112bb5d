// The customer database of the tests: SQLite files with the tables of the
// server's CRM and MIS databases and a few customers, contacts, earlier
// documents and users.
#pragma once

#include "framework/crm/CrmConnection.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/platform/System.h"

#include <QDir>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Makes the two SQLite databases of a test, points the user's settings at them and reads back what
// the program archived. UseTestCrm comes first: it has both files built over connections of their
// own and then writes the settings. ArchivedRows opens the program's own connection, so it reads
// whichever database the settings name at that moment. The tables are created without a test for
// existing ones, so the folder must not hold these files yet. A failed statement is reported with
// its SQL and the database's error, but ends only Exec and not its caller.
inline void Exec(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(sql)) << qPrintable(sql) << ": " << qPrintable(q.lastError().text());
}

// The tables of the two databases, as the server defines them.
inline void MakeCrmDatabase(const QString& file)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "make-crm");
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        Exec(db, "CREATE TABLE TCrm01 (CustNo INTEGER PRIMARY KEY AUTOINCREMENT, CustName VARCHAR(50), "
                 "CustLegalForm VARCHAR(20), Street VARCHAR(50), StreetNo VARCHAR(10), Zip VARCHAR(20), "
                 "City VARCHAR(40), Country VARCHAR(25), CustTel VARCHAR(25), CustFax VARCHAR(25), "
                 "CustType VARCHAR(30), Payment VARCHAR(40), Info VARCHAR(1000), Web VARCHAR(100), "
                 "CustEmail VARCHAR(100), VATNo VARCHAR(20), DiscountTable VARCHAR(50), OEMFan BIT, OEMUnit BIT, "
                 "DravikNo VARCHAR(10), oldCustNo INTEGER, FollowedBy VARCHAR(10))");
        Exec(db, "CREATE TABLE TCrm02 (CustNo INTEGER, ContactNo INTEGER PRIMARY KEY AUTOINCREMENT, "
                 "ContactLastName VARCHAR(40), ContactFirstName VARCHAR(40), Gender VARCHAR(15), "
                 "Position VARCHAR(50), ContactInfo VARCHAR(1000), Language VARCHAR(10), ContactTel VARCHAR(25), "
                 "ContactFax VARCHAR(25), ContactGSM VARCHAR(25), ContactEmail VARCHAR(150), Newsletter BIT, "
                 "oldCustNo INTEGER, oldContactNo INTEGER)");
        // Both archive tables share these columns, so one document can be written to either with
        // the same values. The history table adds eFileNo, which ties its row to the document row,
        // and the columns about the program.
        const QString shared =
            "CustNo INTEGER, ContactNo INTEGER, eFileName VARCHAR(80), Modele VARCHAR(100), "
            "DocumentType VARCHAR(20), Concern VARCHAR(50), Reference VARCHAR(50), City VARCHAR(50), "
            "GrossPrice VARCHAR(10), Qty VARCHAR(10), Discount VARCHAR(10), PaymentTerms VARCHAR(50), "
            "DeliveryTime VARCHAR(50), Comments VARCHAR(255), Validity VARCHAR(20), CreationDate DATETIME, "
            "TotalNetCost FLOAT";
        Exec(db, "CREATE TABLE TeFile01 (eFileNo INTEGER PRIMARY KEY AUTOINCREMENT, " + shared + ")");
        Exec(db, "CREATE TABLE HsVMGSoftSelection01 (HistoryNo INTEGER PRIMARY KEY AUTOINCREMENT, " + shared +
                     ", eFileNo INTEGER, ProgramUser VARCHAR(100), ProgramPath VARCHAR(255), ProgramFile VARCHAR(100))");
        // The two customers differ where the tests need it. Customer 2 has an apostrophe in its
        // name, doubled here as SQL asks, and a DiscountTable that points out of its folder;
        // customer 1 has a plain file name and a web address without a scheme.
        Exec(db, "INSERT INTO TCrm01 (CustNo, CustName, CustLegalForm, Street, StreetNo, Zip, City, Country, CustTel, "
                 "CustFax, CustType, Payment, Web, CustEmail, DiscountTable) VALUES "
                 "(1, 'Airco Partners', 'NV', 'Kaai', '12', '2000', 'Antwerpen', 'Belgium', '03 123', '03 124', "
                 "'Installer', '30 days', 'www.airco.example', 'info@airco.example', 'airco.xlsx'), "
                 "(2, 'O''Brien & Sons', 'Ltd', 'Quay Street', '7', 'D02', 'Dublin', 'Ireland', '01 555', '01 556', "
                 "'Dealer', '60 days', 'https://obrien.example', 'sales@obrien.example', '../../etc/passwd')");
        // Customer 2 has two contacts and customer 1 has one, so a change of customer shows in the
        // number of contacts offered.
        Exec(db, "INSERT INTO TCrm02 (CustNo, ContactNo, ContactLastName, ContactFirstName, Gender, Position, "
                 "Language, ContactTel, ContactFax, ContactGSM, ContactEmail) VALUES "
                 "(2, 10, 'Murphy', 'Aoife', 'Ms', 'Buyer', 'EN', '01 557', '01 558', '087 1', 'aoife@obrien.example'), "
                 "(2, 11, 'O''Hara', 'Sean', 'Mr', 'Engineer', 'EN', '01 559', '', '087 2', 'sean@obrien.example'), "
                 "(1, 12, 'Peeters', 'Jan', 'Mr', 'Owner', 'NL', '03 125', '', '', 'jan@airco.example')");
        // Earlier documents for the pick lists: i = 3 gives 'Subject 03', 'R3' and 'Gent'. There
        // are 13 subjects, one more than a list drops down, but a single city besides the empty
        // one. The two-digit number makes 'Subject 13' sort last as text. eFileName stays NULL,
        // which keeps these rows out of ArchivedRows.
        for (int i = 1; i <= 13; ++i)
            Exec(db, QString("INSERT INTO TeFile01 (Concern, Reference, City) VALUES ('Subject %1', 'R%2', '%3')")
                         .arg(i, 2, 10, QChar('0'))
                         .arg(i % 5)
                         .arg(i % 2 ? "Gent" : ""));
        db.close();
    }
    // The connection is removed only after the block has destroyed the handle and its queries; Qt
    // warns that a connection is still in use otherwise.
    QSqlDatabase::removeDatabase("make-crm");
}

inline void MakeMisDatabase(const QString& file)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "make-mis");
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        Exec(db, "CREATE TABLE TUser01 (ShortName VARCHAR(50), DisplayName VARCHAR(100))");
        QSqlQuery q(db);
        q.prepare("INSERT INTO TUser01 VALUES (?, ?)");
        // The name of the user who runs the tests is stored, so the program finds "Test User" for
        // itself on any machine. The second name has an apostrophe, which bound values take
        // without quoting.
        for (const auto& [shortName, display] :
             {std::pair<QString, QString>{platform::UserName(), "Test User"}, {"o'neil", "Siobhan O'Neil"}}) {
            q.addBindValue(shortName);
            q.addBindValue(display);
            ASSERT_TRUE(q.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("make-mis");
}

// The program is linked to the two databases made in `folder`, archiving
// into `archive`.
inline void UseTestCrm(const QString& folder, const QString& archive)
{
    // The archive folder has to exist before a dialog archives, since a missing one is refused.
    QDir().mkpath(archive);
    MakeCrmDatabase(folder + "/dbCRM.sqlite");
    MakeMisDatabase(folder + "/dbMIS.sqlite");
    platform::SettingsStore user = platform::SettingsStore::User();
    // With the QSQLITE driver the two database settings hold file paths instead of names on a
    // server.
    user.WriteString(settingkeys::kCrm, "SqlDriver", "QSQLITE");
    user.WriteString(settingkeys::kCrm, "DatabaseCRM", folder + "/dbCRM.sqlite");
    user.WriteString(settingkeys::kCrm, "DatabaseMIS", folder + "/dbMIS.sqlite");
    user.WriteString(settingkeys::kCrm, "DossierPdfPath", archive);
    // The value 1 selects the dialog that works with the customer database; with 2 the program
    // opens its other offer dialog.
    user.WriteInteger(settingkeys::kCrm, settingkeys::kLinkedWithCrm, 1);
}

// The archived rows of `table` (TeFile01 or HsVMGSoftSelection01) in the
// database of the settings, in the order they were written.
inline std::vector<QSqlRecord> ArchivedRows(const QString& table)
{
    std::vector<QSqlRecord> rows;
    crm::Connection c;
    QSqlQuery q(c.Crm());
    // The filter leaves out the earlier documents made with the database, which have no file name.
    // In the history table eFileNo is the number of the document row, so the same order fits both
    // tables. A query that fails is reported and gives an empty list.
    EXPECT_TRUE(q.exec("SELECT * FROM " + table + " WHERE eFileName IS NOT NULL ORDER BY eFileNo"));
    while (q.next())
        rows.push_back(q.record());
    return rows;
}
