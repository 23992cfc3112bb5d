// The Orvex ZH window on a data set whose model rows lack their fan: the
// window opens and tells which table, cell and file cannot be read, instead
// of asking for lower flows.
#include "catalogue/zh_lirena/MainWindow.h"
#include "framework/controls/MessageDlg.h"
#include "programs/OrvexZHcata/Profile.h"
#include "tests/catalogue/kit/ConfigWindowRun.h"
#include "tests/support/ProgramTree.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

TEST(ZhDamagedFanData, TheWindowNamesTheMissingFanOfTheModel)
{
    QStringList told;
    // Answers each message with mrOk and keeps its text in told, so the checks below can read what
    // the window said.
    const controls::MessageInterceptor previous =
        controls::SetMessageInterceptor([&told](const controls::ShownMessage& m) {
            told << m.text;
            return controls::mrOk;
        });
    const QString file = "Datas/" + profiles::OrvexZHcata().seriesDatabase + ".sqlite";
    {
        ProgramTree tree(profiles::OrvexZHcata(), true, [&file](ProgramTree& t) {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "zhdamagedfan");
            db.setDatabaseName(t.programFolder + file);
            // A failed ASSERT here leaves only this lambda; the test body carries on after it.
            ASSERT_TRUE(db.open());
            ASSERT_TRUE(QSqlQuery(db).exec("UPDATE HR SET MAPPING = NULL WHERE MODELE = 'OVZH02'"));
            db.close();
            // Qt wants no handle left on a connection when it is removed, so db is emptied first;
            // the temporary query ended with its own statement.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("zhdamagedfan");
        });
        catalogue::CatalogueState state(*tree.dm);
        state.supplyFlow = state.extractFlow = 1000;
        state.modelCode = "OVZH02";
        zhlirena::TFrm_Main w(*tree.dm, state, profiles::OrvexZHcataVariant());
        RunConfigWindow<zhlirena::TFrm_Main>(w, [](zhlirena::TFrm_Main&) {});
        // The text's placeholders take the column, the table, the row and the database path, the
        // last with the platform's separators.
        const QString expected =
            tree.dm->Txt("txt2972").arg("MAPPING", "HR", "MODELE OVZH02", QDir::toNativeSeparators(tree.dm->SeriesDb().databaseName()));
        EXPECT_TRUE(told.contains(expected)) << told.join('\n').toStdString();
        EXPECT_FALSE(told.contains(tree.dm->Txt("txt2330"))) << told.join('\n').toStdString();
    }
    // The interceptor holds told by reference, so the previous one goes back before told is
    // destroyed.
    controls::SetMessageInterceptor(previous);
}
