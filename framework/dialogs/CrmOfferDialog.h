// The CRM offer dialog: the offer dialog of a program linked to the maker's
// customer database (CrmSQL LinkedWithCRMVMG = 1). The customer and contact
// are picked from the database and shown as address blocks; subject,
// reference and city can be picked from earlier archived documents; POPUP
// opens the customer's discount table in the spreadsheet program; and with
// the archive box checked every document it produces is also archived as a
// PDF with its rows in the database (CrmArchive.h).
//
// Beside the dialog: the pick lists, the choice between the two offer
// dialogs at the end of the offer road (RunOfferDialog), and the rules the
// dialog shows.
#pragma once

#include "framework/dialogs/OfferDialog.h"
#include "framework/crm/CrmConnection.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class QPlainTextEdit;
class QSplitter;

// ---- Rules --------------------------------------------------------------------

// The customer's address block (TCrm01 row), line by line.
QStringList CustomerMemo(const QSqlRecord& customer);
// The contact's block (TCrm02 row).
QStringList ContactMemo(const QSqlRecord& contact);
// The shortest delivery time of the configuration: the largest whole number
// of weeks in column 4 of the price-detail rows (a cell that is no whole
// number counts 0), shown after " Délai minimum (semaines) : ", or "s" there
// when no row has at least one week.
QString DelaiMinText(const QVector<QStringList>& priceDetail);
// Rows a pick list drops down: all of them up to 12, else 12.
int PickListDropDownCount(int rows);

// ---- Pick lists ------------------------------------------------------------------------

// One column's earlier values (subject, reference or city of the archived
// documents) to pick one from.
class TFrm_VMGsql_List : public controls::Form {
    Q_OBJECT

public:
    TFrm_VMGsql_List(QWidget* owner, const QString& name, const QString& caption, const QStringList& values);

    controls::LookupCombo* wwDBLookupCombo1;
    QPushButton* BitBtnWithColor2;  // OK: take the value
    QPushButton* BitBtnWithColor1;  // Close

    void wwDBLookupCombo1BeforeDropDown();
    void BitBtnWithColor1Click();
    void BitBtnWithColor2Click();
    // The value taken with OK (empty when none was chosen).
    QString Value() const { return value_; }

protected:
    void FormActivate() override;

private:
    QString value_;
};

// ---- The dialog ----------------------------------------------------------------------------

class TFrm_VMGsql : public OfferDialogBase {
    Q_OBJECT

public:
    // Opens the CRM database of the settings: throws crm::CrmError, with a
    // message for the user, when it cannot be reached.
    explicit TFrm_VMGsql(QWidget* owner = nullptr, const crm::Settings& settings = crm::Settings::Read());
    ~TFrm_VMGsql() override;

    // The configuration window's price-detail rows, cells by column: the
    // shortest delivery time and the unit's description (row 0, column 1)
    // recorded with an archived document. Set before showing the dialog.
    void SetPriceDetail(const QVector<QStringList>& rows) { priceDetail_ = rows; }
    // The unit's description recorded with an archived offer when the
    // program names its unit otherwise than the first price-detail row.
    void SetArchivedModele(const QString& modele) { offerModele_ = modele; }
    // Text in front of the minimum delivery line (the coil program names its coil there).
    void SetDelaiMinPrefix(const QString& prefix) { delaiMinPrefix_ = prefix; }
    // The rows the delivery line reads in place of the price detail (an
    // article that is not itself offered).
    void SetDelaiMinDetail(const QVector<QStringList>& rows) { delaiMinDetail_ = rows; }
    // Documents that are not offers (one fan's pages): archived under
    // `documentTypes[chosen item]` with `modele` as the model, and without
    // amounts, terms, comments or validity.
    void SetArchivedDocuments(const QStringList& documentTypes, const QString& modele);
    // The time an archived document is named and dated after.
    std::function<QDateTime()> Clock = [] { return QDateTime::currentDateTime(); };

    crm::Connection& Connection() { return *connection_; }

    QWidget* Panel5;  // customer side
    QWidget* Panel6;  // contact side
    QSplitter* Splitter1;
    QLabel* Label1;
    controls::LookupCombo* JvDBLookupCombo1;  // customers, key CustNo ("" = none)
    QPlainTextEdit* Memo1;
    QLabel* LabelURL1;  // customer's web address
    QLabel* LabelURL3;  // customer's e-mail
    QLabel* Label2;
    controls::LookupCombo* JvDBLookupCombo2;  // contacts of the customer, key ContactNo
    QPlainTextEdit* Memo2;
    QLabel* LabelURL2;  // contact's e-mail
    QPushButton *BitBtn3, *BitBtn4, *BitBtn5;  // "?" pick lists
    QLabel* Label14;
    QLineEdit* Edit1;  // city
    QPushButton* SpeedButton3;  // POPUP
    QLabel* LabelDelaiMin;
    controls::CheckBox* wwCheckBox1;  // archive the document

    void JvDBLookupCombo1CloseUp();
    void JvDBLookupCombo1Change();
    void JvDBLookupCombo2CloseUp();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void SpeedButton3Click();
    void LabelURL1Click();
    void LabelURL2Click();
    void LabelURL3Click();
    void BitBtn1Click() override;
    void BitBtn2Click() override;

    // The archive step, with the printing form the button created: when the
    // archive box is checked, the document is drawn a second time into a new
    // archive file, shown afterwards when it came from the PDF button, and
    // its two rows are written.
    void ArchiverEnPDF(OfferPrintForm& form, bool fromPdfButton);

    // The chosen customer and contact rows; empty records when none.
    QSqlRecord Customer() const;
    QSqlRecord Contact() const;

protected:
    void FormActivate() override;
    void StoreParty(platform::SettingsStore& store) override;
    void FillParty(MyConditions& conditions) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The dialog reduced to the customer, the contact, subject, reference,
    // city, the archive box and the buttons.
    void CompactLayout() override;

private:
    void LoadCustomers();
    void PickInto(const QString& column, const QString& name, const QString& caption, QLineEdit* edit);
    void OpenLabelAddress(QLabel* label, const QString& address);
    // A checked archive box needs a usable archive folder: else the user is
    // told, the dialog shown again, and false returned.
    bool ArchiveFolderReady();

    std::unique_ptr<crm::Connection> connection_;
    QVector<QSqlRecord> customers_;
    QVector<QSqlRecord> contacts_;
    QVector<QStringList> priceDetail_;
    QString delaiMinPrefix_;
    std::optional<QVector<QStringList>> delaiMinDetail_;
    QStringList archivedTypes_;
    QString archivedModele_;
    QString offerModele_;
};

// The end of the offer road: the CRM offer dialog when CrmSQL
// LinkedWithCRMVMG is 1, else the plain offer dialog, with `grossPrice` in
// its gross-price edit, shown modally. A customer database that cannot be
// reached is reported and no dialog is shown.
// `prepare` adjusts the dialog before it shows (a program's document choices).
void RunOfferDialog(QWidget* owner, const QString& grossPrice, const QVector<QStringList>& priceDetail,
                    const std::function<void(OfferDialogBase&)>& prepare = {});
