/*
 * Hosts the library manager's pages in a window of its own and lets the user switch between them.
 * Page buttons report to libButtonClicked, which deletes the page on show before it builds the
 * other, so that at most one page exists. DONE and the close tool both end in the window's
 * requestClose, which only reports the wish to close. The content keeps a plain pointer to its
 * window, set in Lib_Manager_Win::open, and works without one until then.
 */
#include "Lib_Manager_Comp.h"

#include <utility>

#include "../midi/EngineServices.h"
#include "../model/BankClasses.h"
#include "../model/FileLocations.h"
#include "../panels/KeyPlayClass.h"

namespace
{
    constexpr int dragStripHeight = 20;
    constexpr int minimiseTool = 120, fullScreenTool = 121, closeTool = 122;
} // namespace

Lib_Manager_Comp::Lib_Manager_Comp (juce::AudioProcessor& p, EngineServices& e)
    : processor (p)
    , engine (e)
{
    // The lookup keeps a reference to the engine's listings and asks for the programs on each
    // call, so it sees the current bank. The engine must outlive each page that holds a copy of
    // it.
    programLookup = [&listings = engine.listings()] (int program)
    {
        LibPreview::ProgramFacts facts;
        // The store answers empty and 0 for a number it holds no whole program for.
        const auto& programs = listings.programs();
        facts.name = programs.bankName (program);
        // The mask keeps the value within 0 to 255, the range ProgramFacts promises and the
        // preview stores in a byte.
        facts.category = programs.categoryByte (program) & 0xFF;
        facts.variant = programs.secondCategoryByte (program) & 0xFF;
        return facts;
    };

    const std::pair<const char*, int> buttons[] = { { "DONE", done },
                                                    { "PRESET BANK", presetBankPage },
                                                    { "LIBRARY", libraryPage } };
    for (const auto& [label, id] : buttons)
        addChildComponent (pageButtons.add (new LibBut (label, id)));
    for (auto* b : pageButtons)
    {
        b->setVisible (true);
        b->addLibButListener (this);
    }

    captionTools = std::make_unique<WinMovCan> (false, false, false);
    addAndMakeVisible (*captionTools);
    captionTools->addListener (this);

    // This runs resized, which uses the caption tools and all three page buttons, so they have to
    // be made first.
    setSize (500, 620);
    // Opens the first page the way a click would. The page gets a copy of programLookup, which
    // must be set by now.
    button (presetBankPage)->press();

    keyPlayer = std::make_unique<KeyPlayClass> (&engine);
    addAndMakeVisible (*keyPlayer);
    keyPlayer->backgroundColour = juce::Colour (0x000A0A0A); // the header strip shows through
    keyPlayer->textColour = juce::Colour (0xFFFFFFFF);
    // The key player is made after the first layout and keeps this fixed place; resized does not
    // touch it.
    keyPlayer->setBounds (100, 4, 200, 20);
}

Lib_Manager_Comp::~Lib_Manager_Comp()
{
    // Deleting a page saves what it shows.
    pageButtons.clear();
    libraryPageView = nullptr;
    presetBankView = nullptr;
    keyPlayer = nullptr;
    captionTools = nullptr;
}

juce::File Lib_Manager_Comp::defaultLibraryFile() { return libraryDataFile(); }

LibBut* Lib_Manager_Comp::button (int id) const
{
    for (auto* b : pageButtons)
        if (b->id == id)
            return b;
    return nullptr;
}

void Lib_Manager_Comp::requestClose()
{
    if (window != nullptr)
        window->requestClose();
}

void Lib_Manager_Comp::libButtonClicked (LibBut*, int id)
{
    switch (id)
    {
        case done: requestClose(); break;
        case libraryPage: buildLibraryPage(); break;
        case presetBankPage: buildPresetBankPage(); break;
        default: break;
    }
}

void Lib_Manager_Comp::windowToolCommand (int code)
{
    // There is no peer while the component is in no window on the desktop; minimising and full
    // screen then do nothing.
    auto* peer = getPeer();
    if (code == closeTool)
        requestClose();
    else if (code == minimiseTool && peer != nullptr)
        peer->setMinimised (true);
    else if (code == fullScreenTool && peer != nullptr)
        peer->setFullScreen (!peer->isFullScreen());
}

void Lib_Manager_Comp::buildLibraryPage()
{
    // The other page goes first: it saves as it is deleted, and both pages are given the same
    // library path, so its changes must be on disk before the new page loads.
    presetBankView = nullptr;
    // Pressing the button of the page already on show keeps that page and its unsaved edits, and
    // only lays it out again.
    if (libraryPageView == nullptr)
    {
        // The engine's record of file problems outlives the page, so a library that failed to load
        // stays protected after a switch of pages.
        libraryPageView = std::make_unique<LibClass> (processor, defaultLibraryFile().getFullPathName(), programLookup,
                                                      &engine.fileProblems());
        addAndMakeVisible (*libraryPageView);
        pageName = "LIBRARY";
        repaint();
    }
    resized();
}

void Lib_Manager_Comp::buildPresetBankPage()
{
    // The same order as in buildLibraryPage: save the old page, then load the new one.
    libraryPageView = nullptr;
    if (presetBankView == nullptr)
    {
        presetBankView = std::make_unique<Plugin_Bank> (processor, defaultLibraryFile().getFullPathName(),
                                                        programLookup, &engine.fileProblems());
        addAndMakeVisible (*presetBankView);
        pageName = "PRESET BANK";
        repaint();
    }
    resized();
}

void Lib_Manager_Comp::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF373535));
    g.setColour (juce::Colour (0xFF0A0A0A));
    g.fillRect (0, 4, getWidth(), 20);
    g.setColour (juce::Colour (0xFFEDE9E9));
    g.setFont (juce::Font (15.0f));
    g.drawText ("Zerva CHANNELS ARRANGEMENTS: " + pageName, 0, 4, getWidth(), 20, juce::Justification::centred, true);
}

void Lib_Manager_Comp::resized()
{
    const auto w = getWidth(), h = getHeight();
    captionTools->setBounds (2, 3, 54, 22);
    // Neither page exists during the constructor's setSize, so the page may be null here. At a
    // height of 620 it takes y 50 to 578, just above DONE at 580.
    if (auto* page =
            libraryPageView != nullptr ? static_cast<juce::Component*> (libraryPageView.get()) : presetBankView.get())
        page->setBounds (0, 50, w, h - 92);
    button (presetBankPage)->setBounds (20, 22, LibBut::width, LibBut::height);
    button (libraryPage)->setBounds (130, 22, LibBut::width, LibBut::height);
    button (done)->setBounds (w - 120, h - 40, LibBut::width, LibBut::height);
}

void Lib_Manager_Comp::mouseMove (const juce::MouseEvent& e)
{
    setMouseCursor (e.y < dragStripHeight ? juce::MouseCursor::DraggingHandCursor : juce::MouseCursor::NormalCursor);
}

void Lib_Manager_Comp::mouseDown (const juce::MouseEvent& e)
{
    // Only a press in the top 20 pixels starts a drag, the same strip where mouseMove shows the
    // hand.
    dragging = e.y < dragStripHeight;
    pressPosition = e.getPosition();
}

void Lib_Manager_Comp::mouseDrag (const juce::MouseEvent& e)
{
    if (!dragging || window == nullptr)
        return;
    // Event positions are relative to this component, which moves with the window, so the
    // difference is just the step still to go. With the window at (100, 0), a press at (40, 10)
    // and the mouse now at (47, 10), the window moves to (107, 0).
    window->setTopLeftPosition (window->getPosition() + e.getPosition() - pressPosition);
}

//==============================================================================
Lib_Manager_Win::Lib_Manager_Win()
    : juce::DocumentWindow ({}, juce::Colour (0xFF000000), 0, true)
{
    // The content draws its own header and handles the dragging, so no title bar is wanted.
    setTitleBarHeight (0);
}

// Deletes the owned content, and with it the page on show, which saves, while the window itself is
// still whole.
Lib_Manager_Win::~Lib_Manager_Win() { clearContentComponent(); }

void Lib_Manager_Win::openScreen (const ScreenArgs&, const ScreenStage&)
{
    // The exchange gives the old value and sets the flag, so the first call does nothing more and
    // each later one brings the window back up.
    if (std::exchange (openedBefore, true))
    {
        toFront (true);
        setVisible (false);
        setVisible (true);
    }
}

void Lib_Manager_Win::open (std::unique_ptr<Lib_Manager_Comp> newContent, juce::Rectangle<int> mainWindowBounds)
{
    // Ownership goes to the window through setContentOwned; the member is only a typed pointer to
    // the same object.
    content = newContent.release();
    setContentOwned (content, true);
    content->window = this;
    // The window's resized is empty and does not size the content, so the content gets the main
    // window's size here and the window gets it below.
    content->setBounds (0, 0, mainWindowBounds.getWidth(), mainWindowBounds.getHeight());
    setBounds (mainWindowBounds.getX(), 0, mainWindowBounds.getWidth(), mainWindowBounds.getHeight());
    setAlwaysOnTop (true);
    setVisible (true);
}
