// The blank project-list workbooks the build writes, read back through the office: each holds exactly the
// headings its table's import reads in that year, in grid order, and no project.
#include "core/data/ProgramFolder.h"
#include "core/entry/ListTableDescription.h"
#include "core/platform/Spreadsheet.h"
#include "platform/uno/UnoSpreadsheet.h"
#include "support/EntryTableFixture.h"

#include <QtTest>

// One office instance serves the whole run: opened before the first test, it reads every workbook
// and quits after the last.
class TestProjectListTemplates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        UnoSpreadsheet::installStarter();
        m_office = Spreadsheet::start();
    }
    void cleanupTestCase()
    {
        // The pointer stays null if starting yielded no office, and cleanup still runs then.
        if (m_office)
            m_office->quit();
        Spreadsheet::setStarter({});
    }

    void everyTemplateHoldsItsHeadings()
    {
        // A set, so a file name that several years share counts once.
        QSet<QString> files;
        for (const QString year : {"2013", "2014", "2015"}) {
            EntryTableFixture f(year);
            for (int tab = 0; tab < f.tables->count(); ++tab) {
                const ListTableDescription *desc = f.routines(tab).listDescription();
                if (!desc || !desc->importsProjectList())
                    continue;
                const QString file = desc->projectList->fileName();
                files << file;
                QStringList expected;
                // Columns without an import heading are left out, so the expected list can be
                // shorter than the grid.
                for (const ListTableColumn &c : desc->columns)
                    if (!c.importHeading.isEmpty())
                        expected << c.importHeading;
                const SheetArea area = m_office->readWorksheet(QStringLiteral(QZ_BUILT_PROGRAM_DIR "/data/") + file);
                QStringList read;
                for (int c = 0; c < area.columnCount(); ++c)
                    read << area.at(0, c).text;
                // Cells are read relative to the area, so headings starting at B3 would still
                // match; this pins them to A1.
                QVERIFY2(area.firstRow() == 1 && area.firstColumn() == 1, qPrintable(file));
                QVERIFY2(area.rowCount() == 1, qPrintable(file));
                QVERIFY2(read == expected, qPrintable(file + ": " + read.join(' ')));
            }
        }
        // Tables that import no project list are skipped silently; the count fails the test if too
        // few or too many files were reached.
        QCOMPARE(files.size(), 12);
    }

private:
    std::unique_ptr<Spreadsheet> m_office;
};

QTEST_GUILESS_MAIN(TestProjectListTemplates)
#include "tst_project_list_templates.moc"
