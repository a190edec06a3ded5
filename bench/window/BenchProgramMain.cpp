// The program as the start-up benchmark runs it: its own application, with the probes that report
// the window's first paints and change a program when the benchmark asks hooked onto its window.

#include "FirstPaintProbe.h"
#include "ProgramChangeProbe.h"
#include "app/AboutPanel.h"
#include "app/MainComp.h"
#include "app/MainWindow.h"
#include "app/OskelEditorApplication.h"

namespace
{
    void attachProbes (MainWindow& window)
    {
        // The click on the start-up panel is shown once the panel has gone and Program mode is up.
        attachFirstPaintProbe (window,
                               [&window]
                               {
                                   auto* main = window.getMainComp();
                                   return main != nullptr && main->screen<AboutPanel>() == nullptr &&
                                          main->isOpen (ScreenCode::programSelector);
                               });
        changeOneProgramWhenAsked (&window);
    }
} // namespace

class BenchZervaApplication final : public OskelEditorApplication
{
public:
    BenchZervaApplication()
        : OskelEditorApplication (attachProbes)
    {
    }
};

START_JUCE_APPLICATION (BenchZervaApplication)
