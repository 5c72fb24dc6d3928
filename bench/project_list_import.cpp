// Imports a full-height project list (65,535 projects under the heading row of 表三's 2015 workbook, the most an
// .xls sheet holds) into the 2011-onward entry window, offscreen, through 追加导入项目信息, and times it from the
// click to the recomputed grid. The baseline is what the office alone takes for the same file: loading it and
// writing it out as CSV, every cell as shown. The goal is an import within 20 seconds. A count of projects on the
// command line imports that many instead.
#include "core/data/ProgramFolder.h"
#include "core/data/TfrmDM.h"
#include "core/entry/EntryTables.h"
#include "core/grid/ReportGridModel.h"
#include "core/frame/ProgramValues.h"
#include "core/platform/Spreadsheet.h"
#include "platform/uno/OfficeProcess.h"
#include "platform/uno/UnoSpreadsheet.h"
#include "platform/uno/UnoStrings.h"
#include "ui/common/AppSetup.h"
#include "ui/common/ReportGrid.h"
#include "ui/common/UiSeams.h"
#include "ui/entry/TfrmInReport.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/XStorable.hpp>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

const QString year = QStringLiteral("2015");
int projects = 65535; // or as the command line gives
constexpr int expertCostsTab = 2; // 表三

const QStringList places{"北京市", "上海市", "江苏省", "广东省", "四川省", "湖北省", "陕西省", "辽宁省", "浙江省"};
const QStringList subjects{"新能源汽车电池", "现代农业节水灌溉", "精密数控机床", "生物医药研发", "智慧城市交通", "海洋环境监测"};
const QStringList types{"重点项目", "一般项目", "其他"};
const QStringList experts{"约翰·史密斯", "汉斯·穆勒", "山田太郎", "玛丽·杜邦", "伊万·彼得罗夫", "金敏俊"};
const QStringList countries{"美国", "德国", "日本", "法国", "俄罗斯", "韩国"};

// The workbook as a unit fills it: texts, dates and counts, amounts drawn with two decimals.
void writeList(const QString &path)
{
    const std::unique_ptr<Spreadsheet> office = Spreadsheet::start();
    office->openTemplate(ProgramFolder::dataFile(QStringLiteral("Biao3N.xls")));
    const QDate first(2015, 1, 5);
    for (int p = 0; p < projects; ++p) {
        const int row = p + 2;
        const QDate begins = first.addDays(p * 37 % 300);
        const int days = p % 30 + 1;
        office->writeText(row, 1, QStringLiteral("2015-%1").arg(p + 1, 5, 10, QLatin1Char('0')));
        office->writeText(row, 2, places[p % places.size()] + subjects[p / 3 % subjects.size()] + QStringLiteral("项目"));
        office->writeText(row, 3, types[p % types.size()]);
        office->writeNumber(row, 4, double(QDate(1899, 12, 30).daysTo(begins)), QStringLiteral("YYYY-MM-DD"));
        office->writeNumber(row, 5, double(QDate(1899, 12, 30).daysTo(begins.addDays(days - 1))), QStringLiteral("YYYY-MM-DD"));
        office->writeNumber(row, 6, days);
        office->writeNumber(row, 7, p % 9 + 1);
        office->writeText(row, 8, experts[p % experts.size()]);
        office->writeText(row, 9, countries[p % countries.size()]);
        for (int c = 10; c <= 15; ++c)
            office->writeNumber(row, c, double((qint64(p) * 104729 + c * 7907) % 9000000 + 100000) / 100.0,
                                QStringLiteral("#,##0.00"));
    }
    office->saveAs(path);
    office->quit();
}

double secondsOf(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return double(clock.nsecsElapsed()) / 1e9;
}

// The office alone: started, the workbook loaded and written out as CSV with its cells as shown.
double officeBaseline(const QString &workbook, const QString &csv)
{
    return secondsOf([&] {
        const std::unique_ptr<Spreadsheet> office = Spreadsheet::start();
        office->openTemplate(workbook);
        auto &uno = dynamic_cast<UnoSpreadsheet &>(*office);
        css::uno::Sequence<css::beans::PropertyValue> args(2);
        args.getArray()[0].Name = OUString("FilterName");
        args.getArray()[0].Value <<= OUString("Text - txt - csv (StarCalc)");
        args.getArray()[1].Name = OUString("FilterOptions");
        args.getArray()[1].Value <<= OUString("44,34,76,1,,0,false,true,true,false,false,1");
        uno.office().run(QStringLiteral("CSV"), [&] {
            css::uno::Reference<css::frame::XStorable>(uno.document(), css::uno::UNO_QUERY_THROW)->storeToURL(fileUrl(csv), args);
        });
        office->quit();
    });
}

int run()
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("data/") + year);
    const QDir built(ProgramFolder::dataFolder());
    for (const QString &file : built.entryList(QDir::Files))
        QFile::copy(built.filePath(file), QDir(folder.path()).filePath(QStringLiteral("data/") + file));
    ProgramFolder::setRoot(folder.path());
    QFile::copy(ProgramFolder::templateDatabase(), ProgramFolder::yearDatabase(year));

    UnoSpreadsheet::installStarter();
    UiSeams::instance().setAnswering(true);
    TfrmDM dm;
    gsCurYear = year;
    gsDataVersion = QStringLiteral("新版本数据");
    gsUnitName = QStringLiteral("青禾示范单位");
    gsCurrency = QStringLiteral("元");
    frmDM->ADOConYear.open(ProgramFolder::yearDatabase(year));

    const QString workbook = QDir(folder.path()).filePath(QStringLiteral("项目清单.xls"));
    std::printf("writing %d projects into %s ...\n", projects, qPrintable(QFileInfo(workbook).fileName()));
    std::fflush(stdout);
    writeList(workbook);
    const double baseline = officeBaseline(workbook, QDir(folder.path()).filePath(QStringLiteral("shown.csv")));

    TfrmInReport window;
    window.findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    window.show();
    window.findChild<QTabWidget *>(QStringLiteral("pgReport"))->setCurrentIndex(expertCostsTab);
    // Painted, as a user sees it before the click.
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const ReportGridModel &cells = window.grid(expertCostsTab)->cells();
    const int before = cells.rowCount();
    UiSeams::instance().queueFileName(workbook);
    const double import = secondsOf([&] {
        window.findChild<QPushButton *>(QStringLiteral("bbnInRecord3"))->click();
        QCoreApplication::processEvents();
    });
    const int added = cells.rowCount() - before;
    std::printf("import of %d projects: %.1f s (the office alone: %.1f s, ratio %.1f; goal under 20 s)%s\n", added,
                import, baseline, import / baseline, import < 20 && added == projects ? "" : "  OVER");
    for (const QString &shown : UiSeams::instance().shownTexts())
        std::printf("  shown: %s\n", qPrintable(shown));
    return added == projects ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    EnsureUtf8Locale();
    QApplication app(argc, argv);
    if (argc > 1)
        projects = QString::fromLocal8Bit(argv[1]).toInt();
    SetUpApplication(app);
    try {
        const int status = run();
        std::fflush(stdout);
        return status;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "project_list_import: %s\n", e.what());
        return 1;
    }
}
