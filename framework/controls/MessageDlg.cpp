#include "framework/controls/MessageDlg.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <array>

namespace controls {

namespace {

DialogTranslator& translator()
{
    static DialogTranslator instance;
    return instance;
}

QString& programTitle()
{
    static QString title;
    return title;
}

MessageInterceptor& interceptor()
{
    static MessageInterceptor instance;
    return instance;
}

struct ButtonKind {
    Button button;
    const char* name;
    const char* text;  // the platform's own caption, before translation
    QMessageBox::ButtonRole role;
    int result;
};

// In the platform's order of the buttons on a message.
constexpr std::array<ButtonKind, 4> buttonKinds{{
    {Button::Yes, "Yes", "&Yes", QMessageBox::YesRole, mrYes},
    {Button::No, "No", "&No", QMessageBox::NoRole, mrNo},
    {Button::Ok, "OK", "OK", QMessageBox::AcceptRole, mrOk},
    {Button::Cancel, "Cancel", "Cancel", QMessageBox::RejectRole, mrCancel},
}};

QMessageBox::Icon IconOf(DlgType type)
{
    switch (type) {
    case DlgType::Warning: return QMessageBox::Warning;
    case DlgType::Error: return QMessageBox::Critical;
    case DlgType::Information: return QMessageBox::Information;
    case DlgType::Confirmation: return QMessageBox::Question;
    case DlgType::Custom: break;
    }
    return QMessageBox::NoIcon;
}

// The platform's captions; a custom message has the application's name.
QString CaptionOf(DlgType type)
{
    switch (type) {
    case DlgType::Warning: return QStringLiteral("Warning");
    case DlgType::Error: return QStringLiteral("Error");
    case DlgType::Information: return QStringLiteral("Information");
    case DlgType::Confirmation: return QStringLiteral("Confirm");
    case DlgType::Custom: break;
    }
    return ProgramTitle();
}

}  // namespace

void SetProgramTitle(const QString& title)
{
    programTitle() = title;
}

QString ProgramTitle()
{
    return programTitle().isEmpty() ? QGuiApplication::applicationDisplayName() : programTitle();
}

Qt::WindowFlags MessageBoxFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

DialogTranslator SetDialogTranslator(DialogTranslator value)
{
    return std::exchange(translator(), std::move(value));
}

MessageInterceptor SetMessageInterceptor(MessageInterceptor value)
{
    return std::exchange(interceptor(), std::move(value));
}

int MessageDlg(QWidget* owner, const QString& text, DlgType type, Buttons buttons)
{
    if (!buttons)
        buttons = Button::Ok;

    // With the owner as parent, the box is centred on it when shown.
    QMessageBox box(owner);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(IconOf(type));
    box.setWindowTitle(CaptionOf(type));
    box.setWindowFlags(MessageBoxFlags());

    QMap<QAbstractButton*, int> results;
    for (const ButtonKind& kind : buttonKinds) {
        if (!buttons.testFlag(kind.button))
            continue;
        QPushButton* button = box.addButton(QString::fromLatin1(kind.text), kind.role);
        button->setObjectName(QString::fromLatin1(kind.name));
        results.insert(button, kind.result);
    }
    const auto find = [&](const char* name) { return box.findChild<QPushButton*>(name); };
    // Return presses OK, else Yes; Escape and the close icon mean Cancel,
    // else No, else OK.
    if (QPushButton* button = find("OK") ? find("OK") : find("Yes"))
        box.setDefaultButton(button);
    QPushButton* escape = find("Cancel") ? find("Cancel") : find("No") ? find("No") : find("OK");
    if (escape)
        box.setEscapeButton(escape);

    if (const DialogTranslator translate = translator())
        translate(static_cast<int>(type), box);

    if (const MessageInterceptor intercept = interceptor()) {
        ShownMessage shown{box.text(), box.windowTitle(), type, {}, box.windowFlags()};
        for (auto it = results.cbegin(); it != results.cend(); ++it)
            shown.buttons.insert(it.key()->objectName(), it.key()->text());
        return intercept(shown);
    }

    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked)
        clicked = escape;
    return results.value(clicked, mrCancel);
}

int ShowMessage(QWidget* owner, const QString& text)
{
    return MessageDlg(owner, text, DlgType::Custom, Button::Ok);
}

void UpdateFdlg(int type, QMessageBox& dlg, const std::function<QString(const QString& key)>& text)
{
    static const std::array<const char*, 4> captionKeys{"txt0906", "txt0907", "txt0908", "txt0909"};
    if (type >= 0 && type < static_cast<int>(captionKeys.size()))
        dlg.setWindowTitle(text(QString::fromLatin1(captionKeys[type])));

    static const std::array<std::pair<const char*, const char*>, 3> buttonKeys{{
        {"Cancel", "txt0372"},
        {"Yes", "txt0086"},
        {"No", "txt0087"},
    }};
    for (const auto& [name, key] : buttonKeys) {
        if (auto* button = dlg.findChild<QAbstractButton*>(QString::fromLatin1(name)))
            button->setText(text(QString::fromLatin1(key)));
    }
}

MessageRecorder::MessageRecorder(int answer)
    : answer_(answer),
      previous_(SetMessageInterceptor([this](const ShownMessage& message) {
          messages_.append(message);
          return answer_;
      }))
{
}

MessageRecorder::~MessageRecorder()
{
    SetMessageInterceptor(std::move(previous_));
}

QStringList MessageRecorder::Texts() const
{
    QStringList texts;
    for (const ShownMessage& message : messages_)
        texts << message.text;
    return texts;
}

}  // namespace controls
