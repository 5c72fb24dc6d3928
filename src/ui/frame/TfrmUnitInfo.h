#pragma once

#include <QDialog>

// Placeholder: carries the window's name and caption until the window itself is built.
class TfrmUnitInfo : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmUnitInfo(QWidget *parent = nullptr);
};
