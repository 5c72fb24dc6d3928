/*
 * Carries out an audit script against the year database. After the reset, runSteps walks the steps
 * in order and passes each decision to the decide overload for its type; a probe calls runSteps
 * again for the steps it guards. Figure and line rules both end in record, which sets bError, and
 * line rules first append the numbers of the lines they found to sPosition. The rows of
 * tblAuditing are the state that the steps share.
 */
#include "core/audit/AuditRun.h"

#include "core/audit/AuditScripts.h"
#include "core/common/Currency.h"
#include "core/common/QzError.h"
#include "core/data/ColumnAdditions.h"
#include "core/data/Query.h"
#include "core/data/Transaction.h"

#include <QSqlRecord>

#include <type_traits>

namespace {

// The first record of a selection and how many records it returned.
struct SelectionRead
{
    QSqlRecord first;
    int records = 0;
};

// Steps through the whole selection to count it but keeps the first record alone; with no rows,
// the record stays empty and the count 0.
SelectionRead read(const DbConnection &db, const AuditSelection &selection)
{
    Query q(db, selection.sql, selection.params);
    SelectionRead r;
    if (q.next()) {
        r.first = q.raw().record();
        r.records = 1;
        while (q.next())
            ++r.records;
    }
    return r;
}

Currency figure(const QList<SelectionRead> &reads, const FigureRule::Figure &f, const AuditSelection &selection)
{
    const SelectionRead &r = reads.at(f.selection);
    if (r.records == 0)
        return {};
    const int column = r.first.indexOf(f.column);
    // Without this check a misspelt column would give an invalid value, which reads as zero and
    // could let a rule pass unnoticed.
    if (column < 0)
        throw QzError(QStringLiteral("审核规则读取的列 %1 不在查询结果中").arg(f.column), selection.sql);
    return Currency::fromVariant(r.first.value(column));
}

} // namespace

void AuditRun::run(const AuditRunContext &context)
{
    run(context, AuditScripts::of(context));
}

void AuditRun::run(const AuditRunContext &context, const AuditScript &script)
{
    // Stands before the transaction and outside the try block, so a failure here is not reworded
    // by the catch below.
    ColumnAdditions::addBeforeReading(context.year, context.traits.layout);
    try {
        Transaction transaction(context.year);
        // Exactly one of the two tests on progressBeforeReset calls this, so the bar opens once,
        // on the side of the reset that the script names.
        const auto open = [&] {
            if (context.progressOpened)
                context.progressOpened(script.progressMaximum);
        };
        if (script.progressBeforeReset)
            open();
        // Line rules append to sPosition, so without the emptying a second run would add its line
        // numbers to those of the first. Rules that a probe skips keep the bError of 0 set here.
        Query::exec(context.year, QStringLiteral("update tblAuditing set bError=0, sPosition=''"));
        if (!script.progressBeforeReset)
            open();
        runSteps(context, script.steps);
        transaction.commit();
    } catch (const DbError &e) {
        e.rethrowInWordsOf(QStringLiteral("审核报表失败，原有的审核结果没有改动！"));
    }
}

void AuditRun::runSteps(const AuditRunContext &context, const std::vector<AuditStep> &steps)
{
    for (const AuditStep &step : steps) {
        std::visit(
            [&](const auto &decision) {
                // std::visit instantiates the lambda for every alternative, and there is no decide
                // overload for std::monostate; the compile-time test drops the call for it.
                if constexpr (!std::is_same_v<std::decay_t<decltype(decision)>, std::monostate>)
                    decide(context, decision);
            },
            step.decision);
        // The bar moves after the decision, so steps guarded by a probe report their advances
        // before the probe reports its own.
        if (step.advance > 0 && context.advanced)
            context.advanced(step.advance);
    }
}

void AuditRun::decide(const AuditRunContext &context, const FigureReading &reading)
{
    QList<SelectionRead> reads;
    for (const AuditSelection &selection : reading.selections)
        reads << read(context.year, selection);

    // All verdicts are settled before the first is written. Every case must append exactly one,
    // because the loop below pairs failed[i] with rules[i]. With a = 100 and b = 120 both Differ
    // and Short fail; with a = 120 and b = 100 only Differ does.
    QList<bool> failed;
    for (const FigureRule &rule : reading.rules) {
        // AnyRecord needs no column, and figure() would throw on a name that is not in the result.
        const Currency a = rule.form == FigureRule::Form::AnyRecord
                               ? Currency()
                               : figure(reads, rule.a, reading.selections.at(rule.a.selection));
        switch (rule.form) {
        case FigureRule::Form::Differ:
            failed << (a != figure(reads, rule.b, reading.selections.at(rule.b.selection)));
            break;
        case FigureRule::Form::Short:
            failed << (a < figure(reads, rule.b, reading.selections.at(rule.b.selection)));
            break;
        case FigureRule::Form::NotZero:
            failed << !a.isZero();
            break;
        case FigureRule::Form::AnyRecord:
            failed << (reads.at(rule.a.selection).records > 0);
            break;
        }
    }
    for (int i = 0; i < reading.rules.size(); ++i)
        record(context, reading.rules[i].rule, failed[i]);
}

void AuditRun::decide(const AuditRunContext &context, const LineRule &rule)
{
    // The selection is read whole before the appends, which touch only tblAuditing.
    QList<qint64> lines;
    {
        // The first selected column must be the line number; further columns are ignored. The
        // inner block ends the query before the updates start.
        Query q(context.year, rule.selection.sql, rule.selection.params);
        while (q.next())
            lines << q.value(0).toLongLong();
    }
    for (qint64 line : lines)
        Query::exec(context.year,
                    QStringLiteral("update tblAuditing set sPosition = coalesce(sPosition, '') || ' ' || ? "
                                   "where nLineID = ?"),
                    {QString::number(line), rule.rule});
    record(context, rule.rule, !lines.isEmpty());
}

void AuditRun::decide(const AuditRunContext &context, const TableProbe &probe)
{
    const QString source = probe.columns.isEmpty()
                               ? probe.table
                               : QStringLiteral("(select %1 from %2)").arg(probe.columns, probe.table);
    const QVariant records = Query::scalar(context.year, QStringLiteral("select count(*) from %1").arg(source));
    // A single record does not count as content: with one the guarded steps are skipped, with two
    // they run.
    if (records.toLongLong() > 1)
        runSteps(context, probe.guarded);
}

void AuditRun::decide(const AuditRunContext &context, const RuleText &text)
{
    // The reset does not touch sRelation, so this text outlasts the run.
    Query::exec(context.year, QStringLiteral("update tblAuditing set sRelation = ? where nLineID = ?"),
                {text.text, text.rule});
}

void AuditRun::record(const AuditRunContext &context, int rule, bool failed)
{
    Query::exec(context.year, QStringLiteral("update tblAuditing set bError = ? where nLineID = ?"),
                {failed ? 1 : 0, rule});
}
