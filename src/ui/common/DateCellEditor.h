#pragma once

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPointer>

#include <optional>

// The editor of a date cell: the date is typed like any text (digits, "-", "/") and read when the editor closes;
// the button at its right end opens a calendar, on the cell's date or else on today's day in the account year.
class DateCellEditor : public QLineEdit
{
    Q_OBJECT

public:
    DateCellEditor(int accountYear, QWidget *parent = nullptr);

    // The date typed, in the cell's form (empty for no date); no value when the text reads as no date.
    std::optional<QString> cellText() const;
    // The page the calendar opens on.
    QDate calendarDate() const;
    void showCalendar();
    QCalendarWidget *calendar() const { return m_calendar; }

signals:
    // A day was picked in the calendar; the editor holds it.
    void datePicked();

private:
    int m_accountYear;
    QPointer<QCalendarWidget> m_calendar;
};
