#include "ui/output/PrintDialog.h"

#include <QKeyEvent>

#include "core/common/Clock.h"
#include "core/data/ReportCatalog.h"
#include "core/data/TfrmDM.h"
#include "core/data/YearBreakpoints.h"
#include "core/frame/ProgramValues.h"
#include "core/output/OutputFileNames.h"
#include "ui/common/CommandWrapper.h"
#include "ui/common/LongRun.h"
#include "ui/common/ProgressWindow.h"
#include "ui/common/ToolPictures.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

QToolButton *glyphButton(QWidget *parent, const QString &name, const QString &caption, const QString &picture)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setIcon(ToolPicture(picture));
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

} // namespace

PrintDialog::PrintDialog(QWidget *parent, const QString &name, ReportLayout layout, bool coverPreview)
    : QDialog(parent), m_coverPreview(coverPreview)
{
    setObjectName(name);
    setWindowTitle(QStringLiteral("打印报表"));
    // A title and a close box only: minimised alone, the modal dialog would take the whole program out of sight.
    // Window managers that keep the minimise box anyway meet changeEvent.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("宋体"), 9));

    chklb = new QListWidget(this);
    chklb->setObjectName(QStringLiteral("chklb"));
    chklb->setGeometry(16, 16, 305, 321);
    chklb->setSelectionMode(QAbstractItemView::NoSelection);
    // A text longer than the list is wide goes on in a second line of its row, never cut.
    chklb->setWordWrap(true);
    chklb->setTextElideMode(Qt::ElideNone);
    chklb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QStringList items = ReportCatalog::printItems(layout);
    for (const QString &text : items) {
        auto *item = new QListWidgetItem(text, chklb);
        // Not user-checkable: a click anywhere on the item ticks or unticks it, through the handler below.
        item->setFlags(Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
    }
    // Each row as high as its text needs beside the check box, at least 28. The rows are measured without the
    // vertical scroll bar, and again with it when they overflow the list.
    const QStyle *style = chklb->style();
    const int viewportWidth = chklb->width() - 2 * chklb->frameWidth();
    const int viewportHeight = chklb->height() - 2 * chklb->frameWidth();
    const int besideText = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, chklb)
                           + 4 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, chklb) + 1);
    const auto fitRows = [&](int rowWidth) {
        int total = 0;
        for (int i = 0; i < chklb->count(); ++i) {
            const QRect text = chklb->fontMetrics().boundingRect(QRect(0, 0, rowWidth - besideText, 1000),
                                                                 Qt::TextWordWrap, items[i]);
            const int height = std::max(28, text.height() + 8);
            chklb->item(i)->setSizeHint(QSize(rowWidth, height));
            total += height;
        }
        return total;
    };
    if (fitRows(viewportWidth) > viewportHeight)
        fitRows(viewportWidth - style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, chklb));
    connect(chklb, &QListWidget::itemClicked, this, [](QListWidgetItem *item) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });

    AdvbnPrintA = glyphButton(this, QStringLiteral("AdvbnPrintA"), QStringLiteral("打印（&P）"), QStringLiteral("print"));
    AdvbnPrintView = glyphButton(this, QStringLiteral("AdvbnPrintView"), QStringLiteral("预览（&V）"), QStringLiteral("print"));
    AdvbnselAll = new QPushButton(QStringLiteral("全部选中"), this);
    AdvbnselAll->setObjectName(QStringLiteral("AdvbnselAll"));
    AdvbnDelAll = new QPushButton(QStringLiteral("全部取消"), this);
    AdvbnDelAll->setObjectName(QStringLiteral("AdvbnDelAll"));
    AdvbnClose = glyphButton(this, QStringLiteral("AdvbnClose"), QStringLiteral("退出（&X）"), QStringLiteral("exit"));
    for (QPushButton *b : {AdvbnselAll, AdvbnDelAll})
        b->setAutoDefault(false);

    connect(AdvbnPrintA, &QToolButton::clicked, this, guarded([this](bool) { PrintTables(PrintRun::Mode::Print); }));
    connect(AdvbnPrintView, &QToolButton::clicked, this, guarded([this](bool) { PrintTables(PrintRun::Mode::View); }));
    connect(AdvbnselAll, &QPushButton::clicked, this, [this] { setAllTicked(true); });
    connect(AdvbnDelAll, &QPushButton::clicked, this, [this] { setAllTicked(false); });
    connect(AdvbnClose, &QToolButton::clicked, this, &QDialog::reject);
}

void PrintDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window system shows the dialog again when it is restored after minimising: the user's ticks stay.
    if (!event->spontaneous())
        FormShow();
}

void PrintDialog::FormShow()
{
    for (int i = 0; i < chklb->count(); ++i)
        chklb->item(i)->setCheckState(i == nTableIndex ? Qt::Checked : Qt::Unchecked);
}

void PrintDialog::setAllTicked(bool ticked)
{
    for (int i = 0; i < chklb->count(); ++i)
        chklb->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void PrintDialog::PrintTables(PrintRun::Mode mode)
{
    // The preview files' names are taken at the start, in either mode, from that moment's date.
    const QDate today = Clock::today();
    const QString previewFile = OutputFileNames::previewFile(QDir::homePath(), gsUnitName, today);
    const QString coverFile = m_coverPreview ? OutputFileNames::coverFile(QDir::homePath(), gsUnitName, today) : QString();
    QList<int> ticked;
    for (int i = 0; i < chklb->count(); ++i)
        if (chklb->item(i)->checkState() == Qt::Checked)
            ticked << i;
    const ReportVariantTraits traits = YearBreakpoints::traits(gsDataVersion, YearBreakpoints::yearNumber(gsCurYear));
    // The office takes a few seconds to start: the progress window shows from the click.
    LongRun run;
    ProgressWindow progress(PrintRun::progressMaximum(traits, ticked, mode));
    PrintRun::run(frmDM->ADOConYear, traits, OutputValues::fromProgramValues(), ticked, mode, previewFile, coverFile,
                  [&progress](int position, int) { progress.moveTo(position); });
}

void PrintDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape
        && (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PrintDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The dialog is modal: minimised, it would take its owners with it and leave nothing on screen to go back to.
    // It comes back at once instead.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            for (QWidget *owner = parentWidget(); owner; owner = owner->parentWidget())
                if (owner->isWindow() && owner->isMinimized())
                    owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
            raise();
            activateWindow();
        });
}
