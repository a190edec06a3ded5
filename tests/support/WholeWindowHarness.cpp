#include "WholeWindowHarness.h"

#include <gtest/gtest.h>

#include "midi/PortsFile.h"
#include "model/FileLocations.h"

// Stands in for the application object (OskelEditorApplication, not built into the tests): the
// window asks it to quit, and the harness ends the way the application then does, outside the
// callback that asked.
class WholeWindowHarness::StandInApplication final : public juce::JUCEApplication
{
public:
    explicit StandInApplication (WholeWindowHarness& h)
        : harness (h)
    {
    }

    const juce::String getApplicationName() override { return "Zerva Controller"; }
    const juce::String getApplicationVersion() override { return "1.0.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }
    void initialise (const juce::String&) override {}
    void shutdown() override {}
    // As the application answers: through the session's close, whose quit ends the loop.
    void systemRequestedQuit() override
    {
        harness.quitWasRequested = true;
        if (harness.session == nullptr)
            *harness.loopEndAsked = true;
        else
            harness.session->close ([asked = harness.loopEndAsked] { *asked = true; });
    }

    // JUCE takes an application object for one made by its own start-up only when a factory is
    // registered; this one is never called.
    static juce::JUCEApplicationBase* neverCreated() { return nullptr; }

private:
    WholeWindowHarness& harness;
};

namespace
{
    juce::File buildFolder (const char* path) { return juce::File (juce::String (path)); }
} // namespace

WholeWindowHarness::WholeWindowHarness()
{
    // Without a display of its own the window would land on the user's screen or nowhere.
    const auto display = juce::SystemStats::getEnvironmentVariable ("DISPLAY", {});
    if (display.isEmpty() || display == ":zerva-headless")
        ADD_FAILURE() << "whole-window tests need an X server: run them through tests/support/with_xvfb.sh";

    juce::JUCEApplicationBase::createInstance = &StandInApplication::neverCreated;
    application = std::make_unique<StandInApplication> (*this);
    savePorts (instrumentPorts, instrumentPorts);
}

WholeWindowHarness::~WholeWindowHarness()
{
    shutDown();
    application = nullptr;
    juce::JUCEApplicationBase::createInstance = nullptr;
}

void WholeWindowHarness::savePorts (const juce::String& input, const juce::String& output)
{
    const auto bytes = PortsFile::encode ({ input, output, "NONE" });
    portsFile().getParentDirectory().createDirectory();
    EXPECT_TRUE (portsFile().replaceWithData (bytes.getData(), bytes.getSize()));
}

void WholeWindowHarness::forgetPorts() { portsFile().deleteFile(); }

SimulatedZerva& WholeWindowHarness::addDevice (const SimulatedZerva::DeviceNames& names)
{
    otherDevices.push_back (std::make_unique<SimulatedZerva> (loopback, names));
    return *otherDevices.back();
}

// The application's own start-up.
void WholeWindowHarness::start()
{
    begin();
    // The window system has the window, the editor has been built behind the start-up picture,
    // and the first messages of start-up have run, before the test looks at it.
    auto& w = window();
    ASSERT_TRUE (pumpUntil ([&] { return w.isShowing() && w.getPeer() != nullptr && session->isRunning(); }, 10000))
        << "the editor was not built";
    pumpFor (50);
}

void WholeWindowHarness::begin()
{
    ASSERT_FALSE (isOpen()) << "started twice";
    session = std::make_unique<AppSession> (errorLog);
}

void WholeWindowHarness::shutDown()
{
    if (session == nullptr)
        return;
    // As the application ends (OskelEditorApplication::shutdown).
    session->shutDown();
    session = nullptr;
}

DraxonAudioProcessor& WholeWindowHarness::processor()
{
    jassert (session != nullptr && session->isRunning());
    return session->getProcessor();
}

MainWindow& WholeWindowHarness::window()
{
    jassert (isOpen());
    return *session->getWindow();
}

MainComp& WholeWindowHarness::mainComp()
{
    auto* comp = window().getMainComp();
    jassert (comp != nullptr);
    return *comp;
}

//==============================================================================
std::vector<juce::Component*> WholeWindowHarness::showingComponents() const
{
    std::vector<juce::Component*> all;
    std::function<void (juce::Component&)> walk = [&] (juce::Component& c)
    {
        if (!c.isShowing())
            return;
        all.push_back (&c);
        for (int i = c.getNumChildComponents(); --i >= 0;)
            walk (*c.getChildComponent (i));
    };
    auto& desktop = juce::Desktop::getInstance();
    for (int i = desktop.getNumComponents(); --i >= 0;)
        walk (*desktop.getComponent (i));
    return all;
}

juce::Component* WholeWindowHarness::findNamed (const juce::String& nameOrId) const
{
    return find<juce::Component> ([&] (juce::Component& c)
                                  { return c.getName() == nameOrId || c.getComponentID() == nameOrId; });
}

//==============================================================================
juce::ComponentPeer& WholeWindowHarness::peer()
{
    auto* p = window().getPeer();
    jassert (p != nullptr);
    return *p;
}

WholeWindowHarness::PeerPoint WholeWindowHarness::inPeer (juce::Component& target, juce::Point<int> point)
{
    auto* targetPeer = target.getPeer();
    if (targetPeer == nullptr)
    {
        ADD_FAILURE() << "input for a component that is not on the desktop: " << target.getName().toStdString();
        return {};
    }
    return { targetPeer, targetPeer->getComponent().getLocalPoint (&target, point).toFloat() };
}

// Coordinates are taken in the peer before the first event, so that a target that goes away
// (a panel closing on a press) or moves (a window dragged by its caption) still gets the rest
// of the gesture where the user's mouse would be.
void WholeWindowHarness::send (const PeerPoint& at, juce::ModifierKeys mods)
{
    if (at.peer == nullptr || !juce::ComponentPeer::isValidPeer (at.peer))
        return;
    // Event times move forward even when a test sends events faster than the clock ticks, so
    // that two presses count as a double click only when meant to.
    lastEventTime = juce::jmax (lastEventTime + 1, juce::Time::currentTimeMillis());
    juce::ModifierKeys::currentModifiers = mods;
    at.peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, at.position, mods,
                               juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                               lastEventTime);
}

void WholeWindowHarness::moveMouse (juce::Component& target, juce::Point<int> point)
{
    send (inPeer (target, point), {});
}

void WholeWindowHarness::press (juce::Component& target, juce::Point<int> point, juce::ModifierKeys mods)
{
    const auto at = inPeer (target, point);
    send (at, {});
    send (at, mods);
}

void WholeWindowHarness::release (juce::Component& target, juce::Point<int> point)
{
    send (inPeer (target, point), {});
}

void WholeWindowHarness::clickAt (juce::Component& target, juce::Point<int> point, juce::ModifierKeys mods)
{
    const auto at = inPeer (target, point);
    send (at, {});
    send (at, mods);
    send (at, {});
    pumpFor (0);
}

void WholeWindowHarness::click (juce::Component& target, juce::ModifierKeys mods)
{
    clickAt (target, target.getLocalBounds().getCentre(), mods);
}

void WholeWindowHarness::doubleClickAt (juce::Component& target, juce::Point<int> point)
{
    const auto at = inPeer (target, point);
    send (at, {});
    for (int i = 0; i < 2; ++i)
    {
        send (at, juce::ModifierKeys::leftButtonModifier);
        send (at, {});
    }
    pumpFor (0);
}

void WholeWindowHarness::drag (juce::Component& target, juce::Point<int> from, juce::Point<int> to, int steps)
{
    // A window moved by the drag moves its peer's origin with it, as the window system's
    // pointer stays put in screen space: the path is kept in screen coordinates.
    const auto start = inPeer (target, from);
    if (start.peer == nullptr)
        return;
    const auto screenStart = start.peer->localToGlobal (start.position);
    const auto screenEnd = screenStart + (to - from).toFloat();
    const auto at = [&] (juce::Point<float> screen)
    {
        return PeerPoint{ start.peer, juce::ComponentPeer::isValidPeer (start.peer) ? start.peer->globalToLocal (screen)
                                                                                    : juce::Point<float>() };
    };
    send (start, {});
    send (start, juce::ModifierKeys::leftButtonModifier);
    for (int i = 1; i <= juce::jmax (1, steps); ++i)
    {
        send (at (screenStart + (screenEnd - screenStart) * ((float) i / (float) juce::jmax (1, steps))),
              juce::ModifierKeys::leftButtonModifier);
        pumpFor (0);
    }
    send (at (screenEnd), {});
    pumpFor (0);
}

void WholeWindowHarness::wheel (juce::Component& target, juce::Point<int> point, float deltaY)
{
    moveMouse (target, point);
    lastEventTime = juce::jmax (lastEventTime + 1, juce::Time::currentTimeMillis());
    juce::MouseWheelDetails details{ 0.0f, deltaY, false, false, false };
    const auto at = inPeer (target, point);
    if (at.peer != nullptr)
        at.peer->handleMouseWheel (juce::MouseInputSource::InputSourceType::mouse, at.position, lastEventTime, details);
    pumpFor (0);
}

void WholeWindowHarness::pressKey (const juce::KeyPress& key)
{
    // The window system delivers keys to the window that has the focus.
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    auto* target = focused != nullptr && focused->getPeer() != nullptr ? focused->getPeer() : &peer();
    juce::ModifierKeys::currentModifiers = key.getModifiers();
    target->handleKeyPress (key);
    juce::ModifierKeys::currentModifiers = {};
    pumpFor (0);
}

void WholeWindowHarness::type (const juce::String& text)
{
    for (auto c : text)
        pressKey (juce::KeyPress ((int) c, {}, c));
}

//==============================================================================
juce::AlertWindow* WholeWindowHarness::waitForNotice (const char* file, int line)
{
    juce::AlertWindow* shown = nullptr;
    pumpUntil (
        [&]
        {
            shown = find<juce::AlertWindow>();
            return shown != nullptr;
        },
        5000, file, line);
    return shown;
}

bool WholeWindowHarness::dismissNotice (juce::AlertWindow& box, const char* file, int line)
{
    auto* ok = find<juce::TextButton> (
        [&] (juce::TextButton& b)
        { return b.getButtonText() == "OK" && b.findParentComponentOfClass<juce::AlertWindow>() == &box; });
    if (ok == nullptr)
        return false;
    click (*ok);
    return pumpUntil ([&] { return find<juce::AlertWindow>() == nullptr; }, 5000, file, line);
}

bool WholeWindowHarness::pumpUntil (const std::function<bool()>& condition, int timeoutMs, const char* file, int line)
{
    return ::pumpUntil (condition, timeoutMs, file, line);
}

bool WholeWindowHarness::holdsWithin (const std::function<bool()>& condition, int timeoutMs)
{
    return ::holdsWithin (condition, timeoutMs);
}

void WholeWindowHarness::pumpFor (int milliseconds) { ::pumpFor (milliseconds); }

bool WholeWindowHarness::waitForSent (const std::function<bool (const Bytes&)>& match, int timeoutMs, const char* file,
                                      int line)
{
    return pumpUntil (
        [&]
        {
            const auto sent = zerva.received();
            return std::any_of (sent.begin(), sent.end(), match);
        },
        timeoutMs, file, line);
}

bool WholeWindowHarness::waitForSent (const Bytes& message, int timeoutMs, const char* file, int line)
{
    return waitForSent ([&] (const Bytes& m) { return m == message; }, timeoutMs, file, line);
}

//==============================================================================
WindowContactSheet& WholeWindowHarness::contactSheet()
{
    static WindowContactSheet sheet (buildFolder (ZERVA_WINDOW_SHOTS), buildFolder (ZERVA_WINDOW_SHEETS));
    return sheet;
}

// The window with whatever shows over it in windows of its own (message boxes, menus, the
// library window), each drawn where it stands on the screen, back to front.
juce::Image WholeWindowHarness::screenshot (const juce::String& family, const juce::String& caption)
{
    pumpFor (20);
    auto& top = window();
    const auto area = top.getScreenBounds();
    auto image = top.createComponentSnapshot (top.getLocalBounds(), true, 1.0f);
    {
        juce::Graphics g (image);
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
        {
            auto* other = desktop.getComponent (i);
            if (other == &top || !other->isShowing() || !other->getScreenBounds().intersects (area))
                continue;
            const auto at = other->getScreenPosition() - area.getPosition();
            g.drawImageAt (other->createComponentSnapshot (other->getLocalBounds(), true, 1.0f), at.x, at.y);
        }
    }
    contactSheet().add (family, caption, image);
    return image;
}

bool WholeWindowHarness::waitUntilNothingIsModal (int timeoutMs, const char* file, int line)
{
    return pumpUntil ([] { return juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0; },
                      timeoutMs, file, line);
}

//==============================================================================
void WholeWindowHarness::closeWindow()
{
    peer().handleUserClosingWindow();
    pumpFor (0);
}

bool WholeWindowHarness::messageLoopStopped() { return juce::MessageManager::getInstance()->hasStopMessageBeenSent(); }

bool WholeWindowHarness::quitAsTheApplicationDoes (int timeoutMs)
{
    if (messageLoopStopped())
    {
        shutDown();
        return true;
    }
    // Both waits may rightly end without their condition: the caller is told by the result. A
    // message box that waits for the user outlives this call, and the next call goes on from
    // there once the test has dismissed it.
    if (!holdsWithin ([&] { return quitWasRequested; }, timeoutMs))
        return false;
    if (!holdsWithin ([&] { return *loopEndAsked; }, timeoutMs))
        return false;
    shutDown();
    return true;
}
