#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "../events/ScreenCode.h"
#include "../events/SelectorCodes.h"
#include "../library/FileMan.h"
#include "../midi/EventQueues.h"
#include "../midi_dialogs/MIDI_Setup.h"
#include "../skin/SkinPicture.h"
#include "ScreenClasses.h"
#include "ScreenHost.h"
#include "../widgets/ChoiceMenu.h"
#include "../widgets/ControlListeners.h"
#include "../widgets/WinMovCan.h"

class DraxonAudioProcessor;
struct WindowSession;
class AppBar;
class AppFoot;
class PlayerFocusKeeper;
class KeyBrd;
class WoodSide;
class ProgramEditorBase;

// The main editor component: the whole surface of the main window, or of the processor's own
// editor in a plug-in host. It carries the fixed surface (side panels, keyboard strip, caption
// bar, footer), owns every screen and dialog, lays them out, drains the engine's event queues
// and routes every child's report. Its methods are spread over files by job: MainComp.cpp
// (life cycle and layout), MainCompSurface.cpp, MainCompDrain.cpp, MainCompRouting.cpp,
// MainCompSwitch.cpp (one screen opened or closed, and the rules between screens),
// MainCompScreens.cpp, MainCompLibrary.cpp and MainCompCommands.cpp.
class MainComp final : public juce::AudioProcessorEditor,
                       public juce::ChangeListener,
                       public ScreenListener,
                       public stsbutListener,
                       public stateListener,
                       public MIDI_SetupSource,
                       public winToolListener,
                       public juce::Timer,
                       public juce::AsyncUpdater
{
public:
    // The application's editor writes the settings and banks and closes the ports when it
    // goes; a plug-in host's editor leaves files and ports to the processor.
    enum class Role
    {
        application,
        pluginEditor
    };

    explicit MainComp (DraxonAudioProcessor& processor, Role role = Role::application);
    ~MainComp() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    // The window the window tools act on; only the application has one.
    void setMainWindow (juce::ResizableWindow* window) noexcept { mainWindow = window; }

    //==============================================================================
    // Layout (MainComp.cpp)
    void layoutScreens();
    // {16, 64, width - 32, height - 64}: the content area below the caption bar.
    juce::Array<int> contentArea() const;
    juce::Rectangle<int> keyStripRestBounds() const;
    // Where the program and setup selectors end: above the footer's row.
    int selectorBottom() const;

    // Notifications and their drain (MainCompDrain.cpp)
    void stateChanged() override;
    void handleAsyncUpdate() override;
    void timerCallback() override;
    void updateChannelControls();
    void midiSetupCommand (int command, int value);
    juce::String onlineText() const override;
    const MidiPortHolder* scannedPorts() const override;
    MidiPortHolder* currentPorts() override;

    // The router (MainCompRouting.cpp): the fixed surface's change messages, and every
    // screen's report, dispatched on the screen's code.
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void screenEvent (const ScreenEvent& event) override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    // Commands (MainCompCommands.cpp)
    void handleAppBarCommand (int code);
    void setMode (int mode);
    void windowToolCommand (int code) override;
    void programSelectorEvent (ControlEvent::Word event);
    void setupSelectorEvent (ControlEvent::Word event);
    void selectProgram (int channel, int program, bool transmit);
    void selectSetup (int setup, bool transmit);

    // Opens the screen of this code (ScreenCode) with its arguments, or closes it: the one way
    // the router, the commands and the tests switch a single screen (MainCompSwitch.cpp).
    // A close's arguments say how it closes (the setup editor's mode 1: on the way to another
    // screen, the playing mode left alone; the FX chain selector's mode; the written object).
    void openScreen (int screenCode, const ScreenArgs& args = {});
    void closeScreen (int screenCode, const ScreenArgs& args = {});
    // The start-up banks in place, waited for if they are still being read: before any screen
    // but the about panel opens, and before the start's files are told. Once in, the ports are
    // open and the instrument is asked who it is.
    void startUpBanksNeeded();
    // Where screens go now.
    ScreenStage stage() const;

    // The screen that shows objects of this selector type (SelectorTypeCode), or
    // ScreenCode::none (MainCompScreens.cpp).
    static int screenForObjectType (int type) noexcept;
    // The keyboard strip over the screens, or at rest out of sight; not a hosted screen.
    void showKeyStrip (bool show);
    void closeAllScreens();
    void layoutBrowsers (int screenCode);
    void updateChannelLabel();

    //==============================================================================
    // The parts, for the router, the tests and the screens to come.
    DraxonAudioProcessor& getProcessor() noexcept { return audioProcessor; }
    // The window's own state (the screens shown, the keyboard strip, the about panel).
    WindowSession& getSession() noexcept;
    AppBar& getAppBar() noexcept { return *appBar; }
    AppFoot& getFooter() noexcept { return *footer; }
    KeyBrd& getKeyStrip() noexcept { return *keyStrip; }
    WoodSide& getSidePanel (int side) noexcept { return side == 0 ? *leftSide : *rightSide; }
    // The screen of this class (see ScreenCodeOf), looked up in the host: null while not built.
    template <typename ScreenClass> ScreenClass* screen() const noexcept
    {
        return host.find<ScreenClass> (ScreenCodeOf<ScreenClass>::code);
    }
    int getPendingRow() const noexcept { return pendingParameter; }

    // Whether the editor counts the screen of this code (ScreenCode) as open.
    bool isOpen (int screenCode) const noexcept { return host.isOpen (screenCode); }

    // The file dialogs of the arrangement commands.
    FileMan fileMan;
    // The program shows the real caption-bar menus; a test puts the user's answer here
    // instead.
    MenuRunner menuRunner;
    int getModeSetLast() const noexcept { return cachedPlayingMode; }

    // The delay of the playing-mode check after the last row event of the playing mode.
    static constexpr int modeCheckDelayMs = 25;
    // The keyboard strip stays up when let go with its top at or above this y.
    static constexpr int stripKeepLimit = 449;
    // The footer's row: the same whatever the editor's height.
    static constexpr int footerTop = 740;
    // A footer slide shows the strip when its last drag lay this far above the footer's top.
    static constexpr int footerSlideShowDistance = 171;
    // The caption bar's framed panel, across the editor's top.
    static constexpr int captionHeight = 64;

private:
    // The children kept in front, from the back one to the front one, and that order put back
    // after a layout (MainComp.cpp).
    std::vector<juce::Component::SafePointer<juce::Component>> frontOrder();
    void restoreFrontOrder (const std::vector<juce::Component::SafePointer<juce::Component>>& order);

    // Surface (MainCompSurface.cpp)
    void buildSurface();
    void placeSidePanels();

    // Routing helpers (MainCompRouting.cpp)
    void routeKeyStripRelease();
    void routeFooterSlide();
    void routeWheel (bool modulation, int value);
    void routeAboutPanel (ControlEvent::Word word);
    void routeLibraryWindow (ControlEvent::Word word);
    void routeMixerEvent (ControlEvent::Word word);
    void routeKeymapBrowserEvent (ControlEvent::Word word);
    void routeFxChainSelectorEvent (ControlEvent::Word word);
    void routeFxEditPopupEvent (ControlEvent::Word word);
    void routeEditorEvent (const ScreenEvent& event, ProgramEditorBase* programEditorSource, bool setupEditorSource);
    void routeWriteDialogEvent (ControlEvent::Word word);
    void routeVptViewerEvent (const ScreenEvent& event);
    void applyChainChoice (ControlEvent::Word event);

    // Rules between screens (MainCompSwitch.cpp)
    void closeProgramEditorsForPanel();
    // The zone and layer copy panels belong to the editors: they go when the editors give way
    // to another screen, or they would stay open, out of reach, under that screen.
    void closeCopyPanels();
    // clearOpen false: the editor only steps aside and counts as open still.
    void closeOneEditor (ProgramEditorBase& editor, bool clearOpen);
    // A channel's program changed: the program editor showing it gives way to the other one
    // when the program now is of the other kind.
    void followProgramKind (int channel);
    void refreshMixerPrograms();
    // PROGRAM lit for mode 1, MULTI for mode 2; other values leave the tabs as they are.
    void showModeOnTabs (int mode);
    void switchScreen (int screenCode, bool show, const ScreenArgs& args);
    void beforeOpening (int screenCode, const ScreenArgs& args);
    void afterOpening (int screenCode, const ScreenArgs& args);
    void afterClosing (int screenCode, const ScreenArgs& args);
    // A write ended: the editors of that kind close and its selector shows the written object
    // in the user bank.
    void showWrittenObject (int objectType, int number);
    // The keyboard strip, when shown, stays in front of a screen that comes forward.
    void keepKeyStripInFront();
    // The host's table: one line per screen (MainCompHost.cpp).
    void buildScreenTable();
    // The library manager's window with its content, over the editor (MainCompLibrary.cpp).
    std::unique_ptr<Screen> makeLibraryWindow();
    // The screen leaves the host and is deleted on the next message: it may be the caller.
    void retireScreen (int screenCode);
    void muteInputAndSendMode (int mode);
    // The caption bar's two arrangement menus.
    void arrangementMenu();
    void arrangementFileMenu();
    void runMenu (const juce::PopupMenu& menu, juce::Component* attachedTo, std::function<void (int chosen)> chosen);

    DraxonAudioProcessor& audioProcessor;
    const Role role;
    int pendingParameter = 0;
    juce::ResizableWindow* mainWindow = nullptr;

    // Every screen: how it is made, whether it is open, the live instance.
    ScreenHost host;
    std::unique_ptr<WoodSide> leftSide, rightSide;
    std::unique_ptr<KeyBrd> keyStrip;
    std::unique_ptr<AppBar> appBar;
    std::unique_ptr<AppFoot> footer;
    std::unique_ptr<PlayerFocusKeeper> playerFocusKeeper;
    // Screens closed from inside their own callbacks wait here for the next message.
    std::vector<std::unique_ptr<Screen>> retiredScreens;
    // The key-map browser's words that came while it was closed.
    juce::Array<ControlEvent::Word> waitingKeymapWords;

    bool surfaceBuilt = false;
    // Drawn only once the start-up panel over them has gone.
    SkinPicture logo = ZERVA_SKIN_PICTURE (shell_logo_argb), footerTexture = ZERVA_SKIN_PICTURE (footer_texture_argb);
    int cachedPlayingMode = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComp)
};
