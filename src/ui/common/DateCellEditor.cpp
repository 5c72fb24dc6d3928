/*
 * Typing and the calendar share the line edit's text: parseCell reads it for the cell's value and
 * for the calendar's opening day, and a picked day is written back in display form. The calendar
 * is built on first use and then reused.
 */
#include "ui/common/DateCellEditor.h"

#include "core/common/Clock.h"
#include "core/common/Dates.h"

#include <QAction>
#include <QCalendarWidget>
#include <QRegularExpressionValidator>
#include <QStyle>

DateCellEditor::DateCellEditor(int accountYear, QWidget *parent) : QLineEdit(parent), m_accountYear(accountYear)
{
    setFrame(false);
    // Limits only the characters and the length; whether the text is a date is decided in
    // cellText.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral(R"([0-9/-]{0,10})")), this));
    QAction *open = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    open->setToolTip(QStringLiteral("日历"));
    connect(open, &QAction::triggered, this, &DateCellEditor::showCalendar);
}

std::optional<QString> DateCellEditor::cellText() const
{
    const std::optional<QDate> date = Dates::parseCell(text());
    if (!date)
        return std::nullopt;
    return Dates::display(*date);
}

QDate DateCellEditor::calendarDate() const
{
    if (const std::optional<QDate> typed = Dates::parseCell(text()); typed && !Dates::isEmptyDate(*typed))
        return *typed;
    const QDate today = Clock::today();
    if (m_accountYear <= 0)
        return today;
    // 29 February of a year without one falls back to the 28th.
    const QDate first(m_accountYear, today.month(), 1);
    // With today 29 February 2024 and account year 2023, daysInMonth gives 28, hence 28 February
    // 2023.
    return QDate(m_accountYear, today.month(), std::min(today.day(), first.daysInMonth()));
}

void DateCellEditor::showCalendar()
{
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setWindowFlags(Qt::Popup);
        // Starts one day after the empty date, so a picked day cannot stand for no date.
        m_calendar->setMinimumDate(Dates::emptyDate().addDays(1));
        const auto pick = [this](QDate day) {
            // The text is set before the signal, so receivers of datePicked already find the day
            // in the editor.
            setText(Dates::display(day));
            m_calendar->hide();
            emit datePicked();
        };
        connect(m_calendar, &QCalendarWidget::clicked, this, pick);
        connect(m_calendar, &QCalendarWidget::activated, this, pick);
    }
    const QDate day = calendarDate();
    m_calendar->setSelectedDate(day);
    m_calendar->setCurrentPage(day.year(), day.month());
    m_calendar->adjustSize();
    // A popup is placed in screen coordinates; this point is the editor's lower left corner.
    m_calendar->move(mapToGlobal(QPoint(0, height())));
    m_calendar->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}
