// The benchmark's one changed program: see ProgramChangeProbe.h.

#include "ProgramChangeProbe.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/DraxonAudioProcessor.h"
#include "app/AboutPanel.h"
#include "app/MainComp.h"
#include "app/MainWindow.h"
#include "format/ProgramLayout.h"
#include "model/BankClasses.h"

namespace
{
    constexpr int pollMs = 10;

    // True once the program has been changed (or cannot be: a program without a record).
    bool changeWhenReady (MainComp& main, int program)
    {
        auto* bank = main.getProcessor().getEngine().qor.programBank;
        if (bank == nullptr || !bank->store.hasSlot (program))
            return false;

        // The last character of the name flips between two letters, so that every run changes
        // the bytes the last run wrote and the bank's size stays the same.
        auto record = bank->store.recordBytes (program);
        const auto at = (size_t) (ProgramLayout::name.offset + ProgramLayout::name.size - 1);
        if (record.getSize() <= at)
        {
            std::fprintf (stderr, "program %d has no record to change\n", program);
            return true;
        }
        auto& character = static_cast<char*> (record.getData())[at];
        character = character == 'x' ? 'y' : 'x';
        bank->store.replaceObject (program, record);
        bank->sendChangeMessage();

        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf ("zerva-program-changed %lld\n",
                     (long long) std::chrono::duration_cast<std::chrono::nanoseconds> (now).count());
        std::fflush (stdout);
        return true;
    }

    // Program mode is up once the start-up panel has gone and the program selector shows.
    bool programModeUp (MainComp& main)
    {
        return main.screen<AboutPanel>() == nullptr && main.isOpen (ScreenCode::programSelector);
    }

    void poll (juce::Component::SafePointer<MainWindow> window, int program)
    {
        juce::Timer::callAfterDelay (pollMs,
                                     [window, program]
                                     {
                                         if (window == nullptr)
                                             return;
                                         auto* main = window->getMainComp();
                                         if (main != nullptr && programModeUp (*main) &&
                                             changeWhenReady (*main, program))
                                             return;
                                         poll (window, program);
                                     });
    }
} // namespace

void changeOneProgramWhenAsked (juce::Component::SafePointer<MainWindow> window)
{
    const char* asked = std::getenv ("ZERVA_BENCH_CHANGE_PROGRAM");
    const int program = asked != nullptr ? std::atoi (asked) : 0;
    if (program > 0)
        poll (window, program);
}
