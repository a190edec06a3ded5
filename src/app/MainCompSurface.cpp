#include "MainCompIncludes.h"

#include "../widgets/OctaveKeyClass.h"
#include "../widgets/StsLabel.h"
#include "../widgets/WheelCnt.h"

void MainComp::buildSurface()
{
    auto& engine = audioProcessor.getEngine();
    // No object transfer survives into a new editor.
    engine.transferFlag = false;

    leftSide = std::make_unique<WoodSide> (0);
    addAndMakeVisible (*leftSide);
    rightSide = std::make_unique<WoodSide> (1);
    addAndMakeVisible (*rightSide);

    keyStrip = std::make_unique<KeyBrd> (&engine, &getSession().keyboard);
    addChildComponent (*keyStrip);
    keyStrip->setAlwaysOnTop (true);
    keyStrip->addChangeListener (this);
    auto& octaves = *keyStrip->octaveStrip;
    octaves.firstNote = juce::jlimit (0, 127, getSession().keyboard.octave * 12);
    octaves.octave = octaves.firstNote / 12;
    octaves.repaint();
    octaves.addChangeListener (this);
    keyStrip->setBounds (keyStripRestBounds());
    keyStrip->modulationWheel->addChangeListener (this);
    keyStrip->pitchWheel->addChangeListener (this);

    appBar = std::make_unique<AppBar> (&engine);
    addAndMakeVisible (*appBar);
    appBar->setBounds (16, 0, 1028, 64);
    appBar->addChangeListener (this);
    appBar->windowTools.addListener (this);

    footer = std::make_unique<AppFoot> (&engine);
    addAndMakeVisible (*footer);
    // The connection text stays readable over the screens; the keyboard strip, the dialogs
    // and the about panel come to the front later and still cover it.
    footer->setAlwaysOnTop (true);
    footer->addChangeListener (this);
    playerFocusKeeper = std::make_unique<PlayerFocusKeeper> (*this, footer->keyPlayer);

    // The ports open with the banks: an editor shown before them asks once they are in.
    if (engine.startUpBanksInstalled())
        engine.sendIdentityRequest();
    surfaceBuilt = true;

    host.make (ScreenCode::mixer);

    if (!getSession().aboutShown)
    {
        openScreen (ScreenCode::about, { 0, 0, 1000, AboutPanel::startUp });
    }
    getSession().aboutShown = true;

    updateChannelControls();
    setSize (1024, 798);
}

void MainComp::placeSidePanels()
{
    leftSide->setBounds (0, 0, 16, getHeight());
    rightSide->setBounds (getWidth() - 16, 0, 16, getHeight());
    leftSide->setAlwaysOnTop (false);
    rightSide->setAlwaysOnTop (true);
}

void MainComp::updateChannelLabel()
{
    auto& engine = audioProcessor.getEngine();
    keyStrip->channelLabel->text = "Channel  " + juce::String (engine.currentChannel.load());
    keyStrip->channelLabel->repaint();
    bringToFront (*keyStrip);
    keyStrip->setVisible (true);
}
