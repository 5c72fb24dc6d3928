#pragma once

#include "GridKeysReference.h"

#include <QString>
#include <QStringList>

#include <optional>

// A sequence of keys written as users name them: "3100 Enter 4100 Right", "Shift+Tab", "Ctrl+V", "ime:现" (text an
// input method commits), "增行", "插行", "删行", "autosave"; any other word is typed key by key.
struct KeyStroke
{
    GridKeysReference::Key key;
    QString text; // a typed character, an input method's text
    QString name() const { return key == GridKeysReference::Key::Char ? text : key == GridKeysReference::Key::Ime ? QStringLiteral("ime:") + text : word; }
    QString word;
};

inline QList<KeyStroke> parseKeys(const QString &keys)
{
    using K = GridKeysReference::Key;
    static const std::pair<const char *, K> named[] = {
        {"Tab", K::Tab},         {"Shift+Tab", K::ShiftTab},   {"Enter", K::Enter},   {"Shift+Enter", K::ShiftEnter},
        {"Ctrl+Enter", K::CtrlEnter}, {"Left", K::Left},       {"Right", K::Right},   {"Up", K::Up},
        {"Down", K::Down},       {"Home", K::Home},            {"End", K::End},       {"Esc", K::Esc},
        {"F2", K::F2},           {"Delete", K::Delete},        {"Backspace", K::Backspace}, {"Ctrl+V", K::Paste},
        {"增行", K::AddLine},    {"插行", K::InsertLine},      {"删行", K::DeleteLine}, {"autosave", K::Autosave},
    };
    QList<KeyStroke> strokes;
    for (const QString &word : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        std::optional<K> key;
        for (const auto &[name, k] : named)
            if (word == QString::fromUtf8(name))
                key = k;
        if (key)
            strokes.append({*key, {}, word});
        else if (word.startsWith(QLatin1String("ime:")))
            strokes.append({K::Ime, word.mid(4), word});
        else
            for (const QChar ch : word)
                strokes.append({K::Char, QString(ch), QString(ch)});
    }
    return strokes;
}

inline QString joinKeys(const QList<KeyStroke> &strokes)
{
    QStringList words;
    for (const KeyStroke &s : strokes)
        words << s.name();
    return words.join(QLatin1Char(' '));
}
