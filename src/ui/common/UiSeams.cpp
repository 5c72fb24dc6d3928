#include "ui/common/UiSeams.h"

UiSeams &UiSeams::instance()
{
    static UiSeams seams;
    return seams;
}

void UiSeams::reset()
{
    m_boxAnswers.clear();
    m_fileNames.clear();
    m_folders.clear();
    m_shown.clear();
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
    if (m_boxAnswers.empty())
        return fallback;
    const auto answer = m_boxAnswers.front();
    m_boxAnswers.pop_front();
    return answer;
}

QString UiSeams::takeFileName()
{
    if (m_fileNames.empty())
        return {};
    QString p = m_fileNames.front();
    m_fileNames.pop_front();
    return p;
}

QString UiSeams::takeFolder()
{
    if (m_folders.empty())
        return {};
    QString p = m_folders.front();
    m_folders.pop_front();
    return p;
}
