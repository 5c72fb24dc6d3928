#pragma once

#include <QLabel>

// A one-line label that shows as much of its text as its width allows, ending in "…", and shows the whole text
// as its tooltip when it is cut. text() stays the whole text.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // What the label shows at its present width.
    QString shownText() const;
    bool isCut() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
};
