#pragma once

#include <cstdint>
#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "../controlmap/ControlMap.h"
#include "../events/ControlEvent.h"

class MarvolenCont;

// What a screen is opened with. Each screen reads the fields it needs: a selector its object
// type, channel and object number; a dialog its mode as well.
struct ScreenArgs
{
    int type = 0;    // object type or FX slot
    int channel = 0; // 0-based
    int number = 0;  // program, setup, object, chain, zone or layer number
    int mode = 0;    // how a dialog opens
    // The control the value entry panel edits.
    MarvolenCont* control = nullptr;
};

// Where a screen goes as it opens or as the editor is laid out again.
struct ScreenStage
{
    // Below the caption bar, inside the side panels, down to the editor's bottom.
    juce::Rectangle<int> content;
    // The whole editor.
    juce::Rectangle<int> editor;
    // Where the selectors, the browsers, the program window and the parameter table end: above
    // the footer's row, whose connection text stays in sight under them.
    int selectorBottom = 0;
};

// A row change of the control map as the drain hands it on: decoded once through the map, so
// that a screen needs no map of its own to know what the row is.
struct ScreenRowEvent
{
    int row = 0;
    int value = 0;
    RowScope scope = RowScope::none;
    RowType type{};
    int channel = 0;
};

// What a screen tells the editor that hosts it: the screen's code, its word (see ControlEvent),
// and, for a request to enter a control's value, the control.
struct ScreenEvent
{
    int screenCode = 0;
    ControlEvent::Word word = 0;
    MarvolenCont* control = nullptr;
};

// The one ear of the hosting editor for every screen's reports.
class ScreenListener
{
public:
    virtual ~ScreenListener() = default;
    virtual void screenEvent (const ScreenEvent& event) = 0;
};

// What every screen of the main editor is to the editor that hosts it: known by its code, it
// is opened with its arguments, closed, laid out in the content area, and told of the engine's
// news as the editor drains the engine's queues (every MIDI word of a run before the row events
// of that run). A screen keeps its own fields up to date from that news. Everything has a quiet
// default; a screen overrides what it does.
class Screen
{
public:
    Screen();
    virtual ~Screen();

    // The code the host keeps the screen under.
    virtual int getScreenCode() const = 0;

    // What the screen does to itself as the editor opens it (made, if it was not, and marked
    // open already), closes it (still built), or lays it out again while it is open. What the
    // opening does to other screens is the editor's rule, not the screen's.
    virtual void openScreen (const ScreenArgs& args, const ScreenStage& stage) { juce::ignoreUnused (args, stage); }
    virtual void closeScreen() {}
    virtual void layoutScreen (const ScreenStage& stage) { juce::ignoreUnused (stage); }

    // A word of the engine's MIDI event queue (see MidiEventWord).
    virtual void engineMidiEvent (uint32_t word) { juce::ignoreUnused (word); }
    virtual void engineRowEvent (const ScreenRowEvent& event) { juce::ignoreUnused (event); }

    // Who hears the screen's reports. Null drops them, the ones still on their way as well:
    // the host does that as the screen leaves it.
    void setScreenListener (ScreenListener* listener) noexcept;

protected:
    // Tells the listener on a later message, never from inside the call that reports: the
    // listener may close or delete the screen, and the screen's own click or callback is
    // usually the caller. Reports arrive in the order they were made; those of a deleted
    // screen, or of one whose listener went, are dropped.
    void report (ControlEvent::Word word, MarvolenCont* control = nullptr);
    // The same, told before this returns, behind the reports still on their way: only for a
    // caller that is not the screen's own click or callback.
    void reportNow (ControlEvent::Word word);

private:
    class ReportQueue;
    std::unique_ptr<ReportQueue> reports;

    JUCE_DECLARE_NON_COPYABLE (Screen)
};

// Brings a child in front of its siblings and keeps it there.
inline void bringToFront (juce::Component& c)
{
    c.setAlwaysOnTop (false);
    c.setAlwaysOnTop (true);
}

// Hides a kept screen off the window at 50 x 50, remembering where it was.
template <typename Kept> void parkScreen (Kept& screen, juce::Point<int> at)
{
    screen.homeRectangle = screen.getBounds();
    screen.setVisible (false);
    screen.setBounds (at.x, at.y, 50, 50);
}
