#pragma once

#include <array>

#include "../screen_parts/arp/Edit_Arp.h"
#include "../widgets/ControlListeners.h"
#include "../widgets/LCD_Comp.h"
#include "../widgets/MarvolenCont.h"
#include "../widgets/StsBut.h"
#include "EditorEventKind.h"
#include "ProgComm_FXCont.h"
#include "../widgets/Screen.h"

class EngineServices;
struct ScreenHistory;

// What the ordinary and the organ-mode program editor share: the channel they edit, the LCD,
// the FX page, the command buttons (CLOSE first), the arpeggiator page they lay over
// themselves, and the words they report to the main editor (close, info, value entry, write,
// layer copy). Both follow the 16 program edit buffers.
class ProgramEditorBase : public juce::Component,
                          public stsbutListener,
                          public juce::ChangeListener,
                          public Screen
{
public:
    int getScreenCode() const override { return screenCode; }
    static constexpr int blockWidth = 950;
    static constexpr int blockHeight = 516;
    // The highest change code of an edit buffer that names a replaced layer.
    static constexpr int lastLayerCode = 31;
    static constexpr int commonChangedCode = 32;

    struct ButtonPlace
    {
        const char* text;
        int id;
        int x, y, width, height;
        bool pressedLook;
    };

    // True when the channel's program is an organ-mode program.
    static bool isOrganProgram (EngineServices& engine, int ch);

    ~ProgramEditorBase() override;

    // Shows the channel's program and asks the instrument for it; returns at once for the
    // other kind of program.
    void open (int channel, const juce::Array<int>& area);
    // Opens on channel args.channel over the content area.
    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;
    // Steps aside with CLOSE shown again.
    void closeScreen() override;
    void layoutScreen (const ScreenStage& stage) override;
    // Hidden and parked, its bounds kept for its return; at its first page unless a panel opened
    // from the page it shows steps it aside (toFirstPage false), to come back there.
    void stepAside (bool toFirstPage = true);
    // A panel opens from the page shown: the editor steps aside on that page, CLOSE shown
    // again, to come back there when the panel closes.
    void stepAsideForPanel();
    // Whether it shows channel ch's program now: not while it stands aside.
    bool showsChannel (int ch) const noexcept { return showing && channel == ch; }
    // Reloads the window from the channel's edit buffer and asks the instrument for the
    // program; nothing unless ch is the window's channel.
    void refresh (int ch);
    // Reloads the FX page from channel ch's edit buffer (a chain was chosen for it elsewhere).
    void refreshFxPage (int ch);
    // Back to the editor's first page: the arpeggiator page goes.
    void showFirstPage();

    // Reports kind x 2^48 + item x 2^32 + 11 x 2^20 + channel x 2^16 + value to the main editor.
    void queueEvent (int kind, int item, int ch, int value);
    // The channel's program row as the main editor reports it: at least 1.
    int programNumber() const;

    void paint (juce::Graphics&) override;
    void stsbutClicked (StsBut* source, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    EngineServices* device;
    ScreenHistory& screens;
    const bool organ;
    const int screenCode;
    int channel = 0;
    juce::Rectangle<int> homeRectangle;
    juce::Rectangle<int> contentBlock{ 0, 0, blockWidth, blockHeight };
    LCD_Comp lcd{ -1, 212, 103 };
    ProgComm_FXCont fxPage;
    std::unique_ptr<Edit_Arp> arpPage;
    juce::OwnedArray<StsBut> commandButtons;

protected:
    ProgramEditorBase (EngineServices* device, ScreenHistory& screens, bool organ, int screenCode,
                       const ButtonPlace* buttons, int buttonCount, juce::Point<int> lcdAt, juce::Point<int> fxPageAt);

    // The window's own pages for its channel (the LCD and the FX page are loaded already).
    virtual void loadPages() {}
    // Passes on a value-entry request of a page of the window's own; false when source is
    // none of its pages.
    virtual bool passOwnValueEntry (juce::ChangeBroadcaster*) { return false; }
    // The program's common part changed: the FX page is reloaded already.
    virtual void commonChanged() {}
    // A button of the window's own beyond CLOSE, INFO, ARP and WRITE.
    virtual void ownButtonClicked (int) {}

    // CLOSE stands over the lower right corner of the window's big pages.
    void bringButtonsToFront();
    // Fills the LCD, the FX page and the window's own pages, without asking the instrument.
    void reload();
    void requestProgram();
    // Moves a page's first value-entry request into the queue; nothing is queued when the
    // page names no control.
    void passValueEntry (juce::Array<ControlEvent::Word>& pageEvents, MarvolenCont* control);

private:
    // Opened and not stepped aside.
    bool showing = false;
    void loadDisplay();
    void openArpPage();
    void closeArpPage();
    void followEditBuffer (int ch, int code);

    // The change codes each edit buffer had announced when the window last looked: change
    // messages coalesce, so the window counts instead of reading the last code alone.
    std::array<std::array<uint32_t, 64>, 16> seenAnnouncements{};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramEditorBase)
};
