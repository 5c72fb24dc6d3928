#pragma once

#include <functional>

// Runs one command of a window the way the message loop would: a silent abort ends it without a word, any other
// error ends it with a box titled with the application title (the error's details behind its details button), and
// the program goes on. Returns true when the command ran to its end.
bool RunCommand(const std::function<void()> &command);

// A slot that runs its body inside RunCommand.
template <typename F>
auto guarded(F body)
{
    return [body = std::move(body)](auto &&...args) { RunCommand([&] { body(args...); }); };
}
