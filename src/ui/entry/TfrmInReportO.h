#pragma once

#include "ui/entry/ReportEntryFrame.h"

// The entry window of the through-2010 layout and of old-version data: nine report tabs and 合法提示. 保存 stores
// without a check; the autosave checks first and stores only when the check finds nothing. 打印 and 审核 open the
// layout's print dialog and audit window, which stay until the program ends. Old-version data shows the red
// marker "老版本数据".
class TfrmInReportO : public ReportEntryFrame
{
    Q_OBJECT

public:
    explicit TfrmInReportO(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void AdvbnSaveClick() override;
    void AdvbnPrintClick() override;
    void AdvbnCheckClick() override;
};
