#include "AppBar.h"

namespace
{
    struct TabRow
    {
        const char* text;
        int id;
        juce::Rectangle<int> bounds;
    };

    // In list order; on screen they read PROGRAM, MULTI, MIXER, CONTROLS, MIDI, KEYS, ABOUT.
    const TabRow tabRows[] = {
        { "PROGRAM", AppBarCommand::programMode, { 40, 12, 96, 44 } },
        { "MULTI", AppBarCommand::multiMode, { 141, 12, 96, 44 } },
        { "MIDI", AppBarCommand::midiSetup, { 484, 12, 66, 44 } },
        { "KEYS", AppBarCommand::keyboardStrip, { 555, 12, 66, 44 } },
        { "MIXER", AppBarCommand::mixer, { 262, 12, 96, 44 } },
        { "CONTROLS", AppBarCommand::controllers, { 363, 12, 96, 44 } },
        { "ABOUT", AppBarCommand::about, { 626, 12, 66, 44 } },
    };

    constexpr int tabBodyHeight = 20;
} // namespace

AppSetBarBut::AppSetBarBut (MidiCntrState* d)
    : device (d)
{
    setSize (36, 36);
}

void AppSetBarBut::mouseUp (const juce::MouseEvent&)
{
    code = AppBarCommand::library;
    sendChangeMessage();
}

void AppSetBarBut::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xff999999));
    for (const int y : { 8, 14, 20 })
        g.fillRect (8, y, 20, 3);
}

AppBar::AppBar (MidiCntrState* d)
    : device (d)
    , settingsButton (d)
{
    addAndMakeVisible (settingsButton);
    settingsButton.setBounds (2, 18, 36, 36);
    settingsButton.addChangeListener (this);

    for (const auto& row : tabRows)
        addChildComponent (tabs.add (new StsBut (row.text, row.id, false, tabBodyHeight, 13.0f)));
    for (auto* t : tabs)
    {
        t->labelColour = juce::Colour (0xffeeeeee);
        t->setVisible (true);
        t->addButtonListener (this);
    }
    for (int i = 0; i < tabs.size(); ++i)
    {
        const auto& b = tabRows[i].bounds;
        tabs[i]->setButtonBounds (b.getX(), b.getY(), b.getWidth(), b.getHeight());
    }

    // Last, so that the tools lie above the settings button where the two overlap.
    addAndMakeVisible (windowTools);
    setSize (1024, 64);
}

AppBar::~AppBar() { settingsButton.removeChangeListener (this); }

void AppBar::mouseMove (const juce::MouseEvent&) { setMouseCursor (juce::MouseCursor::DraggingHandCursor); }

void AppBar::mouseDown (const juce::MouseEvent& e)
{
    pressX = e.x;
    pressY = e.y;
}

void AppBar::mouseDrag (const juce::MouseEvent& e)
{
    dragX = e.x;
    dragY = e.y;
    code = AppBarCommand::moveWindow;
    sendChangeMessage();
}

void AppBar::paint (juce::Graphics& g)
{
    // A soft shadow behind each tab's body, two pixels right and down.
    g.setColour (juce::Colour (0x6c000000));
    for (int i = 0; i < tabs.size(); ++i)
    {
        if (!tabs[i]->isVisible())
            continue;
        const auto& b = tabRows[i].bounds;
        g.fillRoundedRectangle ((float) (b.getX() + 2), (float) (b.getY() + (b.getHeight() - tabBodyHeight) / 2 + 2),
                                (float) b.getWidth(), (float) (tabBodyHeight + 3), 3.0f);
    }
}

void AppBar::resized() { windowTools.setBounds (2, 1, 54, 22); }

void AppBar::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source != &settingsButton)
        return;
    code = settingsButton.code;
    sendChangeMessage();
}

void AppBar::stsbutClicked (StsBut* source, int)
{
    if (!tabs.contains (source))
        return;
    code = source->getButtonId();
    sendChangeMessage();
}
