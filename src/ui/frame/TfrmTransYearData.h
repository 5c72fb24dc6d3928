#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// 年度数据结转: carries last year's closing balances into the current year's opening balances. Stays open after
// a run; 转换 may be pressed again.
class TfrmTransYearData : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmTransYearData(QWidget *parent = nullptr);

private:
    void agbTransClick();

    QLineEdit *lbeLastYear = nullptr;
    QLineEdit *lbeCurYear = nullptr;
    QPushButton *agbTrans = nullptr;
    QPushButton *agbCancel = nullptr;
};
