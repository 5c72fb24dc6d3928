/*
 * Lets the user replace the login password. Opening through exec first empties the fields and
 * refreshes gsPassword from the store; 确定 then compares the old entry with gsPassword, compares
 * the two new entries with each other, and stores the new one. A mismatch keeps the dialog open
 * for retyping.
 */
#include "ui/frame/TfmChgPwd.h"

#include "core/common/AppTexts.h"
#include "core/common/QzError.h"
#include "core/frame/LoginPassword.h"
#include "core/frame/ProgramValues.h"
#include "core/platform/PasswordStore.h"
#include "ui/common/CommandWrapper.h"
#include "ui/common/MessageBoxes.h"
#include "ui/frame/PasswordEdit.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The rows share two columns: the label runs from 37 to 116, where the field starts, and the field
// ends at 274 of the window's 318 pixels.
PasswordEdit *addRow(QWidget *parent, const QString &label, const char *name, int top)
{
    auto *caption = new QLabel(label, parent);
    caption->setGeometry(37, top, 79, 20);
    auto *edit = new PasswordEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(116, top, 158, 20);
    return edit;
}

void tell(const QString &text)
{
    ShowMessageBox(AppTexts::appTitle, text);
}

void selectForRetyping(PasswordEdit *edit)
{
    edit->selectAll();
    edit->setFocus();
}
} // namespace

TfmChgPwd::TfmChgPwd(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fmChgPwd"));
    setWindowTitle(QStringLiteral("更改口令"));
    setFixedSize(318, 166);
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(14);
    setFont(font);

    eOld = addRow(this, QStringLiteral("原  口  令:"), "eOld", 19);
    eNew = addRow(this, QStringLiteral("新  口  令:"), "eNew", 56);
    eConfirm = addRow(this, QStringLiteral("确认新口令:"), "eConfirm", 92);

    btOK = new QPushButton(QStringLiteral("确定"), this);
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setGeometry(103, 127, 80, 28);
    btOK->setDefault(true);
    btCancel = new QPushButton(QStringLiteral("取消"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->setGeometry(191, 127, 80, 28);
    // Without auto-default this button does not take over the Enter key when it has the focus;
    // Enter still means 确定.
    btCancel->setAutoDefault(false);

    connect(btOK, &QPushButton::clicked, this, guarded([this](bool) { btOKClick(); }));
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    eOld->setFocus();
}

bool TfmChgPwd::loadStoredPassword()
{
    eOld->clear();
    eNew->clear();
    eConfirm->clear();
    eOld->setFocus();
    return RunCommand([] {
        // With nothing stored, the value of an earlier change in this run stays.
        if (const auto stored = PasswordStore::installed().read())
            gsPassword = *stored;
    });
}

// A window shown by other means than exec must call loadStoredPassword itself, or the old entry is
// compared with whatever gsPassword held before.
int TfmChgPwd::exec()
{
    if (!loadStoredPassword())
        return Rejected;
    return QDialog::exec();
}

void TfmChgPwd::btOKClick()
{
    if (!LoginPassword::matchesAsOldPassword(gsPassword, eOld->text())) {
        tell(QStringLiteral("原口令输入错误"));
        selectForRetyping(eOld);
        return;
    }
    if (!LoginPassword::sameIgnoringLatinCase(eNew->text(), eConfirm->text())) {
        tell(QStringLiteral("新口令不一致"));
        selectForRetyping(eNew);
        return;
    }
    try {
        // The assignment happens after storeNew has returned, so a QzError leaves gsPassword at
        // its former value.
        gsPassword = LoginPassword::storeNew(PasswordStore::installed(), eNew->text());
        tell(QStringLiteral("改变口令成功，下次登录时请用新口令"));
    } catch (const QzError &e) {
        tell(QStringLiteral("改变口令失败，错误信息是：\r\n\r\n") + e.text());
    }
    // Reached after success and after a store error alike; the two mismatches above return
    // earlier.
    accept();
}
