#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>

// What tests answer in advance instead of a user: message boxes, file dialogs and the folder picker. While
// answering is on, no box or dialog is shown: each takes the next queued answer (a box without one takes its
// default button, a dialog without one is cancelled) and every box shown is recorded.
class UiSeams
{
public:
    struct ShownBox
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QString details = {};
    };

    static UiSeams &instance();

    void setAnswering(bool on) { m_answering = on; }
    bool answering() const { return m_answering; }
    void reset();

    void queueBoxAnswer(QMessageBox::StandardButton button) { m_boxAnswers.push_back(button); }
    // An empty text stands for a cancelled dialog.
    void queueFileName(const QString &path) { m_fileNames.push_back(path); }
    void queueFolder(const QString &path) { m_folders.push_back(path); }

    // Runs while a box is "open", after it is recorded and before it is answered: a test can act meanwhile.
    void setWhileBoxShown(std::function<void(const ShownBox &)> hook) { m_whileBoxShown = std::move(hook); }

    const QList<ShownBox> &shownBoxes() const { return m_shown; }
    QStringList shownTexts() const;
    void clearShown() { m_shown.clear(); }

    // Used by the box and dialog routines.
    QMessageBox::StandardButton takeBoxAnswer(const ShownBox &box, QMessageBox::StandardButton fallback);
    QString takeFileName();
    QString takeFolder();

private:
    bool m_answering = false;
    std::deque<QMessageBox::StandardButton> m_boxAnswers;
    std::deque<QString> m_fileNames;
    std::deque<QString> m_folders;
    QList<ShownBox> m_shown;
    std::function<void(const ShownBox &)> m_whileBoxShown;
};
