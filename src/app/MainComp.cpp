#include "MainCompIncludes.h"

namespace
{
    const juce::Colour captionShade (0xff000000);
} // namespace

MainComp::MainComp (DraxonAudioProcessor& p, Role r)
    : juce::AudioProcessorEditor (p)
    , audioProcessor (p)
    , role (r)
{
    // It fills its whole surface: the window behind it need not paint first.
    setOpaque (true);
    buildScreenTable();
    buildSurface();
    audioProcessor.getEngine().addStateListener (this);
    // What was queued while the editor was being built (the identity request, a quick reply)
    // announced itself to nobody: the first drain takes it over.
    triggerAsyncUpdate();
}

MainComp::~MainComp()
{
    // Screens first, in the table's order, while the engine still listens to nobody's calls.
    host.deleteAll();
    keyStrip = nullptr;
    leftSide = nullptr;
    rightSide = nullptr;
    appBar = nullptr;
    playerFocusKeeper = nullptr;
    footer = nullptr;
    retiredScreens.clear();

    // The engine calls its listeners under the same lock: no call reaches this editor after
    // it has left the list.
    auto& engine = audioProcessor.getEngine();
    engine.removeStateListener (this);
    cancelPendingUpdate();
    stopTimer();

    if (role == Role::application)
    {
        // Unless whoever owns the processor writes them once itself (the desktop application).
        if (audioProcessor.savesFilesWhenDestroyed)
            engine.saveFilesAtShutdown();
        engine.closePorts();
    }
}

void MainComp::paint (juce::Graphics& g)
{
    auto& engine = audioProcessor.getEngine();
    const int w = getWidth(), h = getHeight();
    g.fillAll (juce::Colour (0xff191919));
    engine.skin.drawFramedPanel (g, w, captionHeight, captionShade);
    g.setColour (juce::Colours::black);
    // Both held at the size they are shown, copied rather than scaled.
    if (!getSession().keyStripShown)
        g.drawImage (footerTexture, 0, h - 25, w, 20, 0, 0, footerTexture.getWidth(), footerTexture.getHeight());
    g.drawImageAt (logo, w - 261, 23);
}

void MainComp::resized()
{
    if (!surfaceBuilt)
        return;

    auto& engine = audioProcessor.getEngine();
    if (getSession().keyStripShown)
    {
        getSession().keyStripShown = false;
        keyStrip->setBounds (keyStripRestBounds());
        layoutScreens();
        keyStrip->setVisible (false);
    }
    layoutScreens();

    // Width and height are settings entries 6 and 7. A short list is padded first, so that
    // they land at their own places and not at whatever index the list happens to end.
    auto& settings = engine.settings;
    while (settings.size() < 6)
        settings.add ("0");
    const juce::String size[] = { juce::String (getWidth()), juce::String (getHeight()) };
    for (int i = 0; i < 2; ++i)
    {
        if (settings.size() > 6 + i)
            settings.set (6 + i, size[i]);
        else
            settings.add (size[i]);
    }

    if (!isOpen (ScreenCode::about))
        placeSidePanels();
}

WindowSession& MainComp::getSession() noexcept { return audioProcessor.getWindowSession(); }

juce::Array<int> MainComp::contentArea() const { return { 16, 64, getWidth() - 32, getHeight() - 64 }; }

int MainComp::selectorBottom() const
{
    // The footer keeps its place whatever the height; the selectors end above its row, so that
    // the connection text stays in sight under them.
    return juce::jmin (getHeight() - 20, footerTop);
}

juce::Rectangle<int> MainComp::keyStripRestBounds() const
{
    // Raised in an editor too short for it at its usual place, so that its keys end at the
    // editor's bottom; never over the caption bar.
    constexpr int usualTop = 315, stripHeight = 460;
    const int top = juce::jlimit (64, usualTop, getHeight() - stripHeight);
    return { 16, top, juce::jmax (getWidth(), 1024) - 32, stripHeight };
}

void MainComp::layoutScreens()
{
    const int w = getWidth();

    appBar->setBounds (16, 0, w, 64);
    appBar->windowTools.setBounds (2, 1, 54, 22);

    // A screen placed again brings itself to the front as it does when it opens; a new layout
    // must not, or the selector would come over the program window, the parameter table or a
    // browser opened over it, and an editor over its write dialog, until the player opened that
    // screen again. The order they stood in goes back once every screen is placed.
    const auto order = frontOrder();

    // The selectors come before the screens that open over them (the browsers, the FX chain
    // selector, the editors), so that the last code recorded is that of the screen in front.
    constexpr int layoutOrder[] = { ScreenCode::mixer,
                                    ScreenCode::controllers,
                                    ScreenCode::programSelector,
                                    ScreenCode::setupSelector,
                                    ScreenCode::algorithms,
                                    ScreenCode::keyMaps,
                                    ScreenCode::fxChains,
                                    ScreenCode::intonationTables,
                                    ScreenCode::shiftPatterns,
                                    ScreenCode::velocityPatterns,
                                    ScreenCode::organProgramEditor,
                                    ScreenCode::programEditor,
                                    ScreenCode::songs,
                                    ScreenCode::writeDialog,
                                    ScreenCode::midiSetup };
    for (const int code : layoutOrder)
        if (auto* screen = host.find (code); screen != nullptr && isOpen (code))
            screen->layoutScreen (stage());

    restoreFrontOrder (order);

    footer->setBounds (16, footerTop, 1028, 20);
    if (keyStrip->isVisible())
        keyStrip->setBounds (16, keyStrip->getY(), juce::jmax (w, 1024) - 32, 460);
    // The value entry panel does not outlive a new layout.
    if (screen<i_Control>() != nullptr)
        closeScreen (ScreenCode::valueEntry);
}

std::vector<juce::Component::SafePointer<juce::Component>> MainComp::frontOrder()
{
    // Only the children kept in front of the others: a screen brings itself forward by turning
    // that on, and the surface below them never moves.
    std::vector<juce::Component::SafePointer<juce::Component>> order;
    for (auto* child : getChildren())
        if (child->isAlwaysOnTop())
            order.emplace_back (child);
    return order;
}

void MainComp::restoreFrontOrder (const std::vector<juce::Component::SafePointer<juce::Component>>& order)
{
    // Each brought forward in its old order, the back one first, ends where it stood. A screen
    // the layout closed is no longer a child.
    for (const auto& child : order)
        if (child != nullptr && child->getParentComponent() == this && child->isAlwaysOnTop())
            child->toFront (false);
}
