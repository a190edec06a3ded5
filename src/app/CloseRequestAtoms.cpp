#include "CloseRequestAtoms.h"

#include <dlfcn.h>

void makeCloseRequestAtomsKnown()
{
    // Through the same library JUCE loads for itself at run time (left loaded for it), on a
    // connection of its own that ends at once: the atoms stay known to the server for as long
    // as it runs.
    auto* x11 = dlopen ("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (x11 == nullptr)
        return;
    using OpenDisplay = void* (*) (const char*);
    using InternAtom = unsigned long (*) (void*, const char*, int);
    using CloseDisplay = int (*) (void*);
    const auto open = reinterpret_cast<OpenDisplay> (dlsym (x11, "XOpenDisplay"));
    const auto intern = reinterpret_cast<InternAtom> (dlsym (x11, "XInternAtom"));
    const auto close = reinterpret_cast<CloseDisplay> (dlsym (x11, "XCloseDisplay"));
    if (open != nullptr && intern != nullptr && close != nullptr)
        if (auto* display = open (nullptr))
        {
            intern (display, "WM_PROTOCOLS", 0);
            intern (display, "WM_DELETE_WINDOW", 0);
            close (display);
        }
}
