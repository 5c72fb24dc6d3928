#pragma once

#include <QDialog>
#include <QImage>

class QLabel;

// The about box: the application title and the maker's contact lines over a picture of the installation.
// Shown without blocking; every use makes a box of its own, which frees itself when closed.
class TfmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfmAbout(QWidget *parent = nullptr);

    // The picture of the installation (data/About.jpg); a missing or unreadable file leaves the box plain.
    static QString picturePath();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *addLabel(const QString &text, int left, int top, int pixelSize, bool bold = false);
    QLabel *addLink(const QString &caption, const QUrl &url, int left, int top);

    QImage m_background;
};
