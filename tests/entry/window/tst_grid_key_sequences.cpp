#include "KeyModelRun.h"
#include "support/EnvironmentNumber.h"
#include "ui/common/AppSetup.h"

#include <QtTest>

#include <random>

namespace {

using KeyModelRun::Run;
using KeyModelRun::runAgainstModel;

// The keys drawn from: digits more often than the rest, so that figures get typed.
QList<KeyStroke> randomKeys(std::mt19937 &rng, bool list)
{
    static const QStringList words = QStringLiteral(
        "Tab Shift+Tab Enter Shift+Enter Ctrl+Enter Left Right Up Down Home End Esc F2 Delete Backspace Ctrl+V - . a "
        "ime:现 autosave").split(QLatin1Char(' '));
    static const QStringList lineWords{QStringLiteral("增行"), QStringLiteral("插行"), QStringLiteral("删行")};
    const int length = 1 + int(rng() % 40);
    QStringList drawn;
    for (int i = 0; i < length; ++i) {
        const unsigned pick = rng() % 100;
        if (pick < 35)
            drawn << QString::number(rng() % 10);
        else if (list && pick < 40)
            drawn << lineWords[int(rng() % 3)];
        else
            drawn << words[int(rng() % words.size())];
    }
    return parseKeys(drawn.join(QLatin1Char(' ')));
}

// The shortest sequence that still fails: keys left out one at a time while the run still fails.
Run shortestFailing(Run run)
{
    for (bool shorter = true; shorter;) {
        shorter = false;
        for (int i = 0; i < run.keys.size(); ++i) {
            Run less = run;
            less.keys.removeAt(i);
            if (!runAgainstModel(less).isEmpty()) {
                run = less;
                shorter = true;
                --i;
            }
        }
    }
    return run;
}

} // namespace

class TestGridKeySequences : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    // Seeded random sequences of keys on every tab of the 2015 and the 2010 window, each key to whatever has the
    // focus, compared after every key with the key model, then 保存 and the stored rows. A failure prints the seed
    // and the shortest sequence that still fails. QZ_KEY_SEED sets the first seed, QZ_KEY_SEQUENCES their number.
    void randomSequencesFollowTheModel()
    {
        const quint32 first = environmentNumber("QZ_KEY_SEED", 1);
        const quint32 count = environmentNumber("QZ_KEY_SEQUENCES", 60);
        for (quint32 seed = first; seed < first + count; ++seed) {
            std::mt19937 rng(seed);
            Run run;
            run.year = seed % 2 ? QStringLiteral("2015") : QStringLiteral("2010");
            const int tabs = run.year == QLatin1String("2015") ? 11 : 9;
            run.tab = int((seed / 2) % tabs); // every tab of both windows within the first 22 seeds
            run.start = int(rng() % 1000);
            bool list = false;
            {
                KeyWindow probe(run.year);
                list = probe.list(run.tab) != nullptr;
            }
            run.keys = randomKeys(rng, list);
            const QString failure = runAgainstModel(run);
            if (qEnvironmentVariableIsSet("QZ_KEY_VERBOSE"))
                qInfo("seed %u, %s: %s", seed, qPrintable(run.where()), qPrintable(joinKeys(run.keys)));
            if (failure.isEmpty())
                continue;
            const Run shortest = shortestFailing(run);
            QFAIL(qPrintable(QStringLiteral("seed %1, %2\n  keys: %3\n  %4\n  shortest failing: %5\n  %6")
                                 .arg(seed)
                                 .arg(run.where(), joinKeys(run.keys), failure, joinKeys(shortest.keys),
                                      runAgainstModel(shortest))));
        }
    }
};

QTEST_MAIN(TestGridKeySequences)
#include "tst_grid_key_sequences.moc"
