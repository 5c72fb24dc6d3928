/*
 * Drives the login dialog and the password change dialog by simulated keys and clicks, and checks
 * what they accept, what they say, and what reaches the settings file and the globals gsCurYear
 * and gsPassword. Before each test or data row, init sets up a new installation with the year
 * 2014, a new data module and a store in a new configuration folder. A test usually writes the
 * store's file first, then goes through logIn or changePassword and compares the message texts
 * that UiSeams recorded. Those recordings pile up, so they are cleared between steps that are
 * judged separately.
 */
#include "support/TestFiles.h"
#include "core/common/AppTexts.h"
#include "core/data/ProgramFolder.h"
#include "core/data/TfrmDM.h"
#include "core/frame/PasswordHash.h"
#include "core/frame/ProgramValues.h"
#include "platform/settings/SettingsPasswordStore.h"
#include "support/TestInstallation.h"
#include "ui/common/UiSeams.h"
#include "ui/frame/TfmChgPwd.h"
#include "ui/frame/TfrmlogIn.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {
const QString wrongPassword = QStringLiteral("口令不正确");
const QString wrongOldPassword = QStringLiteral("原口令输入错误");
const QString changed = QStringLiteral("改变口令成功，下次登录时请用新口令");
// Results of logIn, not texts of the program. As strings they compare directly with the
// description logIn returns for an unexpected state, which then appears in the failure output.
const QString loggedIn = QStringLiteral("logged in");
const QString refused = QStringLiteral("refused");

// Looks a widget up by its object name and aborts the run when there is none, so callers use the
// result unchecked. QVERIFY cannot stand here: it returns without a value, and this function has
// to return a pointer.
template <typename T = QLineEdit>
T *child(QWidget &window, const char *name)
{
    T *w = window.findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no widget %s", name);
    return w;
}


// Text as a Windows editor saves it in "Unicode": UTF-16LE with its byte order mark.
QByteArray utf16(const QString &text)
{
    QByteArray bytes("\xff\xfe");
    // The low byte goes first: "[" (U+005B) becomes 5b 00. Appending single chars keeps the zero
    // bytes, which a C string would end at.
    for (const QChar c : text)
        bytes.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    return bytes;
}

// Writes straight to the system database, past the dialogs, so a login dialog that has already
// read its list shows the new years only after reading it again.
void addYears(const QList<int> &years)
{
    for (int y : years)
        TestInstallation::runSql(ProgramFolder::systemDatabase(),
                                 QStringLiteral("insert into tblYear (nyear) values (%1);").arg(y));
}

// Runs body as soon as the modal dialog that the caller is about to open is showing.
void whenModal(std::function<void(QWidget &)> body)
{
    // The zero timer fires once an event loop runs, which is the dialog's own modal loop, so
    // whenModal must be called before the dialog opens. The body is captured by value because this
    // function returns before it runs. It has to close the dialog, or the opening call never
    // returns.
    QTimer::singleShot(0, [body] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            qFatal("no modal window");
        body(*modal);
    });
}
} // namespace

class TestLoginDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestInstallation> m_installation;
    // Declared after the installation and reset before it in init and cleanup, so the data module
    // is gone before the installation it was created in.
    std::unique_ptr<TfrmDM> m_dataModule;
    std::unique_ptr<QTemporaryDir> m_configDir;
    // Ownership stays here: PasswordStore::install gets the bare pointer, and cleanup takes it out
    // again before the next init replaces the store.
    std::unique_ptr<SettingsPasswordStore> m_store;

    QString storePath() const { return m_store->path(); }
    QStringList shown() const { return UiSeams::instance().shownTexts(); }

    // Opens the change dialog as 修改口令 does, types the three fields and presses 确定.
    static void changePassword(TfmChgPwd &change, const QString &oldText, const QString &newText,
                               const QString &confirmText)
    {
        // A failed check leaves only this helper. The calling test runs on, with nothing typed,
        // and its own comparisons follow.
        QVERIFY(change.loadStoredPassword());
        change.show();
        QTest::keyClicks(child(change, "eOld"), oldText);
        QTest::keyClicks(child(change, "eNew"), newText);
        QTest::keyClicks(child(change, "eConfirm"), confirmText);
        child<QPushButton>(change, "btOK")->click();
    }

    // Types into the login dialog and presses 登录. "logged in": accepted, closed, nothing said; "refused": still
    // open with "口令不正确" shown and the typed text selected; anything else describes what went wrong.
    QString logIn(const QString &typed)
    {
        TfrmlogIn dialog;
        dialog.show();
        auto *field = child(dialog, "edpassword");
        QTest::keyClicks(field, typed);
        // Cleared just before the click, so shown() then holds only what the login itself said.
        UiSeams::instance().clearShown();
        child<QPushButton>(dialog, "agbnLogin")->click();
        const bool accepted = dialog.result() == QDialog::Accepted;
        if (accepted && !dialog.isVisible() && shown().isEmpty())
            return loggedIn;
        if (!accepted && dialog.isVisible() && shown() == QStringList{wrongPassword} &&
            field->selectedText() == field->text())
            return refused;
        return QStringLiteral("accepted=%1 visible=%2 shown=%3 selected=%4")
            .arg(accepted)
            .arg(dialog.isVisible())
            .arg(shown().join(u'|'), field->selectedText());
    }

private slots:
    void init()
    {
        m_dataModule.reset();
        m_installation = std::make_unique<TestInstallation>();
        m_dataModule = std::make_unique<TfrmDM>();
        QVERIFY(m_dataModule->systemOpenError().isEmpty());
        m_configDir = std::make_unique<QTemporaryDir>();
        m_store = std::make_unique<SettingsPasswordStore>(m_configDir->filePath(QStringLiteral("Ovantis.ini")));
        PasswordStore::install(m_store.get());
        // Several tests expect gsCurYear to be empty after a refused login, which holds only if no
        // year is left from an earlier successful one.
        ResetProgramValues();
        UiSeams::instance().reset();
        UiSeams::instance().setAnswering(true);
        // The only year at the start, so it is the one selected and a successful login leaves
        // "2014" in gsCurYear.
        addYears({2014});
    }

    void cleanup()
    {
        PasswordStore::install(nullptr);
        m_dataModule.reset();
        m_installation.reset();
    }

    void passwordFieldsShowAsterisksInUpperCase()
    {
        TfrmlogIn login;
        TfmChgPwd change;
        const QList<QLineEdit *> fields{child(login, "edpassword"), child(change, "eOld"), child(change, "eNew"),
                                        child(change, "eConfirm")};
        for (QLineEdit *field : fields) {
            QTest::keyClicks(field, "ab1C");
            // insert sends no key events, so this covers the second way into the field. Four typed
            // characters and three inserted ones make the seven asterisks expected below.
            field->insert(QStringLiteral("x-y")); // as a paste would
            QCOMPARE(field->text(), QStringLiteral("AB1CX-Y"));
            QCOMPARE(field->displayText(), QStringLiteral("*******"));
        }
    }

    // Every stored form against what the user types, at the login and as the old password of a change.
    void storedPasswordAgainstTyped_data()
    {
        QTest::addColumn<QByteArray>("file"); // "<none>": no file; "<hash:X>": the hashed form of X
        QTest::addColumn<QString>("typed");   // keys as pressed; the field turns them to upper case
        QTest::addColumn<bool>("logsIn");
        QTest::addColumn<bool>("oldAccepted");

        const QByteArray noKey("[Login]\nOTHER=1\n");
        const QByteArray upper("[Login]\nPASSWORD=ABC12\n");
        const QByteArray lower("[Login]\nPASSWORD=abc12\n");
        const QByteArray hashed("<hash:ABC12>");
        QTest::newRow("no file, empty") << QByteArray("<none>") << "" << true << true;
        QTest::newRow("no file, text") << QByteArray("<none>") << "a" << false << false;
        QTest::newRow("empty file, empty") << QByteArray() << "" << true << true;
        // A PASSWORD outside [Login] counts as nothing stored, so the empty password is the right
        // one.
        QTest::newRow("only another group, empty") << QByteArray("[General]\nPASSWORD=ABC12\n") << "" << true << true;
        QTest::newRow("no key, empty") << noKey << "" << true << true;
        QTest::newRow("no key, text") << noKey << "abc12" << false << false;
        QTest::newRow("upper, typed lower") << upper << "abc12" << true << true;
        QTest::newRow("upper, typed upper") << upper << "ABC12" << true << true;
        QTest::newRow("upper, prefix") << upper << "abc1" << false << false;
        QTest::newRow("upper, empty") << upper << "" << false << false;
        // The one row where the two answers differ: the field turns the keys into ABC12, which the
        // login compares exactly with the stored abc12, while the check of the old password
        // accepts it.
        QTest::newRow("lower, typed lower") << lower << "abc12" << false << true;
        QTest::newRow("lower, other") << lower << "abc13" << false << false;
        QTest::newRow("hashed, typed lower") << hashed << "abc12" << true << true;
        QTest::newRow("hashed, prefix") << hashed << "abc1" << false << false;
        QTest::newRow("hashed, empty") << hashed << "" << false << false;
        QTest::newRow("hashed empty, empty") << QByteArray("<hash:>") << "" << true << true;
        QTest::newRow("hashed, the stored text") << hashed << "<stored>" << false << false;
    }

    void storedPasswordAgainstTyped()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, typed);
        QFETCH(bool, logsIn);
        QFETCH(bool, oldAccepted);
        if (file.startsWith("<hash:")) {
            // Cuts off the six characters of "<hash:" and the closing ">": "<hash:ABC12>" has 12
            // characters, so mid(6, 5) gives ABC12, and "<hash:>" gives the empty password.
            const QString password = QString::fromUtf8(file.mid(6, file.size() - 7));
            // The quotes are needed because the hashed form contains a comma, at which the
            // settings reader would split an unquoted value into a list.
            file = "[Login]\nPASSWORD=\"" + PasswordHash::make(password).toUtf8() + "\"\n";
        }
        if (file != "<none>")
            writeFile(storePath(), file);
        // Known only now: each hash gets a fresh salt, so the data table cannot hold the text.
        if (typed == u"<stored>")
            typed = *m_store->read();

        // The login comes first because an accepted change below replaces the stored password that
        // both checks are about.
        QCOMPARE(logIn(typed), logsIn ? loggedIn : refused);
        if (logsIn)
            QCOMPARE(gsCurYear, QStringLiteral("2014"));

        UiSeams::instance().clearShown();
        TfmChgPwd change;
        // The two spellings agree because both fields turn them into N1.
        changePassword(change, typed, "n1", "N1");
        QCOMPARE(shown(), QStringList{oldAccepted ? changed : wrongOldPassword});
        QCOMPARE(change.isVisible(), !oldAccepted);
        if (!oldAccepted) {
            QCOMPARE(child(change, "eOld")->selectedText(), child(change, "eOld")->text());
            QCOMPARE(change.focusWidget(), child(change, "eOld"));
        }
    }

    void changeStoresTheHashedForm()
    {
        writeFile(storePath(), "[Login]\nPASSWORD=old\n");
        {
            TfmChgPwd change;
            changePassword(change, "OLD", "new9", "New9");
            QCOMPARE(shown(), QStringList{changed});
            QCOMPARE(change.result(), int(QDialog::Accepted));
        }
        const QString stored = *m_store->read();
        QVERIFY(PasswordHash::isHashed(stored));
        QCOMPARE(gsPassword, stored);
        QFile file(storePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Neither spelling of the new password may be in the file. The random hex digits cannot
        // match by chance, as N and W are no hex digits.
        QVERIFY(!file.readAll().toUpper().contains("NEW9"));

        QCOMPARE(logIn(QStringLiteral("new9")), loggedIn);
        QCOMPARE(logIn(QStringLiteral("NeW9")), loggedIn);
        QCOMPARE(logIn(QStringLiteral("old")), refused);
        QCOMPARE(logIn(QString()), refused);
    }

    void changeRefusesAMismatchedConfirmation()
    {
        writeFile(storePath(), "[Login]\nPASSWORD=ABC\n");
        TfmChgPwd change;
        // The old password is right here, so the refusal can only concern the confirmation.
        changePassword(change, "abc", "one", "two");
        QCOMPARE(shown(), QStringList{QStringLiteral("新口令不一致")});
        QVERIFY(change.isVisible());
        QCOMPARE(child(change, "eNew")->selectedText(), QStringLiteral("ONE"));
        QCOMPARE(change.focusWidget(), child(change, "eNew"));
        QCOMPARE(*m_store->read(), QStringLiteral("ABC"));

        // 取消 changes nothing.
        child<QPushButton>(change, "btCancel")->click();
        QCOMPARE(change.result(), int(QDialog::Rejected));
        QCOMPARE(*m_store->read(), QStringLiteral("ABC"));
    }

    void failedStoreIsReportedAndChangesNothing()
    {
        // The configuration folder is a file: nothing can be stored below it.
        writeFile(m_configDir->filePath(QStringLiteral("Vostrel")), "x");
        SettingsPasswordStore blocked(m_configDir->filePath(QStringLiteral("Vostrel/Ovantis.ini")));
        PasswordStore::install(&blocked);
        // The old password typed below becomes EARLIER in its field and has to pass, or the
        // message would be about the old password instead of the failed store. The same value
        // shows at the end that the failure left gsPassword alone.
        gsPassword = QStringLiteral("EARLIER");

        TfmChgPwd change;
        changePassword(change, "earlier", "n", "n");
        // Put back before the checks, since a failing one returns at once and would leave a
        // pointer to the local store installed.
        PasswordStore::install(m_store.get());

        QCOMPARE(shown().size(), 1);
        const auto box = UiSeams::instance().shownBoxes().first();
        QCOMPARE(box.title, AppTexts::appTitle);
        QVERIFY2(box.text.startsWith(QStringLiteral("改变口令失败，错误信息是：\r\n\r\n")), qPrintable(box.text));
        QVERIFY(box.text.contains(QDir::toNativeSeparators(blocked.path())));
        // The dialog closes as accepted even though storing failed; only the message tells the
        // difference.
        QCOMPARE(change.result(), int(QDialog::Accepted));
        QCOMPARE(gsPassword, QStringLiteral("EARLIER"));
    }

    void unreadableStoreRefuses_data()
    {
        QTest::addColumn<QByteArray>("file"); // "<dir>": a directory at the path
        QTest::newRow("directory") << QByteArray("<dir>");
        QTest::newRow("broken file") << QByteArray("[Login\nPASSWORD=\n");
        QTest::newRow("binary bytes") << QByteArray::fromHex("00ff13fe0a5b4c6f67696e5d00");
        QTest::newRow("UTF-16 text") << utf16("[Login]\r\nPASSWORD=ABC\r\n");
    }

    void unreadableStoreRefuses()
    {
        QFETCH(QByteArray, file);
        if (file == "<dir>")
            QDir().mkpath(storePath());
        else
            writeFile(storePath(), file);

        TfrmlogIn login;
        login.show();
        child<QPushButton>(login, "agbnLogin")->click(); // an empty field: the empty password, were it read
        QVERIFY(login.isVisible());
        QVERIFY(gsCurYear.isEmpty());
        QCOMPARE(shown().size(), 1);
        const auto box = UiSeams::instance().shownBoxes().first();
        QCOMPARE(box.title, AppTexts::appTitle);
        QVERIFY2(box.text.contains(QStringLiteral("无法读取口令文件")), qPrintable(box.text));

        UiSeams::instance().clearShown();
        TfmChgPwd change;
        QVERIFY(!change.loadStoredPassword());
        QCOMPARE(shown().size(), 1);
        // No whenModal is armed here, so a dialog that did open would wait for input without end.
        QCOMPARE(change.exec(), int(QDialog::Rejected)); // does not open
    }

    void yearList()
    {
        // Added after 2014 and in rising order, so the expected list, newest first, cannot come
        // from the order of insertion.
        addYears({2012, 2013});
        TfrmlogIn login;
        auto *years = child<QComboBox>(login, "cbxYear");
        QStringList listed;
        for (int i = 0; i < years->count(); ++i)
            listed << years->itemText(i);
        QCOMPARE(listed, (QStringList{"2014", "2013", "2012"}));
        QCOMPARE(years->currentText(), QStringLiteral("2014"));
        QCOMPARE(login.focusWidget(), child(login, "edpassword"));
        QCOMPARE(login.size(), QSize(467, 317));

        // After the account-year manager the list is read again and the newest year is selected.
        years->setCurrentIndex(2);
        // Armed before the click, which returns only when the manager has closed. The manager is
        // rejected, so the list must be read again whatever its result.
        whenModal([](QWidget &manager) {
            QCOMPARE(manager.windowTitle(), QStringLiteral("年度管理"));
            addYears({2015});
            static_cast<QDialog &>(manager).reject();
        });
        child<QPushButton>(login, "agbnManageYear")->click();
        QCOMPARE(years->count(), 4);
        QCOMPARE(years->currentText(), QStringLiteral("2015"));
        QCOMPARE(login.focusWidget(), child(login, "edpassword"));
    }

    void emptyYearListRefusesTheLogin()
    {
        TestInstallation::runSql(ProgramFolder::systemDatabase(), "delete from tblYear;");
        TfrmlogIn login;
        login.show();
        QCOMPARE(child<QComboBox>(login, "cbxYear")->count(), 0);
        // Nothing is stored, so the empty field is the right password and only the missing year
        // can refuse the login.
        child<QPushButton>(login, "agbnLogin")->click();
        QVERIFY(login.isVisible());
        QCOMPARE(shown(), QStringList{QStringLiteral("年度不存在，请执行【年度管理】建立新的年度！")});
        QCOMPARE(UiSeams::instance().shownBoxes().first().title, QStringLiteral("提示"));
        QVERIFY(gsCurYear.isEmpty());
    }

    void missingSystemDatabaseLeavesTheListEmpty()
    {
        // The module goes before its database file is removed, and the new one then meets the
        // missing file at its start.
        m_dataModule.reset();
        QVERIFY(QFile::remove(ProgramFolder::systemDatabase()));
        m_dataModule = std::make_unique<TfrmDM>();
        QVERIFY(!m_dataModule->systemOpenError().isEmpty());

        TfrmlogIn login;
        QCOMPARE(child<QComboBox>(login, "cbxYear")->count(), 0);
        QCOMPARE(shown().size(), 1); // the list could not be read either
        QCOMPARE(UiSeams::instance().shownBoxes().first().title, AppTexts::appTitle);
    }

    void showLoginDialogResult()
    {
        whenModal([](QWidget &dialog) { child<QPushButton>(dialog, "agbnClose")->click(); });
        QVERIFY(!ShowLoginDialog());
        QVERIFY(shown().isEmpty());
        QVERIFY(gsCurYear.isEmpty());

        // Armed anew, since each whenModal serves one dialog. The empty password fits because no
        // file was written, and 2014 is the year selected.
        whenModal([](QWidget &dialog) { child<QPushButton>(dialog, "agbnLogin")->click(); });
        QVERIFY(ShowLoginDialog());
        QCOMPARE(gsCurYear, QStringLiteral("2014"));
    }
};

QTEST_MAIN(TestLoginDialogs)
#include "tst_login_dialogs.moc"
