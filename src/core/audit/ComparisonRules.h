#pragma once

#include "core/data/ReportVariantTraits.h"

#include <QList>
#include <QString>
#include <QStringList>

// What one variant of the comparison with last year compares and how it words its findings: 表一's lines by
// label, 表二's checks, and the three balance lists (表七/表八 of allocated funds, the two sections of the list of
// receivables and payables) compared line by line.
struct ComparisonRules
{
    // A check of a fixed form: this year's column against a column of last year's same table. 表一's findings
    // name the line by its label.
    struct FixedCheck
    {
        QString thisYear;
        QString lastYear;
        QString finding;
    };
    // A balance list: lines with a closing amount last year and lines with an opening amount this year are first
    // counted, then matched by key when the counts agree.
    struct BalancePart
    {
        QString table;
        QString lastYearAmount;
        QString thisYearAmount;
        QStringList keys;       // text columns; nLineID too where keyedByLine
        bool keyedByLine = false;
        QString countFinding;   // when the counts differ
        QString findingPrefix;  // before the line's name
        QString nameColumn;     // the key the finding names
        bool namesLine = false; // the finding carries "<nLineID>行次" before the name
    };

    QList<FixedCheck> tbl1;
    QList<FixedCheck> tbl2;
    QList<BalancePart> parts;

    // The suffix of every line finding of 表一 and of the balance lists.
    static QString differs() { return QStringLiteral(":上年期末数不等于本年期初数"); }

    // Throws QzError for ComparisonVariant::None.
    static ComparisonRules of(ComparisonVariant variant);
};
