#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "../midi/WriteExchange.h"
#include "../events/ControlEvent.h"
#include "../widgets/ControlListeners.h"
#include "../widgets/LCD_Comp.h"
#include "../widgets/SmallWidgets.h"
#include "../widgets/StsBut.h"
#include "../widgets/StsGrid.h"
#include "../widgets/ChoiceMenu.h"
#include "ProgBar.h"
#include "../widgets/Screen.h"
#include "../events/ScreenCode.h"

class EngineServices;
class ObjStore;

// The dialog in which the user stores the program of one channel's edit buffer, or the current
// setup, into the instrument: the object on a display, a grid of the user numbers to choose
// the destination from, a new name and (for programs) a category. WRITE runs the write
// exchange; the main editor hears of the end through the dialog's report (kind 26 when the
// object came back, kind 13 on CANCEL) and deletes the dialog then, never from inside its calls.
class WriteSnd final : public juce::Component,
                       public juce::ChangeListener,
                       public stsbutListener,
                       public Screen
{
public:
    int getScreenCode() const override { return ScreenCode::writeDialog; }
    enum ButtonId
    {
        writeId = 1111,
        cancelId = 1113,
        renameId = 502,
        categoryId = 503,
        subCategoryId = 505
    };

    static constexpr int cancelledEventKind = 13;
    static constexpr int firstUserNumber = 4096;
    static constexpr int maximumNameLength = 16;

    // objectType is WriteExchange::programObject (with the program's channel 0-15) or
    // WriteExchange::setupObject; sourceNumber is the object the display starts with.
    WriteSnd (EngineServices& engine, int objectType, int channel, int sourceNumber);
    ~WriteSnd() override;

    // Shown in args.mode over the content area, in front.
    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;
    void layoutScreen (const ScreenStage& stage) override;

    // Places the dialog over the content area (the window's width less 32) and chooses the
    // default destination.
    void show (int mode, int contentWidth);

    void openRenameBox (const juce::String& currentName);
    void showCategoryMenu();
    void showSubCategoryMenu();
    // The read-back runs: the bare progress panel appears.
    void showProgress();

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    // The first number from 4096 to the last valid one whose object is absent or empty.
    int defaultDestination() const;

    MenuRunner menuRunner;

    int getObjectType() const noexcept { return objectType; }
    int getMode() const noexcept { return mode; }
    LCD_Comp& getDisplay() noexcept { return display; }
    StsGrid& getGrid() noexcept { return grid; }
    StsBut* findButton (int id) const;
    juce::TextEditor* getRenameEditor() noexcept { return renameEditor; }
    StsBut* getRenameOk() noexcept { return renameOk; }
    StsBut* getRenameCancel() noexcept { return renameCancel; }
    bool isRenameBoxOpen() const noexcept { return renameBox != nullptr; }
    ProgBar* getProgressPanel() noexcept { return progress.get(); }
    juce::String getMessageText() const { return message.getText(); }
    const juce::Label& getMessageLine() const noexcept { return message; }
    WriteExchange& getExchange() noexcept { return *exchange; }

private:
    const ObjStore& store() const;
    void fillDisplay (int number);
    void placeGrid();
    void closeRenameBox (bool takeText);
    void writeFinished (WriteExchange::Result result, const juce::String& failure);
    void dropProgressPanel();
    void say (const juce::String& text);

    EngineServices& engine;
    int mode = 0;
    // The mode in which WRITE sends the program's parameter table instead of storing it.
    static constexpr int tableWriteMode = 21;
    const int objectType;
    const int channel;
    juce::OwnedArray<StsBut> buttons;
    LCD_Comp display{ LCD_Comp::compact, 212, 103 };
    StsGrid grid;
    juce::Label message;

    // The exchange outlives the progress panel, which follows its read-back.
    std::unique_ptr<WriteExchange> exchange;
    std::unique_ptr<ProgBar> progress;

    // The box deletes its children; these point into it while it is open.
    std::unique_ptr<RenameCnt> renameBox;
    juce::TextEditor* renameEditor = nullptr;
    StsBut* renameOk = nullptr;
    StsBut* renameCancel = nullptr;
    juce::String name;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WriteSnd)
};
