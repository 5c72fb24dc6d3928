#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class PasswordEdit;

// The login dialog: the account year and the password. 登录 sets gsCurYear and closes with Accepted; 退出
// closes with Rejected. It also leads to the change of password and to the account-year manager.
class TfrmlogIn : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmlogIn(QWidget *parent = nullptr);

    // Reads the years of the system database into cbxYear, newest first, and selects the newest.
    void LoadYearList();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keepNativePosition();
    void agbnLoginClick();
    void agbnChangepassClick();
    void agbnManageYearClick();

    QComboBox *cbxYear;
    PasswordEdit *edpassword;
    QPushButton *agbnManageYear;
    QPushButton *agbnChangepass;
    QPushButton *agbnLogin;
    QPushButton *agbnClose;
};

// Shows the login dialog modally; true exactly when the user logged in.
bool ShowLoginDialog();
