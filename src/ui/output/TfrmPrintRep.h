#pragma once

#include <QDialog>

// Placeholder: carries the window's name and caption until the window itself is built.
class TfrmPrintRep : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmPrintRep(QWidget *parent = nullptr);

    int nTableIndex = 0;
};
