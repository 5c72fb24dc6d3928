/*
 * Builds a modal box with a wrapped prompt, an edit field and two buttons, stacked from measured
 * font sizes so that a longer prompt pushes the rest down, and writes to the caller's text only on
 * confirmation.
 */
#include "ui/common/InputDialog.h"

#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <cmath>

namespace {
// Turns font-relative units into pixels, rounding to the nearest: 164 units with a unit of 6 and a
// divisor of 4 give 246. The product is taken in double, so no fraction is lost before the
// rounding.
int scale(int a, int unit, int b)
{
    return int(std::lround(double(a) * unit / b));
}
} // namespace

bool ShowInputDialog(const QString &caption, const QString &prompt, QString &value)
{
    QDialog dialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setObjectName(QStringLiteral("InputDialog"));
    dialog.setWindowTitle(caption);
    dialog.setFont(QFont(QStringLiteral("宋体"), 9));
    const QFontMetrics fm(dialog.font());
    const int x = fm.horizontalAdvance(QStringLiteral("阿")) / 2;
    const int y = fm.height();

    auto *label = new QLabel(prompt, &dialog);
    label->setWordWrap(true);
    // The width limit comes before adjustSize, which wraps the prompt within it and sets the
    // height that the field below is placed by.
    label->setMaximumWidth(scale(164, x, 4));
    label->move(scale(8, x, 4), scale(8, y, 8));
    label->adjustSize();

    auto *edit = new QLineEdit(value, &dialog);
    edit->setObjectName(QStringLiteral("edValue"));
    edit->setMaxLength(255);
    // QRect::bottom() is the last row inside the rectangle, so the 1 steps past it and the 5 is
    // the gap.
    edit->setGeometry(label->x(), label->geometry().bottom() + 1 + 5, scale(164, x, 4), edit->sizeHint().height());
    edit->selectAll();

    const int buttonTop = edit->geometry().bottom() + 1 + 15;
    auto *ok = new QPushButton(QStringLiteral("确定"), &dialog);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setGeometry(scale(38, x, 4), buttonTop, scale(50, x, 4), scale(14, y, 8));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("取消"), &dialog);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setGeometry(scale(92, x, 4), buttonTop, scale(50, x, 4), scale(14, y, 8));
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    dialog.setFixedSize(scale(180, x, 4), ok->geometry().bottom() + 1 + 13);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        dialog.move(screen->geometry().center() - dialog.rect().center());
    edit->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = edit->text();
    return true;
}
