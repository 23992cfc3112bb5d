// Message boxes: how they are built, translated through UpdateFdlg, answered
// by a test interceptor and shown for real.
#include "framework/controls/MessageDlg.h"

#include "framework/controls/Form.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace controls;

namespace {

// Checks message boxes by two routes. With a MessageRecorder alive, MessageDlg and ShowMessage
// return its answer and the test reads back what was to be shown; without one, a real modal box
// opens and a timer answers it. The "T:" prefix makes a translated text show which key was asked
// for, while an untouched text stays recognisable. The fixture swaps the process-wide translator
// and display name, then puts both back.
QString Translated(const QString& key) { return "T:" + key; }

// The program's translator: UpdateFdlg with the translation tables.
class ControlsMessageDlg : public ::testing::Test {
protected:
    ControlsMessageDlg()
        : previousTranslator(SetDialogTranslator(
              [](int type, QMessageBox& dlg) { UpdateFdlg(type, dlg, Translated); })),
          previousName(QGuiApplication::applicationDisplayName())
    {
        QGuiApplication::setApplicationDisplayName("HRPlafo Serie");
    }
    ~ControlsMessageDlg() override
    {
        SetDialogTranslator(std::move(previousTranslator));
        QGuiApplication::setApplicationDisplayName(previousName);
    }

    DialogTranslator previousTranslator;
    QString previousName;
};

struct CaptionCase {
    int type;
    Buttons buttons;
    QString caption;
    // Maps a button's fixed name to the caption shown. The whole map is compared, so an extra or
    // missing button fails the case as a wrong caption does.
    QMap<QString, QString> shownButtons;
};

TEST_F(ControlsMessageDlg, TranslatedCaptionsAndButtonsByType)
{
    const QList<CaptionCase> cases{
        // A custom OK-only message keeps the application's caption and the
        // platform's OK.
        {4, Button::Ok, "HRPlafo Serie", {{"OK", "OK"}}},
        {3, Button::Ok | Button::Cancel, "T:txt0909", {{"OK", "OK"}, {"Cancel", "T:txt0372"}}},
        {0, Button::Ok, "T:txt0906", {{"OK", "OK"}}},
        {1, Button::Yes | Button::No, "T:txt0907", {{"Yes", "T:txt0086"}, {"No", "T:txt0087"}}},
        {2, Button::Yes | Button::No | Button::Cancel, "T:txt0908",
         {{"Yes", "T:txt0086"}, {"No", "T:txt0087"}, {"Cancel", "T:txt0372"}}},
        {4, Button::Yes | Button::No, "HRPlafo Serie", {{"Yes", "T:txt0086"}, {"No", "T:txt0087"}}},
    };
    for (const CaptionCase& c : cases) {
        // A fresh recorder for each case keeps the count at one and makes front() this case's
        // message.
        MessageRecorder recorder;
        MessageDlg(nullptr, "text", static_cast<DlgType>(c.type), c.buttons);
        ASSERT_EQ(recorder.Messages().size(), 1);
        const ShownMessage& shown = recorder.Messages().front();
        EXPECT_EQ(shown.caption, c.caption) << c.type;
        EXPECT_EQ(shown.buttons, c.shownButtons) << c.type;
        EXPECT_EQ(static_cast<int>(shown.type), c.type);
    }
}

TEST(ControlsUpdateFdlg, OtherTypesKeepTheCaptionAndMissingButtonsAreSkipped)
{
    // None of these types has a caption of its own, negative and too large numbers included. The
    // box also has no buttons, so there is nothing to relabel.
    for (const int type : {4, 5, -1, 99}) {
        QMessageBox box;
        box.setWindowTitle("Title");
        UpdateFdlg(type, box, Translated);
        EXPECT_EQ(box.windowTitle(), "Title") << type;
    }
    QMessageBox box;
    QPushButton* no = box.addButton("&No", QMessageBox::NoRole);
    // Qt gives no object name to a button added by text and role, so the test sets the name that
    // stands for this button in every language. Yes and Cancel are absent and must be passed over.
    no->setObjectName("No");
    UpdateFdlg(3, box, Translated);
    EXPECT_EQ(box.windowTitle(), "T:txt0909");
    EXPECT_EQ(no->text(), "T:txt0087");
}

TEST_F(ControlsMessageDlg, InterceptorAnswersAndRecorderRestoresThePreviousOne)
{
    // Recorders nest: the inner one takes over while it lives, and its destructor hands back to
    // this one. The outer list therefore holds just the last message, answered with mrNo.
    MessageRecorder outer(mrNo);
    {
        MessageRecorder inner(mrYes);
        EXPECT_EQ(MessageDlg(nullptr, "Replace?", DlgType::Confirmation, Button::Yes | Button::No), mrYes);
        inner.SetAnswer(mrCancel);
        EXPECT_EQ(ShowMessage(nullptr, "   0 < % < 100   "), mrCancel);
        EXPECT_EQ(inner.Texts(), (QStringList{"Replace?", "   0 < % < 100   "}));
        EXPECT_EQ(inner.Messages().back().type, DlgType::Custom);
    }
    EXPECT_EQ(ShowMessage(nullptr, "txt0326 1050 m³/h"), mrNo);
    EXPECT_EQ(outer.Texts(), QStringList{"txt0326 1050 m³/h"});
}

TEST_F(ControlsMessageDlg, ShownForRealCentredOnItsOwner)
{
    Form owner;
    owner.setGeometry(100, 80, 500, 400);
    owner.show();
    const QPoint ownerCentre = owner.geometry().center();

    struct Answer {
        Buttons buttons;
        const char* click;  // nullptr: the close icon
        int expected;
    };
    // Closing without a click gives Cancel if the box has it, otherwise No, otherwise OK: Yes, No
    // and Cancel give mrCancel, Yes and No give mrNo, and OK alone gives mrOk.
    const QList<Answer> answers{
        {Button::Yes | Button::No, "No", mrNo},
        {Button::Ok | Button::Cancel, "OK", mrOk},
        {Button::Yes | Button::No | Button::Cancel, nullptr, mrCancel},
        {Button::Yes | Button::No, nullptr, mrNo},
        {Button::Ok, nullptr, mrOk},
    };
    for (const Answer& answer : answers) {
        QPoint boxCentre;
        QString title;
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        // MessageDlg blocks until the box is answered, so the timer has to be queued first; it
        // fires inside the box's own event loop. The values are copied out there, because the
        // checks run after the box has closed.
        QTimer::singleShot(0, qApp, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            boxCentre = box->geometry().center();
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            if (answer.click)
                box->findChild<QPushButton*>(answer.click)->click();
            else
                box->close();
        });
        EXPECT_EQ(MessageDlg(&owner, "a < b", DlgType::Custom, answer.buttons), answer.expected);
        // A few pixels are allowed for rounding: a centre off by 2 across and 2 down passes, 3 and
        // 2 does not.
        EXPECT_LE((boxCentre - ownerCentre).manhattanLength(), 4);
        EXPECT_EQ(title, "HRPlafo Serie");
        EXPECT_EQ(text, "a < b");
        // As plain text, the "<" in a message cannot be taken for markup.
        EXPECT_EQ(format, Qt::PlainText);
    }
}

// The program's title names custom messages without being Qt's display
// name (which Qt appends to every window title); no box can be minimised or
// maximised.
TEST_F(ControlsMessageDlg, ProgramTitleAndADialogsFrame)
{
    // With the display name empty, the expected caption can come only from SetProgramTitle. The
    // fixture restores the name.
    QGuiApplication::setApplicationDisplayName(QString());
    SetProgramTitle("Plafo QV Serie");
    MessageRecorder recorder;
    ShowMessage(nullptr, "Hello");
    MessageDlg(nullptr, "Sure?", DlgType::Confirmation, Button::Yes | Button::No);
    // The title is process-wide and the fixture does not restore it, so it is cleared before the
    // ASSERT, which can leave the test early.
    SetProgramTitle(QString());
    ASSERT_EQ(recorder.Messages().size(), 2);
    EXPECT_EQ(recorder.Messages()[0].caption, "Plafo QV Serie");
    for (const ShownMessage& m : recorder.Messages()) {
        EXPECT_FALSE(m.flags.testFlag(Qt::WindowMinimizeButtonHint)) << m.text.toStdString();
        EXPECT_FALSE(m.flags.testFlag(Qt::WindowMaximizeButtonHint)) << m.text.toStdString();
        EXPECT_TRUE(m.flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(m.flags.testFlag(Qt::WindowCloseButtonHint));
    }
}

}  // namespace
