#pragma once

#include "ui/audit/AuditWindow.h"

// The audit window of the through-2010 layout: 检查/审核 runs the through-2010 rule set, whatever the year; no
// other window runs it.
class TfrmAuditingO : public AuditWindow
{
    Q_OBJECT

public:
    explicit TfrmAuditingO(QWidget *parent = nullptr);

    void AdvbnChickClick() override;

protected:
    ComparisonVariant comparisonVariant() const override;
    // Numbers the failed rules by the list and shows them in the banded preview.
    void printList() override;
};
