#pragma once

#include <QSpinBox>

// A spin field for whole numbers that takes any whole number typed and brings one outside its range to the nearer
// bound when the field is left (a plain spin field refuses the keystroke, so 99 becomes 9 and 0 nothing).
class ClampingSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
};
