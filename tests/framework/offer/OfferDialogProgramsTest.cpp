// The offer and CRM offer dialogs as each program's profile makes them: the
// rotary and plate catalogues' certificate box in every language with their
// " Catalog" caption (the plate catalogue's never ticked under its second
// maker's icon), the certificate box translated in the catalogues' CRM
// dialog, the documentation language's label, and the project reference
// label of the modular and coil programs.
#include "tests/framework/crm/CrmDatabase.h"
#include "tests/support/ProgramTree.h"

#include "framework/dialogs/CrmOfferDialog.h"
#include "framework/dialogs/OfferDialog.h"
#include "programs/Kelto/Profile.h"
#include "programs/OrvexKeltocata/Profile.h"
#include "programs/OrvexQVNcata/Profile.h"
#include "programs/OrvexWTcata/Profile.h"
#include "programs/OrvexZHcata/Profile.h"
#include "programs/PlafoQV/Profile.h"
#include "programs/Ruvo/Profile.h"

#include "framework/controls/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Puts the tick switch of the certificate box in the machine-wide settings of the given tree,
// under the profile's own seriesKey. It has to run before the dialog under test is constructed, as
// that is when the box takes its state.
void WriteCertificateSwitch(const ProgramTree& tree, const ProgramProfile& p, const QString& value)
{
    tree.Machine().WriteString("Velmora Group\\" + p.seriesKey + "\\Customize", "wwCheckBoxPEB.Checked", value);
}

TEST(CatalogueOfferDialogs, TheCertificateBoxStandsInEveryLanguageUnderTheCatalogCaption)
{
    // The profile is held as a function pointer and is called only inside the loop, once for each
    // row.
    struct Case {
        const ProgramProfile& (*profile)();
        const char* icon;
        bool ticked;
    };
    // The switch is "1" in every row, so the icon alone decides the tick, and which icon clears it
    // depends on the program: the DUSANO icon leaves the box ticked for OrvexWTcata but unticked
    // for OrvexQVNcata. The last row spells the name in lower case, so the match must not rely on
    // capitals.
    const Case cases[] = {
        {profiles::OrvexWTcata, "VELMORA.ICO", true},
        {profiles::OrvexWTcata, "DUSANO.ICO", true},
        {profiles::OrvexWTcata, "BRANTEL.ICO", false},
        {profiles::OrvexQVNcata, "VELMORA.ICO", true},
        {profiles::OrvexQVNcata, "dusano.ico", false},
    };
    for (const Case& c : cases) {
        const ProgramProfile& p = c.profile();
        ProgramTree tree(p);
        WriteCertificateSwitch(tree, p, "1");
        for (int language = 1; language <= 4; ++language) {
            SCOPED_TRACE(testing::Message() << p.program.toStdString() << " " << c.icon << " language " << language);
            // Language and icon are set before the dialog is built, and each pass builds a new
            // one. The expected texts below come from the same DM1 and so follow the same
            // language.
            DM1->LangueId = language;
            DM1->IconName = c.icon;
            TFrm_Offert_a dlg;
            dlg.show();
            EXPECT_TRUE(dlg.wwCheckBoxPEB->isVisible());
            // An icon that clears the tick does not hide the box: with BRANTEL.ICO it is still
            // visible, with its text, but unticked although the switch is "1".
            EXPECT_EQ(dlg.wwCheckBoxPEB->Checked(), c.ticked);
            EXPECT_EQ(dlg.wwCheckBoxPEB->text(), DM1->Txt("txt0688"));
            EXPECT_EQ(dlg.windowTitle(), DM1->Txt(p.captionKey) + " Catalog");
        }
    }
}

TEST(CatalogueOfferDialogs, TheCrmDialogTranslatesTheCertificateBox)
{
    for (const auto profile : {profiles::OrvexWTcata, profiles::OrvexQVNcata, profiles::OrvexZHcata}) {
        const ProgramProfile& p = profile();
        ProgramTree tree(p);
        UseTestCrm(tree.root.path(), tree.root.file("archive"));
        for (int language = 1; language <= 4; ++language) {
            SCOPED_TRACE(testing::Message() << p.program.toStdString() << " language " << language);
            DM1->LangueId = language;
            // The language stands both in DM1 and in the user's stored settings, so the dialog
            // meets the same one whichever of the two it reads.
            ProgramTree::User().WriteInteger("Commun\\User", "Languageid", language);
            TFrm_VMGsql dlg;
            dlg.show();
            EXPECT_EQ(dlg.wwCheckBoxPEB->text(), DM1->Txt("txt0688"));
        }
    }
}

TEST(CatalogueOfferDialogs, TheDocumentationLanguageListHasItsLabel)
{
    ProgramTree tree(profiles::OrvexWTcata());
    UseTestCrm(tree.root.path(), tree.root.file("archive"));
    // Declared outside the blocks, so it outlives both dialogs that are given it.
    int language = 0;
    {
        TFrm_Offert_a dlg;
        dlg.SetDocumentationLanguage(language);
        dlg.show();
        const QLabel* label = dlg.findChild<QLabel*>("Label14");
        // findChild returns null when no label has that object name; the assertion then ends the
        // test before the pointer is used.
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), DM1->Txt("txt0915"));
        // Beside the list or over it, neither covering it nor the subject field.
        EXPECT_FALSE(label->text().isEmpty());
        // QRect::right() is the last column inside the rectangle: a label at x 10 with width 50
        // ends at 59, so a list starting at 60 passes. The positions are relative to the parent
        // widget and compare only while label, list and subject field share one parent.
        EXPECT_TRUE(label->geometry().right() < dlg.ComboBox1->geometry().left() ||
                    label->geometry().bottom() < dlg.ComboBox1->geometry().top());
        EXPECT_GT(label->geometry().left(), dlg.Edit3->geometry().right());
        EXPECT_LE(dlg.ComboBox1->geometry().right(), dlg.width());
    }
    {
        TFrm_VMGsql dlg;
        dlg.SetDocumentationLanguage(language);
        dlg.show();
        EXPECT_TRUE(dlg.LabelLangueDoc->isVisible());
        EXPECT_EQ(dlg.LabelLangueDoc->text(), DM1->Txt("txt0915"));
        EXPECT_TRUE(dlg.LabelLangueDoc->geometry().right() < dlg.ComboBox1->geometry().left() ||
                    dlg.LabelLangueDoc->geometry().bottom() < dlg.ComboBox1->geometry().top());
        EXPECT_LE(dlg.ComboBox1->geometry().right(), dlg.width());
    }
    {
        // Without a documentation language there is neither list nor label.
        TFrm_Offert_a dlg;
        // The dialog must be shown first: children of a hidden window report isVisible() as false,
        // and the two checks below would then prove nothing.
        dlg.show();
        EXPECT_FALSE(dlg.LabelLangueDoc->isVisible());
        EXPECT_FALSE(dlg.ComboBox1->isVisible());
    }
}

TEST(OfferDialogs, TheReferenceLabelOfEachProgram)
{
    struct Case {
        const ProgramProfile& (*profile)();
        const char* key;
    };
    const Case cases[] = {
        {profiles::Kelto, "txt0186"},
        {profiles::OrvexKeltocata, "txt0186"},
        {profiles::Ruvo, "txt0186"},
        {profiles::PlafoQV, "txt0070"},
        {profiles::OrvexWTcata, "txt0070"},
    };
    for (const Case& c : cases) {
        // The tree is made anew for each program and before the dialog, so the dialog is built
        // under that profile and destroyed ahead of the tree.
        ProgramTree tree(c.profile());
        SCOPED_TRACE(c.profile().program.toStdString());
        TFrm_Offert_a dlg;
        dlg.show();
        EXPECT_EQ(dlg.Label4->text(), DM1->Txt(c.key));
    }
}

}  // namespace
