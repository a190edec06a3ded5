#pragma once

#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "../midi/ObjectTransferExchange.h"
#include "../widgets/ControlListeners.h"
#include "../widgets/StsBut.h"

class EngineServices;

// The dialog that runs a receive of objects and shows how far it has come: title, status
// line, progress bar, From and To fields, START and CANCEL. The write dialog uses a bare form
// of it (bar and status line only) to show the read-back of the object it wrote.
//
// The dialog never deletes itself. When a range ends it presses its own CANCEL, and the
// owner, listening to that button, decides when the dialog goes (the receive window waits
// for transfer mode to end).
class ProgBar final : public juce::Component,
                      public stsbutListener
{
public:
    static constexpr int barWidth = 384;
    static constexpr int barHeight = 24;
    static constexpr int originX = 400, originY = 300;
    static constexpr int receiveMode = 2012;

    ProgBar (EngineServices& engine, int width, int height);
    ~ProgBar() override;

    // A type (999 for "All Objects") and mode for the receive form; bareForm 1 gives the write
    // dialog's bar-only form.
    void configure (int type, int mode, int bareForm);

    // Follows an exchange that someone else runs (the write's read-back). It must outlive this
    // dialog or be unfollowed first (nullptr).
    void follow (ObjectTransferExchange* exchange);

    // Status line and fill from the exchange's current number.
    void showProgress();

    // The fill for a current number of a range: 1 below the range, full at the end, and for a
    // range of one number (first equal to last) none until it has ended.
    static int fillWidthFor (int first, int last, int current, bool ended, int fullWidth = barWidth);

    void paint (juce::Graphics&) override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    // Presses CANCEL as a user would: every listener of the button hears it.
    void pressCancel();

    void setFillWidth (int width);
    int getFillWidth() const { return fill.getWidth(); }

    StsBut& getCancelButton() noexcept { return cancelButton; }
    StsBut& getStartButton() noexcept { return startButton; }
    juce::TextEditor& getFromField() noexcept { return fromField; }
    juce::TextEditor& getToField() noexcept { return toField; }
    juce::String getTitleText() const { return title.getText(); }
    juce::String getStatusText() const { return statusLine.getText(); }
    ObjectTransferExchange* getExchange() noexcept { return shown; }

    int getType() const noexcept { return type; }
    bool isAllObjects() const noexcept { return allObjects; }
    int getFirstNumber() const noexcept { return firstNumber; }
    int getLastNumber() const noexcept { return lastNumber; }
    bool isBareForm() const noexcept { return bare; }

private:
    void startTransfer();
    void rangeEnded();
    void hideRangeFields();

    EngineServices& engine;
    juce::TextButton focusHolder;
    int mode = 0;
    int type = 0;
    bool allObjects = false;
    bool bare = false;
    int firstNumber = 0;
    int lastNumber = 0;
    StsBut cancelButton{ "CANCEL", 999, false, 20, 16.0f };
    StsBut startButton{ "START", 999, false, 20, 16.0f };
    juce::TextButton fill;
    juce::Label statusLine;
    juce::TextButton barBackground;
    juce::TextEditor fromField, toField;
    juce::Label fromLabel, toLabel;
    juce::Label title;

    // Made when the receive form is configured: an idle exchange would take the mailbox's
    // messages away from the exchange that runs a read-back.
    std::unique_ptr<ObjectTransferExchange> ownExchange;
    ObjectTransferExchange* shown = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgBar)
};
