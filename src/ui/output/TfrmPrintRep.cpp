#include "ui/output/TfrmPrintRep.h"

#include "core/common/Clock.h"
#include "core/data/ReportCatalog.h"
#include "core/data/TfrmDM.h"
#include "core/data/YearBreakpoints.h"
#include "core/frame/ProgramValues.h"
#include "core/output/OutputFileNames.h"
#include "ui/common/CommandWrapper.h"
#include "ui/common/ToolPictures.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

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

TfrmPrintRep::TfrmPrintRep(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmPrintRep"));
    setWindowTitle(QStringLiteral("打印报表"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(440, 347);
    setFont(QFont(QStringLiteral("宋体"), 9));

    chklb = new QListWidget(this);
    chklb->setObjectName(QStringLiteral("chklb"));
    chklb->setGeometry(16, 16, 305, 321);
    chklb->setSelectionMode(QAbstractItemView::NoSelection);
    chklb->setTextElideMode(Qt::ElideNone); // the long item texts scroll instead of losing their ends
    for (const QString &text : ReportCatalog::printItems(ReportLayout::Layout2011)) {
        auto *item = new QListWidgetItem(text, chklb);
        // Not user-checkable: a click anywhere on the item ticks or unticks it, through the handler below.
        item->setFlags(Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
        item->setSizeHint(QSize(chklb->fontMetrics().horizontalAdvance(text) + 32, 28));
    }
    connect(chklb, &QListWidget::itemClicked, this, [](QListWidgetItem *item) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });

    AdvbnPrintA = glyphButton(this, QStringLiteral("AdvbnPrintA"), QStringLiteral("打印（&P）"), QStringLiteral("print"));
    AdvbnPrintA->setGeometry(330, 17, 100, 80);
    AdvbnPrintView = glyphButton(this, QStringLiteral("AdvbnPrintView"), QStringLiteral("预览（&V）"), QStringLiteral("print"));
    AdvbnPrintView->setGeometry(330, 106, 100, 81);
    AdvbnselAll = new QPushButton(QStringLiteral("全部选中"), this);
    AdvbnselAll->setObjectName(QStringLiteral("AdvbnselAll"));
    AdvbnselAll->setGeometry(330, 195, 100, 24);
    AdvbnDelAll = new QPushButton(QStringLiteral("全部取消"), this);
    AdvbnDelAll->setObjectName(QStringLiteral("AdvbnDelAll"));
    AdvbnDelAll->setGeometry(330, 228, 100, 24);
    AdvbnClose = glyphButton(this, QStringLiteral("AdvbnClose"), QStringLiteral("退出（&X）"), QStringLiteral("exit"));
    AdvbnClose->setGeometry(330, 264, 100, 71);
    for (QPushButton *b : {AdvbnselAll, AdvbnDelAll})
        b->setAutoDefault(false);

    connect(AdvbnPrintA, &QToolButton::clicked, this, guarded([this](bool) { PrintTables(PrintRun::Mode::Print); }));
    connect(AdvbnPrintView, &QToolButton::clicked, this, guarded([this](bool) { PrintTables(PrintRun::Mode::View); }));
    connect(AdvbnselAll, &QPushButton::clicked, this, [this] { setAllTicked(true); });
    connect(AdvbnDelAll, &QPushButton::clicked, this, [this] { setAllTicked(false); });
    connect(AdvbnClose, &QToolButton::clicked, this, &QDialog::reject);
}

void TfrmPrintRep::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmPrintRep::FormShow()
{
    if (QListWidgetItem *item = chklb->item(nTableIndex))
        item->setCheckState(Qt::Checked);
}

void TfrmPrintRep::setAllTicked(bool ticked)
{
    for (int i = 0; i < chklb->count(); ++i)
        chklb->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void TfrmPrintRep::PrintTables(PrintRun::Mode mode)
{
    // The preview file's name is taken at the start, in either mode, from that moment's date.
    const QString previewFile = OutputFileNames::previewFile(QDir::homePath(), gsUnitName, Clock::today());
    QList<int> ticked;
    for (int i = 0; i < chklb->count(); ++i)
        if (chklb->item(i)->checkState() == Qt::Checked)
            ticked << i;
    // The office takes a few seconds to start, and the run holds the window until it ends.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    PrintRun::run(frmDM->ADOConYear, YearBreakpoints::traits(gsDataVersion, YearBreakpoints::yearNumber(gsCurYear)),
                  OutputValues::fromProgramValues(), ticked, mode, previewFile);
}
