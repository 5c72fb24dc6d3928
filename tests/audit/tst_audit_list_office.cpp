// The audit list print through the real office: the saved workbook is reopened, rendered and read back.
#include "core/audit/AuditListWorkbook.h"
#include "support/SharedOffice.h"
#include "support/TestInstallation.h"
#include "support/VectorGrid.h"
#include "support/WorkbookRender.h"

#include <QTemporaryDir>
#include <QtTest>

// Prints a small list with awkward texts, then checks both what was handed to the preview and what
// the saved file holds.
class TestAuditListOffice : public QObject
{
    Q_OBJECT

private slots:
    void savedWorkbookReadsBack()
    {
        TestInstallation installation;
        QTemporaryDir home;
        const SharedOffice office;
        QString previewed;
        QString jobName;
        // Stands in for the preview window and records the PDF path and the job name. It captures
        // locals by reference, so it is taken out again right after the print.
        UnoSpreadsheet::setPreviewShower([&](const QString &pdf, const QString &, const QString &job) {
            previewed = pdf;
            jobName = job;
        });

        VectorGrid list(3, 4);
        // The first row is the heading. "=2+2" has to come back as that text and not as 4, and the
        // leading space of " 3 4" has to survive.
        const QStringList rows[] = {{"序号", "审核关系", "出错位置"},
                                    {"1", "【表1】资产部类总计年初数 = 负债部类总计年初数", ""},
                                    {"2", "=2+2", " 3 4"},
                                    {"3", "【表3】项目号不能为空", " 12"}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                list.setCellText(c, r, rows[r][c]);
        // A fixed date makes the expected file name below independent of the day of the run.
        const QDate today(2026, 3, 9);
        AuditListWorkbook::print(list, QStringLiteral("测试/单位"), home.path(), today);
        UnoSpreadsheet::setPreviewShower({});
        QVERIFY(!previewed.isEmpty());
        QCOMPARE(jobName, QStringLiteral("审核情况表"));

        const QString saved = AuditListWorkbook::fileName(home.path(), QStringLiteral("测试/单位"), today);
        // The slash in the unit's name becomes an underscore in the file name; inside the sheet,
        // checked further down, it stays a slash.
        QCOMPARE(QFileInfo(saved).fileName(), QStringLiteral("测试_单位审核情况表2026-03-09.xls"));
        const QList<RenderedSheet> rendered = reopenAndRender(saved, 1, home.filePath("render"));
        QCOMPARE(rendered.size(), 1);
        const RenderedSheet &sheet = rendered.first();
        // With this variable set, the rendered picture is copied to the given path, as the
        // temporary folder goes away with the test.
        if (const QByteArray keep = qgetenv("QZ_KEEP_PREVIEW"); !keep.isEmpty())
            QFile::copy(sheet.png, QString::fromLocal8Bit(keep));
        QCOMPARE(sheet.pages, 1);
        QCOMPARE(sheet.cell(3, 1).text, QStringLiteral("单位：测试/单位"));
        QCOMPARE(sheet.cell(4, 2).text, QStringLiteral("审核关系"));
        for (int r = 1; r <= 3; ++r)
            for (int c = 0; c < 3; ++c) {
                // The heading is in sheet row 4 and sheet columns count from 1, so list row 2,
                // column 1 is read from row 6, column 2. An empty cell is compared as an empty
                // string, as in the last column of list row 1.
                const SheetCell &cell = sheet.cell(4 + r, c + 1);
                QCOMPARE(cell.isEmpty() ? QString() : cell.text, rows[r][c]);
            }
        // First row plus row count minus 1 is the last row in use. Three entries below the heading
        // in row 4 end at row 7, so nothing may follow them.
        QCOMPARE(sheet.cells.rowCount() + sheet.cells.firstRow() - 1, 7);
        QVERIFY(sheet.pdfText.contains(QStringLiteral("审核情况表")));
        QVERIFY(sheet.pdfText.contains(QStringLiteral("决算报表审核情况")));
    }
};

// Supplies main with an application object and runs the private slots of the class.
QTEST_MAIN(TestAuditListOffice)
#include "tst_audit_list_office.moc"
