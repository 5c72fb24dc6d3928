#pragma once

#include <QDialog>

// Placeholder: carries the window's name and caption until the window itself is built.
class TfmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfmAbout(QWidget *parent = nullptr);
};
