#pragma once

#include <QDialog>

// Placeholder: carries the window's name and caption until the window itself is built.
class TfrmTransYearData : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmTransYearData(QWidget *parent = nullptr);
};
