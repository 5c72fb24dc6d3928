#pragma once

#include <QDialog>

// Placeholder: carries the window's name and caption until the window itself is built.
class TfrmInReport : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmInReport(QWidget *parent = nullptr);
};
