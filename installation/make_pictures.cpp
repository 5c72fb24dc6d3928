// Paints the pictures of the installation into the program folder's data/:
//   make-pictures <data dir>
// main_background.png fills the main window under its toolbar; tool_<name>.png are the 32 x 32 pictures of the
// toolbar buttons, which the print dialogs and the entry windows' toolbar use as well; audit16_<name>.png the 16 x 16 pictures of the audit
// window's buttons; About.jpg is the about box's background.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <cstdio>
#include <functional>

namespace {

// The colours shared by the pictures below: ink for outlines, paper for fills, accent and green
// mainly for arrows and marks.
const QColor kInk(0x1f, 0x4e, 0x8c);
const QColor kPaper(0xfd, 0xfd, 0xf6);
const QColor kAccent(0xd9, 0x7a, 0x1c);
const QColor kGreen(0x2e, 0x8b, 0x3e);

// Picks the format from the name's ending: ".jpg" gives JPEG and anything else PNG. A failure is
// printed here and returned as false, which ends the chain of saves in main().
bool save(const QImage &image, const QDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QImageWriter writer(path, name.endsWith(QLatin1String(".jpg")) ? "jpeg" : "png");
    // For PNG this affects only the compression, not the pixels.
    writer.setQuality(90);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A pale sky with soft hills, light enough for the dark texts that stand on it.
QImage about()
{
    const int w = 411, h = 285;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(222, 236, 250));
    sky.setColorAt(0.55, QColor(246, 250, 255));
    sky.setColorAt(1.0, QColor(236, 244, 230));
    p.fillRect(image.rect(), sky);

    // The last stop has alpha 0, so the glow ends 70 pixels from its centre and the fill changes
    // nothing beyond it.
    QRadialGradient sun(w - 60, 48, 70);
    sun.setColorAt(0.0, QColor(255, 243, 214, 220));
    sun.setColorAt(1.0, QColor(255, 243, 214, 0));
    p.fillRect(image.rect(), sun);

    // The phase moves the two control points towards each other when positive and apart when
    // negative. For the first hill they lie at x 143.3 and 226.6, for the second at 93.3 and
    // 276.6, which gives the two outlines different shapes.
    auto hill = [&](qreal base, qreal height, qreal phase, const QColor &colour) {
        QPainterPath path(QPointF(0, h));
        path.lineTo(0, base);
        path.cubicTo(w * 0.3 + phase, base - height, w * 0.6 - phase, base + height * 0.4, w, base - height * 0.5);
        path.lineTo(w, h);
        path.closeSubpath();
        p.fillPath(path, colour);
    };
    hill(h - 46, 30, 20, QColor(206, 226, 200, 150));
    hill(h - 24, 22, -30, QColor(186, 212, 182, 150));

    p.setPen(QPen(QColor(128, 64, 0, 90), 2));
    p.drawLine(9, 34, w - 9, 34);

    p.end();
    return image;
}

// Paints back to front: the sky, three bands of hills from light to dark, then the translucent
// lines.
QImage background()
{
    QImage image(1280, 800, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(0xe8, 0xf1, 0xfb));
    sky.setColorAt(1, QColor(0xb9, 0xd2, 0xee));
    p.fillRect(image.rect(), sky);
    // Soft hills across the lower half.
    const QColor hills[] = {QColor(0x9c, 0xc0, 0xe4), QColor(0x7f, 0xaa, 0xd8), QColor(0x62, 0x93, 0xc9)};
    // The bases are y 520, 610 and 700. Each band is filled down to the bottom edge, so a later
    // one must be painted over the earlier ones.
    for (int i = 0; i < 3; ++i) {
        QPainterPath path;
        const qreal base = 520 + i * 90;
        path.moveTo(0, base);
        // Each step adds an arc 160 wide whose control point lies 70, 40 or 10 above the base in
        // turn, so it rises 35, 20 or 5. Adding i shifts that pattern, which keeps the crests of
        // neighbouring bands from lining up. The last step, x = 1280, draws an arc that ends at
        // 1440, past the right edge.
        for (int x = 0; x <= image.width(); x += 160)
            path.quadTo(x + 80, base - 70 + 30 * ((x / 160 + i) % 3), x + 160, base);
        // This edge slants back from x 1440 to the corner at 1280. It stays outside the picture,
        // so the band shows no gap on the right.
        path.lineTo(image.width(), image.height());
        path.lineTo(0, image.height());
        path.closeSubpath();
        p.fillPath(path, hills[i]);
    }
    // A faint grid of ledger lines.
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    // Gives 15 lines, from y 60 to 452, which end above the highest crest of the hills at 485.
    for (int y = 60; y < 480; y += 28)
        p.drawLine(120, y, image.width() - 120, y);
    return image;
}

// Runs a drawing function on a transparent 32 x 32 canvas. The functions below draw in these
// coordinates and set their own pens and brushes, so the same one serves small() too.
QImage tool(const std::function<void(QPainter &)> &paint)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return image;
}

// The same drawing at half size.
QImage small(const std::function<void(QPainter &)> &paint)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The scale must be set before the drawing runs. It shrinks the pens as well: a 1.5 outline
    // becomes 0.75 pixels wide.
    p.scale(0.5, 0.5);
    paint(p);
    return image;
}

// A sheet of paper with four text lines, at y 9, 13, 17 and 21. It is a picture of its own and the
// base of audit() and output(); it leaves its thin pen and paper brush set, so those two choose
// their own pen afterwards.
void sheet(QPainter &p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 3.5, 19, 25));
    p.setPen(QPen(kInk, 1));
    for (int y = 9; y <= 23; y += 4)
        p.drawLine(QPointF(10, y), QPointF(22, y));
}

// A building with a roof, three windows at x 9, 15 and 21, and a door. The roof comes after the
// walls because it covers their top edge.
void unit(QPainter &p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(0xdd, 0xe8, 0xf5));
    p.drawRect(QRectF(5.5, 10.5, 21, 18));
    p.setBrush(kAccent);
    QPainterPath roof;
    roof.moveTo(3, 11);
    roof.lineTo(16, 3);
    roof.lineTo(29, 11);
    roof.closeSubpath();
    p.drawPath(roof);
    p.setBrush(kInk);
    for (int x = 9; x <= 21; x += 6)
        p.drawRect(QRectF(x, 14, 3, 4));
    p.drawRect(QRectF(14, 22, 4, 6.5));
}

// A sheet with a green tick across it.
void audit(QPainter &p)
{
    sheet(p);
    p.setPen(QPen(kGreen, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The paper brush from sheet() is still set. Without this the open tick would be closed and
    // filled as a triangle.
    p.setBrush(Qt::NoBrush);
    QPainterPath tick;
    tick.moveTo(12, 18);
    tick.lineTo(17, 24);
    tick.lineTo(28, 8);
    p.drawPath(tick);
}

// A sheet with an arrow leaving it.
void output(QPainter &p)
{
    sheet(p);
    p.setPen(QPen(kAccent, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(14, 18), QPointF(29, 18));
    p.drawLine(QPointF(24, 12), QPointF(29, 18));
    p.drawLine(QPointF(24, 24), QPointF(29, 18));
}

// Two sheets side by side.
void compare(QPainter &p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRect(QRectF(2.5, 5.5, 13, 22));
    p.drawRect(QRectF(16.5, 5.5, 13, 22));
    p.setPen(QPen(kInk, 1));
    for (int y = 10; y <= 22; y += 4) {
        p.drawLine(QPointF(5, y), QPointF(13, y));
        p.drawLine(QPointF(19, y), QPointF(27, y));
    }
    p.setPen(QPen(kAccent, 2.5));
    p.drawLine(QPointF(19, 18), QPointF(27, 18));
}

// A floppy disk: the body first, then the two lighter areas and the dark slot that lie on it.
void disk(QPainter &p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(0x3d, 0x6f, 0xb0));
    p.drawRoundedRect(QRectF(4.5, 4.5, 23, 23), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9.5, 4.5, 13, 9));
    p.setBrush(QColor(0xcc, 0xcc, 0xcc));
    p.drawRect(QRectF(8.5, 18.5, 15, 9));
    p.setBrush(kInk);
    p.drawRect(QRectF(18, 6, 3, 6));
}

// The order makes the depth: the body covers the lower edge of the upper paper, and the lower
// paper lies over the body.
void print(QPainter &p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRect(QRectF(9.5, 3.5, 13, 10));
    p.setBrush(QColor(0x9a, 0xa5, 0xb1));
    p.drawRoundedRect(QRectF(3.5, 12.5, 25, 11), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9.5, 19.5, 13, 9));
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(24, 16), 1.5, 1.5);
}

// A gear made of eight teeth, 45 degrees apart, joined to a disc.
void options(QPainter &p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(0x9a, 0xa5, 0xb1));
    QPainterPath gear;
    const QPointF c(16, 16);
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(i * 45);
        // A tooth spans 8 to 14 from the centre and the disc has radius 10, so they overlap by
        // about 2 and leave no gap.
        gear.addPolygon(t.map(QPolygonF(QRectF(-3, -14, 6, 6))));
    }
    gear.addEllipse(c, 10, 10);
    // Winding fill counts the overlaps of teeth and disc as inside, where the default odd-even
    // rule would cut them out. It has to be set before simplified(), which merges the parts into
    // one outline; otherwise the inner edges would be drawn too.
    gear.setFillRule(Qt::WindingFill);
    p.drawPath(gear.simplified());
    p.setBrush(kPaper);
    p.drawEllipse(c, 4, 4);
}

// A white question mark on a ball. The gradient's centre lies up and to the left of the ball's,
// which makes it look lit from there.
void help(QPainter &p)
{
    QRadialGradient g(12, 10, 18);
    g.setColorAt(0, QColor(0x6d, 0x9e, 0xe0));
    g.setColorAt(1, kInk);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 13.5, 13.5);
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath mark;
    mark.moveTo(11.5, 12);
    // The first curve arches from (11.5, 12) over to (20.5, 12), peaking at y 7.5; the second
    // leads down to the stem's end at (16, 19), above the dot.
    mark.cubicTo(11.5, 6, 20.5, 6, 20.5, 12);
    mark.cubicTo(20.5, 15.5, 16, 15.5, 16, 19);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 24), 2, 2);
}

// A door with a red arrow leaving it to the right. The head is two strokes that meet the shaft at
// its tip, as in the other arrows here.
void exitDoor(QPainter &p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(0xb0, 0x6a, 0x2c));
    p.drawRect(QRectF(5.5, 3.5, 14, 25));
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(16, 16), 1.5, 1.5);
    p.setPen(QPen(QColor(0xc0, 0x2a, 0x2a), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(19, 16), QPointF(29, 16));
    p.drawLine(QPointF(25, 11), QPointF(29, 16));
    p.drawLine(QPointF(25, 21), QPointF(29, 16));
}

// A small table of three rows and two columns, the base of the row and column pictures.
void table(QPainter &p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRect(QRectF(3.5, 5.5, 22, 21));
    p.setPen(QPen(kInk, 1));
    // Draws rules at y 12.5 and 19.5 only, as 26.5 is past the limit; with the frame from 5.5 to
    // 26.5 that makes three rows of 7.
    for (qreal y = 12.5; y < 26; y += 7)
        p.drawLine(QPointF(3.5, y), QPointF(25.5, y));
    p.drawLine(QPointF(11.5, 5.5), QPointF(11.5, 26.5));
}

// A round badge at the lower right with a white mark on it.
void badge(QPainter &p, const QColor &colour, const std::function<void(QPainter &)> &mark)
{
    // The white ring sets the badge off from the picture below it. Centre 23, radius 8 and half
    // the pen reach 31.75, just inside the 32 pixel canvas.
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(colour);
    p.drawEllipse(QPointF(23, 23), 8, 8);
    // Set before the mark runs, so a mark needs to draw only its lines.
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    mark(p);
}

// A mark for badge(): it is centred on the badge at (23, 23) and relies on the pen set there.
void plus(QPainter &p)
{
    p.drawLine(QPointF(19, 23), QPointF(27, 23));
    p.drawLine(QPointF(23, 19), QPointF(23, 27));
}

// Column widths kept: a table header with a double arrow across a column border.
void widths(QPainter &p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRect(QRectF(2.5, 4.5, 27, 23));
    p.setBrush(QColor(0xdd, 0xe8, 0xf5));
    p.drawRect(QRectF(2.5, 4.5, 27, 6));
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(16.5, 4.5), QPointF(16.5, 27.5));
    // The arrow runs from x 7 to 26, so its middle falls on the column border at 16.5.
    p.setPen(QPen(kAccent, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(7, 19), QPointF(26, 19));
    p.drawLine(QPointF(10, 15.5), QPointF(7, 19));
    p.drawLine(QPointF(10, 22.5), QPointF(7, 19));
    p.drawLine(QPointF(23, 15.5), QPointF(26, 19));
    p.drawLine(QPointF(23, 22.5), QPointF(26, 19));
}

// A new row pushed in between: an arrow pointing at the middle row.
void insertRow(QPainter &p)
{
    table(p);
    p.setBrush(QColor(0xc8, 0xe6, 0xc9));
    p.setPen(Qt::NoPen);
    // Lies within the middle row and, painted after the table, hides the column rule there, so the
    // row shows as one green band.
    p.drawRect(QRectF(4.5, 13.5, 20, 6));
    p.setPen(QPen(kGreen, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(31, 16), QPointF(22, 16));
    p.drawLine(QPointF(25.5, 12.5), QPointF(22, 16));
    p.drawLine(QPointF(25.5, 19.5), QPointF(22, 16));
}

// The table with a green plus badge, for a row added.
void addRow(QPainter &p)
{
    table(p);
    badge(p, kGreen, plus);
}

// The table with a red badge; the cross, like plus(), uses the pen that badge() has set.
void deleteRow(QPainter &p)
{
    table(p);
    badge(p, QColor(0xc0, 0x2a, 0x2a), [](QPainter &q) {
        q.drawLine(QPointF(20, 20), QPointF(26, 26));
        q.drawLine(QPointF(26, 20), QPointF(20, 26));
    });
}

// Bars growing (ascending) or shrinking (descending) beside an arrow.
void sorted(QPainter &p, bool ascending)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int i = 0; i < 4; ++i) {
        // From top to bottom the lengths are 4, 8, 12, 16 when ascending and 16, 12, 8, 4 when
        // descending.
        const int length = ascending ? 4 + 4 * i : 16 - 4 * i;
        p.drawRect(QRectF(3, 4 + 7 * i, length, 4));
    }
    p.setPen(QPen(kAccent, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Ascending points the arrow up, with its tip at y 4 and the ends of its head at 10;
    // descending mirrors this, with 28 and 22.
    const qreal tip = ascending ? 4 : 28, tail = ascending ? 28 : 4, back = ascending ? 10 : 22;
    p.drawLine(QPointF(25, tail), QPointF(25, tip));
    p.drawLine(QPointF(20, back), QPointF(25, tip));
    p.drawLine(QPointF(30, back), QPointF(25, tip));
}

// Fixes the direction, because tool() accepts only a function that takes the painter alone.
void ascending(QPainter &p)
{
    sorted(p, true);
}

void descending(QPainter &p)
{
    sorted(p, false);
}

// A sheet going down into a tray.
void saveToTray(QPainter &p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRect(QRectF(9.5, 2.5, 13, 15));
    p.setPen(QPen(kInk, 1));
    for (int y = 6; y <= 12; y += 3)
        p.drawLine(QPointF(12, y), QPointF(20, y));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(0x9a, 0xa5, 0xb1));
    // The top edge dips from y 20.5 to 24.5 between the two rims, which gives the tray its
    // opening.
    QPainterPath tray;
    tray.moveTo(3.5, 20.5);
    tray.lineTo(3.5, 28.5);
    tray.lineTo(28.5, 28.5);
    tray.lineTo(28.5, 20.5);
    tray.lineTo(22.5, 20.5);
    tray.lineTo(20.5, 24.5);
    tray.lineTo(11.5, 24.5);
    tray.lineTo(9.5, 20.5);
    tray.closeSubpath();
    p.drawPath(tray);
    // Drawn last so that the arrow lies over both the sheet, which ends at y 17.5, and the mouth
    // of the tray.
    p.setPen(QPen(kGreen, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(16, 9), QPointF(16, 21));
    p.drawLine(QPointF(11.5, 16.5), QPointF(16, 21));
    p.drawLine(QPointF(20.5, 16.5), QPointF(16, 21));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-pictures <data dir>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // Also succeeds when the folder already exists, so the pictures can be written again over the
    // old ones.
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // The saves run from left to right and stop at the first failure: files already written stay,
    // and later pictures are not even painted. Where a drawing is used in both sizes, the same
    // function goes through tool() and small().
    const bool ok = save(background(), dir, "main_background.png") && save(tool(unit), dir, "tool_unit.png")
                    && save(tool(sheet), dir, "tool_report.png") && save(tool(audit), dir, "tool_audit.png")
                    && save(tool(disk), dir, "tool_disk.png") && save(tool(print), dir, "tool_print.png")
                    && save(tool(options), dir, "tool_options.png") && save(tool(help), dir, "tool_help.png")
                    && save(tool(exitDoor), dir, "tool_exit.png") && save(about(), dir, "About.jpg")
                    && save(small(print), dir, "audit16_print.png") && save(small(output), dir, "audit16_output.png")
                    && save(small(audit), dir, "audit16_check.png") && save(small(compare), dir, "audit16_compare.png")
                    && save(small(help), dir, "audit16_help.png") && save(small(exitDoor), dir, "audit16_exit.png")
                    && save(tool(widths), dir, "tool_widths.png") && save(tool(insertRow), dir, "tool_insert_row.png")
                    && save(tool(addRow), dir, "tool_add_row.png") && save(tool(deleteRow), dir, "tool_delete_row.png")
                    && save(tool(ascending), dir, "tool_ascending.png")
                    && save(tool(descending), dir, "tool_descending.png") && save(tool(saveToTray), dir, "tool_save.png");
    return ok ? 0 : 1;
}
