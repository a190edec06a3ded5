#include "AboutPanel.h"

#include "../midi/MidiCntrState.h"
#include "../midi_dialogs/MIDI_scan.h"

namespace
{
    const char* const makerLines[] = {
        "Developed by Brolvex Inc.",
        "An editor and librarian for the Zerva keyboard.",
        "Made with JUCE.",
    };
} // namespace

class AboutPanel::ModalOnceShowing final : public juce::ComponentMovementWatcher
{
public:
    explicit ModalOnceShowing (AboutPanel& p)
        : juce::ComponentMovementWatcher (&p)
        , panel (p)
    {
    }

    void componentMovedOrResized (bool, bool) override {}
    void componentPeerChanged() override { panel.enterModalIfShowing(); }
    void componentVisibilityChanged() override { panel.enterModalIfShowing(); }

private:
    AboutPanel& panel;
};

AboutPanel::AboutPanel (MidiCntrState* e, int checkDelayMs)
    : engine (e)
    , webLink ("Visit Webpage", juce::URL (webPage))
{
    setOpaque (true);

    versionLabel.setText (versionText, juce::dontSendNotification);
    versionLabel.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    versionLabel.setJustificationType (juce::Justification::centredLeft);
    versionLabel.setColour (juce::Label::textColourId, juce::Colour (0xfffffbfb));
    versionLabel.setEditable (false);
    versionLabel.setBounds (50, 32, 150, 24);
    addAndMakeVisible (versionLabel);

    webLink.setFont (juce::Font ("Arial", 20.0f, juce::Font::bold | juce::Font::underlined), false,
                     juce::Justification::centredLeft);
    webLink.setColour (juce::HyperlinkButton::textColourId, juce::Colour (0xbbffffff));
    webLink.setBounds (50, 50, 150, 30);
    addAndMakeVisible (webLink);

    if (checkDelayMs > 0)
    {
        timerArmed = true;
        startTimer (checkDelayMs);
    }
}

AboutPanel::~AboutPanel()
{
    modalWatcher = nullptr;
    stopTimer();
    if (scanPanel != nullptr)
        scanPanel->removeChangeListener (this);
}

void AboutPanel::disarm()
{
    if (timerArmed)
        stopTimer();
    timerArmed = false;
}

void AboutPanel::showModal()
{
    modalWanted = true;
    if (modalWatcher == nullptr)
        modalWatcher = std::make_unique<ModalOnceShowing> (*this);
    setVisible (true);
    enterModalIfShowing();
}

void AboutPanel::enterModalIfShowing()
{
    if (!modalWanted || !isShowing())
        return;
    modalWanted = false;
    enterModalState (true, nullptr, false);
}

void AboutPanel::mouseDown (const juce::MouseEvent&) { sendChangeMessage(); }

void AboutPanel::paint (juce::Graphics& g)
{
    const int x0 = leftEdge();
    {
        // Black shows only where the picture leaves it: beside a picture narrower than the
        // panel, or under one with see-through pixels. Filling the rest too would double the
        // cost of the start-up's first paint.
        juce::Graphics::ScopedSaveState besidePicture (g);
        if (background.getFormat() == juce::Image::RGB)
            g.excludeClipRegion ({ x0, 0, 1024, 768 });
        g.fillAll (juce::Colours::black);
    }
    g.setOpacity (1.0f);
    g.drawImage (background, x0, 0, 1024, 768, 0, 0, 1024, 768);
    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    for (int i = 0; i < 3; ++i)
        g.drawSingleLineText (makerLines[i], x0 + 570, 720 + 16 * i);
}

void AboutPanel::resized()
{
    webLink.setBounds (leftEdge() + 50, 50, 150, 30);
    versionLabel.setBounds (leftEdge() + 50, 32, 150, 24);
}

void AboutPanel::runConnectionCheck()
{
    timerArmed = false;
    stopTimer();
    if (engine->instrumentIdentified)
    {
        sendChangeMessage();
        return;
    }
    // The scan sets the engine's port-scan flag, takes the port lists and steps by itself.
    scanPanel = std::make_unique<MIDI_scan> (*engine);
    addChildComponent (*scanPanel);
    scanPanel->addChangeListener (this);
    scanPanel->start();
}

void AboutPanel::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (!engine->portScanFlag)
        return;
    if (scanPanel == nullptr || source != scanPanel.get())
        return;
    engine->portScanFlag = false;
    scanPanel->setVisible (false);
    scanPanel->removeChangeListener (this);
    finishedScan = std::move (scanPanel);
    juce::MessageManager::callAsync (
        [safe = juce::Component::SafePointer<AboutPanel> (this)]
        {
            if (safe != nullptr)
                safe->finishedScan = nullptr;
        });
    sendChangeMessage();
}
