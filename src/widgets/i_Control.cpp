/*
 * Runs the panel through which the user enters a value for one control, by list, slider or keypad.
 * openFor fills the grid with the values the control's binding allows and sets slider and labels
 * to match. Grid picks and slider drags come back through changeListenerCallback, which hands the
 * value to applyValue, the one place where the control is written. The keypad edits a text entry
 * and selects rows in the grid. Grid row and slider position are the same index into grid->values,
 * so the code keeps them in step.
 */
#include "i_Control.h"

#include "SmallWidgets.h"
#include "StsBut.h"
#include "iScrollClass.h"
#include "i_Grid.h"
#include "midi/EngineServices.h"

namespace
{
    namespace Key
    {
        // The digit keys use their own digit as id, and keypadInput treats an id without a case of
        // its own as a digit, so these must stay outside 0 to 9.
        constexpr int minus = -1, clear = 99, enter = 100, down = 200, up = 201;
    }

    // The keypad, in the order it is built: text, id, font height, then where it sits (x from
    // the panel's right edge W, y) and its size.
    struct KeyRow
    {
        const char* text;
        int id;
        float fontHeight;
        int fromRight, y, width, height;
    };

    // layOut finds the place of keypad[i] in row i of this table, so keys may be added to the
    // keypad only in this order.
    const KeyRow keypadRows[] = {
        { "1", 1, 12.0f, 250, 550, 40, 40 },
        { "2", 2, 12.0f, 202, 550, 40, 40 },
        { "3", 3, 12.0f, 154, 550, 40, 40 },
        { "4", 4, 12.0f, 250, 598, 40, 40 },
        { "5", 5, 12.0f, 202, 598, 40, 40 },
        { "6", 6, 12.0f, 154, 598, 40, 40 },
        { "7", 7, 12.0f, 250, 646, 40, 40 },
        { "8", 8, 12.0f, 202, 646, 40, 40 },
        { "9", 9, 12.0f, 154, 646, 40, 40 },
        { "-", Key::minus, 12.0f, 250, 694, 40, 40 },
        { "0", 0, 12.0f, 202, 694, 40, 40 },
        { "C", Key::clear, 12.0f, 154, 694, 40, 40 },
        { "D", Key::down, 15.0f, 86, 646, 40, 40 },
        { "I", Key::up, 15.0f, 86, 598, 40, 40 },
        { "ENTER", Key::enter, 12.0f, 96, 694, 60, 40 },
    };

    std::unique_ptr<juce::Label> makeLabel()
    {
        auto label = std::make_unique<juce::Label>();
        label->setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
        label->setJustificationType (juce::Justification::centred);
        label->setEditable (false, false);
        label->setColour (juce::Label::textColourId, juce::Colour (0xffdadada));
        return label;
    }
} // namespace

i_Control::i_Control (EngineServices* d)
    : device (d)
{
    container = std::make_unique<ContainerClass>();
    container->filled = true;
    container->fillColour = juce::Colour (0xff222222);
    container->setOpaque (true);
    addAndMakeVisible (*container);

    slider = std::make_unique<iScrollClass>();
    // Added without being made visible: the slider lies over the same area as the grid, and
    // toggleListSlider shows one of the two at a time.
    addChildComponent (*slider);
    slider->setupScroll (layoutWidth() - 180);
    slider->maximum = 1300;
    slider->addChangeListener (this);

    nameLabel = makeLabel();
    valueLabel = makeLabel();
    entryLabel = makeLabel();
    for (auto* label : { nameLabel.get(), valueLabel.get(), entryLabel.get() })
        addAndMakeVisible (*label);

    grid = std::make_unique<i_Grid> (device);
    addAndMakeVisible (*grid);
    grid->addChangeListener (this);

    for (const auto& row : keypadRows)
    {
        auto* key = keypad.add (new StsBut (row.text, row.id, false, 20, row.fontHeight));
        addAndMakeVisible (*key);
        key->addButtonListener (this);
    }

    modeButton = std::make_unique<StsBut> ("SLIDER", 200, false, 20, 13.0f);
    addAndMakeVisible (*modeButton);
    modeButton->addButtonListener (this);

    // This has to come last, because layOut uses all the children without checking that they
    // exist.
    layOut();
}

i_Control::~i_Control()
{
    grid->removeChangeListener (this);
    slider->removeChangeListener (this);
    // This detaches the children without deleting them; the owning members do that afterwards.
    removeAllChildren();
}

void i_Control::resized() { layOut(); }

void i_Control::layOut()
{
    const int w = layoutWidth();
    container->setBounds (w - 272, 14, 248, 730);
    slider->setupScroll (w - 180);
    nameLabel->setBounds (w - 270, 15, 240, 20);
    valueLabel->setBounds (w - 270, 35, 240, 20);
    entryLabel->setBounds (w - 278, 35, 50, 20);
    grid->setBounds (w - 270, 60, 240, 480);
    for (int i = 0; i < keypad.size(); ++i)
    {
        const auto& row = keypadRows[i];
        keypad[i]->setButtonBounds (w - row.fromRight, row.y, row.width, row.height);
    }
    modeButton->setButtonBounds (w - 96, 558, 60, 25);
}

void i_Control::paint (juce::Graphics& g)
{
    // shown is kept beside the visible flag, and openFor, hidePanel and closeScreen change both
    // together.
    if (!shown)
        return;
    g.fillAll (juce::Colour (0x66000000));
    const juce::Rectangle<float> column ((float) (layoutWidth() - columnWidth), 10.0f, (float) columnWidth, 748.0f);
    g.setColour (juce::Colour (0xff222222));
    g.fillRoundedRectangle (column, 10.0f);
    g.setColour (juce::Colour (0xdd457089));
    g.drawRoundedRectangle (column, 10.0f, 3.0f);
}

void i_Control::mouseDown (const juce::MouseEvent& e)
{
    // A press on the dimmed area left of the column dismisses the panel without writing a value.
    if (e.x < layoutWidth() - columnWidth)
        hidePanel();
}

void i_Control::hidePanel()
{
    setBounds (-500, -500, 50, 50);
    shown = false;
    setVisible (false);
}

void i_Control::applyValue (int value)
{
    auto* control = target.getComponent();
    // openFor accepts a null control, so there may be nothing to write to.
    if (control == nullptr)
        return;
    control->setParamValueNotify (value, true, true);
    // The control may have clamped what it was given: show what it holds now.
    valueLabel->setText (control->valueText(), juce::dontSendNotification);
}

void i_Control::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == grid.get())
    {
        // Take the words first: applying one may hide the panel, and nothing here deletes it.
        const auto words = grid->events;
        grid->events.clear();
        for (auto word : words)
        {
            // The words are applied in the order they were queued, so the last one leaves the
            // final value.
            applyValue (ControlEvent::value (word));
            if (ControlEvent::kind (word) == i_Grid::pickedAndDone)
                hidePanel();
        }
    }
    else if (source == slider.get())
    {
        const int index = slider->value;
        // The slider holds a row index, not a value: with the values 10, 20 and 40, position 2
        // applies 40. An index outside the list applies 0.
        applyValue (juce::isPositiveAndBelow (index, grid->values.size()) ? grid->values[index] : 0);
    }
}

void i_Control::stsbutClicked (StsBut* source, int buttonId)
{
    // The source decides, not the id: the mode button and the keypad's "D" both carry 200.
    if (keypad.contains (source))
        keypadInput (buttonId);
    else if (source == modeButton.get())
        toggleListSlider();
}

// Reads blanks, one sign and then digits, and ignores what follows: " -12x" gives -12. Text
// without leading digits gives 0, so the result alone cannot tell an empty entry from a typed 0.
int i_Control::leadingInteger (const juce::String& text)
{
    auto p = text.getCharPointer();
    while (*p == ' ' || *p == '\t')
        ++p;
    bool negative = false;
    if (*p == '-' || *p == '+')
    {
        negative = *p == '-';
        ++p;
    }
    juce::int64 n = 0;
    while (*p >= '0' && *p <= '9')
    {
        // Entries are a few digits long; the cap only keeps a pasted text from overflowing.
        n = juce::jmin<juce::int64> (n * 10 + (*p - '0'), std::numeric_limits<int>::max());
        ++p;
    }
    return (int) (negative ? -n : n);
}

void i_Control::selectRowAndPick (int row)
{
    grid->selected = row;
    grid->showRow (row);
    grid->repaint();
    // Nothing is written to the control here; the posted event carries the pick to
    // changeListenerCallback.
    grid->postEvent (i_Grid::picked);
}

void i_Control::typeDigit (const juce::String& digits)
{
    const auto rowCountText = juce::String (grid->rowCount);
    auto entry = entryLabel->getText();
    // An entry worth 0 is replaced rather than extended, so "0" followed by 5 reads "5", not "05".
    if (leadingInteger (entry) == 0)
    {
        entry.clear();
        entryLabel->setText ({}, juce::dontSendNotification);
    }
    // The length follows the row count: 128 rows allow 3 + 1 = 4 characters, and a minus sign gets
    // one more. Further digits are dropped.
    const int limit = rowCountText.length() + 1 + (leadingInteger (entry) < 0 ? 1 : 0);
    if (entry.length() < limit)
        entry += digits;
    entryLabel->setText (entry, juce::dontSendNotification);
}

void i_Control::keypadInput (int buttonId)
{
    const int rows = grid->rowCount;
    const int s = grid->selected;
    switch (buttonId)
    {
        case Key::minus:
        {
            const int n = leadingInteger (entryLabel->getText());
            // The key flips the sign of what is already there: "12" becomes "-12" and back again.
            // An empty entry becomes "0", which the next digit replaces, so the sign has to be
            // typed after the number.
            entryLabel->setText (n > 0 ? "-" + juce::String (n) : juce::String (-(juce::int64) n),
                                 juce::dontSendNotification);
            break;
        }
        case Key::clear: entryLabel->setText ({}, juce::dontSendNotification); break;
        case Key::down:
            // Down goes to the next lower index and so to the smaller value, as the list is filled
            // in ascending order. At row 0, or with nothing selected (-1), it stays put.
            if (rows > 0 && s >= 1 && s <= rows)
                selectRowAndPick (s - 1);
            slider->setValue (grid->selected);
            break;
        case Key::up:
            // With nothing selected s is -1, so the first press picks row 0; on the last row
            // nothing happens.
            if (rows > 0 && s >= -1 && s + 1 < rows)
                selectRowAndPick (s + 1);
            // setValue sends no change message, so the slider follows without applying the value a
            // second time.
            slider->setValue (grid->selected);
            break;
        case Key::enter:
        {
            const auto entry = entryLabel->getText();
            if (entry.isEmpty())
                break;
            // A negative number the list does not hold still looks for 0, as it always has
            // for the controls that start there.
            const int typed = leadingInteger (entry);
            // The typed number is a value, not a row: in a list of 1 to 128, typing 5 finds row 4.
            // A positive number that is not listed leaves the selection alone, and the entry is
            // cleared all the same.
            int row = grid->values.indexOf (typed);
            if (row < 0 && typed < 0)
                row = grid->values.indexOf (0);
            if (row >= 0 && row < rows)
                selectRowAndPick (row);
            slider->setValue (grid->selected);
            entryLabel->setText ({}, juce::dontSendNotification);
            break;
        }
        default: typeDigit (juce::String (buttonId)); break;
    }
}

void i_Control::toggleListSlider()
{
    if (sliderMode == 0)
    {
        sliderMode = 1;
        modeButton->setText ("LIST");
        // The slider takes over the selected row; with none selected, setValue turns -1 into 0.
        slider->setValue (grid->selected);
        slider->setVisible (true);
        grid->setVisible (false);
    }
    else
    {
        sliderMode = 0;
        modeButton->setText ("SLIDER");
        slider->setVisible (false);
        grid->setVisible (true);
        const int v = slider->value;
        // The slider rests at 0 even for an empty list, so the row must be checked before it is
        // selected. No event is posted, because the drags have already applied their values.
        if (grid->rowCount > 0 && v >= 0 && v < grid->rowCount)
        {
            grid->selected = v;
            grid->showRow (v);
            grid->repaint();
        }
    }
}

void i_Control::openScreen (const ScreenArgs& args, const ScreenStage& stage)
{
    // The bounds come first, so that the children are laid out for the editor's size before
    // openFor fills and shows them.
    setBounds (stage.editor);
    bringToFront (*this);
    openFor (args.control);
}

void i_Control::closeScreen()
{
    setBounds (-500, -500, 50, 50);
    shown = false;
    setVisible (false);
}

void i_Control::openFor (MarvolenCont* control)
{
    target = control;
    shown = true;
    setVisible (true);
    // The panel opens without a control too, but applyValue then has no target.
    if (control == nullptr)
        return;

    const ParameterPort* port = control->port;
    auto format = [port] (int code, int v)
    { return port != nullptr ? port->paramValueText (code, v) : juce::String (v); };

    // The object-number formats list the object's name alone: the grid shows the number.
    const int listCode =
        control->binding.formatCode > 1999 ? control->binding.formatCode + 1 : control->binding.formatCode;
    // The old list is dropped before the new one is built, because values and texts are matched by
    // index.
    grid->selected = -1;
    grid->top = 0;
    grid->values.clear();
    grid->texts.clear();
    for (int v = control->binding.min; v <= control->binding.max; ++v)
    {
        const auto text = format (listCode, v);
        // Values without a text get no row, so row and value can drift apart: with 0 to 3 allowed
        // and no text for 1, value 2 sits in row 1.
        if (text.isEmpty())
            continue;
        grid->values.add (v);
        grid->texts.add (text);
    }
    grid->rowCount = grid->values.size();
    const int current = grid->values.indexOf (control->value);
    // A current value that got no row leaves the grid with nothing selected.
    if (current >= 0)
    {
        grid->selected = current;
        grid->showRow (current);
    }
    grid->repaint();

    // The maximum must be set before the value, because setValue limits against it.
    slider->maximum = grid->rowCount - 1;
    slider->setValue (grid->selected);

    nameLabel->setText (control->label, juce::dontSendNotification);
    // This takes the binding's own format code, not the list's, so the label can read differently
    // from the row.
    valueLabel->setText (format (control->binding.formatCode, control->value), juce::dontSendNotification);
    repaint();
}
