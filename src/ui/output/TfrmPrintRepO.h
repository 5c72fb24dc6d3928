#pragma once

#include <QDialog>

// Placeholder: carries the window's name and caption until the window itself is built.
class TfrmPrintRepO : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPrintRepO(QWidget *parent = nullptr);

    int nTableIndex = 0;
};
