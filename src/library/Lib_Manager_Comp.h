#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "../events/ScreenCode.h"
#include "../widgets/Screen.h"
#include "../widgets/WinMovCan.h"
#include "LibBut.h"
#include "LibClass.h"
#include "Plugin_Bank.h"

class KeyPlayClass;
class EngineServices;
class Lib_Manager_Win;

// The library manager's content: a header strip with the page's name, the caption's close
// tool, a computer-keyboard player, the two page buttons, the page shown and DONE. A page
// loads what it shows when it is built and saves it when it is deleted, so switching pages
// and closing both save.
class Lib_Manager_Comp final : public juce::Component,
                               public LibButListener,
                               public winToolListener
{
public:
    static constexpr int closeRequest = 1113;
    enum Id
    {
        done = 1201,
        presetBankPage = 1218,
        libraryPage = 1217
    };

    Lib_Manager_Comp (juce::AudioProcessor& processor, EngineServices& engine);
    ~Lib_Manager_Comp() override;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;
    void windowToolCommand (int code) override;
    void libButtonClicked (LibBut* button, int id) override;

    void buildLibraryPage();
    void buildPresetBankPage();
    static juce::File defaultLibraryFile();

    juce::String pageName;
    Lib_Manager_Win* window = nullptr;

    LibClass* getLibraryPage() noexcept { return libraryPageView.get(); }
    Plugin_Bank* getPresetBankPage() noexcept { return presetBankView.get(); }
    LibBut* button (int id) const;

private:
    void requestClose();

    juce::AudioProcessor& processor;
    EngineServices& engine;
    LibPreview::ProgramLookup programLookup;
    std::unique_ptr<KeyPlayClass> keyPlayer;
    std::unique_ptr<WinMovCan> captionTools;
    juce::OwnedArray<LibBut> pageButtons;
    std::unique_ptr<Plugin_Bank> presetBankView;
    std::unique_ptr<LibClass> libraryPageView;
    bool dragging = false;
    juce::Point<int> pressPosition;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Comp)
};

// The library manager's own top-level window: no title bar, always on top, not modal.
// The main editor hosts it as a screen, though it is no child of the editor.
class Lib_Manager_Win final : public juce::DocumentWindow,
                              public Screen
{
public:
    Lib_Manager_Win();
    ~Lib_Manager_Win() override;

    int getScreenCode() const override { return ScreenCode::library; }
    // Opened once it is made; opened again while it lives, it comes back up on top of the
    // other windows.
    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;

    // Takes the content, sits at the top of the screen with the main window's x and size, and
    // shows itself on top of the other windows.
    void open (std::unique_ptr<Lib_Manager_Comp> content, juce::Rectangle<int> mainWindowBounds);

    void paint (juce::Graphics&) override {}
    void resized() override {}

    Lib_Manager_Comp* getContent() noexcept { return content; }
    // DONE or the caption's close tool: the main editor closes the window on the report.
    void requestClose() { report (ControlEvent::make (13, 0, 0, 0, Lib_Manager_Comp::closeRequest)); }

private:
    Lib_Manager_Comp* content = nullptr;
    bool openedBefore = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Lib_Manager_Win)
};
