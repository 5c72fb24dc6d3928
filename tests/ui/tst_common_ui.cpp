#include "core/common/AppTexts.h"
#include "core/common/QzError.h"
#include "support/QueuedInput.h"
#include "support/VectorGrid.h"
#include "ui/common/CommandWrapper.h"
#include "ui/common/ElidedLabel.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/LongRun.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/ProgressWindow.h"
#include "ui/common/SortGridRows.h"
#include "ui/common/UiSeams.h"

#include <QApplication>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTreeView>
#include <QtTest>

namespace {
// Runs check on the first modal dialog of type D that opens, then closes it.
template <class D>
void whenOpen(const std::function<void(D &)> &check)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, check] {
        auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        check(*dialog);
        dialog->reject();
    });
    poll->start(20);
}
} // namespace

class TestCommonUi : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        UiSeams::instance().reset();
        UiSeams::instance().setAnswering(true);
    }

    void commandWrapper()
    {
        // A silent abort shows its hint and nothing after it.
        QVERIFY(!RunCommand([] { AbortWithHint(QStringLiteral("请指定报盘位置")); }));
        QCOMPARE(UiSeams::instance().shownTexts(), QStringList{"请指定报盘位置"});
        QCOMPARE(UiSeams::instance().shownBoxes().first().title, QStringLiteral("提示"));
        UiSeams::instance().clearShown();

        // Any other error is shown under the application title, its details behind the box's details button, and
        // the program goes on.
        QVERIFY(!RunCommand([] { throw DbError(QStringLiteral("读取表1数据失败！"), QStringLiteral("no such table: tbl1")); }));
        QCOMPARE(UiSeams::instance().shownBoxes().size(), 1);
        QCOMPARE(UiSeams::instance().shownBoxes().first().title, AppTexts::appTitle);
        QCOMPARE(UiSeams::instance().shownBoxes().first().text, QStringLiteral("读取表1数据失败！"));
        QCOMPARE(UiSeams::instance().shownBoxes().first().details, QStringLiteral("no such table: tbl1"));
        QVERIFY(RunCommand([] {}));
    }

    void confirmTakesTheQueuedAnswer()
    {
        UiSeams::instance().queueBoxAnswer(QMessageBox::Ok);
        QCOMPARE(ConfirmBox("要保存报表么？", QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning,
                            QMessageBox::Cancel),
                 QMessageBox::Ok);
        // Unanswered, the default button is taken.
        QCOMPARE(ConfirmBox("要保存报表么？", QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning,
                            QMessageBox::Cancel),
                 QMessageBox::Cancel);
    }

    void sortFailureShowsSystemError()
    {
        VectorGrid grid(2, 6);
        const QStringList keys{"", "", "", "3", "x1", "2"};
        for (int i = 0; i < 6; ++i)
            grid.setCellText(1, i, keys[i]);
        SortGridRows(grid, 1, 3, 1, true, true);
        QCOMPARE(UiSeams::instance().shownBoxes().size(), 1);
        const auto box = UiSeams::instance().shownBoxes().first();
        QCOMPARE(box.title, QStringLiteral("系统错误"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(box.text.startsWith(QStringLiteral("系统在排序数据的时候遇到异常:\r")));
        QVERIFY(box.text.endsWith(QStringLiteral("\r请重试，如果该问题依然存在请与程序供应商联系！")));
        QVERIFY(box.text.contains("x1"));
    }

    // A box with a short text is wide enough for the window manager to show its title 提示 whole.
    void shortBoxesKeepTheirTitle()
    {
        UiSeams::instance().setAnswering(false);
        int width = 0;
        whenOpen<QMessageBox>([&](QMessageBox &box) { width = box.width(); });
        ShowHintBox(QStringLiteral("完成"));
        QVERIFY2(width >= 260, qPrintable(QString::number(width)));
    }

    // Under C.UTF-8 the file list writes its dates in the program's Chinese, not in the system's English.
    void fileDialogsWriteDatesInChinese()
    {
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("2015年报表.xls")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QDateTime modified(QDate(2015, 1, 20), QTime(9, 30));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        UiSeams::instance().setAnswering(false);
        QString shown;
        whenOpen<QFileDialog>([&](QFileDialog &dialog) {
            auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
            QVERIFY(list);
            QAbstractItemModel *model = list->model();
            QTRY_VERIFY(model->rowCount(list->rootIndex()) > 0);
            shown = model->index(0, 3, list->rootIndex()).data().toString();
        });
        PickOpenFileName(nullptr, QStringLiteral("追加导入项目信息"), folder.path(), QStringLiteral("excel (*.xls *.XLS)"));
        QCOMPARE(shown, QLocale().toString(modified, QLocale::ShortFormat));
        QVERIFY(shown != QLocale::c().toString(modified, QLocale::ShortFormat));
    }

    // A label too narrow for its text ends it in "…" and shows it whole as its tooltip.
    void elidedLabel()
    {
        QWidget window;
        window.resize(400, 100);
        auto *label = new ElidedLabel(QStringLiteral("单位名称：") + QString(40, QChar(0x9752)), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        label->resize(label->sizeHint());
        QVERIFY(!label->isCut());
        QCOMPARE(label->shownText(), label->text());
        label->resize(200, label->height());
        QVERIFY(label->isCut());
        QVERIFY(label->shownText().endsWith(QChar(0x2026)));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->shownText()) <= 200);
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), label->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(label, &help);
        QTRY_COMPARE(QToolTip::text(), label->text());
    }

    void progressWindowIsFreedOnFailure()
    {
        QPointer<QWidget> window;
        try {
            ProgressWindow progress(100);
            window = progress.bar()->window();
            QCOMPARE(window->size(), QSize(260, 30));
            QCOMPARE(progress.bar()->maximum(), 100);
            throw QzError(QStringLiteral("failed"));
        } catch (const QzError &) {
        }
        QVERIFY(window.isNull());
    }

    // A window open before a long run takes no input until the run ends: clicks, keys and close requests made
    // meanwhile are dropped, also those still queued at its end; a window the run opens takes input as usual.
    void longRunHoldsTheWindowsOpenBeforeIt()
    {
        QPushButton before(QStringLiteral("输出EXCEL"));
        int clicks = 0;
        connect(&before, &QPushButton::clicked, [&clicks] { ++clicks; });
        before.show();
        QVERIFY(QTest::qWaitForWindowExposed(&before));
        {
            LongRun run;
            QVERIFY(QApplication::overrideCursor());
            QTest::mouseClick(&before, Qt::LeftButton);
            before.setFocus();
            QTest::keyClick(&before, Qt::Key_Space);
            QCloseEvent closeRequest;
            QCoreApplication::sendEvent(before.windowHandle(), &closeRequest);
            QVERIFY(before.isVisible());

            QPushButton opened(QStringLiteral("打印"));
            int openedClicks = 0;
            connect(&opened, &QPushButton::clicked, [&openedClicks] { ++openedClicks; });
            opened.show();
            QVERIFY(QTest::qWaitForWindowExposed(&opened));
            QTest::mouseClick(&opened, Qt::LeftButton);
            QCOMPARE(openedClicks, 1);

            queueClick(&before);
        }
        QCoreApplication::processEvents();
        QCOMPARE(clicks, 0);
        QVERIFY(!QApplication::overrideCursor());

        queueClick(&before);
        QCoreApplication::processEvents();
        QCOMPARE(clicks, 1);
    }
};

QTEST_MAIN(TestCommonUi)
#include "tst_common_ui.moc"
