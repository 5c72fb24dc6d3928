#pragma once

#include <QDialog>

// Placeholder: carries the window's name and caption until the window itself is built.
class TfrmOptions : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmOptions(QWidget *parent = nullptr);
};
