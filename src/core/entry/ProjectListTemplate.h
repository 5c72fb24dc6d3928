#pragma once

#include <QString>

// A blank project-list workbook the installation supplies in data/, one per list table and year variant, named by
// the table's 2011 report number and the variant ("Biao4N2015.xls"), and the name a copy of one is offered under.
struct ProjectListTemplate
{
    int number = 0;       // 表三 … 表八
    QString variant = {}; // "", "N" or "N2015": a workbook of its own from 2014, and another from 2015

    // The workbook's file name in data/.
    QString fileName() const;
    // The name offered for the user's copy: the year, the unit name made safe for a file name, and the table's
    // suffix ("2014某单位表3格式N.xls").
    QString offeredName(const QString &curYear, const QString &unitName) const;
};
