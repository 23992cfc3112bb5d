/*
 * Collects the commercial header of an offer, data sheet or order form, remembers it in the user's
 * settings and sends the document to a printer or a PDF file. The base constructor creates the
 * shared controls mostly without a position; a derived dialog lays them out and adds the fields
 * for the party addressed. Activation rereads the language, captions the controls and reloads the
 * last entries, and the price handlers write their choice straight into the global DM1, so widgets
 * and DM1 have to change together. Both output buttons first run TakeOverHeader, which checks,
 * stores, fills DM1->Conditions and hides the window. After that a cancelled, refused or failed
 * output has to show the window again, and a successful one ends the dialog with mrOk.
 */
#include "framework/dialogs/OfferDialog.h"

#include "framework/controls/Controls.h"
#include "framework/controls/Guard.h"
#include "framework/DM1.h"
#include "framework/dialogs/DocumentOutput.h"
#include "framework/MessageTexts.h"
#include "framework/numbers/Numbers.h"
#include "framework/offer/DocumentationLanguage.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/dialogs/SettingsDialogs.h"
#include "framework/dialogs/TranslationEditor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QToolButton>


#include <algorithm>
#include <cmath>

namespace {

using settingkeys::kLastOffre;
using settingkeys::kUser;

// A label that runs a handler when clicked.
class ClickLabel : public QLabel {
public:
    // The handler is taken by value and moved into the label, so whatever it captures must live as
    // long as the label does; here that is the dialog, which is also the label's ancestor.
    ClickLabel(QWidget* parent, std::function<void()> onClick) : QLabel(parent), onClick_(std::move(onClick)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // Calling an empty std::function would throw, hence the second test.
        if (event->button() == Qt::LeftButton && onClick_)
            onClick_();
    }

private:
    std::function<void()> onClick_;
};

// The key rows of a term table (payment terms, delivery times) with their
// texts in the current language, in the order of their numbers.
QList<controls::LookupRow> TermRows(TextFamily family, const QString& keyTable)
{
    // The table name is spliced into the statement because SQL cannot bind a table name as a
    // parameter; it must be a fixed name from the code, as in FillTerms. A query that fails yields
    // an empty list and so an empty combo, without a message.
    QStringList ids;
    QSqlQuery q(DM1->SharedDb());
    if (q.exec(QString("SELECT ID FROM %1").arg(keyTable)))
        while (q.next())
            ids << q.value(0).toString();
    // The IDs are handled as text, and sorting them as text would put "10" before "2". An ID that
    // is not a number counts as 0, and the stable sort leaves such IDs in the order the query gave
    // them.
    std::stable_sort(ids.begin(), ids.end(), [](const QString& a, const QString& b) {
        return num::StrToIntDef(a, 0) < num::StrToIntDef(b, 0);
    });
    QList<controls::LookupRow> rows;
    for (const QString& id : ids)
        rows.push_back({id, DM1->Text(family, id)});
    return rows;
}

// Selects the row of `id`, else the first row.
void SelectTerm(controls::LookupCombo* combo, int id)
{
    combo->SetKeyValue(QString::number(id));
    // The row count is tested because a term table that could not be read leaves no row to fall
    // back on; the combo then stays without a selection.
    if (combo->KeyValue().isEmpty() && combo->RowCount() > 0)
        combo->setCurrentIndex(0);
}

// New captions for the items a group has already (items made while the
// window is shown would only appear once the event loop has run).
void SetItemCaptions(controls::RadioGroup* group, const QStringList& captions)
{
    // Captions are matched to items by position, so the list must not be longer than the group.
    // Where the number of items changes, ApplyFanDocumentChoices rebuilds the group first.
    for (int i = 0; i < captions.size(); ++i)
        group->SetItemCaption(i, captions[i]);
}

// The largest gross price an offer takes: far above any unit's price, and
// printed with every cent.
constexpr double kMaxOfferAmount = 1e11;


// The path without its extension (the dot of the file name, not of a folder).
QString WithoutExtension(const QString& path)
{
    // "dir/offer.pdf" gives "dir/offer". In "a.b/offer" the last dot (1) stands before the last
    // slash (3), so the path comes back whole. A path with neither gives -1 on both sides and is
    // returned unchanged as well.
    const qsizetype dot = path.lastIndexOf('.');
    return dot > path.lastIndexOf('/') ? path.left(dot) : path;
}

}  // namespace

// ---- Rules --------------------------------------------------------------------

double OffreFacteurNet(bool prixBrut, const QString& remise)
{
    // Gross prices are shown as they are, so the factor is 1 and the discount is not even read.
    // For net prices a discount of "25" gives 1 - 25 * 0.01 = 0.75, and a text that is no number
    // counts as no discount.
    if (prixBrut)
        return 1.0;
    const std::optional<double> discount = num::TryStrToFloat(remise);
    return discount ? 1.0 - *discount * 0.01 : 1.0;
}

// Returns the first amount that breaks its rule, in the order price, discount, quantity. Empty
// text passes, since an amount may be left out. The upper limits are the ones given to Edit5,
// Edit6 and Edit8 in the dialog's constructor, so a change belongs in both places.
OfferAmount InvalidOfferAmount(const QString& grossPrice, const QString& discount, const QString& quantity)
{
    const auto inRange = [](const QString& text, double low, double high) {
        if (text.trimmed().isEmpty())
            return true;
        const std::optional<double> v = num::TryStrToFloat(text.trimmed());
        return v && std::isfinite(*v) && *v >= low && *v <= high;
    };
    if (!inRange(grossPrice, 0, kMaxOfferAmount))
        return OfferAmount::GrossPrice;
    if (!inRange(discount, 0, 100))
        return OfferAmount::Discount;
    // The quantity is read as a whole number, unlike the two amounts above: "1" and "99999" pass,
    // "0" and "100000" are refused.
    if (!quantity.trimmed().isEmpty()) {
        const std::optional<int> q = num::TryStrToInt(quantity.trimmed());
        if (!q || *q < 1 || *q > 99999)
            return OfferAmount::Quantity;
    }
    return OfferAmount::None;
}

// ---- The shared dialog ------------------------------------------------------------

OfferDialogBase::OfferDialogBase(QWidget* owner) : Form(owner)
{
    SetCentreOnOwner(true);
    SetVisualTabOrder(true);
    // CustomizeWindowHint switches off Qt's default title bar buttons, so the window gets just the
    // parts listed here: no minimise and no maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    pal.setColor(QPalette::WindowText, QColor(0x66, 0x66, 0x66));
    setPalette(pal);
    QFont tahoma("Tahoma");
    tahoma.setPointSize(8);
    setFont(tahoma);

    wwRadioGroup1 = new controls::RadioGroup(this);
    wwRadioGroup1->setObjectName("wwRadioGroup1");
    wwRadioGroup1->SetColumns(3);
    wwRadioGroup1->SetItems({"Offre de prix", "Fiche technique", "Bon de commande"});
    wwRadioGroup1->SetOnClick([this] { wwRadioGroup1Change(); });
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setMaxVisibleItems(9);
    ComboBox1->setVisible(false);
    // Qt emits this signal for changes made by code too, not just by the user. That is why
    // UpdateLangueMI and ActivateCommon block the combo's signals while they fill it or select in
    // it.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    LabelLangueDoc = controls::MakeLabel(this, "Label14", QRect(0, 0, 0, 17), "Langue de la documentation");
    // The label and its list stay hidden unless SetDocumentationLanguage gives them a variable to
    // work on.
    LabelLangueDoc->setVisible(false);

    Label3 = controls::MakeLabel(this, "Label3", QRect(0, 0, 130, 17), "Concerne");
    // Edits are made here with no width and no position; PlaceRow and the functions built on it
    // give them their geometry later. The labels' height of 17 does count, as PlaceRow keeps it.
    Edit3 = MakeEdit("Edit3", 0, 0, 0);
    Label4 = controls::MakeLabel(this, "Label4", QRect(0, 0, 130, 17), "Référence");
    Edit4 = MakeEdit("Edit4", 0, 0, 0);
    Label5 = controls::MakeLabel(this, "Label5", QRect(0, 0, 130, 17), "Prix brut");
    Edit5 = MakeEdit("Edit5", 0, 0, 0);
    Labeldevise = controls::MakeLabel(this, "Labeldevise", QRect(0, 0, 40, 17), "BEF");
    Label6 = controls::MakeLabel(this, "Label6", QRect(0, 0, 130, 17), "Remise");
    Edit6 = MakeEdit("Edit6", 0, 0, 0);
    Labelpourcent = controls::MakeLabel(this, "Labelpourcent", QRect(0, 0, 20, 17), "%");
    Label11 = controls::MakeLabel(this, "Label11", QRect(0, 0, 130, 17), "Quantité");
    Edit8 = MakeEdit("Edit8", 0, 0, 0);
    // Each amount may stay empty (nothing printed for it). What the user
    // types stands in the field until it is right: a refused "-5" stays
    // "-5" with its hint and message, never an empty field.
    controls::NumberField(Edit5, controls::KeepingTyped({0, kMaxOfferAmount, true, true}), Label5);
    controls::NumberField(Edit6, controls::KeepingTyped({0, 100, true, true}), Label6);
    controls::NumberField(Edit8, controls::KeepingTyped(controls::Quantity(99999)), Label11);
    Label12 = controls::MakeLabel(this, "Label12", QRect(0, 0, 60, 17), "pièces");
    Label7 = controls::MakeLabel(this, "Label7", QRect(0, 0, 130, 17), "Conditions de paiement");
    wwDBLookupCombo1 = new controls::LookupCombo(this);
    wwDBLookupCombo1->setObjectName("wwDBLookupCombo1");
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText("+");
    controls::OnClick(SpeedButton1, [this] { SpeedButton1Click(); });
    Label8 = controls::MakeLabel(this, "Label8", QRect(0, 0, 130, 17), "Délai de livraison");
    wwDBLookupCombo2 = new controls::LookupCombo(this);
    wwDBLookupCombo2->setObjectName("wwDBLookupCombo2");
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton2->setText("+");
    controls::OnClick(SpeedButton2, [this] { SpeedButton2Click(); });
    Label9 = controls::MakeLabel(this, "Label9", QRect(0, 0, 130, 17), "Commentaires");
    Edit9 = MakeEdit("Edit9", 0, 0, 0);
    Edit10 = MakeEdit("Edit10", 0, 0, 0);
    LabelCommentCut = controls::MakeLabel(this, "LabelCommentCut", QRect(0, 0, 0, 0), QString());
    LabelCommentCut->setStyleSheet("color: red");
    // textEdited fires for typing but not for setText. FitComment can therefore shorten the field
    // without calling itself again, and ActivateCommon has to call it explicitly for comments
    // loaded from the settings.
    for (QLineEdit* comment : {Edit9, Edit10})
        connect(comment, &QLineEdit::textEdited, this, [this, comment] { FitComment(comment); });
    Label10 = controls::MakeLabel(this, "Label10", QRect(0, 0, 130, 17), "Validité de l'offre");
    Edit7 = MakeEdit("Edit7", 0, 0, 0);
    Label13 = controls::MakeLabel(this, "Label13", QRect(0, 0, 200, 17), "Options d'impression");
    QFont bold = Label13->font();
    bold.setBold(true);
    Label13->setFont(bold);

    wwRadioGroup2 = new controls::RadioGroup(this);
    wwRadioGroup2->setObjectName("wwRadioGroup2");
    wwRadioGroup2->SetCaption("Prix");
    wwRadioGroup2->SetItems({"Brut/remise", "Net"});
    wwRadioGroup2->SetItemIndex(0);
    wwRadioGroup2->SetOnClick([this] { wwRadioGroup2Click(); });
    wwRadioGroup3 = new controls::RadioGroup(this);
    wwRadioGroup3->setObjectName("wwRadioGroup3");
    wwRadioGroup3->SetCaption("Détail");
    wwRadioGroup3->SetItems({"Avec", "Sans"});
    wwRadioGroup3->SetItemIndex(0);
    wwRadioGroup3->SetOnClick([this] { wwRadioGroup3Click(); });

    wwCheckBoxPEB = new controls::CheckBox("Joindre un certificat PEB", this);
    wwCheckBoxPEB->setObjectName("wwCheckBoxPEB");
    wwCheckBoxLOT6 = new controls::CheckBox("LOT6", this);
    wwCheckBoxLOT6->setObjectName("wwCheckBoxLOT6");
    wwCheckBoxLOT6->SetChecked(true);
    wwCheckBoxLOT6->SetOnClick([this] { wwCheckBoxLOT6Click(); });
    // The two radio buttons get a parent of their own: Qt makes radio buttons of one parent
    // exclusive among themselves, and the pair can be shown or hidden in one step.
    PanelGraphLOT6 = new QWidget(this);
    PanelGraphLOT6->setObjectName("PanelGraphLOT6");
    RadioButtonAvecGraphLOT6 = new QRadioButton(PanelGraphLOT6);
    RadioButtonAvecGraphLOT6->setObjectName("RadioButtonAvecGraphLOT6");
    RadioButtonAvecGraphLOT6->setGeometry(0, 2, 16, 16);
    RadioButtonAvecGraphLOT6->setChecked(true);
    // The radio button beside it is 16 pixels wide and has no text, so the caption is a separate
    // label that has to pass its clicks on.
    Label15 = new ClickLabel(PanelGraphLOT6, [this] { Label15Click(); });
    Label15->setObjectName("Label15");
    Label15->setText("Avec graphique");
    Label15->setGeometry(18, 2, 110, 16);
    RadioButtonSansGraphLOT6 = new QRadioButton(PanelGraphLOT6);
    RadioButtonSansGraphLOT6->setObjectName("RadioButtonSansGraphLOT6");
    RadioButtonSansGraphLOT6->setGeometry(132, 2, 16, 16);
    Label16 = new ClickLabel(PanelGraphLOT6, [this] { Label16Click(); });
    Label16->setObjectName("Label16");
    Label16->setText("Sans graphique");
    Label16->setGeometry(150, 2, 110, 16);
    wwCheckBoxNS = new controls::CheckBox("Imprimer détail des pression sonores", this);
    wwCheckBoxNS->setObjectName("wwCheckBoxNS");

    BitBtn2 = new QPushButton("PDF", this);
    BitBtn2->setObjectName("BitBtn2");
    controls::OnClick(BitBtn2, [this] { BitBtn2Click(); });
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setIcon(QIcon::fromTheme("document-print"));
    controls::OnClick(BitBtn1, [this] { BitBtn1Click(); });

    // Comes last because it sets the check boxes and radio buttons made above. The derived
    // dialog's own controls do not exist yet at this point, so FormCreate must not touch them.
    FormCreate();
}

// The field starts 2 pixels above its label so that the text inside its frame lines up with the
// caption. The label's height is kept from its creation.
void OfferDialogBase::PlaceRow(QLabel* label, QWidget* field, int y, int width)
{
    label->setGeometry(kLabelX, y, kLabelWidth, label->height());
    field->setGeometry(kEditX, y - 2, width, 21);
}

// Fills three lines: price, discount and quantity, each with its unit 6 pixels right of the field.
// `y` is a copy, so the caller has to move on by 3 * kPitch itself.
void OfferDialogBase::PlaceAmounts(int y)
{
    PlaceRow(Label5, Edit5, y, 120);
    Labeldevise->move(kEditX + 126, y);
    y += kPitch;
    PlaceRow(Label6, Edit6, y, 60);
    Labelpourcent->move(kEditX + 66, y);
    y += kPitch;
    PlaceRow(Label11, Edit8, y, 60);
    Label12->move(kEditX + 66, y);
}

// Fills two lines, payment and delivery, each with its "+" button 4 pixels right of the list; the
// caller moves on by 2 * kPitch.
void OfferDialogBase::PlaceTerms(int y)
{
    PlaceRow(Label7, wwDBLookupCombo1, y, kEditWidth);
    SpeedButton1->setGeometry(kEditX + kEditWidth + 4, y - 2, 21, 21);
    y += kPitch;
    PlaceRow(Label8, wwDBLookupCombo2, y, kEditWidth);
    SpeedButton2->setGeometry(kEditX + kEditWidth + 4, y - 2, 21, 21);
}

// Returns the first free line below the block, 134 pixels under the `y` passed in (20 + 72 + 20 +
// 22). The graph panel lies at y + 110 and the sound box at y + 112, practically side by side, so
// `soundWidth` must end the box before `lot6X`: the plain dialog uses 250 with a `lot6X` of 270.
int OfferDialogBase::PlacePrintOptions(int y, int buttonsX, int lot6X, int soundWidth)
{
    Label13->move(kLabelX, y);
    y += 20;
    wwRadioGroup2->setGeometry(kLabelX, y, 170, 68);
    wwRadioGroup3->setGeometry(kLabelX + 180, y, 130, 68);
    BitBtn2->setGeometry(buttonsX, y + 20, 75, 30);
    BitBtn1->setGeometry(buttonsX + 85, y + 20, 75, 30);
    y += 72;
    wwCheckBoxPEB->setGeometry(kLabelX, y, 250, 18);
    wwCheckBoxLOT6->setGeometry(lot6X, y, 240, 18);
    PanelGraphLOT6->setGeometry(lot6X, y + 18, 262, 20);
    y += 20;
    wwCheckBoxNS->setGeometry(kLabelX, y, soundWidth, 18);
    return y + 22;
}

// Cuts a comment to the length the documents print and tells the user what was lost: the number of
// characters in red, the lost text itself in the tooltip. One label serves both comment lines, and
// its "line" property remembers which of them the message is about.
void OfferDialogBase::FitComment(QLineEdit* edit)
{
    const QString text = edit->text();
    const qsizetype over = text.size() - kPrintedCommentLength;
    // Beside the second line, which has no caption of its own.
    LabelCommentCut->setGeometry(kLabelX, Edit10->y() + 2, kLabelWidth, 17);
    // isHidden() is true just for a field that was hidden explicitly, as in a fan's dialog.
    // isVisible() would also be false while the window itself is not on screen yet.
    LabelCommentCut->setVisible(!Edit10->isHidden());
    if (over <= 0) {
        // What the other line lost stays told.
        if (LabelCommentCut->property("line").toString() == edit->objectName()) {
            LabelCommentCut->clear();
            LabelCommentCut->setToolTip(QString());
        }
        return;
    }
    // The cursor is read before setText, which would move it to the end. Someone typing in the
    // middle of a full line thus keeps their place, unless it lies beyond the cut.
    const int cursor = std::min(edit->cursorPosition(), kPrintedCommentLength);
    edit->setText(text.left(kPrintedCommentLength));
    edit->setCursorPosition(cursor);
    LabelCommentCut->setText(DM1->Txt("txt3001").arg(over));
    LabelCommentCut->setToolTip(text.mid(kPrintedCommentLength));
    LabelCommentCut->setProperty("line", edit->objectName());
}

QLineEdit* OfferDialogBase::MakeEdit(const QString& name, int x, int y, int w)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setGeometry(x, y, w, 21);
    return edit;
}

// The position in this list matters, not the language table's number: ComboBox1Change stores
// position + 1. Positions 0 to 6 show rows 1 to 7, position 7 (stored as 8) shows row 9, and
// position 8 (stored as 9) shows the pair of rows 2 and 3. Inserting or reordering items would
// change the meaning of stored values.
QStringList DocumentationLanguageItems(const std::function<QString(int)>& langue)
{
    // A documentation language without a row in the language table (the
    // data set holds the four user languages) shows its short name instead
    // of an empty line, so that every item still stands for its language.
    const auto name = [&langue](int id) {
        // Indexed directly by the row number, so an additional language needs its entry here too;
        // the array ends at 9.
        static const char* const shortNames[] = {"", "GB", "FR", "NL", "DE", "SV", "DK", "NO", "", "PL"};
        const QString text = langue(id);
        return text.isEmpty() ? QString::fromLatin1(shortNames[id]) : text;
    };
    QStringList items;
    for (int id = 1; id <= 7; ++id)
        items << name(id);
    items << name(9) << name(2) + " / " + name(3);
    return items;
}

// Keeps the address, not the value: the variable must outlive the dialog, since ComboBox1Change
// writes to it. A value of 0 means not chosen yet and is replaced on activation. Call this after
// the lines have been laid out, because the placement measures the fields around it.
void OfferDialogBase::SetDocumentationLanguage(int& language)
{
    documentationLanguage_ = &language;
    LabelLangueDoc->setVisible(true);
    ComboBox1->setVisible(true);
    PlaceDocumentationLanguage();
}

void OfferDialogBase::PlaceDocumentationLanguage()
{
    // Right of a line's field and of what stands beside it (the CRM
    // dialog's pick-list button).
    const auto freeFrom = [this](const QRect& row) {
        // Starts 8 pixels right of the field and moves further right past whatever else reaches
        // into the strip beside it. The combo and its label are left out, otherwise their place
        // from an earlier call would push them along each time the dialog is activated.
        int x = row.right() + 8;
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w != ComboBox1 && w != LabelLangueDoc && !w->isHidden() &&
                w->geometry().intersects(QRect(row.right(), row.y(), width(), row.height())))
                x = std::max(x, w->geometry().right() + 6);
        return x;
    };
    // On the subject line the label, then the list. Where both do not fit
    // in the dialog's width, the label stands in up to two lines over the
    // list: on the contact's and the subject's lines with the list on the
    // reference's, or, where the contact's line is taken (the CRM dialog's
    // customer lists), on the subject's and the reference's with the list
    // on the line after.
    constexpr int kListMin = 90;
    // The line distance is measured from the subject and reference fields, so both must have their
    // final place by now.
    const QRect row = Edit3->geometry();
    const int pitch = Edit4->geometry().y() - row.y();
    const int labelWidth = LabelLangueDoc->fontMetrics().horizontalAdvance(LabelLangueDoc->text()) + 2;
    int x = freeFrom(row);
    // With a width of 559 and x = 400, a label of 50 pixels fits, as 400 + 50 + 4 + 90 = 544 is
    // not above 551; the list then starts at 454 and is 97 wide. A label of 60 pixels needs 554
    // and goes over the list instead.
    if (x + labelWidth + 4 + kListMin <= width() - 8) {
        LabelLangueDoc->setWordWrap(false);
        LabelLangueDoc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        LabelLangueDoc->setGeometry(x, row.y() + 2, labelWidth, 17);
        x += labelWidth + 4;
        ComboBox1->setGeometry(x, row.y(), std::clamp(width() - x - 8, 60, 130), 21);
        return;
    }
    const QRect above = row.translated(0, -pitch);
    // The contact's line counts as free when nothing on it reaches further right than on the
    // subject's line.
    const bool contactFree = freeFrom(above) <= x;
    const QRect top = contactFree ? above : row;
    const QRect list = top.translated(0, 2 * pitch);
    // Label and list share one left edge, so it has to clear whatever stands on the three lines
    // they cover.
    for (const QRect& r : {top, top.translated(0, pitch), list})
        x = std::max(x, freeFrom(r));
    const int room = width() - x - 8;
    LabelLangueDoc->setWordWrap(true);
    // Aligned to the bottom, so that a caption needing one line still stands directly over its
    // list.
    LabelLangueDoc->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    LabelLangueDoc->setGeometry(x, top.y(), room, list.y() - top.y() - 2);
    ComboBox1->setGeometry(x, list.y(), std::clamp(room, 60, 130), 21);
}

// The two flags are kept because later steps show the controls again: ActivateCommon and
// wwCheckBoxLOT6Click both set the graph panel's visibility and then need ApplyHiddenOptions after
// it.
void OfferDialogBase::HideOptions(bool ecodesign, bool soundPressure)
{
    hideEcodesign_ = ecodesign;
    hideSound_ = soundPressure;
    ApplyHiddenOptions();
}

void OfferDialogBase::SetCertificateInEveryLanguage(const QStringList& untickedIcons)
{
    certificateInEveryLanguage_ = true;
    wwCheckBoxPEB->setVisible(true);
    // The icon name is put in upper case before the comparison, so the list must hold upper-case
    // names. An installation on the list starts unticked whatever its switch says.
    const bool unticked = untickedIcons.contains(DM1->IconName.toUpper());
    wwCheckBoxPEB->SetChecked(!unticked && DM1->CustomizeSwitch("wwCheckBoxPEB.Checked").value_or(false));
}

// Takes controls away but does not bring them back, and leaves their ticks alone; PrintOn passes
// the ticks on whether or not the boxes are shown.
void OfferDialogBase::ApplyHiddenOptions()
{
    if (hideEcodesign_) {
        wwCheckBoxLOT6->setVisible(false);
        PanelGraphLOT6->setVisible(false);
    }
    if (hideSound_)
        wwCheckBoxNS->setVisible(false);
}

void OfferDialogBase::UpdateLangueMI()
{
    ComboBox1->setToolTip(DM1->Txt("txt1555"));
    // The new caption has to be set before the placement, which measures its width to decide
    // between one line and a stacked layout.
    LabelLangueDoc->setText(DM1->Txt("txt0915"));
    PlaceDocumentationLanguage();
    const QSqlDatabase db = DM1->SharedDb();
    const QStringList items = DocumentationLanguageItems([&db](int id) {
        QSqlQuery q(db);
        q.prepare("SELECT LANGUE FROM Traductions WHERE LANGUEID=?");
        q.addBindValue(id);
        // A query that fails and a language without a row both give an empty text, for which
        // DocumentationLanguageItems puts the short name.
        return q.exec() && q.next() ? q.value(0).toString() : QString();
    });
    // Clearing the list sets its index to -1 and the first new item sets it to 0. Without the
    // blocker ComboBox1Change would write 0 and then 1 over the chosen language. The list is left
    // on its first item, and ActivateCommon selects the right one afterwards.
    const QSignalBlocker quiet(ComboBox1);
    ComboBox1->clear();
    ComboBox1->addItems(items);
}

void OfferDialogBase::ComboBox1Change()
{
    // The pointer is null in a dialog that was given no documentation language.
    if (documentationLanguage_)
        *documentationLanguage_ = ComboBox1->currentIndex() + 1;
}

void OfferDialogBase::FormCreate()
{
    // The EPB certificate exists in the languages of the countries that ask
    // for it; the second maker's installations never attach it by default.
    if (DM1->LangueId == 2 || DM1->LangueId == 3) {
        wwCheckBoxPEB->setVisible(true);
        wwCheckBoxPEB->SetChecked(DM1->CustomizeSwitch("wwCheckBoxPEB.Checked").value_or(false));
    } else {
        wwCheckBoxPEB->SetChecked(false);
        wwCheckBoxPEB->setVisible(false);
    }
    // The profile's rule comes after the language rule and replaces its result, including the
    // visibility of the box.
    if (DM1->Profile().offerCertificateInEveryLanguage)
        SetCertificateInEveryLanguage(DM1->Profile().offerCertificateUntickedIcons);
    // Placed after both rules above so that it overrides a tick set by either of them.
    if (DM1->IconName.toUpper() == "BRANTEL.ICO")
        wwCheckBoxPEB->SetChecked(false);
    // A missing or unreadable switch leaves the box as designed.
    wwCheckBoxLOT6->SetChecked(DM1->CustomizeSwitch("wwCheckBoxLOT6.Checked").value_or(true));
    RadioButtonAvecGraphLOT6->setEnabled(DM1->CustomizeSwitch("RadioButtonAvecGraphLOT6.Enabled").value_or(true));
    // If the choice with a graph is switched off, the other one must be taken here: a disabled
    // button that stayed checked would still be what PrintOn reads.
    if (!RadioButtonAvecGraphLOT6->isEnabled())
        RadioButtonSansGraphLOT6->setChecked(true);
}

// The order matters: the language first, then captions, stored entries and term lists, then the
// document choices, which replace some captions and hide controls, and last the hidden options,
// because the steps before may have shown the graph panel again.
void OfferDialogBase::ActivateCommon(bool translateOptions)
{
    const platform::SettingsStore store = platform::SettingsStore::User();
    // Precedes the Txt calls below, so that the captions can follow a language changed since the
    // dialog was last activated.
    DM1->RereadLanguage();

    setWindowTitle(DM1->Txt(DM1->Profile().captionKey) +
                   (certificateInEveryLanguage_ ? DM1->Profile().captionSuffix : QString()));
    SetItemCaptions(wwRadioGroup1, {DM1->Txt("txt0512"), DM1->Txt("txt0078"), DM1->Txt("txt0277")});
    Label3->setText(DM1->Txt("txt0069"));
    // A profile may name its own caption for the reference field; an empty key means the usual
    // one.
    const QString referenceKey = DM1->Profile().offerReferenceKey;
    Label4->setText(DM1->Txt(referenceKey.isEmpty() ? QStringLiteral("txt0070") : referenceKey));
    Label5->setText(DM1->Txt("txt0071"));
    Label6->setText(DM1->Txt("txt0072"));
    Label11->setText(DM1->Txt("txt0090"));
    Label12->setText(DM1->Txt("txt0091"));
    Label7->setText(DM1->Txt("txt0124"));
    Label8->setText(DM1->Txt("txt0074"));
    Label9->setText(DM1->Txt("txt0075"));
    Label10->setText(DM1->Txt("txt0076"));
    Label13->setText(DM1->Txt("txt0772"));
    BitBtn1->setText(DM1->Txt("txt0028"));
    wwRadioGroup2->SetCaption(DM1->Txt("txt0026"));
    SetItemCaptions(wwRadioGroup2, {DM1->Txt("txt0107") + "/" + DM1->Txt("txt0072"), DM1->Txt("txt0108")});
    wwRadioGroup3->SetCaption(DM1->Txt("txt0771"));
    SetItemCaptions(wwRadioGroup3, {DM1->Txt("txt0773"), DM1->Txt("txt0774")});
    wwCheckBoxLOT6->setText(DM1->Txt("txt0770"));
    Label15->setText(DM1->Txt("txt0869"));
    Label16->setText(DM1->Txt("txt0870"));
    if (certificateInEveryLanguage_) {
        const bool energyPerformance = DM1->LangueId >= 1 && DM1->LangueId <= 4;
        wwCheckBoxPEB->setText(DM1->Txt(energyPerformance ? "txt0688" : "txt0859"));
    }
    // The catalogue programs' dialogs translate the certificate box also
    // where the others keep its design caption (the CRM dialog).
    if (!certificateInEveryLanguage_ && (translateOptions || DM1->Profile().catalogue))
        wwCheckBoxPEB->setText(DM1->Txt("txt0688"));
    if (translateOptions)
        wwCheckBoxNS->setText(WithoutHotKey(DM1->Txt("txt0833")));

    // The flag is also reset directly, so that it does not depend on whether selecting the item
    // runs wwRadioGroup1Change.
    wwRadioGroup1->SetItemIndex(0);
    DM1->OffreFicheTechnique = false;

    const auto last = [&store](const char* name) { return store.ReadString(kLastOffre, name, QString()); };
    Edit3->setText(last("concerne"));
    Edit4->setText(last("references"));
    Edit6->setText(last("remise"));
    Edit7->setText(last("validite"));
    Edit8->setText(last("quantite"));
    // An empty stored comment leaves the line as it is.
    if (const QString c = last("commentaire1"); !c.isEmpty())
        Edit9->setText(c);
    if (const QString c = last("commentaire2"); !c.isEmpty())
        Edit10->setText(c);
    // A stored comment longer than the documents print is told as a typed one.
    for (QLineEdit* comment : {Edit9, Edit10})
        FitComment(comment);

    // Both choices default to true when nothing is stored. True corresponds to item 0 in both
    // groups, the same mapping as in wwRadioGroup2Click and wwRadioGroup3Click.
    DM1->OffrePrixDetail = store.ReadBool(kLastOffre, "ShowPrixAvecDetail", true);
    DM1->OffrePrixBrut = store.ReadBool(kLastOffre, "ShowPrixBrut", true);
    wwRadioGroup2->SetItemIndex(DM1->OffrePrixBrut ? 0 : 1);
    wwRadioGroup3->SetItemIndex(DM1->OffrePrixDetail ? 0 : 1);

    Labeldevise->setText(store.ReadString(kUser, "Devise", "EUR"));
    // The rows must be in the combos before SelectTerm can find the stored ids. Without a stored
    // id the delivery time defaults to 1 and the payment terms to 2.
    FillTerms();
    SelectTerm(wwDBLookupCombo2, store.ReadInteger(kLastOffre, "delai", 1));
    SelectTerm(wwDBLookupCombo1, store.ReadInteger(kLastOffre, "paiement", 2));
    PanelGraphLOT6->setVisible(wwCheckBoxLOT6->Checked());
    ApplyDocumentChoices();
    if (documentationLanguage_) {
        UpdateLangueMI();
        // Never chosen: the documentation language of the user's language,
        // which the documents then print.
        if (*documentationLanguage_ == 0)
            *documentationLanguage_ = offer::DocumentationLanguageOf(DM1->SharedDb(), DM1->LangueId).value_or(DM1->LangueId);
        // Selecting the item must not write back through ComboBox1Change: for a value outside the
        // list the index is -1, and the handler would turn the caller's value into 0.
        const QSignalBlocker quiet(ComboBox1);
        // Reverses the + 1 of ComboBox1Change: a stored 8 selects position 7. A value outside the
        // list leaves the combo without a selection.
        const int index = *documentationLanguage_ - 1;
        ComboBox1->setCurrentIndex(index >= 0 && index < ComboBox1->count() ? index : -1);
    }
    ApplyHiddenOptions();
}

// The choices are kept as well as applied, because ActivateCommon sets captions and visibility
// anew and then calls ApplyDocumentChoices again.
void OfferDialogBase::SetDocumentChoices(bool orderForm, bool extraPages)
{
    orderForm_ = orderForm;
    extraPages_ = extraPages;
    ApplyDocumentChoices();
}

// Removes the order form and the extra pages; with `ecodesign` the LOT6 box alone remains. Its
// graph panel stays hidden even then, since wwCheckBoxLOT6Click shows it just when extra pages are
// allowed. `offerKey` is the text key for the caption of the first item.
void OfferDialogBase::SetDataSheetChoices(const QString& offerKey, bool ecodesign)
{
    orderForm_ = false;
    extraPages_ = false;
    ecodesignOnly_ = ecodesign;
    offerKey_ = offerKey;
    ApplyDocumentChoices();
}

// A list of keys that is not empty switches the dialog to a fan's pages, and ApplyDocumentChoices
// then ignores the other choices. `disabled` holds item positions counted from 0.
void OfferDialogBase::SetFanDocumentChoices(const QStringList& itemKeys, const QList<int>& disabled)
{
    fanItemKeys_ = itemKeys;
    fanDisabledItems_ = disabled;
    ApplyDocumentChoices();
}

void OfferDialogBase::ApplyFanDocumentChoices()
{
    QStringList captions;
    for (const QString& key : fanItemKeys_)
        captions << WithoutHotKey(DM1->Txt(key));
    // Rebuilt just when the number of items differs, as items made while the window is shown
    // appear late. One column per item keeps them on a single row.
    if (wwRadioGroup1->ItemCount() != captions.size()) {
        wwRadioGroup1->SetItems(captions);
        wwRadioGroup1->SetColumns(static_cast<int>(captions.size()));
    }
    SetItemCaptions(wwRadioGroup1, captions);
    for (int i = 0; i < wwRadioGroup1->ItemCount(); ++i)
        wwRadioGroup1->SetItemEnabled(i, !fanDisabledItems_.contains(i));
    wwRadioGroup1->SetItemIndex(0);
    setWindowTitle(DM1->SeriesCaption());
    // The element type is spelled out because the compiler cannot deduce a common one from
    // pointers to different widget classes.
    for (QWidget* w : std::initializer_list<QWidget*>{
             Label5, Edit5, Labeldevise, Label6, Edit6, Labelpourcent, Label11, Edit8, Label12, Label7,
             wwDBLookupCombo1, SpeedButton1, Label8, wwDBLookupCombo2, SpeedButton2, Label9, Edit9, Edit10, Label10,
             Edit7, Label13, wwRadioGroup2, wwRadioGroup3, wwCheckBoxPEB, wwCheckBoxLOT6, PanelGraphLOT6, wwCheckBoxNS})
        w->hide();
    // What the fan's pages do not print is stored empty.
    for (QLineEdit* e : {Edit5, Edit6, Edit7, Edit8, Edit9, Edit10})
        e->clear();
    // Hiding is not enough: PrintOn reads the ticks of hidden boxes too, and a remaining tick
    // would ask for pages this dialog does not offer.
    wwCheckBoxPEB->SetChecked(false);
    wwCheckBoxLOT6->SetChecked(false);
    wwCheckBoxNS->SetChecked(false);
    // Lets the derived dialog close the gap that the hidden controls leave.
    CompactLayout();
}

void OfferDialogBase::ApplyDocumentChoices()
{
    // A fan's dialog has its own items, captions and hidden fields, so none of the steps below may
    // run for it.
    if (!fanItemKeys_.isEmpty()) {
        ApplyFanDocumentChoices();
        return;
    }
    if (wwRadioGroup1->ItemCount() > 2)
        wwRadioGroup1->SetItemVisible(2, orderForm_);
    // Replaces the caption and title that ActivateCommon has just set, which is why this runs
    // after them on each activation.
    if (!offerKey_.isEmpty()) {
        wwRadioGroup1->SetItemCaption(0, DM1->Txt(offerKey_));
        setWindowTitle(DM1->SeriesCaption());
    }
    if (extraPages_)
        return;
    for (controls::CheckBox* box : {wwCheckBoxPEB, wwCheckBoxLOT6, wwCheckBoxNS}) {
        if (box == wwCheckBoxLOT6 && ecodesignOnly_)
            continue;
        // Unticked as well as hidden, since PrintOn hands on the tick of a hidden box.
        box->SetChecked(false);
        box->setVisible(false);
    }
    PanelGraphLOT6->setVisible(false);
}

// Fills the term combos, keeping the rows they stand on.
void OfferDialogBase::FillTerms()
{
    wwDBLookupCombo1->SetRows(TermRows(TextFamily::Payement, "payement00"));
    wwDBLookupCombo2->SetRows(TermRows(TextFamily::Livraison, "livraison00"));
}

// ---- Small handlers ---------------------------------------------------------------

void OfferDialogBase::wwRadioGroup1Change()
{
    // Position 1 is the data sheet. The position is compared because the caption changes with the
    // language.
    DM1->OffreFicheTechnique = wwRadioGroup1->ItemIndex() == 1;
}

void OfferDialogBase::wwRadioGroup2Click()
{
    // TakeOverHeader stores and calculates from this flag in DM1, not from the radio group, so a
    // click must reach it at once.
    DM1->OffrePrixBrut = wwRadioGroup2->ItemIndex() == 0;
}

void OfferDialogBase::wwRadioGroup3Click()
{
    DM1->OffrePrixDetail = wwRadioGroup3->ItemIndex() == 0;
}

void OfferDialogBase::wwCheckBoxLOT6Click()
{
    PanelGraphLOT6->setVisible(extraPages_ && wwCheckBoxLOT6->Checked());
    // The line above may just have shown a panel that HideOptions had removed.
    ApplyHiddenOptions();
}

void OfferDialogBase::Label15Click()
{
    // The label stays clickable while its button is disabled, so the switched-off choice has to be
    // refused here.
    if (RadioButtonAvecGraphLOT6->isEnabled())
        RadioButtonAvecGraphLOT6->setChecked(true);
}

void OfferDialogBase::Label16Click()
{
    RadioButtonSansGraphLOT6->setChecked(true);
}

// The "+" buttons: the terms in the translation editor, where the reference
// side may be written and terms added or deleted.
void OfferDialogBase::SpeedButton1Click()
{
    EditTerms(TFrm_language::PagePayement);
}

void OfferDialogBase::SpeedButton2Click()
{
    EditTerms(TFrm_language::PageLivraison);
}

void OfferDialogBase::EditTerms(int page)
{
    {
        // The inner block destroys the editor before the lists are read again. The reload is
        // needed because terms may have been changed, added or deleted.
        TFrm_language editor(this);
        editor.OpenOnTerms(page);
        editor.ShowModal();
    }
    FillTerms();
}

QString OfferDialogBase::Choix() const
{
    // This is the caption as shown, in the current language. It goes to the print form and into
    // the proposed file name; use NoChoix to tell the documents apart.
    return wwRadioGroup1->ItemCaption(wwRadioGroup1->ItemIndex());
}

int OfferDialogBase::NoChoix() const
{
    return wwRadioGroup1->ItemIndex();
}

// ---- Taking over the header -------------------------------------------------------------

bool OfferDialogBase::AmountsValid()
{
    // The amounts print on the customer's document: each is checked by its
    // field's rule, the first one refused says why and takes the focus.
    for (QLineEdit* edit : {Edit5, Edit6, Edit8})
        if (!controls::ConfirmField(edit))
            return false;
    // A taken amount is stored and printed without the blanks around it
    // (" 5 " pasted): the discount is read as the number it shows.
    for (QLineEdit* edit : {Edit5, Edit6, Edit8})
        if (edit->text() != edit->text().trimmed())
            edit->setText(edit->text().trimmed());
    return true;
}

// Returns false with nothing stored and the window still open when an amount is refused. On true
// the settings and DM1->Conditions are filled and the window is hidden, so a caller that does not
// finish its document must call show().
bool OfferDialogBase::TakeOverHeader()
{
    if (!AmountsValid())
        return false;
    platform::SettingsStore store = platform::SettingsStore::User();
    StoreParty(store);
    store.WriteString(kLastOffre, "concerne", Edit3->text());
    store.WriteString(kLastOffre, "references", Edit4->text());
    store.WriteString(kLastOffre, "remise", Edit6->text());
    store.WriteString(kLastOffre, "quantite", Edit8->text());
    // A combo without a selected row has no number to give, and the setting then keeps its
    // previous value.
    if (const std::optional<int> id = num::TryStrToInt(wwDBLookupCombo1->KeyValue()))
        store.WriteInteger(kLastOffre, "paiement", *id);
    if (const std::optional<int> id = num::TryStrToInt(wwDBLookupCombo2->KeyValue()))
        store.WriteInteger(kLastOffre, "delai", *id);
    // Has to come after the two writes above, which it overrides.
    if (!fanItemKeys_.isEmpty()) {
        // A fan's pages print no terms: they are stored empty.
        store.WriteString(kLastOffre, "paiement", QString());
        store.WriteString(kLastOffre, "delai", QString());
    }
    store.WriteString(kLastOffre, "commentaire1", Edit9->text());
    store.WriteString(kLastOffre, "commentaire2", Edit10->text());
    store.WriteString(kLastOffre, "validite", Edit7->text());
    store.WriteBool(kLastOffre, "ShowPrixAvecDetail", DM1->OffrePrixDetail);
    store.WriteBool(kLastOffre, "ShowPrixBrut", DM1->OffrePrixBrut);

    // Must follow the writes above, because the discount is read back from the settings. With net
    // prices chosen, a discount of 25 gives the factor 0.75.
    DM1->OffreFacteurNet = OffreFacteurNet(DM1->OffrePrixBrut, store.ReadString(kLastOffre, "remise", "25"));

    // A reference, so the assignments change DM1 directly. The gross price in Edit5 is copied here
    // but not written to the settings, unlike the discount and the quantity, so ActivateCommon
    // does not reload it.
    MyConditions& c = DM1->Conditions;
    FillParty(c);
    c.concerne = Edit3->text();
    c.reference = Edit4->text();
    c.PB = Edit5->text();
    c.devise = Labeldevise->text();
    c.remise = Edit6->text();
    c.quantite = Edit8->text();
    // The conditions take the text of the chosen term, while the settings above keep its number so
    // that the row can be found again in another language.
    c.paiement = wwDBLookupCombo1->Text();
    c.delai = wwDBLookupCombo2->Text();
    c.commentaires1 = Edit9->text();
    c.commentaires2 = Edit10->text();
    c.validite = Edit7->text();
    hide();
    return true;
}

// ---- Producing the document --------------------------------------------------------------

void OfferDialogBase::PrintOn(OfferPrintForm& form)
{
    form.PrintOffreHRplPDF(Choix(), NoChoix(), wwCheckBoxPEB->Checked(), wwCheckBoxNS->Checked(),
                           wwCheckBoxLOT6->Checked(), RadioButtonAvecGraphLOT6->isChecked());
}

// Expects TakeOverHeader to have hidden the window: a cancelled choice or a target file in use
// shows it again and returns false. `alsoOn` receives the same form, with the same channel, after
// the document itself, so a caller can add output to it.
bool OfferDialogBase::PrintOnChosenPrinter(const std::function<void(OfferPrintForm&)>& alsoOn)
{
    const std::optional<DocumentChannel> channel = AskPrinterChannel(this);
    if (!channel) {
        show();
        return false;
    }
    const bool toFile = channel->kind == DocumentChannel::Kind::Pdf;
    // The chosen channel may be a PDF file instead of a printer, and then the file must not be in
    // use before anything is drawn.
    if (toFile && !DM1->PDF_CSV_AreNotInUse(channel->target, false)) {
        controls::ShowMessage(this, DM1->Txt("txt0852"));
        show();
        return false;
    }
    std::unique_ptr<OfferPrintForm> form = CreateOfferPrintForm();
    if (toFile)
        form->SetPdfChannel(channel->target, false);
    else
        form->SetPrinterChannel(channel->target);
    PrintOn(*form);
    if (alsoOn)
        alsoOn(*form);
    return true;
}

// Needs DM1->Conditions filled by TakeOverHeader, since the proposed name is made from the
// document's caption, the company and the reference. Returns false, with the window shown again,
// when the user cancels or the target is in use.
bool OfferDialogBase::WritePdfChosenByUser(bool csv)
{
    const MyConditions& c = DM1->Conditions;
    // Where the user's offers go: the folder of the last one saved, else the
    // offers' archive folder, else the documents folder, else home.
    const QString folder = DocumentFolder(
        platform::SettingsStore::User().ReadString(settingkeys::kCrm, "DossierPdfPath", QString()));
    const QString proposed = ProposedFileName(folder, {Choix(), c.societe, c.reference}, "pdf");
    const std::optional<QString> file = AskSaveFile(this, proposed, "Adobe pdf (*.pdf)", "pdf");
    if (!file) {
        show();
        return false;
    }
    // Remembered as soon as the user has chosen, so the folder is proposed next time even if the
    // file turns out to be in use.
    RememberDocumentFolder(*file);
    if (!DM1->PDF_CSV_AreNotInUse(*file, csv)) {
        controls::ShowMessage(this, DM1->Txt("txt0852"));
        show();
        return false;
    }
    std::unique_ptr<OfferPrintForm> form = CreateOfferPrintForm();
    form->SetOfferPdfChannel(*file, true);
    PrintOn(*form);
    // The CSV export gets the PDF's path without its extension, so "dir/offer.pdf" is passed as
    // "dir/offer".
    if (csv)
        form->ExportOffreCSV(WithoutExtension(*file));
    form->CommitOffer();
    // The form is destroyed here, not at the end of the function, so that it is gone before the
    // callback and the display work with the file.
    form.reset();
    QStringList documents{*file};
    // The callback is optional. The paths it returns are shown together with the offer, after it.
    if (AfterPdfWritten)
        documents += AfterPdfWritten(*file);
    ShowDocuments(this, documents);
    return true;
}

// Runs the output steps and, if they fail, shows the window again, because TakeOverHeader may
// already have hidden it. Steps that simply return early are not a failure; they have to look
// after the window themselves.
void OfferDialogBase::Guard(const std::function<void()>& steps)
{
    const auto failure = [this](const std::exception& e) {
        return MessageText("txt1063") + "\n" + QString::fromStdString(e.what());
    };
    if (!controls::Guard(this, steps, failure))
        show();
}

// ---- The plain offer dialog ----------------------------------------------------------

TFrm_Offert_a::TFrm_Offert_a(QWidget* owner) : OfferDialogBase(owner)
{
    setObjectName("Frm_Offert_a");
    setWindowTitle("Offrir à ... ");
    setFixedSize(559, 532);
    // Qt passes the font on to child widgets, including those the base constructor has already
    // made, so the whole dialog turns bold.
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    wwRadioGroup1->setGeometry(8, 6, 543, 42);
    // `y` is the running line: each block is placed at it and then moves it on by the number of
    // lines used. A new line goes in between with its own step, and the fixed height above has to
    // grow with it.
    int y = 58;
    Label1 = controls::MakeLabel(this, "Label1", QRect(kLabelX, y, kLabelWidth, 17), "Société");
    Edit1 = MakeEdit("Edit1", kEditX, y - 2, kEditWidth);
    y += kPitch;
    Label2 = controls::MakeLabel(this, "Label2", QRect(kLabelX, y, kLabelWidth, 17), "A l'attention de");
    Edit2 = MakeEdit("Edit2", kEditX, y - 2, kEditWidth);
    y += kPitch;
    PlaceRow(Label3, Edit3, y, kEditWidth);
    y += kPitch;
    PlaceRow(Label4, Edit4, y, kEditWidth);
    y += kPitch;
    PlaceAmounts(y);
    y += 3 * kPitch;
    PlaceTerms(y);
    y += 2 * kPitch;
    PlaceRow(Label9, Edit9, y, 355);
    y += kPitch;
    // No caption here: the label column of this line belongs to the message that FitComment
    // places.
    Edit10->setGeometry(kEditX, y - 2, 355, 21);
    y += kPitch;
    PlaceRow(Label10, Edit7, y, kEditWidth);
    // Returns the line below the print options, which the CSV box takes.
    y = PlacePrintOptions(y + 30, 380, 270, 250);
    wwCheckBoxCSV = new controls::CheckBox(
        "Joindre fichiers CSV au fichier PDF pour importation dans programme externe", this);
    wwCheckBoxCSV->setObjectName("wwCheckBoxCSV");
    wwCheckBoxCSV->setGeometry(kLabelX, y, 515, 18);
    wwCheckBoxCSV->SetOnClick([this] { wwCheckBoxCSVClick(); });
}

// Used for a fan's pages, where the four text lines at the top remain. The buttons keep their
// columns and move up to 160, and the CSV box ends at 218, which leaves 10 pixels to the new
// height of 228.
void TFrm_Offert_a::CompactLayout()
{
    BitBtn2->setGeometry(380, 160, 75, 30);
    BitBtn1->setGeometry(465, 160, 75, 30);
    // Its own line: the caption is long in every language.
    wwCheckBoxCSV->setGeometry(kLabelX, 200, 527, 18);
    setFixedSize(559, 228);
}

void TFrm_Offert_a::FormActivate()
{
    // Comes first because it rereads the language that the captions below use.
    ActivateCommon(true);
    Label1->setText(WithoutHotKey(DM1->Txt("txt0004")));
    Label2->setText(DM1->Txt("txt0068"));
    wwCheckBoxCSV->setText(DM1->Txt("txt0851"));
    const platform::SettingsStore store = platform::SettingsStore::User();
    Edit1->setText(store.ReadString(kLastOffre, "societe", QString()));
    Edit2->setText(store.ReadString(kLastOffre, "NomContact", QString()));
    wwCheckBoxCSV->SetChecked(store.ReadBool(kUser, settingkeys::kAddCsvFile, false));
}

void TFrm_Offert_a::wwCheckBoxCSVClick()
{
    // Stored at the click, not with the header, so the choice survives a cancelled dialog.
    // BitBtn2Click reads it from the settings, not from the box.
    platform::SettingsStore::User().WriteBool(kUser, settingkeys::kAddCsvFile, wwCheckBoxCSV->Checked());
}

void TFrm_Offert_a::StoreParty(platform::SettingsStore& store)
{
    store.WriteString(kLastOffre, "societe", Edit1->text());
    // This dialog has one field for the contact, so the other details are stored empty; otherwise
    // values stored earlier would stand beside a different name.
    store.WriteString(kLastOffre, "SexeContact", QString());
    store.WriteString(kLastOffre, "PrenomContact", QString());
    store.WriteString(kLastOffre, "NomContact", Edit2->text());
    store.WriteString(kLastOffre, "Telcontact", QString());
    store.WriteString(kLastOffre, "Faxcontact", QString());
}

void TFrm_Offert_a::FillParty(MyConditions& c)
{
    c.societe = Edit1->text();
    // DM1->Conditions outlives the dialog, so details without a field here are cleared and do not
    // carry over from an earlier document.
    c.PrenomContact.clear();
    c.NomContact = Edit2->text();
    c.Sexecontact.clear();
    c.Telcontact.clear();
    c.Faxcontact.clear();
}

void TFrm_Offert_a::BitBtn1Click()
{
    // The dialog closes with mrOk just after a finished output. Refused amounts leave it open as
    // it was, and a cancelled printer choice brings it back with the entries intact.
    Guard([this] {
        if (!TakeOverHeader())
            return;
        if (PrintOnChosenPrinter())
            SetModalResult(controls::mrOk);
    });
}

void TFrm_Offert_a::BitBtn2Click()
{
    Guard([this] {
        if (!TakeOverHeader())
            return;
        // The CSV choice comes from the setting that wwCheckBoxCSVClick writes and decides both
        // the check of files in use and the export.
        if (WritePdfChosenByUser(platform::SettingsStore::User().ReadBool(kUser, settingkeys::kAddCsvFile, false)))
            SetModalResult(controls::mrOk);
    });
}
