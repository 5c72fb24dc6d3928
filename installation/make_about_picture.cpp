// Paints the about box's background picture and writes it as a JPEG file:
//   make-about-picture <output.jpg>
// A pale sky with soft hills, light enough for the dark texts that stand on it.
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-about-picture <output.jpg>\n");
        return 2;
    }
    const int w = 411, h = 285;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(222, 236, 250));
    sky.setColorAt(0.55, QColor(246, 250, 255));
    sky.setColorAt(1.0, QColor(236, 244, 230));
    p.fillRect(image.rect(), sky);

    // The glow is centred at (351, 48) and reaches alpha 0 at radius 70. Beyond that it stays
    // transparent, so filling the whole image leaves the rest of the sky as it was.
    QRadialGradient sun(w - 60, 48, 70);
    sun.setColorAt(0.0, QColor(255, 243, 214, 220));
    sun.setColorAt(1.0, QColor(255, 243, 214, 0));
    p.fillRect(image.rect(), sun);

    // Fills the area from a curve down to the bottom edge. The curve starts at base on the left
    // and ends half a height higher on the right: the first hill runs from y 239 to 224.
    auto hill = [&](qreal base, qreal height, qreal phase, const QColor &colour) {
        QPainterPath path(QPointF(0, h));
        path.lineTo(0, base);
        path.cubicTo(w * 0.3 + phase, base - height, w * 0.6 - phase, base + height * 0.4, w, base - height * 0.5);
        path.lineTo(w, h);
        path.closeSubpath();
        p.fillPath(path, colour);
    };
    hill(h - 46, 30, 20, QColor(206, 226, 200, 150));
    // Painted second, so this lower hill lies over the first, which shows through at alpha 150.
    hill(h - 24, 22, -30, QColor(186, 212, 182, 150));

    p.setPen(QPen(QColor(128, 64, 0, 90), 2));
    p.drawLine(9, 34, w - 9, 34);
    // Painting ends here, before the writer reads the image.
    p.end();

    QImageWriter writer(QString::fromLocal8Bit(argv[1]), "jpeg");
    writer.setQuality(90);
    if (!writer.write(image)) {
        std::fprintf(stderr, "make-about-picture: %s\n", qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
