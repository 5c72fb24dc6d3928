/*
 * Paints the text shortened to the label's width. The cut test, the shortening and the painting
 * all measure by textRect, so the tooltip appears just when the text is too wide.
 */
#include "ui/common/ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

QRect ElidedLabel::textRect() const
{
    // indent() is negative while none is set, which counts as no margin.
    const int margin = std::max(indent(), 0);
    return contentsRect().adjusted(margin, 0, -margin, 0);
}

bool ElidedLabel::isCut() const
{
    return fontMetrics().horizontalAdvance(text()) > textRect().width();
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRect().width());
}

bool ElidedLabel::event(QEvent *event)
{
    // A tooltip set explicitly takes precedence and is left to QLabel.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (isCut())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    // Draws the frame only; QLabel's own paintEvent would also draw the full text beneath the
    // shortened one.
    QFrame::paintEvent(event);
    QPainter painter(this);
    style()->drawItemText(&painter, textRect(), int(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shownText(), foregroundRole());
}
