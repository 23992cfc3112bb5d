// The offer dialogs at the end of the offer road: they collect the offer
// header (customer, contact, subject, reference, discount, quantity, terms,
// comments, validity), the document kind and the print options, store the
// header as the last offer (Commun\LastOffre), fill the data module's offer
// header MyConditions and its four offer print settings, and produce the
// document through the printing form (DocumentOutput.h).
//
// TFrm_Offert_a is the plain dialog; TFrm_VMGsql (CrmOfferDialog.h), used
// when the program is linked to the customer database, takes the customer
// and contact from there and archives what it produces. Both share
// OfferDialogBase: the document kind, the price and print options, the
// terms, and the steps of taking over the header and printing.
#pragma once

#include <QAbstractButton>  // Form.h keeps QPointers to buttons

#include "framework/controls/Form.h"
#include "framework/Records.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QWidget;
class OfferPrintForm;

namespace controls {
class CheckBox;
class LookupCombo;
class RadioGroup;
}  // namespace controls

namespace platform {
class SettingsStore;
}

// ---- Rules --------------------------------------------------------------------

// The factor applied to printed prices: 1 for gross prices, else
// 1 − discount / 100 with the discount read in the program's number format;
// 1 when the discount is no number.
double OffreFacteurNet(bool prixBrut, const QString& remise);

// The amounts of the offer header as typed: the gross price, the discount
// and the quantity. Each may be left empty; a filled one must be a number
// in its range (gross price 0 or more, discount 0 to 100 %, quantity a whole
// number from 1 to 99999). The first field at fault, or none.
enum class OfferAmount { None, GrossPrice, Discount, Quantity };
OfferAmount InvalidOfferAmount(const QString& grossPrice, const QString& discount, const QString& quantity);

// The items of the documentation-language list, item i standing for
// documentation language i + 1: the names of languages 1 to 7, then the
// name of language 9 (for documentation language 8), then the names of
// languages 2 and 3 joined by " / " (the bilingual documentation).
// `langue` gives a language's name, empty when it has none.
QStringList DocumentationLanguageItems(const std::function<QString(int langueId)>& langue);

// ---- The shared dialog ------------------------------------------------------------

class OfferDialogBase : public controls::Form {
    Q_OBJECT

public:
    // The document kind, the printed choice of the dialog: 0 offer, 1
    // technical data sheet, 2 order form.
    controls::RadioGroup* wwRadioGroup1;
    QLabel *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11, *Label12, *Label13;
    QLineEdit *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10;
    // Left of the second comment line: how many characters of a typed or
    // pasted comment were left out (the line keeps what the documents
    // print), with the text left out as its tooltip; empty otherwise.
    QLabel* LabelCommentCut;
    QLabel* Labeldevise;
    QLabel* Labelpourcent;
    controls::LookupCombo* wwDBLookupCombo1;  // payment terms (key ID)
    controls::LookupCombo* wwDBLookupCombo2;  // delivery times (key ID)
    QToolButton* SpeedButton1;                // "+": payment terms in the translation editor
    QToolButton* SpeedButton2;                // "+": delivery times
    controls::RadioGroup* wwRadioGroup2;      // gross with discount / net
    controls::RadioGroup* wwRadioGroup3;      // with / without price detail
    controls::CheckBox* wwCheckBoxPEB;
    controls::CheckBox* wwCheckBoxLOT6;
    QWidget* PanelGraphLOT6;
    QRadioButton* RadioButtonAvecGraphLOT6;
    QLabel* Label15;
    QRadioButton* RadioButtonSansGraphLOT6;
    QLabel* Label16;
    controls::CheckBox* wwCheckBoxNS;
    QPushButton* BitBtn2;  // PDF
    QPushButton* BitBtn1;  // printer

    // Handlers, public so that tests can play the user.
    void wwRadioGroup1Change();
    void wwRadioGroup2Click();
    void wwRadioGroup3Click();
    void wwCheckBoxLOT6Click();
    void Label15Click();
    void Label16Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    virtual void BitBtn1Click() = 0;
    virtual void BitBtn2Click() = 0;

    // The chosen document kind's text as shown, and its number.
    QString Choix() const;
    int NoChoix() const;

    // What a program's documents offer besides the offer and the technical
    // data sheet: the order form, and the certificate and sound-pressure
    // pages (EPB, LOT6 with its chart, sound pressure). Without them the
    // dialog hides their choices and never asks for them.
    void SetDocumentChoices(bool orderForm, bool extraPages);
    // The documents of a single unit's data sheet: the offer, titled by the
    // text of `offerKey`, and the technical data sheet, under the series'
    // caption with its suffix (" Serie"); of the extra pages
    // only the ecodesign box (without its chart choice), shown when
    // `ecodesign`, else hidden and unticked.
    void SetDataSheetChoices(const QString& offerKey, bool ecodesign);
    // The documents of one fan's pages, without prices: the choice becomes
    // the texts of `itemKeys` (hot-key marks removed) in one row, the
    // items `disabled` greyed, the first one chosen at every
    // activation. Only the header fields, the buttons and the CSV box stay;
    // the amounts, terms, comments and print options are hidden and stored
    // empty.
    void SetFanDocumentChoices(const QStringList& itemKeys, const QList<int>& disabled);

    // The documentation-language list of the catalogue programs and its
    // label, hidden
    // until a program binds it to its documentation language (1 to 9; 0
    // while never chosen, then nothing is selected). Activation fills the
    // list and selects the bound language; a choice sets it.
    QComboBox* ComboBox1;
    QLabel* LabelLangueDoc;  // its label "txt0915" (Label14 of the plain dialog)
    void SetDocumentationLanguage(int& language);
    void UpdateLangueMI();
    void ComboBox1Change();
    // Hides the print options a program's documents do not have: the
    // ecodesign box with its chart choice, the sound-pressure box. Their
    // values stay as the presets set them.
    void HideOptions(bool ecodesign, bool soundPressure);
    // A program whose documents carry a certificate in every language: the
    // energy-performance page in languages 1 to 4, the outside assessment
    // firm's sheet in the others. The certificate box is then shown in every
    // language and captioned by the certificate the language gets; it is
    // ticked from the series switch, never under the brand icons
    // `untickedIcons` (upper case). The dialog's caption takes the series
    // caption's suffix (" Catalog").
    void SetCertificateInEveryLanguage(const QStringList& untickedIcons);
    // Run once the plain dialog has written the PDF chosen by the user (and
    // its CSV pair), with the PDF's path: a program's further files. It
    // returns the documents it wrote, which are shown with the PDF (without
    // a viewer, one message names them all).
    std::function<QStringList(const QString& pdfFile)> AfterPdfWritten;

protected:
    explicit OfferDialogBase(QWidget* owner);

    // Creation: the EPB box for the languages that have the certificate,
    // the LOT6 box and its chart choice from the Customize switches.
    void FormCreate();
    // The activation steps both dialogs share; `translateOptions` also
    // translates the captions of the EPB and sound-pressure boxes.
    void ActivateCommon(bool translateOptions);

    // Taking over the header: the party (customer and contact) of each
    // dialog, then the fields both share. Amounts that are no numbers in
    // their range are refused first with a message naming the field, which
    // takes the focus; false then, nothing is stored and the dialog stays.
    virtual void StoreParty(platform::SettingsStore& store) = 0;
    virtual void FillParty(MyConditions& conditions) = 0;
    bool TakeOverHeader();
    bool AmountsValid();

    // The printer steps: asks for a printer (cancelled: the dialog is shown
    // again, nothing is printed, false), prints the document on it and runs
    // `alsoOn` with the same printing form.
    bool PrintOnChosenPrinter(const std::function<void(OfferPrintForm&)>& alsoOn = {});
    // The PDF steps of the plain dialog: asks for a file, checks that
    // neither it nor (with `csv`) its CSV pair is held by another program,
    // draws the document, writes the CSV pair when the user's setting asks
    // for it, and opens the PDF. The save dialog proposes a name made of the
    // document kind, the customer and the reference, in the folder of the
    // last document saved, else the offers' archive folder (CrmSQL
    // DossierPdfPath), else the documents folder, else home (DocumentFolder).
    // False when the user cancelled or the file is in use:
    // the dialog is then shown again.
    bool WritePdfChosenByUser(bool csv);
    void PrintOn(OfferPrintForm& form);
    // Runs a button's steps (controls::Guard): an error they raise is
    // reported (txt1063) and the dialog shown again with everything typed,
    // never lost.
    void Guard(const std::function<void()>& steps);

    QLineEdit* MakeEdit(const QString& name, int x, int y, int w);

    // The column of the captions and of the fields, the usual field width
    // and the distance between two lines of the offer fields.
    static constexpr int kLabelX = 16, kEditX = 190, kEditWidth = 250, kPitch = 24;
    // The characters of a comment line that the documents print.
    static constexpr int kPrintedCommentLength = 90;
    // Keeps the first kPrintedCommentLength characters of `edit` and tells
    // in LabelCommentCut what was left out; the line's own length limit
    // would drop the end of a pasted text without a word.
    void FitComment(QLineEdit* edit);
    // Captions fill the room left of the fields (the longest translated
    // caption, "Conditions de paiement" in bold, needs about 160 pixels).
    static constexpr int kLabelWidth = kEditX - kLabelX - 6;
    // A caption and its field of `width` on line y.
    static void PlaceRow(QLabel* label, QWidget* field, int y, int width);
    // The gross price with its currency, the discount with "%" and the
    // quantity with its unit on three lines from y.
    void PlaceAmounts(int y);
    // The payment terms and the delivery time with their "+" buttons on two
    // lines from y.
    void PlaceTerms(int y);
    // The print options from line y: their heading, the price and detail
    // groups with the PDF and printer buttons from `buttonsX`, the EPB box,
    // the LOT6 box and its chart choice at `lot6X`, and the sound-pressure
    // box `soundWidth` wide. Returns the line below them.
    int PlacePrintOptions(int y, int buttonsX, int lot6X, int soundWidth);
    // The layout of a dialog reduced to the header fields
    // (SetFanDocumentChoices): its own fields, the buttons and its size.
    virtual void CompactLayout() {}

private:
    void ApplyDocumentChoices();
    void PlaceDocumentationLanguage();
    void FillTerms();
    bool orderForm_ = true;
    bool extraPages_ = true;
    bool ecodesignOnly_ = false;
    QString offerKey_;
    int* documentationLanguage_ = nullptr;
    bool hideEcodesign_ = false, hideSound_ = false;
    bool certificateInEveryLanguage_ = false;
    void ApplyHiddenOptions();
    QStringList fanItemKeys_;
    QList<int> fanDisabledItems_;
    void ApplyFanDocumentChoices();
    // The terms of `page` in the translation editor; the combos then offer
    // the terms as they are now.
    void EditTerms(int page);
};

// ---- The plain offer dialog ----------------------------------------------------------

class TFrm_Offert_a : public OfferDialogBase {
    Q_OBJECT

public:
    explicit TFrm_Offert_a(QWidget* owner = nullptr);

    QLabel* Label1;
    QLineEdit* Edit1;  // company
    QLabel* Label2;
    QLineEdit* Edit2;  // contact's last name
    controls::CheckBox* wwCheckBoxCSV;

    void wwCheckBoxCSVClick();
    void BitBtn1Click() override;
    void BitBtn2Click() override;

protected:
    void FormActivate() override;
    void StoreParty(platform::SettingsStore& store) override;
    void FillParty(MyConditions& conditions) override;
    void CompactLayout() override;
};
