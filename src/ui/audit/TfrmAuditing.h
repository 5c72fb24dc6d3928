#pragma once

#include "ui/audit/AuditWindow.h"

// The audit window of the 2011-onward layout: 检查/审核 runs the rule set of the year (2011 to 2013, 2014, or from
// 2015) behind a progress window.
class TfrmAuditing : public AuditWindow
{
    Q_OBJECT

public:
    explicit TfrmAuditing(QWidget *parent = nullptr);

    // Also called by the entry window's 审核 before it shows this window.
    void AdvbnChickClick() override;

protected:
    // 2011 and 2012, 2013, or from 2014, by the year.
    ComparisonVariant comparisonVariant() const override;
    // Fills "Check2011.xlt", saves it in the home folder and shows the office's preview.
    void printList() override;
};
