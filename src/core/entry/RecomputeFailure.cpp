/*
 * Turns what a recompute throws into a hint text. Handlers are tried in order: the two errors an
 * Edit silences stand before QzError and std::exception, which answer alike for either cause.
 */
#include "core/entry/RecomputeFailure.h"

#include "core/common/CurrencyOverflow.h"
#include "core/entry/CellAmount.h"

QString RecomputeFailure::run(Cause cause, const std::function<void()> &recompute)
{
    try {
        recompute();
    } catch (const UnreadableCellText &) {
        return cause == Cause::Edit ? QString() : unreadableText();
    } catch (const CurrencyOverflow &e) {
        return cause == Cause::Edit ? QString() : e.text();
    } catch (const QzError &e) {
        return e.text();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

QString RecomputeFailure::unreadableText()
{
    return QStringLiteral("数字不合法，可能包含“--”");
}
