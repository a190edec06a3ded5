#pragma once

#include "../events/SelectorCodes.h"
#include "ProgPanel.h"

#include "../widgets/ControlListeners.h"
#include "../widgets/LCD_Comp.h"
#include "../widgets/StsCont.h"
#include "../widgets/StsLabel.h"

#include <array>

#include <juce_gui_basics/juce_gui_basics.h>
#include "../widgets/Screen.h"
#include "../events/ScreenCode.h"

class EngineServices;
struct ScreenHistory;

// The program window of one channel: the channel's program on a display, and the quick-edit
// panel of up to 50 controls bound to the channel's live rows (level, pan, sends, FX chains,
// the controllers its program listens to; drawbars and organ switches for an organ program).
// Moving a control sets its row as every live panel does; changes of those rows from anywhere
// else show on the controls. A burst of program changes reloads the window once.
class PrgSelClass final : public juce::Component,
                          public StsContListener,
                          public juce::ChangeListener,
                          public stsbutListener,
                          private juce::Timer,
                          private juce::ComponentListener,
                          public Screen
{
public:
    int getScreenCode() const override { return ScreenCode::programWindow; }
    static constexpr int refreshDelayMs = 50;
    static constexpr int controlCount = 50;
    // The panel kind of an organ-mode program; other programs use their category byte.
    static constexpr int organPanelKind = 99;
    static constexpr int displayWidth = 280, displayHeight = 150;

    // history: where the window records the program selector as the screen shown, if anywhere.
    explicit PrgSelClass (EngineServices* device, ScreenHistory* history = nullptr);
    ~PrgSelClass() override;

    // Shows program args.number of channel args.channel below the mixer's band.
    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;
    void closeScreen() override;

    // Fills the display and rebuilds the panel for a program of the window's channel; a
    // program for another channel is ignored.
    void loadProgram (int channel, int program);
    // A strip or controller row changed: every control bound to it shows the value, and a
    // change of the channel's program reloads the window.
    void parameterChanged (int row, int value);
    // Every strip and controller row goes to parameterChanged.
    void engineRowEvent (const ScreenRowEvent& event) override;
    // A program was selected on a channel: the window reloads 50 ms after the last one.
    void scheduleRefresh (int channel, int program);
    // The display's place once a program is shown: beside the program list's grid while the
    // list covers the window, since the display takes the list's typed number.
    void placeDisplay();

    void paint (juce::Graphics&) override;
    void resized() override;

    void stsContEvent (StsCont* source, ControlEvent::Word event) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    // Takes the program list: a hidden child, parked, whose buttons and grid the window hears.
    void attachListPanel (std::unique_ptr<ProgPanel> panel);
    ProgPanel* getListPanel() const noexcept { return listPanel.get(); }

    // Whether the controller's control is already on the organ layout (drawbar or switch).
    static bool isOrganPanelController (int controller) noexcept;

    EngineServices* device;
    ScreenHistory* history;
    int channel = 0;
    int program = 1;
    bool windowShown = false;
    int windowWidth = 0;
    // Whether the program list covers the window when it shows; no control of the window sets it.
    bool listPanelShown = false;

    LCD_Comp programDisplay{ LCD_Comp::program, displayWidth, displayHeight };
    StsLabel hoverLabel;
    juce::OwnedArray<StsCont> quickControls;

    // The panel as the last build left it.
    int usedControlCount = 0;
    int firstSwitchIndex = 0;
    int insertBoxIndex = 2, aux1BoxIndex = 3, aux2BoxIndex = 5;
    int panelKind = 0;
    int renderedKind = -1;
    int slotX[controlCount]{}, slotY[controlCount]{}, slotWidth[controlCount]{}, slotHeight[controlCount]{};
    juce::Image panelImage, backgroundImage;
    // The picture the panel image was last rendered from.
    juce::Image renderedBackground;

    bool isRefreshPending() const noexcept { return refreshPending; }

private:
    struct StripControl;
    struct ControllerGridRow;

    void timerCallback() override;
    // The program list showing or going: the display moves, and a list shown for the first
    // time lists every program with the window's own selected.
    void componentVisibilityChanged (juce::Component& component) override;
    void openListOnEveryProgram();

    // The two layouts, and the picture behind them.
    void buildQuickEdit();
    void buildOrganQuickEdit();
    void renderPanelImage();
    void renderOrganPanel (juce::Graphics& g);
    void renderOrdinaryPanel (juce::Graphics& g);

    void hideAllControls();
    StsCont& setUpNextControl (const juce::String& label, juce::Rectangle<int> slot, int min, int max, int look,
                               int row);
    void setUpStripControls (const StripControl* controls, int count);
    void setSlot (int index, juce::Rectangle<int> slot);
    void fillControllerGrid (int firstSlot, std::initializer_list<ControllerGridRow> rows);
    void addProgramControllers (bool organLayout);
    void showValue (StsCont& control, int value);

    juce::Point<int> displayPosition{ 50, 34 };
    std::array<uint8_t, 128> controllerLook{};
    bool refreshPending = false;
    int pendingChannel = -1, pendingProgram = 0;
    std::unique_ptr<ProgPanel> listPanel;
    std::unique_ptr<ProgPanelDriver> listDriver;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PrgSelClass)
};
