#include "framework/controls/Form.h"

#include <QAbstractButton>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>

namespace controls {

namespace {

Form::ModalHandler& modalHandler()
{
    static Form::ModalHandler handler;
    return handler;
}

bool Clickable(const QAbstractButton* button)
{
    return button && button->isVisible() && button->isEnabled();
}

}  // namespace

Form::Form(QWidget* owner) : QDialog(owner) {}

Form::~Form()
{
    if (loop_)
        loop_->exit();
}

Form::ModalHandler Form::SetModalHandler(ModalHandler handler)
{
    return std::exchange(modalHandler(), std::move(handler));
}

int Form::ShowModal()
{
    setResult(mrNone);
    closed_ = false;
    if (const ModalHandler handler = modalHandler()) {
        show();
        const int result = handler(*this);
        if (!closed_) {
            done(result);
            if (isVisible())
                QDialog::setVisible(false);
        }
        return result;
    }

    if (isVisible())
        QDialog::setVisible(false);  // modality only takes effect on showing
    const Qt::WindowModality modality = windowModality();
    setWindowModality(Qt::ApplicationModal);
    QPointer<Form> guard(this);
    show();  // FormActivate may close the window already
    if (guard && !closed_) {
        // Our own loop: QDialog::exec would end when the window hides.
        QEventLoop loop;
        loop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        if (guard)
            loop_ = nullptr;
    }
    if (!guard)
        return mrCancel;  // destroyed while shown
    setWindowModality(modality);
    return result();
}

void Form::SetModalResult(int result)
{
    if (result != mrNone)
        done(result);
}

void Form::Activate()
{
    if (activated_)
        return;
    activated_ = true;
    FormActivate();
}

void Form::setVisible(bool visible)
{
    if (visible && centre_ && !isVisible())
        setAttribute(Qt::WA_Moved, false);  // QDialog then centres on the owner
    QDialog::setVisible(visible);
    // After the window really is on screen, so that whatever FormActivate
    // opens appears above it.
    if (visible && isVisible())
        Activate();
}

void Form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Form::done(int result)
{
    if (!FormCloseQuery())
        return;
    FormClose();
    closed_ = true;
    QDialog::done(result);
    if (loop_)
        loop_->exit();
}

void Form::reject()
{
    done(mrCancel);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool plain = event->modifiers() == Qt::NoModifier ||
                       (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QAbstractButton* button = Clickable(focused) ? focused : defaultButton_.data();
        if (Clickable(button))
            button->click();
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        if (Clickable(cancelButton_))
            cancelButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

ScopedModalHandler::ScopedModalHandler(Form::ModalHandler handler)
    : previous_(Form::SetModalHandler(std::move(handler)))
{
}

ScopedModalHandler::~ScopedModalHandler()
{
    Form::SetModalHandler(std::move(previous_));
}

}  // namespace controls
