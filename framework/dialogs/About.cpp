/*
 * Shows the product, its version and date, the user's address and a web address that can be
 * clicked. The constructor lays out the widgets and loads the logo; FormActivate fills in the
 * texts from DM1, the user's settings store and the machine's suite values, so they are read again
 * on each activation. A QLabel has no click signal, so eventFilter watches LabelURL and passes a
 * left click to LabelURLClick, which opens the address through the platform shell.
 */
#include "framework/dialogs/SettingsDialogs.h"

#include "framework/controls/Controls.h"
#include "framework/DM1.h"
#include "framework/platform/Settings.h"
#include "framework/platform/SettingsKeys.h"
#include "framework/platform/System.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QTextEdit>

namespace {

// The date separator of the user's short date format ("/" when it has none,
// or only blanks).
QChar DateSeparator()
{
    // Takes the first character that is neither letter nor blank: "dd.MM.yy" gives '.'.
    for (const QChar c : QLocale::system().dateFormat(QLocale::ShortFormat))
        if (!c.isLetter() && !c.isSpace())
            return c;
    return '/';
}

// "Tel.0123", or nothing without a number.
QString Labelled(const QString& label, const QString& value)
{
    return value.trimmed().isEmpty() ? QString() : label + value;
}

}  // namespace

TFrm_About::TFrm_About(QWidget* owner) : Form(owner)
{
    setObjectName("Frm_About");
    setFixedSize(474, 264);
    SetCentreOnOwner(true);
    SetVisualTabOrder(true);
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(5, 5, 235, 16);
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(10, 25, 225, 150);
    Image1->setAlignment(Qt::AlignCenter);
    ProductName = new QLabel(this);
    ProductName->setObjectName("ProductName");
    ProductName->setGeometry(5, 180, 240, 40);
    // font() gives the current font, which is copied, changed and set back, so family and other
    // traits stay as they were.
    QFont large = ProductName->font();
    large.setPointSize(16);
    large.setBold(true);
    ProductName->setFont(large);
    LabelURL = new QLabel(this);
    LabelURL->setObjectName("LabelURL");
    LabelURL->setGeometry(5, 240, 240, 16);
    QFont link = LabelURL->font();
    link.setUnderline(true);
    LabelURL->setFont(link);
    LabelURL->setStyleSheet("color: navy");
    LabelURL->setCursor(Qt::PointingHandCursor);
    // Without this filter eventFilter would not see the clicks on the label.
    LabelURL->installEventFilter(this);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setGeometry(250, 10, 216, 230);
    RichEdit1->setReadOnly(true);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(250, 244, 216, 16);

    // Comes after setGeometry because the picture is requested for the label's size.
    Image1->setPixmap(LogoPicture("logopathAbout", "logoAbout.bmp", Image1->size()));
}

void TFrm_About::FormActivate()
{
    ProductName->setText(DM1->SeriesCaption());
    const platform::SettingsStore store = platform::SettingsStore::User();
    auto user = [&store](const char* name) { return store.ReadString(settingkeys::kUser, name, QString()); };
    QString version;
    try {
        version = "Version " + DM1->ApplicationVersion("Long");
    } catch (const DataModuleError& e) {
        // After the message the version stays empty and the rest of the form is still filled.
        controls::ShowMessage(this, e.message());
    }
    QString date;
    try {
        // Both %1 marks get the separator: '.' gives "d.MM.yyyy", a day without leading zero and a
        // month with two digits.
        const QString format = QString("d%1MM%1yyyy").arg(DateSeparator());
        date = DM1->GetApplicationDateTime("Modified", QCoreApplication::applicationFilePath()).toString(format);
    } catch (const DataModuleError&) {
        // A program file whose times cannot be read shows no date.
    }
    // A telephone or fax label without its number is left out, as the
    // documents leave it out: the line stays empty.
    const QStringList lines = {QString(), QString(), version, date,
                               DM1->Txt("txt1975"), QString(),
                               user("Adresse1"), user("Adresse2"), user("Adresse3"), user("Adresse4"),
                               QString(), Labelled("Tel.", user("Tel")), Labelled("Fax.", user("Fax"))};
    // Empty entries keep their line, so the version stands on the third line even when other
    // values are missing. The text is replaced as a whole, so a second activation does not add to
    // it.
    RichEdit1->setPlainText(lines.join('\n'));
    LabelURL->setText(user("Web"));
    const QString suite = settingkeys::kMachineSuite;
    QStringList suiteParts = {TDM1::GetRegistryHKLMValue(suite, "SuiteVersion").trimmed(),
                              TDM1::GetRegistryHKLMValue(suite, "SuiteDate").trimmed()};
    // Dropping empty parts keeps a stray " - " away: with only the version "3.2" the label reads
    // "Suite: 3.2", and with neither part it is empty.
    suiteParts.removeAll(QString());
    Label1->setText(suiteParts.isEmpty() ? QString() : "Suite: " + suiteParts.join(" - "));
}

QString TFrm_About::WebAddress(const QString& text)
{
    const QString address = text.trimmed();
    return address.contains("://") || address.startsWith("mailto:", Qt::CaseInsensitive) ? address
                                                                                       : "https://" + address;
}

void TFrm_About::LabelURLClick()
{
    if (LabelURL->text().trimmed().isEmpty())
        return;
    LabelURL->setStyleSheet("color: red");
    // repaint() draws at once. An update left to the event loop would not appear before
    // OpenAddress returns, and the red would never be seen.
    LabelURL->repaint();
    platform::CurrentShell().OpenAddress(WebAddress(LabelURL->text()));
    LabelURL->setStyleSheet("color: navy");
    LabelURL->repaint();
}

bool TFrm_About::eventFilter(QObject* watched, QEvent* event)
{
    // The event type is tested before the cast, which is valid only for mouse events. Returning
    // true ends the handling of the click; other events go on to the base class.
    if (watched == LabelURL && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        LabelURLClick();
        return true;
    }
    return Form::eventFilter(watched, event);
}
