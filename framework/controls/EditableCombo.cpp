#include "framework/controls/EditableCombo.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace controls {

namespace {

// Stands in for a completer while the line edit is handed to its list: a
// line edit without one would be given the list's default completer there
// and then. Shared by every list; it completes nothing.
QCompleter& Placeholder()
{
    static QPointer<QCompleter> placeholder;
    if (!placeholder)
        placeholder = new QCompleter(QCoreApplication::instance());
    return *placeholder;
}

// Gives the list, the first time it takes the focus, a key or a typed
// character, the completer QComboBox gives an editable list.
class CompleterOnFirstUse : public QObject {
public:
    explicit CompleterOnFirstUse(QComboBox& combo) : QObject(&combo), combo_(combo)
    {
        combo.installEventFilter(this);
        combo.lineEdit()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::KeyPress:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
            MakeCompleter(event->type() == QEvent::FocusIn);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // `focusing`: the list is taking the focus, which its line edit is told
    // of next.
    void MakeCompleter(bool focusing)
    {
        QLineEdit* edit = combo_.lineEdit();
        if (edit && !edit->completer()) {
            auto* completer = new QCompleter(combo_.model(), edit);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            completer->setCompletionMode(QCompleter::InlineCompletion);
            completer->setCompletionColumn(combo_.modelColumn());
            // The list sets the text of each item it shows as the prefix of
            // its completer: the current item's, had the completer been there.
            if (combo_.currentIndex() >= 0)
                completer->setCompletionPrefix(combo_.itemText(combo_.currentIndex()));
            combo_.setCompleter(completer);
            // A line edit with the focus connects a new completer to itself,
            // and again when told of the focus: once, as for a completer it
            // had before, is its own connection.
            if (focusing)
                QObject::disconnect(completer, nullptr, edit, nullptr);
        }
        // Once made, the completer is the list's own: nothing more to watch.
        combo_.removeEventFilter(this);
        if (edit)
            edit->removeEventFilter(this);
        deleteLater();
    }

    QComboBox& combo_;
};

}  // namespace

void MakeEditable(QComboBox& combo)
{
    if (combo.isEditable())
        return;
    // QComboBox::setEditable(true) would make the drop-down list at once (of
    // the kind a list that is not editable shows, restyled for an editable
    // one) and a completer. The line edit is handed over as it does, with
    // the list's palette; the drop-down list is then made, of the editable
    // kind, when it first opens.
    auto* edit = new QLineEdit(&combo);
    edit->setPalette(combo.palette());
    edit->setCompleter(&Placeholder());
    combo.setLineEdit(edit);
    edit->setCompleter(nullptr);
    new CompleterOnFirstUse(combo);
    if (!combo.testAttribute(Qt::WA_Resized))
        combo.adjustSize();
}

}  // namespace controls
