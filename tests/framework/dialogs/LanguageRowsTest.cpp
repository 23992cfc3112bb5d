// The language picker's list is one list: the rows a window fills once at
// its start and those it fills again before the list drops down come in
// the same order, that of the language names, in every program.
#include "tests/support/ProgramTree.h"

#include "framework/DM1.h"
#include "framework/controls/LookupCombo.h"
#include "framework/dialogs/MenuRow.h"
#include "programs/PlafoQV/Profile.h"

#include <gtest/gtest.h>

namespace {

QStringList Texts(const QList<controls::LookupRow>& rows)
{
    QStringList texts;
    for (const controls::LookupRow& r : rows)
        texts << r.text;
    return texts;
}

}  // namespace

TEST(LanguageRows, EveryListOfTheLanguagesIsInTheOrderOfTheirNames)
{
    ProgramTree tree;
    QStringList byId;
    for (const TDM1::Language& l : DM1->Languages())
        byId << l.name;
    QStringList byName = byId;
    std::sort(byName.begin(), byName.end());
    // The data set's ids are not in the order of the names.
    ASSERT_NE(byId, byName);

    const QList<controls::LookupRow> rows = LanguageRows(*DM1);
    EXPECT_EQ(Texts(rows), byName);
    for (const controls::LookupRow& r : rows) {
        for (const TDM1::Language& l : DM1->Languages()) {
            if (l.name == r.text) {
                EXPECT_EQ(r.key, QString::number(l.id)) << r.text.toStdString();
            }
        }
    }
}
