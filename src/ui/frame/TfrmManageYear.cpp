/*
 * Manages the list of account years: creating, deleting, importing and exporting one. The dialog
 * holds the list and the messages, while AccountYears does the work on the system database and the
 * year files. Each button runs its handler inside RunCommand, so AbortWithHint can leave a handler
 * at any step. Creating and deleting end by reloading the list; importing and exporting act on the
 * selected year and leave the list alone.
 */
#include "ui/frame/TfrmManageYear.h"

#include "core/common/Clock.h"
#include "core/common/QzError.h"
#include "core/data/ProgramFolder.h"
#include "core/data/TfrmDM.h"
#include "core/frame/AccountYears.h"
#include "core/frame/ProgramValues.h"
#include "core/platform/Archive.h"
#include "ui/common/CommandWrapper.h"
#include "ui/common/FileDialogs.h"
#include "ui/common/InputDialog.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/ProgressWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace {
// Builds a fresh object over the system connection for each use, so the dialog keeps no
// AccountYears of its own.
AccountYears accountYears()
{
    return AccountYears(frmDM->ADOConSYS);
}

// Shared by a cancelled file choice, a file name that does not match and an import error.
QString importFailed(const QString &year)
{
    return QStringLiteral("引入 ") + year + QStringLiteral(" 年度帐套失败");
}

QString exportFailed(const QString &year)
{
    return QStringLiteral("输出 ") + year + QStringLiteral(" 年度帐套失败");
}
} // namespace

TfrmManageYear::TfrmManageYear(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmManageYear"));
    setWindowTitle(QStringLiteral("年度管理"));
    setFont(QFont(QStringLiteral("宋体"), 9));
    setModal(true);

    auto *group = new QGroupBox(QStringLiteral("年度列表"), this);
    group->setObjectName(QStringLiteral("GroupBox1"));
    group->setGeometry(8, 8, 180, 236);
    lbxYear = new QListWidget(group);
    lbxYear->setObjectName(QStringLiteral("lbxYear"));
    lbxYear->setGeometry(10, 22, 160, 204);

    // The wrapper sits here, once for all buttons; a handler called from elsewhere needs its own
    // RunCommand, because handlers may throw.
    auto button = [this](const char *name, const QString &caption, int top, void (TfrmManageYear::*handler)()) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(204, top, 124, 30);
        connect(b, &QPushButton::clicked, this, [this, handler] { RunCommand([&] { (this->*handler)(); }); });
        return b;
    };
    AdvGlowButton1 = button("AdvGlowButton1", QStringLiteral("新建年度（&N）"), 16, &TfrmManageYear::spnAddYearClick);
    agbnSave = button("agbnSave", QStringLiteral("删除年度（&D）"), 60, &TfrmManageYear::spnDelYearClick);
    AdvGlowButton3 = button("AdvGlowButton3", QStringLiteral("引入年度（&I）"), 104, &TfrmManageYear::spnInputYearClick);
    AdvGlowButton2 = button("AdvGlowButton2", QStringLiteral("输出年度（&E）"), 148, &TfrmManageYear::spnOutputYearClick);
    agbnCancel = button("agbnCancel", QStringLiteral("返回（&X）"), 206, &TfrmManageYear::spnCloseClick);

    setFixedSize(344, 254);
    // Needs the final size set above. On a 1920 by 1080 screen at the origin the centres are (959,
    // 539) and (171, 126), so the dialog moves to (788, 413).
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    // No button wrapper surrounds this call, so it brings its own; a failed read is reported and
    // the dialog is still created.
    RunCommand([this] { LoadYearList(); });
}

// Throws QzError when the years cannot be read, so callers run it inside RunCommand. A successful
// reload replaces the items and thereby drops the selection.
void TfrmManageYear::LoadYearList()
{
    // Read before emptying: a failed read leaves the years shown as they were, and says so.
    QStringList years;
    try {
        years = accountYears().list();
    } catch (const QzError &e) {
        throw QzError(QStringLiteral("读取年度列表失败，列表没有更新：\n") + e.text());
    }
    lbxYear->clear();
    lbxYear->addItems(years);
}

// A list can have a current item that is not selected, so both are tested. An empty string means
// no selection, and the callers check for it.
QString TfrmManageYear::selectedYear() const
{
    const QListWidgetItem *item = lbxYear->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void TfrmManageYear::spnAddYearClick()
{
    // Today's year is the proposal; the input dialog writes the user's answer back into the same
    // variable.
    QString typed = QString::number(Clock::today().year());
    if (ShowInputDialog(QStringLiteral("请输入您要新建立的年度:"), QStringLiteral("新建年度"), typed)) {
        QString year;
        // Hands back the year to create through its second argument, which is used in the Accepted
        // case alone.
        switch (accountYears().checkNewYear(typed, year)) {
        case AccountYears::NewYearCheck::NotANumber:
            ShowHintBox(QStringLiteral("请输入数字"));
            break;
        case AccountYears::NewYearCheck::OutOfRange:
            ShowHintBox(QStringLiteral("请输入2000-2100之间的数字！"));
            break;
        case AccountYears::NewYearCheck::AlreadyListed:
            ShowHintBox(QStringLiteral("要建立的年度已存在，不能再次建立！"));
            break;
        case AccountYears::NewYearCheck::Accepted:
            // Caught here rather than left to the wrapper, so that the list is reloaded after a
            // failed creation too.
            try {
                accountYears().createYear(year);
            } catch (const QzError &e) {
                ShowHintBox(QStringLiteral("创建年度帐套失败\n") + e.text());
            }
            break;
        }
    }
    LoadYearList();
}

// Deletes the selected year after a confirmation. An empty list aborts at once; a missing
// selection shows a hint and reloads, in case the list is out of date.
void TfrmManageYear::spnDelYearClick()
{
    if (lbxYear->count() == 0)
        AbortWithHint(QStringLiteral("无可删除的年度"));
    const QString year = selectedYear();
    if (year.isEmpty()) {
        ShowHintBox(QStringLiteral("请选择要删除的年度"));
        LoadYearList();
        return;
    }
    if (ConfirmBox(QStringLiteral("确定要删除的 ") + year + QStringLiteral(" 年度么？"),
                   QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        try {
            const QString left = accountYears().deleteYear(year);
            // Text returned by a successful deletion is added to the success message on a line of
            // its own; an empty one adds nothing.
            ShowHintBox(QStringLiteral("删除年度帐套成功") + (left.isEmpty() ? QString() : u'\n' + left));
        } catch (const QzError &e) {
            ShowHintBox(QStringLiteral("删除年度帐套失败\n") + e.text());
        }
    }
    // Also reached when the user declines or the deletion fails, so the list shows what the system
    // database now holds.
    LoadYearList();
}

void TfrmManageYear::spnInputYearClick()
{
    if (lbxYear->count() == 0)
        AbortWithHint(QStringLiteral("年度不存在，请在建立年度后再引入！"));
    const QString year = selectedYear();
    if (year.isEmpty())
        AbortWithHint(QStringLiteral("必须选择一个年度，才能进行年度引入！"));

    // The dialog cannot confirm an empty name: an empty answer is a cancel.
    const QString source = PickOpenFileName(this, year + QStringLiteral("年度数据引入"), QDir::homePath(),
                                            QStringLiteral("年度数据库 (*.mdb *.rar)"));
    if (source.isEmpty())
        AbortWithHint(importFailed(year));
    // Compared before any import work starts, so a file belonging to another year is turned away
    // without touching the selected one.
    if (!AccountYears::importNameMatches(year, source)) {
        ShowHintBox(QStringLiteral("选择要引入的文件 ") + QFileInfo(source).fileName() + QStringLiteral(" 与") +
                    QStringLiteral("要恢复的 QZ") + year + QStringLiteral(" 不匹配，请重新选择正确的年度"));
        AbortWithHint(importFailed(year));
    }
    // The progress window lives inside this block: it is destroyed before the catch clause or the
    // success message shows a box, and so cannot stay behind it.
    try {
        // A large year takes seconds to read through.
        ProgressWindow progress(100);
        AccountYears::importYear(year, source, Archive::installed(), [&progress](int done, int of) {
            // Converts the counts into whole percent: 3 of 8 gives 300 / 8 = 37. A total of 0
            // gives 0 instead of a division by zero.
            progress.moveTo(of > 0 ? done * 100 / of : 0);
        });
    } catch (const QzError &e) {
        AbortWithHint(importFailed(year) + u'\n' + e.text());
    }
    ShowHintBox(QStringLiteral("引入 ") + year + QStringLiteral(" 年度帐套成功"));
}

// Exports the selected year to a file the user picks. An empty list needs no check of its own,
// since it has no selection either.
void TfrmManageYear::spnOutputYearClick()
{
    const QString year = selectedYear();
    if (year.isEmpty())
        AbortWithHint(QStringLiteral("必须选择一个年度，才能进行年度输出！"));
    const QString database = ProgramFolder::yearDatabase(year);
    // Tested before the connection is opened, so a missing file is reported with its path.
    if (!QFileInfo(database).isFile())
        AbortWithHint(QStringLiteral("请查看文件 ") + QDir::toNativeSeparators(database) + QStringLiteral(" 是否存在"));

    // A failure to open the year's database is not this command's to word: it reaches the message loop.
    AccountYears::openForExport(frmDM->ADOConYear, year);

    // Proposes a name built from year and unit in the home folder; the user can change it in the
    // dialog.
    const QString proposed =
        QDir(QDir::homePath()).filePath(AccountYears::exportFileName(year, gsUnitID, gsUnitName));
    const QString chosen = PickSaveFileName(this, year + QStringLiteral("年度数据输出"), proposed,
                                            QStringLiteral("年度数据库 (*.mdb)"));
    if (chosen.isEmpty())
        AbortWithHint(exportFailed(year));
    QString target;
    try {
        // The returned path, not the chosen one, goes into the success message, so the message
        // names the file as exportYear reports it.
        target = AccountYears::exportYear(year, chosen, gsUnitID, gsUnitName);
    } catch (const QzError &e) {
        AbortWithHint(exportFailed(year) + u'\n' + e.text());
    }
    ShowHintBox(QStringLiteral("输出 ") + year + QStringLiteral(" 年度帐套成功!\n\r文件在\"") +
                QDir::toNativeSeparators(target) + QStringLiteral("\"\n\r中请查看"));
}

void TfrmManageYear::spnCloseClick()
{
    close();
}
