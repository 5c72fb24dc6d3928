#pragma once

#include "core/data/ReportLayout.h"
#include "core/data/ReportTable.h"

#include <QList>
#include <QString>
#include <QStringList>

// The report tables of each layout, in report order, and the print dialog's item lists.
class ReportCatalog
{
public:
    static const QList<ReportTable> &tables(ReportLayout layout);
    // The table's place in report order: its tab in the entry window and its item in the print dialog; -1 when
    // the layout has no such table.
    static int indexOf(ReportLayout layout, ReportTableId id);
    // The order in which the entry window loads and stores the tables. From 2011: 表一 … 表五, 表七, 表六, 表八,
    // 表九, 表十, then 表十一; through 2010 report order.
    static const QList<ReportTableId> &workOrder(ReportLayout layout);
    // The entry window's tab after the tables, 合法提示.
    static int legalityTab(ReportLayout layout);
    // The item after the tables: "12、封面" from 2011, "10、封面" through 2010.
    static QString coverItem(ReportLayout layout);
    // Every item of the print dialog: the tables' items in report order, then the cover.
    static QStringList printItems(ReportLayout layout);
};
