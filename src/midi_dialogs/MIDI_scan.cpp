/*
 * Wraps a port scan in a component that stays hidden until the scan fails, then shows a clickable
 * notice. Both ends, an instrument found and a click on the notice, send the same change message,
 * so the owner must ask hasFound which one it was.
 */
#include "MIDI_scan.h"

#include "../midi/EngineServices.h"

MIDI_scan::MIDI_scan (EngineServices& engine)
    : scan (engine.makePortScan())
{
    setVisible (false);
    scan->onFound = [this]
    {
        // Set before the message goes out, so that the listener reads the final state.
        found = true;
        sendChangeMessage();
    };
    scan->onNotConnected = [this] { showNotice(); };
}

MIDI_scan::~MIDI_scan()
{
    // The callbacks capture this object, so they are removed before the scan is stopped.
    scan->onFound = nullptr;
    scan->onNotConnected = nullptr;
    scan->stop();
}

void MIDI_scan::start()
{
    setVisible (false);
    noticeReady = false;
    scan->start();
}

void MIDI_scan::showNotice()
{
    noticeReady = true;
    setBounds (noticeX, noticeY, noticeWidth, noticeHeight);
    // JUCE ignores a call that leaves the flag unchanged; clearing it first makes the next call
    // raise the notice again.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);
    repaint();
}

void MIDI_scan::mouseDown (const juce::MouseEvent&)
{
    // Only the shown notice can be clicked; the scan is invisible while it runs.
    scan->stop();
    sendChangeMessage();
}

void MIDI_scan::paint (juce::Graphics& g)
{
    if (!noticeReady)
        return;

    const juce::Rectangle<float> box (1.0f, 1.0f, (float) noticeWidth - 2.0f, (float) noticeHeight - 2.0f);
    g.setColour (juce::Colour (0xee15222a));
    g.fillRoundedRectangle (box, 10.0f);
    g.setColour (juce::Colour (0xddffffff));
    g.drawRoundedRectangle (box, 10.0f, 3.0f);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 17.0f, juce::Font::bold));
    g.drawSingleLineText (PortScan::notConnectedText, 10, 30);
    g.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    g.drawSingleLineText (PortScan::cableHint, 30, 55);
    g.drawSingleLineText (PortScan::destinationHint, 30, 75);
}
