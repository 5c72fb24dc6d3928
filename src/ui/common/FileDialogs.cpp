#include "ui/common/FileDialogs.h"

#include "ui/common/UiSeams.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>

#include <algorithm>

namespace {

// Qt's file list writes sizes and dates in the system's locale, which is English under C.UTF-8: here they are
// written in the program's own locale, like every other text of the dialog.
class LocaleFileList : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == SizeColumn && !files->isDir(source))
            return QLocale().formattedDataSize(files->size(source));
        if (index.column() == DateColumn)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }

private:
    // The columns of QFileSystemModel: name, size, type, date modified.
    static constexpr int SizeColumn = 1;
    static constexpr int DateColumn = 3;
};

// Qt's own dialog, never the desktop's, which would speak the system's language rather than the program's.
QString pick(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new LocaleFileList(&dialog));
    // Large enough for the file list's columns (names, sizes, dates) to show whole, within the screen.
    const QRect screen = (dialog.parentWidget() ? dialog.parentWidget()->screen() : dialog.screen())->availableGeometry();
    dialog.resize(std::min(900, screen.width() * 9 / 10), std::min(560, screen.height() * 9 / 10));
    if (auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *columns = list->header();
        columns->setStretchLastSection(false);
        columns->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < columns->count(); ++c)
            columns->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

QString PickOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    if (UiSeams::instance().answering())
        return UiSeams::instance().takeFileName();
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return pick(dialog);
}

QString PickSaveFileName(QWidget *parent, const QString &caption, const QString &proposedPath, const QString &filter,
                         bool askBeforeReplacing)
{
    if (UiSeams::instance().answering())
        return UiSeams::instance().takeFileName();
    QFileDialog dialog(parent, caption, proposedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !askBeforeReplacing);
    return pick(dialog);
}

QString PickFolder(QWidget *parent, const QString &caption, const QString &folder)
{
    if (UiSeams::instance().answering())
        return UiSeams::instance().takeFolder();
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return pick(dialog);
}
