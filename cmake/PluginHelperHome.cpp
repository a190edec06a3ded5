// Linked into the LV2 description helper: the helper creates the processor, which opens the
// program folder under HOME. At build time that must be a folder of the build tree, never the
// home of whoever builds.

#include <cstdlib>
#include <sys/stat.h>

namespace
{
    struct BuildTreeHome
    {
        BuildTreeHome()
        {
            mkdir (ZERVA_PLUGIN_HOME, 0755);
            setenv ("HOME", ZERVA_PLUGIN_HOME, 1);
            unsetenv ("XDG_CONFIG_HOME");
            // The helper shows no window: keep it off any X server that may be running.
            setenv ("DISPLAY", ":zerva-headless", 1);
        }
    };

    const BuildTreeHome buildTreeHome;
} // namespace

// The processor keeps the program's caches (fonts, images, the message manager's singletons)
// until the process ends; the helper's short life is not the place to judge leaks.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
