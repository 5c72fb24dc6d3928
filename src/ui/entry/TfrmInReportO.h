#pragma once

#include <QDialog>

// Placeholder: carries the window's name and caption until the window itself is built.
class TfrmInReportO : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmInReportO(QWidget *parent = nullptr);
};
