#pragma once

#include <QLineEdit>

// The password field of the login and change-password dialogs: shows "*" for each character and turns letters
// to upper case as they are typed or pasted.
class PasswordEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit PasswordEdit(QWidget *parent = nullptr);
};
