// Closes a window as its user does through a window manager, for the tests that run the real
// application: send_window_close WINDOW-ID (as xwininfo prints it). Ends with status 0 once the
// request has been sent.
#include <cstdlib>
#include <cstdio>

#include "WindowSystemClose.h"

int main (int argc, char** argv)
{
    char* end = nullptr;
    const auto window = argc == 2 ? std::strtoul (argv[1], &end, 0) : 0;
    if (window == 0 || end == nullptr || *end != '\0')
    {
        std::fprintf (stderr, "usage: send_window_close WINDOW-ID\n");
        return 2;
    }
    return sendWindowSystemClose (window) ? 0 : 1;
}
