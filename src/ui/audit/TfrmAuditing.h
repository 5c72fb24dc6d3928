#pragma once

#include <QDialog>

// Placeholder: carries the window's name and caption until the window itself is built.
class TfrmAuditing : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAuditing(QWidget *parent = nullptr);

    // Runs the audit of the current year over the stored tables and fills the list (the entry window's 审核 calls
    // it before showing the window).
    void AdvbnChickClick();
};
