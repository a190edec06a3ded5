#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <sstream>

#include "LoopbackMidi.h"
#include "SimulatedZerva.h"
#include "TempHome.h"
#include "WindowContactSheet.h"
#include "app/AppSession.h"
#include "app/DraxonAudioProcessor.h"
#include "app/FileProblemNotice.h"
#include "app/MainComp.h"
#include "app/MainWindow.h"

// The whole program in the test's process: the processor and the main window with its main
// editor, started as the application starts them, on loopback MIDI devices with the simulated
// instrument behind "Zerva USB MIDI" and HOME in a fresh folder of its own. It needs a real X
// server (tests/support/with_xvfb.sh gives each test one of its own).
//
// Input goes in through the window's peer as the window system delivers it, so hit testing,
// modal panels, focus and double-click timing work as they do for a user. Nothing here waits by
// sleeping: every wait pumps the message loop until its condition holds or its deadline passes.
//
// A test of a screen:
//     WholeWindowHarness app;
//     app.start();
//     app.click (*app.find<SomeButton> ([] (auto& b) { return b.getName() == "MIXER"; }));
//     ASSERT_TRUE (app.pumpUntil ([&] { return app.find<MixerScreen>() != nullptr; }));
//     app.screenshot ("mixer", "the mixer after MIXER");
class WholeWindowHarness final
{
public:
    static constexpr const char* instrumentPorts = "Zerva USB MIDI";

    WholeWindowHarness();
    // Shuts down as the application does when the window is still open.
    ~WholeWindowHarness();

    //==============================================================================
    // Before start: the ports file the program finds. By default it names the instrument's
    // ports, as after a session with it; "NONE" stands for no port.
    void savePorts (const juce::String& input, const juce::String& output);
    void forgetPorts(); // no ports file at all, as on a first run

    // Another device on the system, listed after the instrument's ports: another synthesizer
    // (give it answerAs or setSilent), a second pair of ports, the instrument behind a port
    // pair named differently on each side. Before start, so that the program lists it.
    SimulatedZerva& addDevice (const SimulatedZerva::DeviceNames& names);

    // The application's start-up (AppSession): the look and feel, the main window at 100, 0,
    // 1024 x 768 with the start-up picture, then, once that is painted, the processor, the main
    // editor and the notice of files left unread. Returns with the editor built.
    void start();
    // The same start, returning as soon as the window is made (its start-up picture painted when
    // the window is already on the screen), for a test that acts while the editor is still to
    // be built.
    void begin();
    bool isOpen() const noexcept { return session != nullptr && session->getWindow() != nullptr; }
    bool editorBuilt() const noexcept { return session != nullptr && session->isRunning(); }
    // The processor is made, with the files the start reads.
    bool filesRead() const noexcept { return session != nullptr && session->hasReadItsFiles(); }

    //==============================================================================
    SimulatedZerva& instrument() noexcept { return zerva; }
    LoopbackMidiBackend& devices() noexcept { return loopback; }
    const TempHome& home() const noexcept { return tempHome; }
    DraxonAudioProcessor& processor();
    MidiCntrState& engine() { return processor().getEngine(); }
    WindowSession& windowSession() { return processor().getWindowSession(); }
    MainWindow& window();
    MainComp& mainComp();

    //==============================================================================
    // Finding components among all that show on the desktop (the main window, its screens and
    // panels, menus and windows of their own): the front window first, and within a window a
    // component before its children, the children from the front one back.
    std::vector<juce::Component*> showingComponents() const;

    template <typename C = juce::Component> C* find (const std::function<bool (C&)>& match = nullptr) const
    {
        for (auto* c : showingComponents())
            if (auto* typed = dynamic_cast<C*> (c))
                if (match == nullptr || match (*typed))
                    return typed;
        return nullptr;
    }

    template <typename C = juce::Component> std::vector<C*> findAll() const
    {
        std::vector<C*> all;
        for (auto* c : showingComponents())
            if (auto* typed = dynamic_cast<C*> (c))
                all.push_back (typed);
        return all;
    }

    // By the component's name or its component id.
    juce::Component* findNamed (const juce::String& nameOrId) const;

    //==============================================================================
    // Synthetic input through the window's peer. Points are in the target's own coordinates.
    void click (juce::Component& target, juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier);
    void clickAt (juce::Component& target, juce::Point<int> point,
                  juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier);
    void doubleClickAt (juce::Component& target, juce::Point<int> point);
    void press (juce::Component& target, juce::Point<int> point,
                juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier);
    void release (juce::Component& target, juce::Point<int> point);
    void moveMouse (juce::Component& target, juce::Point<int> point);
    // A press at from, moves in steps, a release at to.
    void drag (juce::Component& target, juce::Point<int> from, juce::Point<int> to, int steps = 8);
    void wheel (juce::Component& target, juce::Point<int> point, float deltaY);
    // A key to the focused component (the main window when nothing has the focus), as the
    // window system delivers it.
    void pressKey (const juce::KeyPress& key);
    void type (const juce::String& text);

    //==============================================================================
    // Time passes only while the message loop runs. A wait whose time runs out fails the test
    // at the place of the call (the caller's, by default).
    bool pumpUntil (const std::function<bool()>& condition, int timeoutMs = 5000, const char* file = __builtin_FILE(),
                    int line = __builtin_LINE());
    // Whether condition comes to hold within the time, with no failure when it does not: for a
    // check that something does not happen.
    bool holdsWithin (const std::function<bool()>& condition, int timeoutMs);
    // Lets timers, change messages and repaints run for a while, for a picture or a check that
    // something did not happen.
    void pumpFor (int milliseconds);

    // The message box that tells a problem, once it shows; null (and a failure at the caller's
    // place) when none comes.
    juce::AlertWindow* waitForNotice (const char* file = __builtin_FILE(), int line = __builtin_LINE());
    // The box's OK button, clicked as the player does; whether the box then went.
    bool dismissNotice (juce::AlertWindow& box, const char* file = __builtin_FILE(), int line = __builtin_LINE());

    // Pumps until no modal panel (the start-up about panel, a dialog) holds the input.
    bool waitUntilNothingIsModal (int timeoutMs = 5000, const char* file = __builtin_FILE(),
                                  int line = __builtin_LINE());

    // What the instrument received from the program, in order.
    std::vector<Bytes> sentToInstrument() const { return zerva.received(); }
    // Pumps until the instrument has received a message that match accepts.
    bool waitForSent (const std::function<bool (const Bytes&)>& match, int timeoutMs = 5000,
                      const char* file = __builtin_FILE(), int line = __builtin_LINE());
    bool waitForSent (const Bytes& message, int timeoutMs = 5000, const char* file = __builtin_FILE(),
                      int line = __builtin_LINE());

    //==============================================================================
    // A picture of the whole window as it is now, after pending repaints; stored in the build
    // folder and added to the contact sheet of the family (build/.../window-<family>.png).
    juce::Image screenshot (const juce::String& family, const juce::String& caption);
    static WindowContactSheet& contactSheet();

    //==============================================================================
    // The window's close as the window system delivers it (the close the user asks for).
    void closeWindow();
    // Whether the window has asked the application to quit.
    bool quitRequested() const noexcept { return quitWasRequested; }
    // Whether something stopped the message loop, as the caption bar's close button does; the
    // application then shuts down, and no message runs any more in this process.
    static bool messageLoopStopped();
    // Whether the application, answering a quit request, has asked its message loop to end
    // (after the close's save, and after the user read what it could not write).
    bool loopEndRequested() const noexcept { return *loopEndAsked; }
    // Pumps until the application is asked to quit and its session's close has asked the loop
    // to end (the window leaves the screen, the files are written, and a message box over the
    // window brought back tells what failed and waits for the user), then ends as the
    // application does: the window with its main editor goes, what was not written is tried
    // again and the processor goes. After the message loop was stopped it ends at once, as the
    // application does when its loop returns. False when nobody asked, or while a message box
    // waits: dismiss it and call again.
    bool quitAsTheApplicationDoes (int timeoutMs = 5000);

    // What the program wrote on its error output (the file problems it told).
    juce::String errorOutput() const { return errorLog.str(); }

    static constexpr const char* identityRequest = "F07E7F0601F7";

private:
    class StandInApplication;
    struct PeerPoint
    {
        juce::ComponentPeer* peer = nullptr;
        juce::Point<float> position;
    };
    juce::ComponentPeer& peer();
    PeerPoint inPeer (juce::Component& target, juce::Point<int> point);
    void send (const PeerPoint& at, juce::ModifierKeys mods);
    void shutDown();

    TempHome tempHome;
    LoopbackMidiBackend loopback;
    MidiDeviceBackend::ScopedOverride useLoopback{ loopback };
    SimulatedZerva zerva{ loopback, instrumentPorts };
    std::vector<std::unique_ptr<SimulatedZerva>> otherDevices;
    std::unique_ptr<StandInApplication> application;
    std::ostringstream errorLog;
    std::unique_ptr<AppSession> session;
    bool quitWasRequested = false;
    std::shared_ptr<bool> loopEndAsked = std::make_shared<bool> (false);
    juce::int64 lastEventTime = 0;

    JUCE_DECLARE_NON_COPYABLE (WholeWindowHarness)
};
