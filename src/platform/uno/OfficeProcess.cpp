#include "platform/uno/OfficeProcess.h"

#include "core/common/FileFailure.h"
#include "core/platform/Spreadsheet.h"
#include "core/platform/SpreadsheetError.h"
#include "platform/office/OfficeProfile.h"
#include "platform/uno/UnoStrings.h"

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/util/theMacroExpander.hpp>
#include <cppuhelper/bootstrap.hxx>

#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

using namespace css;
using namespace std::chrono_literals;

namespace {

constexpr auto terminateTimeout = 15s;
std::atomic<std::chrono::milliseconds::rep> startTimeoutMs{std::chrono::milliseconds(90s).count()};
std::atomic<std::chrono::milliseconds::rep> callTimeoutMs{std::chrono::milliseconds(120s).count()};

// "90", or "2.5" for a timeout a test set.
QString seconds(std::chrono::milliseconds timeout)
{
    return QString::number(double(timeout.count()) / 1000.0);
}

const QString startLead = QStringLiteral("无法启动电子表格程序");

QString &officeProgram()
{
    static QString program;
    return program;
}

QString officeMessage(const uno::Exception &e)
{
    return toQString(e.Message).trimmed();
}

// The process's own side of the bridge, made once. Without URE_BOOTSTRAP the client cannot find the type
// libraries and crashes when it creates the desktop.
uno::Reference<uno::XComponentContext> localContext()
{
    static std::once_flag once;
    static uno::Reference<uno::XComponentContext> context;
    static QString failure;
    std::call_once(once, [] {
        ::setenv("URE_BOOTSTRAP", "vnd.sun.star.pathname:" QZ_OFFICE_PROGRAM_DIR "/fundamentalrc", 1);
        try {
            context = cppu::defaultBootstrap_InitialComponentContext();
        } catch (const uno::Exception &e) {
            failure = officeMessage(e);
        }
    });
    if (!context.is())
        throw SpreadsheetError((startLead + QStringLiteral("：%1")).arg(failure));
    return context;
}

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

bool groupExists(pid_t group)
{
    return ::kill(-group, 0) == 0 || errno != ESRCH;
}

// Private profiles are named qz-office-<owner pid>-<random>, so that one whose owner is gone can be told apart.
const QString profilePrefix = QStringLiteral("qz-office-");

// Ends the office's process group when the owner dies, however it dies: the owner holds the only write end of
// the watchdog's standard input, and the kernel closes it with the owner. A normal end writes "done" first.
// The watchdog runs in a session of its own and ignores the signals that end a terminal's programs; it removes
// the profile once the group is gone (or after five seconds).
const char watchdogScript[] = "trap '' HUP INT TERM QUIT\n"
                              "read -r line\n"
                              "[ \"$line\" = done ] && exit 0\n"
                              "kill -9 -\"$1\" 2>/dev/null\n"
                              "n=0\n"
                              "while kill -0 -\"$1\" 2>/dev/null && [ $n -lt 50 ]; do sleep 0.1; n=$((n+1)); done\n"
                              "rm -rf -- \"$2\"\n";

} // namespace

std::shared_ptr<OfficeProcess> OfficeProcess::start()
{
    std::shared_ptr<OfficeProcess> office(new OfficeProcess);
    try {
        office->launch();
        office->connect();
    } catch (...) {
        office->end();
        throw;
    }
    return office;
}

OfficeProcess::~OfficeProcess()
{
    end();
}

void OfficeProcess::setCallTimeout(std::chrono::milliseconds timeout)
{
    callTimeoutMs = timeout.count();
}

std::chrono::milliseconds OfficeProcess::callTimeout()
{
    return std::chrono::milliseconds(callTimeoutMs.load());
}

void OfficeProcess::setStartTimeout(std::chrono::milliseconds timeout)
{
    startTimeoutMs = timeout.count();
}

std::chrono::milliseconds OfficeProcess::startTimeout()
{
    return std::chrono::milliseconds(startTimeoutMs.load());
}

QString OfficeProcess::workFolderFailure() const
{
    if (const QString temporary = FileFailure::temporaryFolder(); !temporary.isEmpty())
        return temporary;
    if (m_profilePath.isEmpty())
        return {};
    // A profile folder that is gone was removed by the program itself once the office ended: the office's end is
    // the cause, told by the call that met it.
    for (const QString &folder : {m_profilePath, QDir(m_profilePath).filePath(QStringLiteral("tmp"))})
        if (const QString why = QFileInfo::exists(folder) ? FileFailure::workFolder(folder) : QString(); !why.isEmpty())
            return QStringLiteral("电子表格程序无法在文件夹%1中写入临时文件：%2").arg(FileFailure::quoted(folder), why);
    return {};
}

// An office that cannot start for want of room in the temporary folder that holds its profile does whatever the
// full disk makes of it (it exits, or hangs); the folder is then the reason.
SpreadsheetError OfficeProcess::startFailure(const QString &reason, const QString &details) const
{
    const QString folder = workFolderFailure();
    return SpreadsheetError(startLead + QStringLiteral("：") + (folder.isEmpty() ? reason : folder + QStringLiteral("。")),
                            details);
}

bool OfficeProcess::hasTimedOut()
{
    std::lock_guard lock(m_mutex);
    return m_timedOut;
}

void OfficeProcess::setProgram(const QString &path)
{
    officeProgram() = path;
}

void OfficeProcess::launch()
{
    localContext();
    // A write to an office that has died (its pipe, or the death watch's) must fail as a call, not end this
    // program: the default action of SIGPIPE is to terminate. The office's processes get the default back.
    ::signal(SIGPIPE, SIG_IGN);
    // The wrapper script, not soffice.bin: it restarts the office once when it made a fresh profile.
    const QString soffice = officeProgram().isEmpty() ? QStringLiteral(QZ_OFFICE_PROGRAM_DIR "/soffice") : officeProgram();
    if (!QFileInfo(soffice).isExecutable())
        throw SpreadsheetError((startLead + QStringLiteral("：找不到 %1。")).arg(soffice));

    m_profile = std::make_unique<QTemporaryDir>(
        QDir::temp().filePath(QStringLiteral("%1%2-XXXXXX").arg(profilePrefix).arg(::getpid())));
    if (!m_profile->isValid())
        throw startFailure(QStringLiteral("无法建立临时文件夹。"));
    m_profilePath = m_profile->path();
    // The profile records the office found beside the program started, so that it starts as one that ran before;
    // a program with no readable office beside it starts on the empty profile.
    OfficeProfile::write(m_profilePath, QFileInfo(soffice).absolutePath());
    m_pipeName = QStringLiteral("qz_office_%1_%2")
                     .arg(::getpid())
                     .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));

    // The office's processes are killed as a group; orphans of the group come back to this process so that
    // none of them is left as a zombie.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);

    const std::vector<std::string> args = {
        utf8(soffice),
        utf8(QStringLiteral("-env:UserInstallation=") + toQString(fileUrl(m_profilePath))),
        "--headless", "--invisible", "--nologo", "--norestore", "--nodefault", "--nolockcheck",
        utf8(QStringLiteral("--accept=pipe,name=%1;urp;StarOffice.ComponentContext").arg(m_pipeName))};
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    // The office keeps its temporary files in the profile, so that they go with it, also when it is killed.
    QDir(m_profilePath).mkpath(QStringLiteral("tmp"));
    const std::string officeTemp = "TMPDIR=" + utf8(QDir(m_profilePath).filePath(QStringLiteral("tmp")));
    std::vector<char *> envp;
    for (char **e = environ; *e; ++e)
        if (std::strncmp(*e, "URE_BOOTSTRAP=", 14) != 0 && std::strncmp(*e, "TMPDIR=", 7) != 0)
            envp.push_back(*e);
    envp.push_back(const_cast<char *>(officeTemp.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGINT);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const int failed = posix_spawn(&m_pid, argv[0], &files, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
        m_pid = 0;
        throw SpreadsheetError((startLead + QStringLiteral("：%1")).arg(QString::fromLocal8Bit(std::strerror(failed))));
    }
    startDeathWatch();
    m_watchdog = std::thread([this] { watch(); });
}

void OfficeProcess::startDeathWatch()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw SpreadsheetError((startLead + QStringLiteral("：%1")).arg(QString::fromLocal8Bit(std::strerror(errno))));
    const std::string group = std::to_string(m_pid);
    const std::string profile = utf8(m_profilePath);
    const char *argv[] = {"/bin/sh", "-c", watchdogScript, "qz-office-watch", group.c_str(), profile.c_str(), nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[0], 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);
    const int failed = posix_spawn(&m_watchPid, argv[0], &files, &attributes, const_cast<char **>(argv), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    ::close(ends[0]);
    if (failed != 0) {
        ::close(ends[1]);
        m_watchPid = 0;
        throw SpreadsheetError((startLead + QStringLiteral("：%1")).arg(QString::fromLocal8Bit(std::strerror(failed))));
    }
    m_watchPipe = ends[1];
}

void OfficeProcess::endDeathWatch() noexcept
{
    if (m_watchPipe >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(m_watchPipe, "done\n", 5);
        ::close(m_watchPipe);
        m_watchPipe = -1;
    }
    if (m_watchPid > 0) {
        while (::waitpid(m_watchPid, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_watchPid = 0;
    }
}

void OfficeProcess::removeStaleProfiles()
{
    const QDir temp = QDir::temp();
    for (const QString &name : temp.entryList({profilePrefix + QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QStringList parts = name.mid(profilePrefix.size()).split(QLatin1Char('-'));
        bool number = false;
        const pid_t owner = parts.size() == 2 ? pid_t(parts[0].toInt(&number)) : 0;
        if (number && owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH)
            QDir(temp.filePath(name)).removeRecursively();
    }
}

void OfficeProcess::connect()
{
    const uno::Reference<bridge::XUnoUrlResolver> resolver = bridge::UnoUrlResolver::create(localContext());
    const OUString url = toOUString(QStringLiteral("uno:pipe,name=%1;urp;StarOffice.ComponentContext").arg(m_pipeName));
    const std::chrono::milliseconds timeout = startTimeout();
    const QString noAnswer = QStringLiteral("程序在 %1 秒内没有响应。").arg(seconds(timeout));
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (!processAlive())
            throw startFailure(QStringLiteral("程序启动后即退出。"));
        if (std::chrono::steady_clock::now() > deadline)
            throw startFailure(noAnswer);
        try {
            arm(timeout);
            const uno::Reference<uno::XInterface> answer = resolver->resolve(url);
            disarm();
            m_context.set(answer, uno::UNO_QUERY_THROW);
            break;
        } catch (const connection::NoConnectException &) {
            disarm();
            Spreadsheet::startWaiting();
            std::this_thread::sleep_for(100ms);
        } catch (const uno::Exception &e) {
            // An office that took the connection and then stopped answering was killed by the watchdog; the
            // bridge's complaint about it is no cause.
            disarm();
            throw startFailure(hasTimedOut() ? noAnswer : QStringLiteral("程序没有应答连接。"), officeMessage(e));
        }
    }
    // The pipe name is unique, but make sure that the office that answered is the one started here: it must
    // run on the private profile and its process must still be alive.
    run(startLead, [&] {
        const uno::Reference<util::XMacroExpander> expander = util::theMacroExpander::get(m_context);
        const QString profile = toQString(expander->expandMacros(OUString("$UserInstallation")));
        if (QUrl(profile).toLocalFile() != QUrl(toQString(fileUrl(m_profilePath))).toLocalFile() || !processAlive())
            throw SpreadsheetError(startLead + QStringLiteral("：应答的不是本程序启动的电子表格程序。"));
        m_desktop = frame::Desktop::create(m_context);
    });
}

bool OfficeProcess::processAlive() const
{
    if (m_pid <= 0 || m_exited)
        return false;
    int status = 0;
    const pid_t r = ::waitpid(m_pid, &status, WNOHANG);
    if (r == 0)
        return true;
    if (r == m_pid || (r < 0 && errno == ECHILD))
        m_exited = true;
    return !m_exited;
}

bool OfficeProcess::isRunning() const
{
    return !m_ended && m_context.is() && processAlive();
}

void OfficeProcess::run(const QString &failureLead, const std::function<void()> &calls)
{
    if (m_depth > 0) { // an outer run watches and translates
        calls();
        return;
    }
    if (!isRunning()) {
        if (m_ended || !m_context.is())
            throw SpreadsheetError(failureLead + QStringLiteral("：电子表格程序已经结束。"));
        // The office died between two calls: what it left goes now, as after a call it died in.
        end();
        throw SpreadsheetError(failureLead + QStringLiteral("：电子表格程序意外结束。"));
    }
    struct Depth {
        int &depth;
        explicit Depth(int &d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } depth(m_depth);

    QString message;
    bool disposed = false;
    arm(callTimeout());
    try {
        calls();
        disarm();
        return;
    } catch (const lang::DisposedException &e) {
        message = officeMessage(e);
        disposed = true;
    } catch (const uno::Exception &e) {
        message = officeMessage(e);
    } catch (const SpreadsheetError &e) {
        // Refused by the program's own checks of what the office answered; a folder the office cannot write in
        // explains that too.
        disarm();
        if (isRunning())
            if (const QString why = workFolderFailure(); !why.isEmpty())
                throw SpreadsheetError(why + QStringLiteral("。"), e.text());
        throw;
    } catch (...) {
        disarm();
        throw;
    }
    disarm();
    if (hasTimedOut()) {
        end();
        throw SpreadsheetError(failureLead + QStringLiteral("：电子表格程序在 %1 秒内没有响应，已被结束。").arg(seconds(callTimeout())),
                               message);
    }
    // Asked before the office is ended, which removes its profile.
    if (const QString folder = workFolderFailure(); !folder.isEmpty()) {
        if (disposed || !processAlive())
            end();
        throw SpreadsheetError(folder + QStringLiteral("。"), message.isEmpty() ? failureLead : failureLead + u'\n' + message);
    }
    if (disposed || !processAlive()) {
        end();
        throw SpreadsheetError(failureLead + QStringLiteral("：电子表格程序意外结束。"), message);
    }
    throw SpreadsheetError(failureLead + QStringLiteral("：电子表格程序报告了错误。"), message);
}

void OfficeProcess::arm(std::chrono::milliseconds timeout)
{
    std::lock_guard lock(m_mutex);
    m_deadline = std::chrono::steady_clock::now() + timeout;
    m_wake.notify_all();
}

void OfficeProcess::disarm()
{
    std::lock_guard lock(m_mutex);
    m_deadline.reset();
    m_wake.notify_all();
}

void OfficeProcess::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopWatch) {
        if (!m_deadline) {
            m_wake.wait(lock);
            continue;
        }
        const auto deadline = *m_deadline;
        if (m_wake.wait_until(lock, deadline) == std::cv_status::timeout && m_deadline == deadline
            && !m_stopWatch) {
            m_timedOut = true;
            m_deadline.reset();
            // The hung call returns with an error once the pipe closes.
            ::kill(-m_pid, SIGKILL);
        }
    }
}

void OfficeProcess::killGroup()
{
    if (m_pid <= 0)
        return;
    if (groupExists(m_pid))
        ::kill(-m_pid, SIGKILL);
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
        while (::waitpid(-m_pid, nullptr, WNOHANG) > 0) {
        }
        processAlive();
        if (!groupExists(m_pid))
            return;
        std::this_thread::sleep_for(10ms);
    }
}

void OfficeProcess::end() noexcept
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_desktop.is() && !hasTimedOut() && processAlive()) {
        arm(std::chrono::duration_cast<std::chrono::milliseconds>(terminateTimeout));
        try {
            m_desktop->terminate();
        } catch (const uno::Exception &) {
            // the office went away while terminating, which is what was asked
        }
        disarm();
    }
    m_desktop.clear();
    m_context.clear();
    if (m_pid > 0) {
        const auto deadline = std::chrono::steady_clock::now() + terminateTimeout;
        while (processAlive() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(20ms);
        killGroup();
    }
    endDeathWatch();
    if (m_watchdog.joinable()) {
        {
            std::lock_guard lock(m_mutex);
            m_stopWatch = true;
            m_wake.notify_all();
        }
        m_watchdog.join();
    }
    m_profile.reset();
}
