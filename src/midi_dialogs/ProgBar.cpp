/*
 * Shows the progress of an object transfer as a bar and a status line, and in its receive form
 * also starts and cancels one. configure picks the form: the receive form makes its own exchange,
 * while the bare form makes none and relies on follow to be given one. Each onProgress call leads
 * to showProgress, which combines the engine's current object number with the exchange's range.
 * START takes the range from the fields, and the end of the range comes back through rangeEnded,
 * which presses CANCEL for the owner to hear.
 */
#include "ProgBar.h"

#include "../format/ObjTypeCode.h"
#include "../midi/EngineServices.h"

namespace
{
    constexpr int allObjectsChoice = ObjectTransferExchange::allObjects;

    struct DefaultRange
    {
        int type, first, last;
    };

    // What the From and To fields offer first for each choice.
    constexpr DefaultRange defaultRanges[] = {
        { 103, 1, 127 },
        { 112, 1, 8191 },
        { 158, 1, 8191 },
        { 163, 1, 8191 },
        { 164, 1, 8191 },
        { 133, 4096, 8191 },
        { 138, 4096, 8191 },
        { 155, 4096, 8191 },
        { 156, 4096, 8191 },
        { 149, 1, 2560 },
        { allObjectsChoice, 4096, 8191 },
    };

    // A type without a row gets 0 to 4096. The choice is looked up before "all objects" is turned
    // into a program type, since it has a row of its own.
    DefaultRange defaultRangeFor (int type)
    {
        for (const auto& row : defaultRanges)
            if (row.type == type)
                return row;
        return { type, 0, 4096 };
    }

    void styleLabel (juce::Label& label, const juce::String& text, float fontHeight, juce::Justification justification)
    {
        label.setText (text, juce::dontSendNotification);
        label.setFont (juce::Font ("Arial", fontHeight, juce::Font::plain));
        label.setJustificationType (justification);
        label.setColour (juce::Label::textColourId, juce::Colours::white);
    }
} // namespace

ProgBar::ProgBar (EngineServices& e, int width, int height)
    : engine (e)
{
    // The receive form is laid out from this fixed origin; width and height only size the
    // component around it.
    const int x0 = originX, y0 = originY;

    barBackground.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff767681));
    barBackground.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff9b9ba6));
    barBackground.setBounds (x0, y0, barWidth, barHeight);
    fill.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff37a6c8));
    fill.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff113f48));
    fill.setBounds (x0, y0, 0, barHeight);

    cancelButton.setButtonBounds (x0 + 180, y0 + 40, 90, 30);
    startButton.setButtonBounds (x0 + 290, y0 + 40, 90, 30);

    styleLabel (fromLabel, "From ID#", 16.0f, juce::Justification::centred);
    fromLabel.setBounds (x0 + 8, y0 - 60, 80, 16);
    styleLabel (toLabel, "To ID#", 16.0f, juce::Justification::centred);
    toLabel.setBounds (x0 + 108, y0 - 60, 80, 16);
    for (auto* field : { &fromField, &toField })
    {
        field->setFont (juce::Font ("Arial", 18.0f, juce::Font::plain));
        // Five digits at most, so the text fits an int; whether the range is acceptable is left to
        // startRange.
        field->setInputRestrictions (5, "0123456789");
    }
    fromField.setBounds (x0 + 8, y0 - 40, 80, 24);
    toField.setBounds (x0 + 108, y0 - 40, 80, 24);

    styleLabel (statusLine, {}, 16.0f, juce::Justification::centredLeft);
    statusLine.setBounds (x0, y0 - 100, 440, 24);
    styleLabel (title, {}, 18.0f, juce::Justification::centredLeft);
    title.setBounds (x0, y0 - 130, 440, 24);
    // This button lies left of the visible area, so it can hold the keyboard focus without being
    // seen.
    focusHolder.setBounds (-417, 264, 150, 24);

    for (auto* child :
         std::initializer_list<juce::Component*>{ &focusHolder, &barBackground, &fill, &cancelButton, &startButton,
                                                  &fromLabel, &fromField, &toLabel, &toField, &statusLine, &title })
        addAndMakeVisible (child);

    cancelButton.addButtonListener (this);
    startButton.addButtonListener (this);
    setBounds (0, 0, width, height);
}

// Unhooks the callback that captures this dialog. It runs before the members are destroyed, so a
// followed ownExchange is still alive here.
ProgBar::~ProgBar() { follow (nullptr); }

void ProgBar::hideRangeFields()
{
    for (auto* c : std::initializer_list<juce::Component*>{ &fromField, &toField, &fromLabel, &toLabel })
        c->setVisible (false);
}

void ProgBar::configure (int newType, int newMode, int bareForm)
{
    // This branch returns before an exchange is made, and leaves type and mode as they were.
    if (bareForm == 1)
    {
        // The write dialog's panel is small: its bar and status line stand inside it, where
        // the receive form's places would leave them out of sight.
        bare = true;
        hideRangeFields();
        firstNumber = lastNumber = 1;
        cancelButton.setVisible (false);
        startButton.setVisible (false);
        title.setVisible (false);
        // The bar shrinks to fit a narrow panel: a width of 300 gives a bar of 300, a width of 500
        // one of barWidth, 384.
        const int width = juce::jmin (barWidth, getWidth());
        barBackground.setBounds (0, 0, width, barHeight);
        fill.setBounds (0, 0, 1, barHeight);
        statusLine.setBounds (0, barHeight + 2, getWidth(), juce::jmax (0, getHeight() - barHeight - 2));
        return;
    }

    allObjects = newType == allObjectsChoice;
    // Type serves the title in this case; startTransfer looks at allObjects and passes the
    // all-objects choice instead.
    type = allObjects ? (int) ObjTypeCode::program : newType;
    if (allObjects)
        hideRangeFields();

    const auto range = defaultRangeFor (newType);
    firstNumber = range.first;
    lastNumber = range.last;
    mode = newMode;

    // A second configure keeps the existing exchange and its callbacks, and renews only the range
    // and texts.
    if (ownExchange == nullptr)
    {
        ownExchange = engine.makeObjectTransfer();
        follow (ownExchange.get());
        ownExchange->onRangeEnded = [this] { rangeEnded(); };
        ownExchange->onTitleChanged = [this] { title.setText (shown->titleText(), juce::dontSendNotification); };
    }

    showProgress();
    title.setText ("Receive " + objectTypeName (type), juce::dontSendNotification);
    fromField.setText (juce::String (firstNumber), false);
    toField.setText (juce::String (lastNumber), false);
    // Cleared after showProgress, which has just written the exchange's status text here.
    statusLine.setText ({}, juce::dontSendNotification);
    focusHolder.toFront (false);
    focusHolder.setVisible (true);
    focusHolder.setWantsKeyboardFocus (true);
    // JUCE can give focus only to a component that is on screen.
    if (isShowing())
        focusHolder.grabKeyboardFocus();
}

// An exchange has one onProgress slot, so following it replaces an earlier listener. The previous
// exchange must still exist, because its slot is cleared first.
void ProgBar::follow (ObjectTransferExchange* exchange)
{
    if (shown != nullptr)
        shown->onProgress = nullptr;
    shown = exchange;
    if (shown != nullptr)
        shown->onProgress = [this] { showProgress(); };
}

int ProgBar::fillWidthFor (int first, int last, int current, bool ended, int fullWidth)
{
    if (ended)
        return fullWidth;
    // Returning here also keeps the division below away from a zero span.
    if (last <= first)
        return current < first ? 1 : 0;
    // For 1 to 127 at full width 384, number 50 gives 384 / 126 * 49 = 149.3, so 149. Number 0
    // gives about -3 and is drawn as 1, and a number past 127 is held at 384.
    const auto width = (int) ((double) fullWidth / (double) (last - first) * (double) (current - first));
    if (width < 0)
        return 1;
    return juce::jmin (width, fullWidth);
}

void ProgBar::showProgress()
{
    // Until the exchange has started, the range offered by configure is used. The test also guards
    // the calls on shown, which is null when nothing is followed.
    const bool started = shown != nullptr && (shown->isRunning() || shown->hasFinished());
    const int current = engine.transferObjectNumber();
    const int first = started ? shown->getFirstNumber() : firstNumber;
    const int last = started ? shown->getLastNumber() : lastNumber;

    if (shown != nullptr)
        statusLine.setText (shown->statusText(), juce::dontSendNotification);
    else
        statusLine.setText ("Checking...  ID#: " + juce::String (current), juce::dontSendNotification);

    // The bare bar may be narrower than barWidth, so the fill is measured against the bar's real
    // width.
    const int full = bare ? barBackground.getWidth() : barWidth;
    setFillWidth (fillWidthFor (first, last, current, started && shown->hasFinished(), full));
}

void ProgBar::setFillWidth (int width) { fill.setSize (juce::jmax (0, width), barHeight); }

void ProgBar::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0x88000000));
    // The dark backing belongs under the bar, wherever the form has put it.
    g.setColour (juce::Colour (0xff050606));
    g.fillRoundedRectangle (barBackground.getBounds().toFloat(), 10.0f);
}

void ProgBar::stsbutClicked (StsBut* source, int)
{
    if (source == &startButton)
    {
        // A press is ignored while a range runs, so one transfer cannot be started over another.
        if (mode == receiveMode && ownExchange != nullptr && !ownExchange->isRunning())
            startTransfer();
        return;
    }
    // Only the dialog's own exchange is cancelled here; one that is merely followed is left to
    // whoever runs it.
    if (source == &cancelButton && ownExchange != nullptr)
        ownExchange->cancel();
}

void ProgBar::startTransfer()
{
    firstNumber = fromField.getText().getIntValue();
    lastNumber = toField.getText().getIntValue();
    // startRange answers with the range it will use, which may differ from what was typed; an
    // empty field counts as 0. The numbers and both fields take over that answer.
    const auto range = ownExchange->startRange (allObjects ? allObjectsChoice : type, firstNumber, lastNumber);
    firstNumber = range.first;
    lastNumber = range.last;
    fromField.setText (juce::String (firstNumber), false);
    toField.setText (juce::String (lastNumber), false);

    // While the range runs, CANCEL stands where START was.
    startButton.setVisible (false);
    cancelButton.setButtonBounds (originX + 290, originY + 40, 90, 30);
    showProgress();
}

void ProgBar::rangeEnded()
{
    // The bar is brought to full width before the press, since the owner may take the dialog away
    // in answer to it. The press also reaches stsbutClicked, which calls cancel on the exchange
    // that has just ended.
    showProgress();
    pressCancel();
}

void ProgBar::pressCancel() { cancelButton.click(); }
