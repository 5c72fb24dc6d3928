/*
 * Keeps one process-wide set of answers that tests queue beforehand and dialog routines take in
 * order, first in, first out.
 */
#include "ui/common/UiSeams.h"

#include <utility>

UiSeams &UiSeams::instance()
{
    static UiSeams seams;
    return seams;
}

void UiSeams::reset()
{
    // The answering switch is left as it was; only the queues, record and hook are emptied.
    m_boxAnswers.clear();
    m_fileNames.clear();
    m_folders.clear();
    m_shown.clear();
    m_whileBoxShown = {};
}

QStringList UiSeams::shownTexts() const
{
    QStringList texts;
    for (const ShownBox &b : m_shown)
        texts << b.text;
    return texts;
}

QMessageBox::StandardButton UiSeams::takeBoxAnswer(const ShownBox &box, QMessageBox::StandardButton fallback)
{
    m_shown << box;
    if (m_whileBoxShown) {
        // The hook may show boxes of its own; it does not run inside them.
        const auto hook = std::exchange(m_whileBoxShown, {});
        hook(box);
        // Puts the hook back for the next box, replacing any hook set while it ran.
        m_whileBoxShown = hook;
    }
    // Checked only after the hook has run, so an answer queued by the hook can serve this box.
    if (m_boxAnswers.empty())
        return fallback;
    const auto answer = m_boxAnswers.front();
    m_boxAnswers.pop_front();
    return answer;
}

namespace {
QString popFront(std::deque<QString> &queue)
{
    if (queue.empty())
        return {};
    QString value = queue.front();
    queue.pop_front();
    return value;
}
} // namespace

QString UiSeams::takeFileName()
{
    return popFront(m_fileNames);
}

QString UiSeams::takeFolder()
{
    return popFront(m_folders);
}
