#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the Qt application the core needs, a private copy of the installation's
// databases in a temporary folder (nothing is written outside it), and how a finding is reported.
namespace FuzzSupport {
// Starts the application and, once, the private installation with ProgramFolder pointed at it. Returns the
// temporary folder, in which a target may make files of its own.
const QString &start();

// The input as the bytes it is, and as UTF-8 text.
QByteArray bytes(const std::uint8_t *data, std::size_t size);

// Whether a cell loaded after a save shows what the grid showed before it: the same text but for blanks around
// it (an empty name may be stored as a blank), or the same amount (a computed total shows 0 as "0.00", the load
// as an empty cell).
bool sameCell(const QString &shown, const QString &loaded);

// A finding: an input that the parser accepted and a later step could not use, or a check that failed. Prints
// the step and what it said, then aborts, so that the fuzzer keeps the input and the corpus run fails.
[[noreturn]] void finding(const char *step, const QString &said = {});
// A finding unless the condition holds.
inline void require(bool condition, const char *step, const QString &said = {})
{
    if (!condition)
        finding(step, said);
}
}
