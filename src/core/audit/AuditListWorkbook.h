#pragma once

#include "core/output/OfficeProgress.h"

#include <QDate>
#include <QString>

class GridRows;

// The audit list of the 2011-onward window as a workbook: "Check2011.xlt" filled with the unit and the list's
// rows, saved in the home folder and shown in the office's preview, from which it prints as the job jobName.
class AuditListWorkbook
{
public:
    // The name of the audit list's print job, in both layouts: "审核情况表".
    static const QString jobName;
    // <home>/<unit>审核情况表<yyyy-MM-dd>.xls
    static QString fileName(const QString &home, const QString &unitName, const QDate &today);
    // Every failure, an office that cannot start and a missing template included, quits the office and is
    // thrown as its error, to be shown to the user. An older file of the name is replaced only by a saved one.
    // The bar moves while the office starts, once the template is open, once the list is in and once the file
    // is saved, before the preview shows.
    static int progressMaximum();
    static void print(const GridRows &list, const QString &unitName, const QString &home, const QDate &today,
                      const OfficeProgress::Step &step = {});
};
