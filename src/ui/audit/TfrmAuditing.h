#pragma once

#include <QDialog>

// Placeholder: carries the window's name and caption until the window itself is built.
class TfrmAuditing : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAuditing(QWidget *parent = nullptr);
};
