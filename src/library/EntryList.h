#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

#include "../events/ControlEvent.h"
#include "../model/FileProblems.h"

// What the two entry lists of the library manager share: rows of a name each, one selected
// row, a scroll bar with a thumb that steps, drags and follows the wheel, and the events the
// owner reads after each change message. A subclass says only what a row is called.
class EntryList : public juce::Component,
                  private juce::Timer,
                  public juce::ChangeListener,
                  public juce::ChangeBroadcaster
{
public:
    // What the list reports, with the selected entry index as the value.
    enum EventKind
    {
        rowSelected = 7,
        doubleClicked = 13
    };

    EntryList();
    ~EntryList() override;

    int getNumRows() const noexcept { return rowMap.size(); }
    int entryOfRow (int row) const noexcept { return rowMap[row]; }
    int visibleRows() const noexcept { return getHeight() / rowHeight; }
    // Whether a scroll bar shows: there are more rows than fit.
    bool canScroll() const noexcept { return getNumRows() > visibleRows(); }
    // Moves the top row to p, kept within the rows there are.
    void scrollTo (int position);
    bool isStepping() const { return isTimerRunning(); }

    // The picture of one row, as the list draws it.
    juce::Image renderRow (int row, bool selected) const;

    int selectedRow = -1;
    // What the owner reads as the selection: the entry of the row last selected.
    int selectedEntry = -1;
    int firstVisibleRow = 0;
    int scrollPosition = 0;
    int listWidth = 242;
    bool modified = false;
    juce::Array<ControlEvent::Word> events;

    // Where the list tells the player about a file it could not read or save (nobody when
    // unset), and the session's record of files left unread, which nothing writes over (the
    // list's own record when unset).
    std::function<void (const FileProblem&)> tellFileProblem;
    FileProblems* sessionFiles = nullptr;
    FileProblems& fileProblems() noexcept { return sessionFiles != nullptr ? *sessionFiles : ownFileProblems; }
    void tell (const FileProblem& problem) const
    {
        if (tellFileProblem)
            tellFileProblem (problem);
    }

    static constexpr int rowHeight = 34;
    static constexpr int thumbHeight = 43;
    static constexpr int thumbWidth = 36;
    // Where a press on the thumb holds it, from its top.
    static constexpr int thumbGrip = 23;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    // Keys go on to the page.
    bool keyPressed (const juce::KeyPress&) override { return false; }
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

protected:
    virtual juce::String rowName (int entry) const = 0;
    void postEvent (int kind);

    juce::Array<int> rowMap;

private:
    void timerCallback() override;
    void step();

    bool stepUp = false;
    bool rowPress = false, thumbPress = false;
    int thumbTop = 0;
    juce::Image thumbImage;

    FileProblems ownFileProblems;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EntryList)
};
