// Message boxes, built the same way everywhere: the text (plain, never rich
// text), an icon by type, the buttons asked for, centred on the owner, with
// the program's title (SetProgramTitle) as caption of a custom message; a
// dialog's frame without minimise and maximise buttons; then the
// installed dialog translator adapts captions and buttons (the programs
// install one that calls UpdateFdlg with their translation tables); then the
// box is shown modally.
//
// The buttons carry the object names "OK", "Cancel", "Yes" and "No" and the
// platform's texts "OK", "Cancel", "&Yes", "&No". MessageDlg returns the
// result of the button that closed the box (mrOk, mrCancel, mrYes, mrNo);
// closing the box otherwise counts as its Cancel button, else No, else OK.
#pragma once

#include "framework/controls/ModalResult.h"

#include <QFlags>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class QMessageBox;
class QWidget;

namespace controls {

enum class DlgType { Warning = 0, Error = 1, Information = 2, Confirmation = 3, Custom = 4 };

enum class Button { Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };
Q_DECLARE_FLAGS(Buttons, Button)

// What the user would see: the message after the translator ran.
struct ShownMessage {
    QString text;
    QString caption;
    DlgType type = DlgType::Custom;
    QMap<QString, QString> buttons;  // object name -> caption
    Qt::WindowFlags flags;           // the box's window flags
};

// The program's title, the caption of custom messages. Programs set it
// instead of Qt's application display name, which Qt would append to every
// window title. Without it the application display name is used.
void SetProgramTitle(const QString& title);
QString ProgramTitle();

// The window flags of a message box: a dialog with a title and a close
// button, without minimise and maximise buttons.
Qt::WindowFlags MessageBoxFlags();

using DialogTranslator = std::function<void(int type, QMessageBox& dlg)>;
using MessageInterceptor = std::function<int(const ShownMessage& message)>;

// Each returns the previous one; an empty function removes it.
DialogTranslator SetDialogTranslator(DialogTranslator translator);
// Tests: with an interceptor installed the box is built and translated but
// not shown; MessageDlg returns the interceptor's answer.
MessageInterceptor SetMessageInterceptor(MessageInterceptor interceptor);

// An empty `buttons` gives an OK button.
int MessageDlg(QWidget* owner, const QString& text, DlgType type, Buttons buttons);
// The everyday message: custom type, OK button.
int ShowMessage(QWidget* owner, const QString& text);

// Translates a message box: for types 0 to 3 the caption becomes the text of
// "txt0906", "txt0907", "txt0908", "txt0909"; other types keep theirs. Then
// the children named "Cancel", "Yes" and "No" take the texts of "txt0372",
// "txt0086" and "txt0087"; a button the box does not have is skipped.
// `text` looks a translation key up.
void UpdateFdlg(int type, QMessageBox& dlg, const std::function<QString(const QString& key)>& text);

// Tests: records every message for its lifetime and answers each with the
// configured answer; restores the previous interceptor afterwards.
class MessageRecorder {
public:
    explicit MessageRecorder(int answer = mrOk);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void SetAnswer(int answer) { answer_ = answer; }
    const QList<ShownMessage>& Messages() const { return messages_; }
    QStringList Texts() const;
    void Clear() { messages_.clear(); }

private:
    QList<ShownMessage> messages_;
    int answer_;
    MessageInterceptor previous_;
};

}  // namespace controls

Q_DECLARE_OPERATORS_FOR_FLAGS(controls::Buttons)
