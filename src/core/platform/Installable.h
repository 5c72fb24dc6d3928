#pragma once

// The one implementation of an outside piece that the program uses, installed once at start (main.cpp); tests
// install the real one or a fake. Not owned; nullptr removes it.
template <class Interface>
class Installable
{
public:
    static Interface *installed() { return s_installed; }
    static void install(Interface *implementation) { s_installed = implementation; }

private:
    static inline Interface *s_installed = nullptr;
};
