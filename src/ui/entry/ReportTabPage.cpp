#include "ui/entry/ReportTabPage.h"

#include "core/data/ReportTable.h"
#include "core/frame/ProgramValues.h"
#include "ui/common/ElidedLabel.h"
#include "ui/common/ReportGrid.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
template <class Label = QLabel>
Label *headerLabel(QWidget *panel, const QString &name, int pixelSize, bool bold = false)
{
    auto *label = new Label(panel);
    label->setObjectName(name);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// Where a label sized to its one-line text puts ink, in its parent's coordinates.
QRect inkOf(const QLabel *label, const QString &text)
{
    const QFontMetrics metrics(label->font());
    const QRect content = label->contentsRect();
    const int baseline = content.top() + (content.height() - metrics.height()) / 2 + metrics.ascent();
    return metrics.tightBoundingRect(text).translated(label->pos() + QPoint(content.left(), baseline));
}
} // namespace

ReportTabPage::ReportTabPage(const ReportTable &table, ReportGridModel &cells, QWidget *parent) : QWidget(parent)
{
    setObjectName(table.tabSheetName());
    const int n = table.dbTableNumber;
    m_reportNumber = table.reportNumber;
    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("Panel%1").arg(n));
    m_header->setFixedHeight(80);
    // From 2011 the title labels of 表七 and 表十一 are spelled with a lower-case c; through 2010 表九's labels
    // carry the number 10, all but its form number.
    const bool layout2010 = table.layout == ReportLayout::Layout2010;
    const QString titleName = n >= 10 && !layout2010 ? QStringLiteral("lbcapition%1") : QStringLiteral("lbCapition%1");
    const int labels = layout2010 && n == 9 ? 10 : n;
    m_title = headerLabel(m_header, titleName.arg(labels), 21, true);
    m_date = headerLabel(m_header, QStringLiteral("lbDate%1").arg(labels), 14);
    m_formNumber = headerLabel(m_header, QStringLiteral("lbCap%1").arg(n), 14);
    m_currency = headerLabel(m_header, QStringLiteral("lbCurName%1").arg(labels), 14);
    m_unit = headerLabel<ElidedLabel>(m_header, QStringLiteral("lbeUnit%1").arg(labels), 14);
    m_title->setText(table.title);
    m_formNumber->setText(table.formNumber());
    m_header->installEventFilter(this);

    m_grid = new ReportGrid(cells, this);
    m_grid->setObjectName(table.gridName());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_grid, 1);
}

void ReportTabPage::showHeaderTexts(const QString &yearText)
{
    m_date->setText(yearText + QStringLiteral("年12月31日"));
    m_currency->setText(QStringLiteral("金额单位： ") + gsCurrency);
    m_unit->setText(QStringLiteral("单位名称：") + gsUnitName);
    placeLabels();
}

std::pair<QPushButton *, QPushButton *> ReportTabPage::addProjectListButtons()
{
    const auto button = [this](const QString &name, const QString &caption, int left) {
        auto *b = new QPushButton(caption, m_header);
        b->setObjectName(name.arg(m_reportNumber));
        b->setFocusPolicy(Qt::NoFocus);
        b->adjustSize();
        b->move(left, 8);
        return b;
    };
    QPushButton *model = button(QStringLiteral("bbnmodel%1"), QStringLiteral("导出模板"), 8);
    QPushButton *import = button(QStringLiteral("bbnInRecord%1"), QStringLiteral("追加导入项目信息"),
                                 model->x() + model->width() + 4);
    return {model, import};
}

bool ReportTabPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_header && event->type() == QEvent::Resize)
        placeLabels();
    return QWidget::eventFilter(watched, event);
}

void ReportTabPage::placeLabels()
{
    const int w = m_header->width();
    for (QLabel *label : std::initializer_list<QLabel *>{m_title, m_date, m_formNumber, m_currency, m_unit})
        label->adjustSize();
    m_title->move((w - m_title->width()) / 2, 8);
    // The date at 42 and the line of the unit and the currency at 60 leave the unit name the whole line up to the
    // currency label: the date's text ends above the unit's.
    m_date->move((w - m_date->width()) / 2, 42);
    m_formNumber->move(w - m_formNumber->width() - 100, 32);
    m_currency->move(w - m_currency->width() - 100, 60);
    // A long unit name runs on below the date up to the currency label, or up to the date in a font whose text
    // would meet the date's; only what goes beyond is cut with "…".
    m_unit->move(24, 60);
    const bool belowDate = inkOf(m_date, m_date->text()).bottom() < inkOf(m_unit, m_unit->text()).top() - 1;
    const int room = (belowDate ? m_currency->x() : m_date->x()) - 12 - m_unit->x();
    if (m_unit->width() > room)
        m_unit->resize(std::max(room, 0), m_unit->height());
}
