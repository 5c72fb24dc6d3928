#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// The account-year manager, opened from the login dialog before a year is chosen: the list of years and the
// commands that create, delete, import and export one. An export leaves ADOConYear open on the exported year
// with gsUnitID and gsUnitName taken from it; the main window closes that connection when it opens its year.
class TfrmManageYear : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmManageYear(QWidget *parent = nullptr);

private:
    void LoadYearList();
    QString selectedYear() const;

    void spnAddYearClick();
    void spnDelYearClick();
    void spnInputYearClick();
    void spnOutputYearClick();
    void spnCloseClick();

    QListWidget *lbxYear = nullptr;
    QPushButton *AdvGlowButton1 = nullptr;
    QPushButton *agbnSave = nullptr;
    QPushButton *AdvGlowButton3 = nullptr;
    QPushButton *AdvGlowButton2 = nullptr;
    QPushButton *agbnCancel = nullptr;
};
