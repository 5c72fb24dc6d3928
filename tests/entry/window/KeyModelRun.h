#pragma once

#include "KeySequence.h"
#include "KeyWindow.h"
#include "ui/common/UiSeams.h"

#include <QSignalSpy>

#include <algorithm>
#include <vector>

// Keys run on a real entry window and on the key model side by side.
namespace KeyModelRun {

using GridKeysReference::Mode;

// One sequence: the window's year, the tab, the typed cell it starts on (an index into the tab's typed cells, in
// reading order, with two lines in a list) and the keys.
struct Run
{
    QString year;
    int tab = 0;
    int start = 0;          // an index into the tab's typed cells, in reading order
    QPoint startCell{-1, -1}; // or this cell
    int lines = 2;          // a list's lines before the first key
    QList<KeyStroke> keys;

    QString where() const
    {
        return QStringLiteral("%1 表%2, typed cell %3").arg(year).arg(tab + 1).arg(start);
    }
};

inline QString modeName(Mode m)
{
    return m == Mode::Ready ? QStringLiteral("ready") : m == Mode::Entry ? QStringLiteral("entry") : QStringLiteral("edit");
}

inline QString point(QPoint p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// Where the window and the model differ, in a few words; empty when they agree.
inline QString difference(const GridKeysReference::Grid &g, const GridKeysReference::State &want, const GridKeysReference::State &got)
{
    QStringList d;
    if (want.cursor != got.cursor)
        d << QStringLiteral("cursor %1, model %2").arg(point(got.cursor), point(want.cursor));
    if (want.mode != got.mode)
        d << QStringLiteral("mode %1, model %2").arg(modeName(got.mode), modeName(want.mode));
    if (want.mode != Mode::Ready && want.mode == got.mode && want.cursor == got.cursor) {
        const auto cell = g.typed.find({want.cursor.x(), want.cursor.y()});
        if (cell != g.typed.end() && cell->second.kind == edComboList) {
            if (want.pick != got.pick)
                d << QStringLiteral("pick %1, model %2").arg(got.pick).arg(want.pick);
        } else if (want.text != got.text || want.caret != got.caret || want.selected != got.selected) {
            d << QStringLiteral("editor \"%1\" caret %2%3, model \"%4\" caret %5%6")
                     .arg(got.text).arg(got.caret).arg(got.selected ? QStringLiteral(" selected") : QString())
                     .arg(want.text).arg(want.caret).arg(want.selected ? QStringLiteral(" selected") : QString());
        }
    }
    if (want.tabRun != got.tabRun)
        d << QStringLiteral("Tab run from column %1, model %2").arg(got.tabRun).arg(want.tabRun);
    for (const auto &[at, text] : want.texts) {
        const auto found = got.texts.find(at);
        const QString shown = found == got.texts.end() ? QStringLiteral("(none)") : found->second;
        if (shown != text)
            d << QStringLiteral("cell (%1, %2) \"%3\", model \"%4\"").arg(at.first).arg(at.second).arg(shown, text);
    }
    return d.join(QStringLiteral("; "));
}

// Runs the keys on a new window of the year and on the model side by side, then 保存: empty when they agree all
// along, else what differed after which key.
inline QString runAgainstModel(const Run &run)
{
    KeyWindow w(run.year);
    w.pickTab(run.tab);
    if (!w.activate())
        return QStringLiteral("the window did not become active");
    ReportGrid *grid = w.grid(run.tab);
    if (const ListTableDescription *list = w.list(run.tab))
        while (grid->cells().rowCount() < list->firstLine() + run.lines)
            w.button("AdvbnAddRow")->click();
    GridKeysReference::Grid g = w.modelGrid(run.tab);
    if (g.typed.empty())
        return {};
    auto first = g.typed.begin();
    std::vector<QPoint> typed;
    for (; first != g.typed.end(); ++first)
        typed.push_back(QPoint(first->first.first, first->first.second));
    std::sort(typed.begin(), typed.end(), [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    const QPoint start = run.startCell.x() >= 0 ? run.startCell : typed[size_t(run.start) % typed.size()];
    w.click(run.tab, start);
    GridKeysReference::State s = w.observe(run.tab, g);
    if (s.cursor != start)
        return QStringLiteral("the click on %1 made %2 current").arg(point(start), point(s.cursor));
    GridKeysReference::Model model(g, s, kClipboard);
    QSignalSpy beeps(grid, &ReportGrid::keyRefused);

    for (int i = 0; i < run.keys.size(); ++i) {
        const KeyStroke &key = run.keys[i];
        w.send(key.key, key.text);
        QApplication::processEvents();
        QApplication::processEvents();
        const GridKeysReference::Effect effect = model.press(key.key, key.text);
        const QString after = QStringLiteral("after key %1 (%2): ").arg(i + 1).arg(key.name());
        if (w.pages()->currentIndex() != run.tab)
            return after + QStringLiteral("the front tab is %1").arg(w.pages()->currentIndex());
        QWidget *focus = QApplication::focusWidget();
        if (focus != grid && (!grid->openEditor() || focus != grid->openEditor()))
            return after + QStringLiteral("the keyboard focus is on %1").arg(focus ? focus->metaObject()->className() : "nothing");
        if (beeps.size() != effect.beeps)
            return after + QStringLiteral("%1 beeps, model %2").arg(beeps.size()).arg(effect.beeps);
        beeps.clear();
        if (grid->cells().rowCount() != model.grid().rows)
            return after + QStringLiteral("%1 rows, model %2").arg(grid->cells().rowCount()).arg(model.grid().rows);
        const QString d = difference(model.grid(), model.state(), w.observe(run.tab, model.grid()));
        if (qEnvironmentVariableIsSet("QZ_KEY_TRACE"))
            qInfo("%s cursor %s mode %s text %s beeps %d", qPrintable(after), qPrintable(point(model.state().cursor)),
                  qPrintable(modeName(model.state().mode)), qPrintable(model.state().text), effect.beeps);
        if (!d.isEmpty())
            return after + d;
    }

    // 保存 commits the editor first, then stores what the cells hold.
    model.finish();
    UiSeams::instance().clearShown();
    w.button("AdvbnSave")->click();
    QApplication::processEvents();
    // What the save cannot read refuses it, naming the cell; everything else is stored as the cells say.
    bool unreadable = false;
    for (const auto &[at, cell] : model.grid().typed)
        if (const auto stored = w.storedAt(run.tab, QPoint(at.first, at.second)))
            unreadable = unreadable || !KeyWindow::readable(w.storedKind(run.tab, stored->first), model.state().texts.at(at));
    bool refused = false;
    for (const QString &text : w.shown())
        refused = refused || text.contains(QStringLiteral("失败"));
    if (refused != unreadable)
        return refused ? QStringLiteral("保存 refused: %1").arg(w.shown().join(QStringLiteral(" / ")))
                       : QStringLiteral("保存 stored a cell the model cannot read");
    if (refused)
        return {}; // the refusal shows the cell it names
    if (const QString d = difference(model.grid(), model.state(), w.observe(run.tab, model.grid())); !d.isEmpty())
        return QStringLiteral("after 保存: ") + d;
    for (const auto &[at, cell] : model.grid().typed) {
        const QString &text = model.state().texts.at(at);
        if (const QString stored = w.storedDiffers(run.tab, QPoint(at.first, at.second), text); !stored.isEmpty())
            return QStringLiteral("保存 stored \"%1\" for (%2, %3), model \"%4\"").arg(stored).arg(at.first).arg(at.second).arg(text);
    }
    return {};
}

} // namespace KeyModelRun
