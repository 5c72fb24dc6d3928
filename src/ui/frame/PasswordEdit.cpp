#include "ui/frame/PasswordEdit.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QValidator>

namespace {
// Qt's own echo character is a bullet; these fields show an asterisk.
class AsteriskEchoStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Rewrites every change of the text in upper case; the line edit takes the rewritten text.
class UpperCaseValidator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

QStyle *asteriskEchoStyle()
{
    // One proxy for every field, following the application's style, released with the application.
    static QPointer<AsteriskEchoStyle> style;
    if (!style) {
        style = new AsteriskEchoStyle;
        style->setParent(qApp);
    }
    return style;
}
} // namespace

PasswordEdit::PasswordEdit(QWidget *parent) : QLineEdit(parent)
{
    setStyle(asteriskEchoStyle());
    setEchoMode(QLineEdit::Password);
    setValidator(new UpperCaseValidator(this));
}
