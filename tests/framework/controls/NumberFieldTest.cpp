// The number fields' rule: what is typed or pasted is taken as it stands or
// refused with a hint (a key) or a message (a text), never changed silently.
#include "framework/controls/NumberField.h"

#include "framework/controls/MessageDlg.h"
#include "framework/numbers/Numbers.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace controls;

namespace {

const char* const kInputs[] = {"2,5", "2.5", "-3", "0", "1e9", "999999999", "", "abc"};
constexpr int kInputCount = 8;

// Per input: the text typing leaves in the field, and the value stored after
// typing and after pasting ("x": refused with the field's message; "": no
// value, and not refused either: the value is still to come).
struct Outcome {
    const char* typed;
    const char* typedValue;
    const char* pastedValue;
};

struct KindCase {
    const char* kind;
    NumberRule rule;
    const char* caption;
    const char* message;
    Outcome outcomes[kInputCount];
};

// Typing on past a refused sign or separator types nothing more, so "2,5"
// in a field of whole numbers is 2, never 25, and "-3" in a field without
// sign is nothing, never 3; what a refused key left is no value but the
// field's message, never 2 or "none" in silence.
const KindCase kKinds[] = {
    {"whole", WholeNumbers(1, 5000), "&Flow:", "Flow: please enter a whole number from 1 to 5000.",
     {{"2", "x", "x"}, {"2", "x", "x"}, {"", "x", "x"}, {"0", "x", "x"}, {"1", "x", "x"},
      {"999999999", "x", "x"}, {"", "x", "x"}, {"", "x", "x"}}},
    {"decimal", DecimalNumbers(0.5, 5), "Exchange rate", "Exchange rate: please enter a number from 0,5 to 5.",
     {{"2,5", "2,5", "2,5"}, {"2,5", "2,5", "x"}, {"", "x", "x"}, {"0", "x", "x"}, {"1", "x", "x"},
      {"999999999", "x", "x"}, {"", "x", "x"}, {"", "x", "x"}}},
    {"signed", WholeNumbers(-500, 500), "Offset", "Offset: please enter a whole number from -500 to 500.",
     {{"2", "x", "x"}, {"2", "x", "x"}, {"-3", "-3", "-3"}, {"0", "0", "0"}, {"1", "x", "x"},
      {"999999999", "x", "x"}, {"", "x", "x"}, {"", "x", "x"}}},
    {"percentage", DecimalNumbers(0, 100), "Discount", "Discount: please enter a number from 0 to 100.",
     {{"2,5", "2,5", "2,5"}, {"2,5", "2,5", "x"}, {"", "x", "x"}, {"0", "0", "0"}, {"1", "x", "x"},
      {"999999999", "x", "x"}, {"", "x", "x"}, {"", "x", "x"}}},
    // A price that may be left empty says so in its message, as in its hint.
    {"price or none", NumberRule{0, 999999999, true, true}, "Special price",
     "Special price: please enter a number from 0 to 999\u00a0999\u00a0999, or leave it empty.",
     {{"2,5", "2,5", "2,5"}, {"2,5", "2,5", "x"}, {"", "x", "x"}, {"0", "0", "0"}, {"1", "x", "x"},
      {"999999999", "999999999", "999999999"}, {"", "0", "0"}, {"", "x", "x"}}},
    {"money", DecimalNumbers(0, 999999999), "Gross price",
     "Gross price: please enter a number from 0 to 999\u00a0999\u00a0999.",
     {{"2,5", "2,5", "2,5"}, {"2,5", "2,5", "x"}, {"", "x", "x"}, {"0", "0", "0"}, {"1", "x", "x"},
      {"999999999", "999999999", "999999999"}, {"", "x", "x"}, {"", "x", "x"}}},
    {"quantity", Quantity(9999), "Quantity",
     "Quantity: please enter a whole number from 1 to 9999, or leave it empty for none.",
     {{"2", "x", "x"}, {"2", "x", "x"}, {"", "x", "x"}, {"0", "x", "x"}, {"1", "x", "x"},
      {"999999999", "x", "x"}, {"", "0", "0"}, {"", "x", "x"}}},
    {"flow or none", NumberRule{0, 5000, false, true}, "Air flow",
     "Air flow: please enter a whole number from 0 to 5000, or leave it empty.",
     {{"2", "x", "x"}, {"2", "x", "x"}, {"", "x", "x"}, {"0", "0", "0"}, {"1", "x", "x"},
      {"999999999", "x", "x"}, {"", "0", "0"}, {"", "x", "x"}}},
    // A flow still to come: an empty field passes, its range says nothing of it.
    {"flow to come", NumberRule{.low = 1, .high = 5000, .emptyPending = true}, "Air flow",
     "Air flow: please enter a whole number from 1 to 5000.",
     {{"2", "x", "x"}, {"2", "x", "x"}, {"", "x", "x"}, {"0", "x", "x"}, {"1", "x", "x"},
      {"999999999", "x", "x"}, {"", "", ""}, {"", "x", "x"}}},
    {"pressure", WholeNumbers(600, 1100), "Atmospheric pressure",
     "Atmospheric pressure: please enter a whole number from 600 to 1100.",
     {{"2", "x", "x"}, {"2", "x", "x"}, {"", "x", "x"}, {"0", "x", "x"}, {"1", "x", "x"},
      {"999999999", "x", "x"}, {"", "x", "x"}, {"", "x", "x"}}},
    {"temperature", DecimalNumbers(-30, 90), "Temperature", "Temperature: please enter a number from -30 to 90.",
     {{"2,5", "2,5", "2,5"}, {"2,5", "2,5", "x"}, {"-3", "-3", "-3"}, {"0", "0", "0"}, {"1", "x", "x"},
      {"999999999", "x", "x"}, {"", "x", "x"}, {"", "x", "x"}}},
};

QString ValueText(const std::optional<double>& value)
{
    if (!value)
        return "x";
    return num::FloatToStr(*value);
}

enum class Way { Typed, Pasted };

// One field of the kind in a window, the input typed or pasted, then the
// user confirms: the message told and the value the field gives.
void Enter(const KindCase& kind, int input, Way way)
{
    const Outcome& outcome = kind.outcomes[input];
    const char* text = kInputs[input];
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* caption = new QLabel(kind.caption, &window);
    auto* edit = new QLineEdit(&window);
    layout->addWidget(caption);
    layout->addWidget(edit);
    NumberField(edit, kind.rule, caption);
    window.show();
    QToolTip::hideText();
    if (way == Way::Typed) {
        QTest::keyClicks(edit, text);
        EXPECT_EQ(edit->text(), outcome.typed) << kind.kind << " typed " << text;
        // Every refused key is told at the field.
        QString asTyped = text;
        if (kind.rule.decimals)
            asTyped.replace('.', ',');  // the decimal key enters the comma
        EXPECT_EQ(!QToolTip::text().isEmpty(), asTyped != outcome.typed) << kind.kind << " typed " << text;
    } else {
        QApplication::clipboard()->setText(text);
        edit->paste();
        if (*text) {
            EXPECT_EQ(edit->text(), text) << kind.kind << " pasted " << text;
        }
    }
    const char* expected = way == Way::Typed ? outcome.typedValue : outcome.pastedValue;
    MessageRecorder messages;
    const bool confirmed = ConfirmFields(&window);
    EXPECT_EQ(ValueText(FieldValue(edit)), *expected ? expected : "x") << kind.kind << " " << text;
    EXPECT_EQ(confirmed, QString(expected) != "x") << kind.kind << " " << text;
    if (QString(expected) == "x") {
        EXPECT_EQ(messages.Texts(), QStringList{kind.message}) << kind.kind << " " << text;
    } else {
        EXPECT_TRUE(messages.Texts().isEmpty()) << kind.kind << " " << text;
    }
}

TEST(ControlsNumberField, EveryKindTakesWhatIsTypedOrPastedOrRefusesItWithAMessage)
{
    for (const KindCase& kind : kKinds)
        for (int input = 0; input < kInputCount; ++input) {
            Enter(kind, input, Way::Typed);
            Enter(kind, input, Way::Pasted);
        }
}

TEST(ControlsNumberField, ARefusedKeyIsToldWithWhatTheFieldTakes)
{
    struct Case {
        NumberRule rule;
        const char* typed;
        const char* hint;
    } cases[] = {
        {WholeNumbers(1, 5000), "1,", "Only whole numbers can be entered here. Values from 1 to 5000."},
        {WholeNumbers(1, 5000), "-", "Negative values cannot be entered here. Values from 1 to 5000."},
        // The keys typed on past a refusal are told with the key that began it.
        {WholeNumbers(0, 1050), "-3", "Negative values cannot be entered here. Values from 0 to 1050."},
        {Quantity(9999), "2,5", "Only whole numbers can be entered here. Values from 1 to 9999, or empty for none."},
        {DecimalNumbers(0, 100), "x", "Only numbers can be entered here. Values from 0 to 100."},
        {Quantity(9999), "-", "Negative values cannot be entered here. Values from 1 to 9999, or empty for none."},
        {DecimalNumbers(0, 999999999), "e", "Only numbers can be entered here. Values from 0 to 999\u00a0999\u00a0999."},
        {NumberRule{.low = 1, .high = 3720, .emptyPending = true}, "1500,5",
         "Only whole numbers can be entered here. Values from 1 to 3720."},
    };
    for (const Case& c : cases) {
        QToolTip::hideText();
        QLineEdit edit;
        edit.show();
        NumberField(&edit, c.rule, [] { return QString("Field"); });
        QTest::keyClicks(&edit, c.typed);
        EXPECT_EQ(QToolTip::text(), c.hint) << c.typed;
    }
}

// After a refused key the user takes it in hand with an editing key or a
// click: then typing goes on.
TEST(ControlsNumberField, AfterARefusedKeyAnEditingKeyLetsTypingGoOn)
{
    QLineEdit edit;
    edit.show();
    NumberField(&edit, WholeNumbers(1, 5000), [] { return QString("Flow"); });
    QTest::keyClicks(&edit, "1.");
    QTest::keyClick(&edit, Qt::Key_Shift);  // a modifier alone (digits on AZERTY) is no editing key
    QTest::keyClicks(&edit, "5");
    EXPECT_EQ(edit.text(), "1");
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, "50");
    EXPECT_EQ(edit.text(), "150");
    QTest::keyClicks(&edit, "x0");  // a letter after a digit refuses what follows
    EXPECT_EQ(edit.text(), "150");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, "5");
    EXPECT_EQ(edit.text(), "155");
}

// A ruled field and a plain one in an active window.
struct TwoFields {
    TwoFields(const NumberRule& rule, const QString& name)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        NumberField(first, rule, [name] { return name; });
        window.show();
        QApplication::setActiveWindow(&window);
    }
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
};

// Leaving the field with a refused text, or Return in it, tells the message
// and gives the field the focus back; Return confirms nothing.
TEST(ControlsNumberField, LeavingOrConfirmingARefusedFieldTellsItAndKeepsTheFocus)
{
    TwoFields fields(WholeNumbers(600, 1100), "Atmospheric pressure");
    QLineEdit* first = fields.first;
    QLineEdit* second = fields.second;
    first->setFocus();
    QTest::keyClicks(first, "0");

    MessageRecorder messages;
    int returned = 0;
    QObject::connect(first, &QLineEdit::returnPressed, [&returned] { ++returned; });
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(returned, 0);
    EXPECT_EQ(messages.Texts(), QStringList{"Atmospheric pressure: please enter a whole number from 600 to 1100."});

    messages.Clear();
    second->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(first->selectedText(), "0");

    // A right text leaves without a word.
    messages.Clear();
    first->setText("950");
    second->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_EQ(FieldValue(first), 950.0);

    // A field whose value is still to come may be left empty while the user
    // types (its text is kept); 0 is told with the range.
    NumberField(first, NumberRule{.low = 1, .high = 3720, .emptyPending = true}, [] { return QString("Air flow"); });
    for (const char* text : {"", "0"}) {
        messages.Clear();
        first->setFocus();
        first->setText(text);
        second->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(messages.Texts(), *text ? QStringList{"Air flow: please enter a whole number from 1 to 3720."}
                                          : QStringList{})
            << text;
        EXPECT_EQ(first->text(), text);
        EXPECT_EQ(FieldValue(first), std::nullopt) << text;
    }
}

// The field left by a click with a refused text: its message is shown (the
// real box, closed by a click on its OK), the field has the focus back with
// its text selected, and what the user types straight away replaces it; the
// right text then leaves without the message coming back.
TEST(ControlsNumberField, TypingAfterTheMessageOfAFieldLeftByAClickIsTaken)
{
    TwoFields fields(WholeNumbers(1, 5000), "Flow");
    QLineEdit* first = fields.first;
    QLineEdit* second = fields.second;
    QWidget& window = fields.window;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QStringList shown;
    QTimer user;
    user.setInterval(5);
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shown << box->text();
        if (auto* ok = box->findChild<QPushButton*>("OK"))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    user.start();
    const auto settle = [] {
        QTest::qWait(50);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 2000));
        QApplication::processEvents();
    };
    // Out of range as typed; left short by a refused decimal key.
    for (const char* typed : {"99999", "1.5"}) {
        first->clear();
        first->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(first, typed);
        shown.clear();
        QTest::mouseClick(second, Qt::LeftButton);
        settle();
        EXPECT_EQ(shown, QStringList{"Flow: please enter a whole number from 1 to 5000."}) << typed;
        ASSERT_EQ(QApplication::focusWidget(), first) << typed;
        EXPECT_EQ(first->selectedText(), first->text()) << typed;

        // Typed where the keys go: into the field that has the focus.
        QTest::keyClicks(QApplication::focusWidget(), "2500");
        EXPECT_EQ(first->text(), "2500") << typed;
        QTest::mouseClick(second, Qt::LeftButton);
        settle();
        EXPECT_EQ(shown.size(), 1) << typed;
        EXPECT_EQ(QApplication::focusWidget(), second) << typed;
        EXPECT_EQ(FieldValue(first), 2500.0) << typed;
    }
}

// In a grid the refused text is not stored: the cell keeps its value, the
// message is told and the cell is edited again; an emptied quantity is none.
TEST(ControlsNumberField, AGridStoresOnlyWhatItsRuleTakes)
{
    QStandardItemModel model(2, 1);
    model.setItem(0, 0, new QStandardItem("2"));
    QTableView view;
    view.setModel(&model);
    auto* delegate = new NumberDelegate(Quantity(9999), [] { return QString("Quantity"); }, &view);
    view.setItemDelegateForColumn(0, delegate);
    view.show();
    MessageRecorder messages;

    const QModelIndex cell = model.index(0, 0);
    struct Case {
        const char* typed;
        const char* stored;
        bool told;
    } cases[] = {{"0", "2", true}, {"12", "12", false}, {"", "", false}, {"5", "5", false}};
    for (const Case& c : cases) {
        messages.Clear();
        view.setCurrentIndex(cell);
        view.edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(cell));
        ASSERT_NE(editor, nullptr) << c.typed;
        editor->setText(c.typed);
        // The focus goes to the next cell: the view stores the text.
        view.setCurrentIndex(model.index(1, 0));
        QApplication::processEvents();
        EXPECT_EQ(model.data(cell).toString(), c.stored) << c.typed;
        EXPECT_EQ(messages.Texts().size(), c.told ? 1 : 0) << c.typed;
        if (c.told) {
            auto* again = qobject_cast<QLineEdit*>(view.indexWidget(cell));
            ASSERT_NE(again, nullptr);
            EXPECT_EQ(again->text(), c.typed);
            view.closePersistentEditor(cell);
            view.setCurrentIndex(model.index(1, 0));
            QApplication::processEvents();
        }
    }

    // Return on a refused text keeps the editor, and the window is not
    // confirmed while a refused text waits to be told.
    view.setCurrentIndex(cell);
    view.edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    editor->setText("99999");
    messages.Clear();
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(view.indexWidget(cell), editor);
    messages.Clear();
    EXPECT_FALSE(ConfirmFields(&view));
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(model.data(cell).toString(), "5");
}

// A message box takes the focus while it is shown. Under the message of a
// refused Return the cell's editor stays open (the view neither stores the
// text nor deletes the editor) and has the focus back when it is closed.
TEST(ControlsNumberField, AGridEditorOutlivesItsMessage)
{
    QStandardItemModel model(2, 1);
    model.setItem(0, 0, new QStandardItem("2"));
    QTableView view;
    view.setModel(&model);
    view.setItemDelegateForColumn(0, new NumberDelegate(Quantity(9999), [] { return QString("Quantity"); }, &view));
    view.show();
    QApplication::setActiveWindow(&view);
    const QModelIndex cell = model.index(0, 0);
    view.setCurrentIndex(cell);
    view.edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(cell));
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->setText("999999999");

    QStringList told;
    const MessageInterceptor previous = SetMessageInterceptor([&told](const ShownMessage& message) {
        told << message.text;
        QWidget box;  // the message box, with the focus while it is shown
        box.show();
        QApplication::setActiveWindow(&box);
        box.setFocus();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return int(mrOk);
    });
    QTest::keyClick(editor, Qt::Key_Return);
    SetMessageInterceptor(previous);
    QApplication::setActiveWindow(&view);
    QApplication::processEvents();

    EXPECT_EQ(told, QStringList{"Quantity: please enter a whole number from 1 to 9999, or leave it empty for none."});
    ASSERT_EQ(view.indexWidget(cell), editor);
    EXPECT_EQ(editor->text(), "999999999");
    EXPECT_EQ(model.data(cell).toString(), "2");
}

// A field that keeps what is typed: a key it cannot take stands in the text
// with its hint, over a selection as any typed key, and the whole text is
// refused with the field's message; nothing typed is lost.
TEST(ControlsNumberField, AFieldKeepingTypedKeepsARefusedKeyAndTellsIt)
{
    struct Case {
        NumberRule rule;
        const char* before;  // selected, typed over
        const char* typed;
        const char* stands;
        const char* hint;     // empty: no key refused
        const char* message;  // empty: taken
    } cases[] = {
        {KeepingTyped({0, 100, true, true}), "", "-5", "-5",
         "Negative values cannot be entered here. Values from 0 to 100, or empty for none.",
         "Amount: please enter a number from 0 to 100, or leave it empty."},
        {KeepingTyped({0, 100, true, true}), "25", "-5", "-5",
         "Negative values cannot be entered here. Values from 0 to 100, or empty for none.",
         "Amount: please enter a number from 0 to 100, or leave it empty."},
        {KeepingTyped({0, 100, true, true}), "25", "12.5", "12,5", "", ""},
        {KeepingTyped({0, 100, true, true}), "", "1e9", "1e9",
         "Only numbers can be entered here. Values from 0 to 100, or empty for none.",
         "Amount: please enter a number from 0 to 100, or leave it empty."},
        {KeepingTyped(Quantity(99999)), "3", "2,5", "2,5",
         "Only whole numbers can be entered here. Values from 1 to 99999, or empty for none.",
         "Amount: please enter a whole number from 1 to 99999, or leave it empty for none."},
        {KeepingTyped(Quantity(99999)), "", ".", ".",
         "Only whole numbers can be entered here. Values from 1 to 99999, or empty for none.",
         "Amount: please enter a whole number from 1 to 99999, or leave it empty for none."},
        {KeepingTyped(WholeNumbers(0, 6)), "2", "12abc", "12abc",
         "Only whole numbers can be entered here. Values from 0 to 6.",
         "Amount: please enter a whole number from 0 to 6."},
    };
    for (const Case& c : cases) {
        QToolTip::hideText();
        QWidget window;
        auto* edit = new QLineEdit(&window);
        NumberField(edit, c.rule, [] { return QString("Amount"); });
        window.show();
        edit->setText(c.before);
        edit->selectAll();
        QTest::keyClicks(edit, c.typed);
        EXPECT_EQ(edit->text(), c.stands) << c.typed;
        EXPECT_EQ(QToolTip::text(), c.hint) << c.typed;
        MessageRecorder messages;
        EXPECT_EQ(ConfirmFields(&window), !*c.message) << c.typed;
        EXPECT_EQ(messages.Texts(), *c.message ? QStringList{c.message} : QStringList()) << c.typed;
        EXPECT_EQ(edit->text(), c.stands) << c.typed;  // still there to correct
    }
}

TEST(ControlsNumberField, MessagesAreTranslatable)
{
    const FieldMessageText previous = SetFieldMessageText([](FieldMessage message) {
        return message == FieldMessage::WholeNumber ? QString("%1 : un nombre entier de %2 à %3") : QString();
    });
    EXPECT_EQ(RefusalMessage("Débit", WholeNumbers(1, 5000)), "Débit : un nombre entier de 1 à 5000");
    EXPECT_EQ(RefusalMessage("Taux", DecimalNumbers(0.5, 5)), "Taux: please enter a number from 0,5 to 5.");
    SetFieldMessageText([](FieldMessage message) {
        return message == FieldMessage::NumberOrEmpty ? QString("%1 : un nombre de %2 à %3, ou vide") : QString();
    });
    EXPECT_EQ(RefusalMessage("Prix", NumberRule{0, 10, true, true}), "Prix : un nombre de 0 à 10, ou vide");
    SetFieldMessageText(previous);
    EXPECT_EQ(CaptionName("&Quantité :"), "Quantité");
}

}  // namespace

// "-3" typed in an empty quantity cell leaves nothing in it: told, and the
// cell cannot be confirmed as it stands. Deleting in the emptied cell takes
// the refusal in hand: the empty cell is then none, and the window closes.
TEST(ControlsNumberField, AGridCellEmptiedByARefusedKeyIsLeftByDeleting)
{
    for (const Qt::Key deleting : {Qt::Key_Backspace, Qt::Key_Delete}) {
        QStandardItemModel model(2, 1);
        QTableView view;
        view.setModel(&model);
        view.setItemDelegateForColumn(0, new NumberDelegate(Quantity(9999), [] { return QString("Qty"); }, &view));
        view.show();
        QApplication::setActiveWindow(&view);
        MessageRecorder messages;
        const QModelIndex cell = model.index(0, 0);
        view.setCurrentIndex(cell);
        view.edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        QTest::keyClicks(editor, "-3");
        ASSERT_TRUE(editor->text().isEmpty());
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(messages.Texts().size(), 1);
        EXPECT_FALSE(ConfirmFields(&view));

        messages.Clear();
        auto* again = qobject_cast<QLineEdit*>(view.indexWidget(cell));
        ASSERT_NE(again, nullptr);
        QTest::keyClick(again, deleting);
        QTest::keyClick(again, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(ConfirmFields(&view));
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
        EXPECT_TRUE(model.data(cell).toString().isEmpty());
    }
}
