#include "AboutPanel.h"

#include "../midi/MidiCntrState.h"
#include "../midi_dialogs/MIDI_scan.h"
#include "../skin/AboutFace.h"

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
    , webLink (AboutFace::webLinkText, juce::URL (AboutFace::webPage))
{
    setOpaque (true);

    AboutFace::styleVersionLabel (versionLabel);
    versionLabel.setBounds (AboutFace::versionLabelBounds (0));
    addAndMakeVisible (versionLabel);

    AboutFace::styleWebLink (webLink);
    webLink.setBounds (AboutFace::webLinkBounds (0));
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

void AboutPanel::openScreen (const ScreenArgs& args, const ScreenStage& stage)
{
    if (args.mode == startUp)
    {
        startUpPanel = true;
        setBounds (0, 0, 1024, 768);
    }
    else
    {
        setBounds (stage.editor);
    }
    setAlwaysOnTop (true);
    showModal();
}

void AboutPanel::closeScreen()
{
    disarm();
    setVisible (false);
    exitModalState (0);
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

void AboutPanel::mouseDown (const juce::MouseEvent&) { requestClose(); }

void AboutPanel::passClick() { reportNow (ControlEvent::make (closeRequestKind, 0, 0, 0, startUpPanel ? 1 : 0)); }

void AboutPanel::requestClose() { report (ControlEvent::make (closeRequestKind, 0, 0, 0, startUpPanel ? 1 : 0)); }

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
    AboutFace::paintMakerLines (g, x0);
}

void AboutPanel::resized()
{
    webLink.setBounds (AboutFace::webLinkBounds (leftEdge()));
    versionLabel.setBounds (AboutFace::versionLabelBounds (leftEdge()));
}

void AboutPanel::runConnectionCheck()
{
    timerArmed = false;
    stopTimer();
    if (engine->instrumentIdentified)
    {
        requestClose();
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
    requestClose();
}
