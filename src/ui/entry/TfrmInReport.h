#pragma once

#include "ui/entry/ReportEntryFrame.h"

// The entry window of the 2011-onward layout: eleven report tabs and 合法提示. Creation adds the columns an older
// year database lacks; 保存 stores and then checks, 审核 audits the stored tables at once.
class TfrmInReport : public ReportEntryFrame
{
    Q_OBJECT

public:
    explicit TfrmInReport(QWidget *parent = nullptr);

protected:
    void AdvbnSaveClick() override;
    void AdvbnPrintClick() override;
    void AdvbnCheckClick() override;
};
