#pragma once

#include <QDialog>

class QPushButton;
class PasswordEdit;

// The change-password dialog: checks the old password against the stored one and stores the new one in the
// hashed form.
class TfmChgPwd : public QDialog
{
    Q_OBJECT
public:
    explicit TfmChgPwd(QWidget *parent = nullptr);

    // Clears the fields and reads the stored password into gsPassword. When the store cannot be read the error is
    // shown and false returned: the dialog then does not open.
    bool loadStoredPassword();
    int exec() override;

private:
    void btOKClick();

    PasswordEdit *eOld;
    PasswordEdit *eNew;
    PasswordEdit *eConfirm;
    QPushButton *btOK;
    QPushButton *btCancel;
};
