#pragma once

#include <QDialog>
#include <QString>
#include <functional>

// Every window a command opens is made here, and every routine that brings its own dialogs is run here, so that
// a test can see which one a command asked for without opening it.
class WindowFactory
{
public:
    // A test's stand-in: told the class name of each window (or the name of each routine) asked for, while
    // nothing is created, shown or run. An empty recorder brings the real windows back.
    using Recorder = std::function<void(const QString &name)>;
    static void setRecorder(Recorder recorder);

    enum class Keep {
        UntilProgramEnds, // hidden when it closes, released with its owner
        ReleaseOnClose,
    };

    // Creates W with the owner as parent, lets prepare() set it up and shows it modally.
    template <class W>
    static void showModal(QWidget *owner, Keep keep, const std::function<void(W &)> &prepare = {})
    {
        if (recorded(QString::fromLatin1(W::staticMetaObject.className())))
            return;
        auto *window = new W(owner);
        if (prepare)
            prepare(*window);
        window->exec();
        if (keep == Keep::ReleaseOnClose)
            delete window;
    }

    // Creates W with the owner as parent and shows it without waiting; released with its owner.
    template <class W>
    static void showModeless(QWidget *owner)
    {
        if (recorded(QString::fromLatin1(W::staticMetaObject.className())))
            return;
        auto *window = new W(owner);
        window->show();
    }

    static void run(const QString &name, const std::function<void()> &routine);

private:
    static bool recorded(const QString &name);
};
