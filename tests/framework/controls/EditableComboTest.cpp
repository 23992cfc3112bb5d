// Editable lists made with controls::MakeEditable look and behave as lists
// made editable by Qt, though their completer and drop-down list are made
// only when first used.
#include "framework/controls/EditableCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QHashFunctions>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A window with two lists of the same items: one made editable by Qt, one
// by MakeEditable.
struct TwoLists {
    QWidget window;
    QComboBox* qt;
    QComboBox* made;
    QLineEdit* elsewhere;  // holds the focus, away from both lists

    TwoLists()
    {
        QPalette p = window.palette();
        p.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
        window.setPalette(p);
        QFont bold = window.font();
        bold.setBold(true);
        window.setFont(bold);
        qt = Make(40, [](QComboBox& c) { c.setEditable(true); });
        made = Make(80, [](QComboBox& c) { controls::MakeEditable(c); });
        elsewhere = new QLineEdit(&window);
        elsewhere->setGeometry(20, 150, 100, 21);
        window.resize(300, 200);
    }

    void Show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        elsewhere->setFocus();
    }

    QComboBox* Make(int y, const std::function<void(QComboBox&)>& editable)
    {
        auto* c = new QComboBox(&window);
        c->setGeometry(20, y, 180, 21);
        editable(*c);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems({"-", "Alpha", "Beta", "Bravo", "Gamma"});
        for (int i = 0; i < 30; ++i)
            c->addItem(QString("Country %1").arg(i));
        c->setMaxVisibleItems(20);
        c->setCurrentIndex(0);
        return c;
    }
};

QImage Pixels(QWidget& w) { return w.grab().toImage(); }

QString Popup(QComboBox& c)
{
    c.showPopup();
    QAbstractItemView* view = c.view();
    auto* frame = qobject_cast<QFrame*>(view->parentWidget());
    QString s = QString("%1 %2 %3 %4 %5 %6 %7 %8")
                    .arg(frame->frameStyle())
                    .arg(frame->lineWidth())
                    .arg(view->hasMouseTracking())
                    .arg(view->verticalScrollBarPolicy())
                    .arg(view->itemDelegate()->metaObject()->className())
                    .arg(frame->palette().color(QPalette::Window).name())
                    .arg(frame->palette().color(QPalette::Base).name())
                    .arg(QString("%1x%2").arg(frame->width()).arg(frame->height()));
    // And what it shows, pixel for pixel.
    const QImage shown = frame->grab().toImage();
    s += ' ' + QString::number(qHashBits(shown.constBits(), size_t(shown.sizeInBytes())));
    c.hidePopup();
    return s;
}

}  // namespace

TEST(EditableCombo, LooksAsAListQtMadeEditable)
{
    TwoLists lists;
    lists.Show();
    EXPECT_TRUE(lists.made->isEditable());
    EXPECT_FALSE(lists.made->lineEdit()->hasFrame());
    EXPECT_EQ(lists.made->focusPolicy(), lists.qt->focusPolicy());
    EXPECT_EQ(Pixels(*lists.made), Pixels(*lists.qt));
    EXPECT_EQ(Popup(*lists.made), Popup(*lists.qt));
    // Opened again, and after a choice, they still agree.
    lists.qt->setCurrentIndex(3);
    lists.made->setCurrentIndex(3);
    EXPECT_EQ(Popup(*lists.made), Popup(*lists.qt));
    EXPECT_EQ(Pixels(*lists.made), Pixels(*lists.qt));
}

// Typed text completes inline from the items, whatever its case; Return
// chooses the completed item; leaving the list keeps the item. The
// completer is made at the list's first focus or key, and completes as
// Qt's does, the list having the focus or not.
TEST(EditableCombo, TypedTextCompletesAndChoosesAsQtsDoes)
{
    const struct {
        const char* typed;
        bool focused;
    } cases[] = {
        {"be", true}, {"BR", true}, {"gam", false}, {"Country 1", true}, {"x", true}, {"c", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.typed);
        TwoLists lists;
        lists.Show();
        EXPECT_EQ(lists.made->completer(), nullptr);  // nothing made before it is used
        const auto play = [&](QComboBox* c) {
            if (k.focused)
                c->setFocus();
            c->lineEdit()->selectAll();
            QTest::keyClicks(c->lineEdit(), k.typed);
            QStringList seen = {c->currentText(), c->lineEdit()->selectedText()};
            QTest::keyClick(c->lineEdit(), Qt::Key_Return);
            seen << QString::number(c->currentIndex()) << c->currentText();
            lists.elsewhere->setFocus();
            seen << QString::number(c->currentIndex()) << c->currentText();
            return seen;
        };
        const QStringList qt = play(lists.qt);
        const QStringList made = play(lists.made);
        EXPECT_EQ(made, qt);
        ASSERT_NE(lists.made->completer(), nullptr);
        EXPECT_EQ(lists.made->completer()->completionMode(), lists.qt->completer()->completionMode());
        EXPECT_EQ(lists.made->completer()->caseSensitivity(), lists.qt->completer()->caseSensitivity());
        EXPECT_EQ(lists.made->completer()->model(), lists.made->model());
    }
}
