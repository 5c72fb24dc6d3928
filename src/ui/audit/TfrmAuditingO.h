#pragma once

#include <QDialog>

// Placeholder: carries the window's name and caption until the window itself is built.
class TfrmAuditingO : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAuditingO(QWidget *parent = nullptr);
};
