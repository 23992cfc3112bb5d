// A comment line of the offer dialogs keeps what the documents print, and
// what a paste, a typed text or the stored comment loses beyond it is told
// at once beside the line, the part left out as the notice's tooltip.
#include "tests/framework/crm/CrmDatabase.h"
#include "tests/support/ProgramTree.h"

#include "framework/DM1.h"
#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/dialogs/OfferDialog.h"
#include "framework/platform/Settings.h"
#include "programs/PlafoQV/Profile.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kLongLine = QString("Lieferung frei Baustelle, Abladen bauseits ").repeated(3);  // 129 characters

void ExpectCommentsTold(OfferDialogBase& dlg)
{
    for (int language = 1; language <= 4; ++language) {
        SCOPED_TRACE(language);
        DM1->LangueId = language;
        const QString told = DM1->Txt("txt3001").arg(39);
        for (QLineEdit* edit : {dlg.Edit9, dlg.Edit10}) {
            edit->clear();
            dlg.LabelCommentCut->clear();
            edit->setFocus();
            edit->insert(kLongLine);  // a paste
            EXPECT_EQ(edit->text(), kLongLine.left(90));
            EXPECT_EQ(dlg.LabelCommentCut->text(), told);
            EXPECT_EQ(dlg.LabelCommentCut->toolTip(), kLongLine.mid(90));
            EXPECT_TRUE(dlg.LabelCommentCut->isVisible());
            // Beside the second line, clear of it and of the dialog's edge.
            EXPECT_LE(dlg.LabelCommentCut->geometry().right(), dlg.Edit10->geometry().left());
            EXPECT_EQ(dlg.LabelCommentCut->y(), dlg.Edit10->y() + 2);
            // Readable whole.
            EXPECT_LE(QFontMetrics(dlg.LabelCommentCut->font()).horizontalAdvance(told),
                      dlg.LabelCommentCut->width());
            // A line back within its length takes the notice away.
            QTest::keyClick(edit, Qt::Key_Backspace);
            EXPECT_EQ(edit->text(), kLongLine.left(89));
            EXPECT_TRUE(dlg.LabelCommentCut->text().isEmpty());
            // Typing beyond the end is told too.
            QTest::keyClicks(edit, "ab");
            EXPECT_EQ(edit->text(), kLongLine.left(89) + "a");
            EXPECT_EQ(dlg.LabelCommentCut->text(), DM1->Txt("txt3001").arg(1));
        }
        // What one line lost stays told while the other is edited.
        dlg.Edit9->clear();
        dlg.Edit9->insert(kLongLine);
        dlg.Edit10->clear();
        QTest::keyClicks(dlg.Edit10, "x");
        EXPECT_EQ(dlg.LabelCommentCut->text(), told);
    }
}

}  // namespace

TEST(OfferComments, APastedCommentKeepsWhatIsPrintedAndTellsWhatWasLeftOut)
{
    ProgramTree tree(profiles::PlafoQV());
    UseTestCrm(tree.root.path(), tree.root.file("archive"));
    {
        TFrm_Offert_a dlg;
        dlg.show();
        ExpectCommentsTold(dlg);
    }
    {
        TFrm_VMGsql dlg;
        dlg.show();
        ExpectCommentsTold(dlg);
    }
}

TEST(OfferComments, AStoredCommentLongerThanPrintedIsToldWhenTheDialogOpens)
{
    ProgramTree tree(profiles::PlafoQV());
    ProgramTree::User().WriteString("Commun\\LastOffre", "commentaire1", kLongLine);
    TFrm_Offert_a dlg;
    dlg.show();
    EXPECT_EQ(dlg.Edit9->text(), kLongLine.left(90));
    EXPECT_EQ(dlg.LabelCommentCut->text(), DM1->Txt("txt3001").arg(39));
    EXPECT_EQ(dlg.LabelCommentCut->toolTip(), kLongLine.mid(90));
}
