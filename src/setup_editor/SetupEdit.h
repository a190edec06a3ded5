#pragma once

#include "../screen_parts/arp/Edit_Arp.h"
#include "../widgets/ControlListeners.h"
#include "../widgets/LCD_Comp.h"
#include "../widgets/MSGBListener.h"
#include "../widgets/MarvolenCont.h"
#include "../widgets/SmallWidgets.h"
#include "../widgets/StsBut.h"
#include "SetupPage.h"
#include "../widgets/Screen.h"
#include "../events/ScreenCode.h"

class EngineServices;
struct ScreenHistory;
class Message_Box;

// The setup editor: one zone of the setup edit buffer at a time, page by page. It keeps the
// page in step with the buffer, asks the instrument for what the page shows, carries out the
// zone commands, and reports close, value entry, write and zone import to the main editor.
class SetupEdit final : public juce::Component,
                        public MSGBListener,
                        public juce::ChangeListener,
                        public stsbutListener,
                        public Screen
{
public:
    int getScreenCode() const override { return ScreenCode::setupEditor; }
    // The message ids of the zone commands' boxes.
    enum ZoneBoxId
    {
        deleteBox = 27,
        receivingBox = 28,
        duplicateBox = 29
    };

    // The command buttons' ids besides CLOSE, WRITE and DUPLICATE.
    static constexpr int importZoneId = 968;
    static constexpr int deleteZoneId = 1116;

    SetupEdit (EngineServices* device, ScreenHistory& screens);
    ~SetupEdit() override;

    void loadSetup (int setupNumber, int x, int y, int width, int height);
    // Loads setup args.number over the content area, in front.
    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;
    void closeScreen() override;
    // Back where it was parked from, on the instrument's setup.
    void showAgain();
    void selectZone (int zone);
    void buildPage (int zone, int pageId);
    void deletePage();
    // The main editor hides the window: the arpeggiator page goes, CLOSE comes back.
    void dropArpPage();
    // The record the arpeggiator page reads for a zone: empty when the zone holds no block.
    juce::MemoryBlock zoneArpRecord (int zone) const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void stsbutClicked (StsBut* source, int buttonId) override;
    void messageBoxOk (Message_Box* box, int messageId) override;
    void messageBoxCancel (Message_Box* box, int messageId) override;
    void messageBoxTimeout (Message_Box* box, int messageId) override;

    // The setup selected on the instrument, as WRITE and IMPORT ZONE report it.
    int reportedSetupNumber() const;
    SetupPage* getPage() const noexcept { return page.get(); }
    StsBut* commandButton (int id) const;

    EngineServices* device;
    ScreenHistory& screens;
    int currentZone = 0;
    int currentPageId = 0;
    bool receiving = false;
    // Hidden by the main editor after it was shown: no zone re-read runs then.
    bool closed = false;
    int rereadFirstZone = 0;
    juce::Rectangle<int> homeRectangle;
    juce::Rectangle<int> lcdBackdrop;
    std::unique_ptr<Edit_Arp> arpPage;
    juce::OwnedArray<StsBut> commandButtons; // CLOSE, WRITE, IMPORT ZONE, DUPLICATE, DELETE ZONE
    juce::OwnedArray<StsBut> zoneButtons;
    juce::OwnedArray<StsBut> tabButtons;
    std::unique_ptr<LCD_Comp> lcd;
    std::unique_ptr<SetupPage> page;
    std::unique_ptr<Message_Box> messageBox;
    std::unique_ptr<progBarSM> progressBar;

private:
    bool isOpen = false;
    void retireArpPage();
    void showZoneButtons (int count, int zone);
    void queue (ControlEvent::Word word);
    void sendRequest (const juce::MemoryBlock& request);
    void setupBufferChanged();
    void forwardValueEntry (juce::Array<ControlEvent::Word>& source, MarvolenCont* control);

    // The zone commands (SetupEditZoneCommands.cpp).
    void askToDuplicate();
    void askToDelete();
    void openBox (const juce::String& text, int messageId);
    void closeBox();
    void afterDuplicate();
    void afterDelete();
    void startReread (int firstZone, int segments);
    void rereadStep();
    void endReread();

    bool outputOpen() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SetupEdit)
};
