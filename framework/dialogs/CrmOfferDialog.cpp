/*
 * Collects the party, subject and terms of a document from a customer database, then prints it or
 * writes it as a PDF, with an optional archive copy and database rows. RunOfferDialog picks the
 * dialog and opens it modally. On activation customers are loaded into customers_, and choosing
 * one loads its contacts into contacts_; Customer() and Contact() look the chosen keys up in those
 * caches, and the address blocks, the stored header and the archive row all read from them. Both
 * output buttons take over the header, check the archive folder, and only then draw and archive.
 */
#include "framework/dialogs/CrmOfferDialog.h"

#include "framework/controls/Controls.h"
#include "framework/DM1.h"
#include "framework/dialogs/DocumentOutput.h"
#include "framework/MessageTexts.h"
#include "framework/numbers/Numbers.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/platform/System.h"
#include "framework/crm/CrmArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

namespace {

using settingkeys::kLastOffre;
using settingkeys::kCrm;
const QString kNoPopup = QString::fromUtf8("Pas de popup pour ce client !");

// A column that the record does not have gives an empty string. Callers rely on this: with no
// customer or contact chosen they read from an empty QSqlRecord and get blanks without testing for
// it first.
QString Field(const QSqlRecord& r, const char* name)
{
    return r.value(name).toString();
}

// Only looks like a link: a QLabel has no click signal, so the caller must install the dialog's
// event filter on it, and eventFilter turns the mouse press into the click handler.
QLabel* AddressLabel(QWidget* parent, const QString& name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont f = label->font();
    f.setUnderline(true);
    label->setFont(f);
    label->setStyleSheet("color: blue");
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}  // namespace

// ---- Rules --------------------------------------------------------------------

QStringList CustomerMemo(const QSqlRecord& c)
{
    // The result has eight entries whatever the fields hold; the empty ones become blank lines
    // when the caller joins the list with line breaks. An empty field leaves its fixed text
    // standing, for example "Tél.   Fax. " for a customer without numbers.
    return {Field(c, "CustName") + " " + Field(c, "CustLegalForm") + "  (" + Field(c, "CustType") + ")",
            Field(c, "Street") + " " + Field(c, "StreetNo"),
            Field(c, "Zip") + " " + Field(c, "City"),
            Field(c, "Country"),
            QString(),
            QString::fromUtf8("Tél. ") + Field(c, "CustTel") + "  " + "Fax. " + Field(c, "CustFax"),
            QString(),
            "Payement - " + Field(c, "Payment")};
}

QStringList ContactMemo(const QSqlRecord& c)
{
    // Seven entries, built like the customer block. JvDBLookupCombo2CloseUp calls this only for a
    // contact that was found, because an empty record would still produce the brackets and the
    // telephone captions.
    return {Field(c, "Gender") + " " + Field(c, "ContactFirstName") + " " + Field(c, "ContactLastName") + " (" +
                Field(c, "Language") + ")",
            QString(),
            Field(c, "Position"),
            QString(),
            QString::fromUtf8("Tél. ") + Field(c, "ContactTel"),
            "Fax. " + Field(c, "ContactFax"),
            "Gsm " + Field(c, "ContactGSM")};
}

// Keeps a running maximum that starts at 0, so negative cells never win and rows with fewer than
// five cells are passed over. Cells "3", "abc" and "6" take weeks through 3, 3 and 6, and the text
// ends in "6"; with no rows it ends in "s".
QString DelaiMinText(const QVector<QStringList>& priceDetail)
{
    int weeks = 0;
    for (const QStringList& row : priceDetail)
        if (row.size() > 4)
            weeks = std::max(weeks, num::TryStrToInt(row[4]).value_or(0));
    return QString::fromUtf8(" Délai minimum (semaines) : ") + (weeks >= 1 ? QString::number(weeks) : "s");
}

// 12 rows give 12 and 13 rows also give 12, so a longer list scrolls. Zero rows give 0, which the
// caller raises to 1.
int PickListDropDownCount(int rows)
{
    return rows < 13 ? rows : 12;
}

// ---- Pick lists ------------------------------------------------------------------------

TFrm_VMGsql_List::TFrm_VMGsql_List(QWidget* owner, const QString& name, const QString& caption,
                                   const QStringList& values)
    : Form(owner)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(394, 74);
    SetCentreOnOwner(true);
    SetVisualTabOrder(true);
    wwDBLookupCombo1 = new controls::LookupCombo(this);
    wwDBLookupCombo1->setObjectName("wwDBLookupCombo1");
    wwDBLookupCombo1->setGeometry(8, 8, 378, 21);
    // Key and shown text are the same string, so KeyValue() returns the text that goes into the
    // edit field.
    for (const QString& v : values)
        wwDBLookupCombo1->AddRow(v, v);
    // Nothing is preselected, so the user has to choose a value before OK can change anything;
    // PickInto ignores an empty value.
    wwDBLookupCombo1->setCurrentIndex(-1);
    wwDBLookupCombo1->SetOnBeforeDropDown([this] { wwDBLookupCombo1BeforeDropDown(); });
    BitBtnWithColor2 = new QPushButton("OK", this);
    BitBtnWithColor2->setObjectName("BitBtnWithColor2");
    BitBtnWithColor2->setGeometry(226, 40, 75, 25);
    controls::Connect(BitBtnWithColor2, &QPushButton::clicked, this, [this] { BitBtnWithColor2Click(); });
    // The caption is translated only when DM1 exists; otherwise the fixed "Close" keeps the
    // constructor from using a null pointer.
    BitBtnWithColor1 = new QPushButton(DM1 ? DM1->Txt("txt0029") : QString("Close"), this);
    BitBtnWithColor1->setObjectName("BitBtnWithColor1");
    BitBtnWithColor1->setGeometry(311, 40, 75, 25);
    controls::Connect(BitBtnWithColor1, &QPushButton::clicked, this, [this] { BitBtnWithColor1Click(); });
    SetDefaultButton(BitBtnWithColor2);
    SetCancelButton(BitBtnWithColor1);
}

// The zero timer delays the popup until control is back in the event loop, after activation has
// finished. The combo is also the timer's context object, so the call is dropped if the list is
// destroyed first.
void TFrm_VMGsql_List::FormActivate()
{
    // The list drops down at once.
    QTimer::singleShot(0, wwDBLookupCombo1, [combo = wwDBLookupCombo1] { combo->showPopup(); });
}

void TFrm_VMGsql_List::wwDBLookupCombo1BeforeDropDown()
{
    wwDBLookupCombo1->setMaxVisibleItems(std::max(1, PickListDropDownCount(wwDBLookupCombo1->RowCount())));
}

void TFrm_VMGsql_List::BitBtnWithColor1Click()
{
    SetModalResult(controls::mrCancel);
}

void TFrm_VMGsql_List::BitBtnWithColor2Click()
{
    // value_ is set only here, so after Close the list still reports an empty value.
    value_ = wwDBLookupCombo1->KeyValue();
    SetModalResult(controls::mrOk);
}

// ---- The dialog ----------------------------------------------------------------------------

TFrm_VMGsql::TFrm_VMGsql(QWidget* owner, const crm::Settings& settings)
    : OfferDialogBase(owner), connection_(std::make_unique<crm::Connection>(settings))
{
    // connection_ is already open at this point. If opening it throws in the initializer list,
    // construction ends before the widgets below are made, and RunOfferDialog reports the message.
    setObjectName("Frm_VMGsql");
    setWindowTitle(QString::fromUtf8("Offrir à ..."));
    setFixedSize(594, 667);

    wwRadioGroup1->setGeometry(8, 6, 578, 42);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setGeometry(8, 52, 558, 236);
    Splitter1->setFrameShape(QFrame::StyledPanel);
    // A widget created with a QSplitter as its parent becomes a pane of it, in order of creation:
    // Panel5 has to come first to be the left, customer side. The sizes set below, 302 and 256,
    // add up to the splitter's width of 558.
    Panel5 = new QWidget(Splitter1);
    Panel5->setObjectName("Panel5");
    Panel6 = new QWidget(Splitter1);
    Panel6->setObjectName("Panel6");
    Splitter1->setSizes({302, 256});

    auto* left = new QVBoxLayout(Panel5);
    left->setContentsMargins(3, 3, 3, 3);
    Label1 = new QLabel("Client", Panel5);
    Label1->setObjectName("Label1");
    JvDBLookupCombo1 = new controls::LookupCombo(Panel5);
    JvDBLookupCombo1->setObjectName("JvDBLookupCombo1");
    JvDBLookupCombo1->setMaxVisibleItems(10);
    Memo1 = new QPlainTextEdit(Panel5);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    LabelURL1 = AddressLabel(Panel5, "LabelURL1");
    LabelURL3 = AddressLabel(Panel5, "LabelURL3");
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, JvDBLookupCombo1, Memo1, LabelURL1, LabelURL3})
        left->addWidget(w);

    auto* right = new QVBoxLayout(Panel6);
    right->setContentsMargins(3, 3, 3, 3);
    Label2 = new QLabel("Contact", Panel6);
    Label2->setObjectName("Label2");
    JvDBLookupCombo2 = new controls::LookupCombo(Panel6);
    JvDBLookupCombo2->setObjectName("JvDBLookupCombo2");
    JvDBLookupCombo2->setMaxVisibleItems(10);
    Memo2 = new QPlainTextEdit(Panel6);
    Memo2->setObjectName("Memo2");
    Memo2->setReadOnly(true);
    LabelURL2 = AddressLabel(Panel6, "LabelURL2");
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, JvDBLookupCombo2, Memo2, LabelURL2})
        right->addWidget(w);
    right->addStretch();

    // The labels need the filter for their clicks and the memos for the cursor move on focus. A
    // further address label would need an entry here as well as a branch in eventFilter.
    for (QObject* o : std::initializer_list<QObject*>{Memo1, Memo2, LabelURL1, LabelURL2, LabelURL3})
        o->installEventFilter(this);
    // The order matters: Change replaces the contacts and clears the contact side, then CloseUp
    // shows the customer's address. The catch sits around the query alone, so the address block is
    // refreshed even when the contacts cannot be read, and no exception leaves the callback.
    JvDBLookupCombo1->SetOnChange([this] {
        try {
            JvDBLookupCombo1Change();
        } catch (const crm::CrmError& e) {
            controls::ShowMessage(this, e.message());
        }
        JvDBLookupCombo1CloseUp();
    });
    JvDBLookupCombo2->SetOnChange([this] { JvDBLookupCombo2CloseUp(); });

    // The offer fields.
    const auto pickButton = [this](const QString& name, int y, void (TFrm_VMGsql::*click)()) {
        // Each button sits 4 pixels to the right of its edit field and calls the member function
        // handed in, so the three pick lists share one piece of set-up.
        auto* b = new QPushButton("?", this);
        b->setObjectName(name);
        b->setGeometry(kEditX + kEditWidth + 4, y - 2, 21, 21);
        controls::Connect(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        return b;
    };
    // From here y is the running top of the next row, and each block advances it by what it used.
    // The splitter ends at 52 + 236 = 288, which leaves a gap of 10. A row added in between must
    // advance y too, or everything below overlaps.
    int y = 298;
    PlaceRow(Label3, Edit3, y, kEditWidth);
    Edit3->setMaxLength(40);
    BitBtn3 = pickButton("BitBtn3", y, &TFrm_VMGsql::BitBtn3Click);
    y += kPitch;
    PlaceRow(Label4, Edit4, y, kEditWidth);
    Edit4->setMaxLength(40);
    BitBtn4 = pickButton("BitBtn4", y, &TFrm_VMGsql::BitBtn4Click);
    y += kPitch;
    // Label14 is the locality's here; the documentation language's label
    // goes by its own name.
    LabelLangueDoc->setObjectName("LabelLangueDoc");
    Label14 = controls::MakeLabel(this, "Label14", QRect(kLabelX, y, kLabelWidth, 17), QString::fromUtf8("Localité"));
    Edit1 = MakeEdit("Edit1", kEditX, y - 2, kEditWidth);
    Edit1->setMaxLength(40);
    BitBtn5 = pickButton("BitBtn5", y, &TFrm_VMGsql::BitBtn5Click);
    y += kPitch;
    PlaceAmounts(y);
    SpeedButton3 = new QPushButton("POPUP", this);
    SpeedButton3->setObjectName("SpeedButton3");
    SpeedButton3->setGeometry(kEditX + kEditWidth + 40, y - 2, 80, 3 * kPitch - 4);
    controls::Connect(SpeedButton3, &QPushButton::clicked, this, [this] { SpeedButton3Click(); });
    y += 3 * kPitch;
    PlaceTerms(y);
    // Beside the two terms, down to the comments: room for three lines of a
    // long unit or coil name before the weeks.
    LabelDelaiMin = controls::MakeLabel(this, "LabelDelaiMin",
                                        QRect(kEditX + kEditWidth + 30, y - 2, 594 - kEditX - kEditWidth - 36, 2 * kPitch),
                                        QString());
    LabelDelaiMin->setStyleSheet("color: red");
    LabelDelaiMin->setWordWrap(true);
    LabelDelaiMin->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    y += 2 * kPitch;
    PlaceRow(Label9, Edit9, y, 380);
    y += kPitch;
    Edit10->setGeometry(kEditX, y - 2, 380, 21);
    y += kPitch;
    PlaceRow(Label10, Edit7, y, kEditWidth);
    y = PlacePrintOptions(y + 28, 390, 290, 260);
    wwCheckBox1 = new controls::CheckBox("Achiver en PDF", this);
    wwCheckBox1->setObjectName("wwCheckBox1");
    wwCheckBox1->setGeometry(kLabelX, y, 250, 18);
    // Archiving is on each time the dialog is built; the user has to clear the box to print or
    // save without an archive copy.
    wwCheckBox1->SetChecked(true);
    // The dialog ends below its last box, the archive box.
    setFixedSize(width(), y + 18 + 10);
}

TFrm_VMGsql::~TFrm_VMGsql() = default;

void TFrm_VMGsql::SetArchivedDocuments(const QStringList& documentTypes, const QString& modele)
{
    // A non-empty type list is what switches ArchiverEnPDF to the variant without amounts. Its
    // order must match the document choices, because NoChoix() is used as the index into it.
    archivedTypes_ = documentTypes;
    archivedModele_ = modele;
}

void TFrm_VMGsql::CompactLayout()
{
    // These two are hidden, not deleted, so code that still sets their text, such as FormActivate,
    // keeps working.
    SpeedButton3->hide();
    LabelDelaiMin->hide();
    Splitter1->setGeometry(8, 52, 558, 220);
    // The same arithmetic as in the constructor with a lower splitter: 52 + 220 = 272, plus a gap
    // of 10. The three rows take y to 282 + 3 * kPitch, and the archive box goes 4 below that.
    int y = 282;
    for (auto [label, edit, pick] : {std::tuple<QLabel*, QWidget*, QWidget*>{Label3, Edit3, BitBtn3},
                                     {Label4, Edit4, BitBtn4}, {Label14, Edit1, BitBtn5}}) {
        PlaceRow(label, edit, y, kEditWidth);
        pick->move(kEditX + kEditWidth + 4, y - 2);
        y += kPitch;
    }
    wwCheckBox1->move(kLabelX, y + 4);
    BitBtn2->setGeometry(486, 282, 80, 30);
    BitBtn1->setGeometry(486, 322, 80, 30);
    setFixedSize(574, 379);
}

void TFrm_VMGsql::LoadCustomers()
{
    // Cleared before the query runs, so a failed read leaves no customers from an earlier load for
    // Customer() to find.
    customers_.clear();
    QSqlQuery q = crm::Run(connection_->Crm(), "SELECT * FROM TCrm01 ORDER BY CustName");
    // The first row has an empty key and stands for no customer. Customer() treats the empty key
    // as nothing chosen and does not search for it.
    QList<controls::LookupRow> rows{{QString(), QString::fromUtf8("< Aucun >")}};
    while (q.next()) {
        const QSqlRecord r = q.record();
        customers_.push_back(r);
        rows.push_back({Field(r, "CustNo"), Field(r, "CustName") + "  " + Field(r, "City")});
    }
    JvDBLookupCombo1->SetRows(rows);
}

QSqlRecord TFrm_VMGsql::Customer() const
{
    // The combo holds only the key, so the full row is found again in customers_ by comparing
    // CustNo as text. The cache and the combo rows must therefore come from the same query, as
    // LoadCustomers does.
    const QString key = JvDBLookupCombo1->KeyValue();
    if (!key.isEmpty())
        for (const QSqlRecord& r : customers_)
            if (Field(r, "CustNo") == key)
                return r;
    return {};
}

QSqlRecord TFrm_VMGsql::Contact() const
{
    // Searches only the contacts of the customer loaded last. Once contacts_ has been cleared, a
    // key left in the combo finds nothing and the result is an empty record.
    const QString key = JvDBLookupCombo2->KeyValue();
    if (!key.isEmpty())
        for (const QSqlRecord& r : contacts_)
            if (Field(r, "ContactNo") == key)
                return r;
    return {};
}

void TFrm_VMGsql::FormActivate()
{
    ActivateCommon(false);
    Label1->setText(WithoutHotKey(DM1->Txt("txt0004")));
    Label2->setText(DM1->Txt("txt0068"));
    Label14->setText(DM1->Txt("txt0477"));
    const platform::SettingsStore store = platform::SettingsStore::User();
    Edit1->setText(store.ReadString(kLastOffre, "localite", QString()));
    // Rows given through SetDelaiMinDetail replace the price detail even when they are an empty
    // list, in which case the line ends in "s". Only when they were never set does the price
    // detail count.
    LabelDelaiMin->setText(delaiMinPrefix_ + DelaiMinText(delaiMinDetail_.value_or(priceDetail_)));
    try {
        LoadCustomers();
        const QString societe = store.ReadString(kLastOffre, "societe", QString());
        // The last offer is remembered by customer name, not by number, so the name is translated
        // back into a key. With several customers of the same name the first one wins; with no
        // match custNo stays empty and selects "< Aucun >".
        QString custNo;
        for (const QSqlRecord& r : customers_)
            if (!societe.isEmpty() && Field(r, "CustName") == societe) {
                custNo = Field(r, "CustNo");
                break;
            }
        // The customer has to be selected before the contact search below, because contacts_ is
        // filled only by JvDBLookupCombo1Change and holds one customer's contacts at a time.
        JvDBLookupCombo1->SetKeyValue(custNo);
        JvDBLookupCombo1CloseUp();
        const QString nom = store.ReadString(kLastOffre, "NomContact", QString());
        QString contactNo;
        // The last name alone is compared. Two contacts with the same last name are told apart
        // only by the query's order, so the one whose first name sorts first is chosen.
        for (const QSqlRecord& r : contacts_)
            if (!nom.isEmpty() && Field(r, "ContactLastName") == nom) {
                contactNo = Field(r, "ContactNo");
                break;
            }
        JvDBLookupCombo2->SetKeyValue(contactNo);
        JvDBLookupCombo2CloseUp();
    } catch (const crm::CrmError& e) {
        // The customers cannot be read: the offer can still be written without one.
        controls::ShowMessage(this, e.message());
    }
}

// ---- Customer and contact ----------------------------------------------------------------

void TFrm_VMGsql::JvDBLookupCombo1Change()
{
    // Emptied before the query, which may throw: after a failure Contact() returns an empty record
    // and not a person belonging to the previous customer.
    contacts_.clear();
    QList<controls::LookupRow> rows{{QString(), QString::fromUtf8("< Aucun >")}};
    const QString custNo = JvDBLookupCombo1->KeyValue();
    if (!custNo.isEmpty()) {
        // The customer number is bound as an integer parameter and not written into the SQL text.
        // Without a customer the query is skipped and the list holds only "< Aucun >".
        QSqlQuery q = crm::Run(connection_->Crm(),
                               "SELECT * FROM TCrm02 WHERE CustNo = ? ORDER BY ContactLastName, ContactFirstName",
                               {custNo.toInt()});
        while (q.next()) {
            const QSqlRecord r = q.record();
            contacts_.push_back(r);
            rows.push_back({Field(r, "ContactNo"), Field(r, "ContactLastName") + " " + Field(r, "ContactFirstName")});
        }
    }
    JvDBLookupCombo2->SetRows(rows);
    JvDBLookupCombo2->SetKeyValue(QString());
    Memo2->clear();
    LabelURL2->clear();
}

void TFrm_VMGsql::JvDBLookupCombo1CloseUp()
{
    Memo1->clear();
    Memo2->clear();
    LabelURL1->clear();
    LabelURL3->clear();
    const QSqlRecord c = Customer();
    if (!c.isEmpty()) {
        Memo1->setPlainText(CustomerMemo(c).join('\n'));
        LabelURL1->setText(Field(c, "Web"));
        LabelURL3->setText(Field(c, "CustEmail"));
    } else {
        // Without a customer there can be no contact, so a contact key still selected is reset.
        JvDBLookupCombo2->SetKeyValue(QString());
    }
    // Moving the focus here raises the FocusIn event for which eventFilter puts the cursor at the
    // start, so a long block is shown from its first line.
    Memo1->setFocus();
}

void TFrm_VMGsql::JvDBLookupCombo2CloseUp()
{
    Memo2->clear();
    LabelURL2->clear();
    const QSqlRecord c = Contact();
    if (!c.isEmpty()) {
        Memo2->setPlainText(ContactMemo(c).join('\n'));
        LabelURL2->setText(Field(c, "ContactEmail"));
    }
    Memo2->setFocus();
}

bool TFrm_VMGsql::eventFilter(QObject* watched, QEvent* event)
{
    // The cast holds because the test before it admits only the two memos, both created as
    // QPlainTextEdit.
    if (event->type() == QEvent::FocusIn && (watched == Memo1 || watched == Memo2))
        static_cast<QPlainTextEdit*>(watched)->moveCursor(QTextCursor::Start);
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == LabelURL1)
            LabelURL1Click();
        else if (watched == LabelURL2)
            LabelURL2Click();
        else if (watched == LabelURL3)
            LabelURL3Click();
    }
    // The event is passed on after the extra work, so the memos and labels still react to it in
    // their usual way.
    return OfferDialogBase::eventFilter(watched, event);
}

// ---- Addresses and the discount table ------------------------------------------------------

void TFrm_VMGsql::OpenLabelAddress(QLabel* label, const QString& address)
{
    // The label's text is tested, not the address: for the mail labels the address begins with
    // "mailto:" and so is never empty, even when the customer or contact has no e-mail.
    if (label->text().trimmed().isEmpty())
        return;
    label->setStyleSheet("color: red");
    // repaint() draws at once, where update() would wait for the event loop. The red is therefore
    // visible while the address is being opened.
    label->repaint();
    // Only web and mail addresses go to the desktop; anything else is refused.
    if (!platform::CurrentShell().OpenAddress(address))
        controls::ShowMessage(this, MessageText("txt1054") + " " + label->text());
    label->setStyleSheet("color: navy");
    label->repaint();
}

void TFrm_VMGsql::LabelURL1Click()
{
    OpenLabelAddress(LabelURL1, TFrm_About::WebAddress(LabelURL1->text().trimmed()));
}

void TFrm_VMGsql::LabelURL2Click()
{
    OpenLabelAddress(LabelURL2, "mailto:" + LabelURL2->text().trimmed());
}

void TFrm_VMGsql::LabelURL3Click()
{
    OpenLabelAddress(LabelURL3, "mailto:" + LabelURL3->text().trimmed());
}

void TFrm_VMGsql::SpeedButton3Click()
{
    const platform::SettingsStore store = platform::SettingsStore::User();
    const QString program = store.ReadString(kCrm, "ExcelPathPgm", "libreoffice");
    const QString folder = store.ReadString(kCrm, "PopupPath", QString());
    // With no customer chosen the record is empty and so is the name, which leads to the same
    // message as a customer without a table.
    const QString name = Field(Customer(), "DiscountTable").trimmed();
    if (folder.isEmpty() || name.isEmpty()) {
        controls::ShowMessage(this, kNoPopup);
        return;
    }
    // The name comes from the customer database: a plain file name of the
    // configured folder, never a path that leads elsewhere.
    if (!platform::IsPlainFileName(name)) {
        controls::ShowMessage(this, MessageText("txt1052") +
                                        " " + name);
        return;
    }
    const QString path = QDir(folder).filePath(name);
    // Checked before the program is started, so a missing file gives the dialog's own message and
    // the spreadsheet program is not launched for nothing.
    if (!QFileInfo(path).isFile()) {
        controls::ShowMessage(this, kNoPopup);
        return;
    }
    if (!platform::CurrentShell().StartProgram(program, {path}))
        controls::ShowMessage(this, MessageText("txt1053") + " " + program);
}

// ---- Pick lists ----------------------------------------------------------------------------

void TFrm_VMGsql::PickInto(const QString& column, const QString& name, const QString& caption, QLineEdit* edit)
{
    try {
        QStringList values;
        // A column name cannot be a bound parameter, so it is inserted into the SQL text. Keep
        // passing literals here, as the three button handlers do, and never text that a user
        // typed.
        QSqlQuery q = crm::Run(connection_->Crm(),
                               QString("SELECT DISTINCT %1 FROM TeFile01 ORDER BY %1").arg(column));
        while (q.next())
            if (const QString v = q.value(0).toString(); !v.isEmpty())
                values << v;
        TFrm_VMGsql_List list(this, name, caption, values);
        // Close, or OK without a choice, leaves what is already in the edit field untouched.
        if (list.ShowModal() == controls::mrOk && !list.Value().isEmpty())
            edit->setText(list.Value());
    } catch (const crm::CrmError& e) {
        controls::ShowMessage(this, e.message());
    }
}

void TFrm_VMGsql::BitBtn3Click()
{
    PickInto("Concern", "TFrm_VMGsql_Concerne", "Concerne ...", Edit3);
}

void TFrm_VMGsql::BitBtn4Click()
{
    PickInto("Reference", "TFrm_VMGsql_Reference", QString::fromUtf8("Référence ..."), Edit4);
}

void TFrm_VMGsql::BitBtn5Click()
{
    PickInto("City", "TFrm_VMGsql_Localite", QString::fromUtf8("Localité ..."), Edit1);
}

// ---- Taking over the header ----------------------------------------------------------------

void TFrm_VMGsql::StoreParty(platform::SettingsStore& store)
{
    // Fields are written even when they are empty. A document made without a customer or contact
    // thus overwrites the party of the one before, which would otherwise stay in the settings.
    const QSqlRecord customer = Customer();
    const QSqlRecord contact = Contact();
    store.WriteString(kLastOffre, "Societe", Field(customer, "CustName"));
    store.WriteString(kLastOffre, "SexeContact", Field(contact, "Gender"));
    store.WriteString(kLastOffre, "PrenomContact", Field(contact, "ContactFirstName"));
    store.WriteString(kLastOffre, "NomContact", Field(contact, "ContactLastName"));
    store.WriteString(kLastOffre, "Telcontact", Field(contact, "ContactTel"));
    store.WriteString(kLastOffre, "Faxcontact", Field(contact, "ContactFax"));
    store.WriteString(kLastOffre, "Localite", Edit1->text());
}

void TFrm_VMGsql::FillParty(MyConditions& c)
{
    // Takes the same party fields as StoreParty, except the locality, straight from the chosen
    // rows and not back from the settings.
    const QSqlRecord contact = Contact();
    c.societe = Field(Customer(), "CustName");
    c.PrenomContact = Field(contact, "ContactFirstName");
    c.NomContact = Field(contact, "ContactLastName");
    c.Sexecontact = Field(contact, "Gender");
    c.Telcontact = Field(contact, "ContactTel");
    c.Faxcontact = Field(contact, "ContactFax");
}

// ---- Producing and archiving the document ----------------------------------------------------

bool TFrm_VMGsql::ArchiveFolderReady()
{
    // With the box cleared no folder is needed, so a missing or wrong setting does not stop
    // printing.
    if (!wwCheckBox1->Checked())
        return true;
    const QString problem =
        crm::ArchiveFolderProblem(platform::SettingsStore::User().ReadString(kCrm, "DossierPdfPath", QString()));
    if (problem.isEmpty())
        return true;
    controls::ShowMessage(this, problem);
    show();
    return false;
}

void TFrm_VMGsql::BitBtn1Click()
{
    Guard([this] {
        if (!TakeOverHeader())
            return;
        // The folder is checked before anything is printed; otherwise the paper could come out and
        // the archive copy fail afterwards.
        if (!ArchiveFolderReady())
            return;
        // The callback hands the print form on to the archive step, which tests the archive box
        // itself. The dialog closes only when printing reports success; otherwise it stays open
        // with its entries.
        if (PrintOnChosenPrinter([this](OfferPrintForm& form) { ArchiverEnPDF(form, false); }))
            SetModalResult(controls::mrOk);
    });
}

void TFrm_VMGsql::BitBtn2Click()
{
    Guard([this] {
        if (!TakeOverHeader())
            return;
        // Without the archive the PDF goes where the user says.
        if (!wwCheckBox1->Checked()) {
            if (WritePdfChosenByUser(false))
                SetModalResult(controls::mrOk);
            return;
        }
        if (!ArchiveFolderReady())
            return;
        std::unique_ptr<OfferPrintForm> form = CreateOfferPrintForm();
        // An exception from here skips SetModalResult, so the dialog does not close as if the PDF
        // had been made. Failing to write the database rows is handled inside the call, and then
        // the dialog does close.
        ArchiverEnPDF(*form, true);
        form.reset();
        SetModalResult(controls::mrOk);
    });
}

void TFrm_VMGsql::ArchiverEnPDF(OfferPrintForm& form, bool fromPdfButton)
{
    if (!wwCheckBox1->Checked())
        return;
    // Read once: the same moment goes into reserving the file and into creationDate, so the two
    // cannot differ even if drawing takes a while.
    const QDateTime now = Clock();
    const QString user = crm::NomUtilisateur();
    // The file exists under its reserved name before drawing starts, which is why a failure below
    // has to tidy up after itself.
    const QString path = crm::ReserveArchiveFile(
        platform::SettingsStore::User().ReadString(kCrm, "DossierPdfPath", QString()), now, user);
    try {
        form.SetPdfChannel(path, fromPdfButton);
        PrintOn(form);
    } catch (...) {
        // The reserved file stays empty when nothing was written: free its name.
        if (QFileInfo(path).size() == 0)
            QFile::remove(path);
        // Passed on so that no database rows are written for a document that was not produced. A
        // file that already has content is left in place.
        throw;
    }

    crm::DocumentRow row;
    row.documentType = crm::DocumentTypeName(NoChoix());
    // Without a customer the text is empty and toInt() gives 0, so 0 stands for none; the contact
    // number below works the same way.
    row.custNo = Field(Customer(), "CustNo").toInt();
    row.contactNo = Field(Contact(), "ContactNo").toInt();
    row.concern = Edit3->text();
    row.reference = Edit4->text();
    row.city = Edit1->text();
    row.grossPrice = Edit5->text();
    row.qty = Edit8->text();
    row.discount = Edit6->text();
    row.totalNetCost = crm::TotalNetCost(NoChoix(), Edit5->text(), Edit8->text(), Edit6->text());
    row.paymentTerms = wwDBLookupCombo1->Text();
    row.deliveryTime = wwDBLookupCombo2->Text();
    row.comments = crm::ArchiveComments(Edit9->text(), Edit10->text());
    row.validity = Edit7->text();
    row.eFileName = QFileInfo(path).fileName();
    // A name set with SetArchivedModele comes first, then the second cell of the first
    // price-detail row. The size tests guard both indexes, so missing rows or a one-cell row give
    // an empty model.
    row.modele = !offerModele_.isEmpty()                                  ? offerModele_
                 : !priceDetail_.isEmpty() && priceDetail_[0].size() > 1 ? priceDetail_[0][1]
                                                                         : QString();
    row.creationDate = now;
    // Runs after the offer fields are filled and overrides them. Customer, contact, subject,
    // reference, city, file name and date stay as set above. value() gives an empty type when the
    // choice lies beyond the list, where operator[] would not be allowed.
    if (!archivedTypes_.isEmpty()) {
        // Not an offer: its own document type and model, nothing of prices.
        row.documentType = archivedTypes_.value(NoChoix());
        row.modele = archivedModele_;
        row.grossPrice.clear();
        row.qty.clear();
        row.discount.clear();
        row.totalNetCost = 0;
        row.paymentTerms.clear();
        row.deliveryTime.clear();
        row.comments.clear();
        row.validity.clear();
    }

    // Who made the document: the display name of the user's logon name, or
    // the logon name itself when the user directory cannot be read.
    QString display = user;
    try {
        display = crm::getUserDisplayName(connection_->Mis(), user);
    } catch (const crm::CrmError& e) {
        qWarning("The user directory cannot be read: %s", qPrintable(e.message()));
    }
    try {
        crm::AppendArchiveRows(connection_->Crm(), row, crm::getUserAndIP(display, crm::getPCIP()),
                               platform::ProgramFolder(),
                               QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    } catch (const crm::CrmError& e) {
        // The PDF is written and stays; the user learns that its rows are missing.
        controls::ShowMessage(this, MessageText("txt1064") + " " + row.eFileName + "\n" + e.message());
        // Leaves before ShowDocument, so a PDF whose rows are missing is reported but not opened.
        return;
    }
    // A printed document is already on paper, so only the PDF button opens the archived file.
    if (fromPdfButton)
        ShowDocument(this, path);
}

// ---- The end of the offer road ----------------------------------------------------------------

void RunOfferDialog(QWidget* owner, const QString& grossPrice, const QVector<QStringList>& priceDetail,
                    const std::function<void(OfferDialogBase&)>& prepare)
{
    // Only the exact value 1 links the program; a missing setting reads as 0 and leads to the
    // plain dialog, which needs no database.
    if (platform::SettingsStore::User().ReadInteger(kCrm, settingkeys::kLinkedWithCrm, 0) != 1) {
        TFrm_Offert_a dialog(owner);
        dialog.Edit5->setText(grossPrice);
        // The parameter defaults to an empty function, and calling one would throw. It runs after
        // the price is set, so it can still change what was filled in.
        if (prepare)
            prepare(dialog);
        dialog.ShowModal();
        return;
    }
    // Declared outside the try block so the dialog outlives it: only construction is covered by
    // this catch, not the modal run.
    std::unique_ptr<TFrm_VMGsql> dialog;
    try {
        dialog = std::make_unique<TFrm_VMGsql>(owner);
    } catch (const crm::CrmError& e) {
        controls::ShowMessage(owner, e.message());
        return;
    }
    dialog->Edit5->setText(grossPrice);
    // Must happen before ShowModal, because FormActivate builds the delivery line from these rows.
    // The plain dialog above does not receive them.
    dialog->SetPriceDetail(priceDetail);
    if (prepare)
        prepare(*dialog);
    dialog->ShowModal();
}
