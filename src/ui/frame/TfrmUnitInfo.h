#pragma once

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// The unit dialog: shows the reporting unit of the year read-only until 修改, and stores it with 保存 into the
// one row of tblUnitInfo and the program-wide unit values.
class TfrmUnitInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmUnitInfo(QWidget *parent = nullptr);

signals:
    // A stored unit row was changed; the status panel of the unit follows at once.
    void unitUpdated();

private:
    void FormCreate();
    void agbEditClick();
    void agbSaveClick();
    void setEditing(bool editing);

    QLineEdit *lbeUnitCode = nullptr;
    QLineEdit *lbeUnitName = nullptr;
    QDateEdit *dtpInput = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *lbeunitM = nullptr;
    QLineEdit *lbeAccountM = nullptr;
    QLineEdit *lbeTableMaker = nullptr;
    QPushButton *agbEdit = nullptr;
    QPushButton *agbSave = nullptr;
    QPushButton *agbCancel = nullptr;
    QList<QWidget *> m_editable; // the six fields with their labels
};
