/*
 * Shows one channel's parameter table and carries a clicked cell through to a stored value. The
 * grid queues an edit request and sends a change message; requestEdit then loads the hidden
 * parameter control with a label, range and address and lets it ask for value entry.
 * takeParameterEvents passes that request on to the owner and, when a value comes back, has
 * writeChosenValue store it at the address kept in the control. Scrolling runs both ways:
 * followScrollBar maps the bar's position to a first row, and showTablePositionOnScrollBar maps a
 * row back to a position.
 */
#include "VinfoPclass.h"

#include "../format/ProgramVpt.h"
#include "../midi/EngineServices.h"

namespace
{
    // The two bindings an edit request writes into the parameter control.
    struct EntryBinding
    {
        // min is the low end of the range, whose top is 127. group goes into the control's address
        // and later tells writeChosenValue which of the two columns is being written.
        const char* label;
        int min, startValue, group, field;
    };
    constexpr EntryBinding entryValueBinding{ "Entry Value", -1, -1, 1, 1 };
    constexpr EntryBinding controllerBinding{ "MIDI CC", 1, 1, 2, 2 };
    constexpr int noneFormat = 783, subIndex = 2, tableKind = 9;
    constexpr int closeRequest = 13, closeGroup = 11;

    // Each header is centred over its column; "Assigned to:" spans the controller's name and
    // number.
    struct Header
    {
        // Positions are in panel pixels, while the grid's columns count from the grid's left edge
        // at 84. The value column spans 705 to 765 there, so its centre is 84 + 735 = 819, which
        // is also the centre of "Entry Value" (779 + 40).
        const char* text;
        int x, width;
    };
    constexpr Header headers[] = {
        { "Unique ID#", 56, 100 },    { "Virtual Parameter", 129, 340 }, { "Sub System", 469, 100 },
        { "Assigned to:", 569, 220 }, { "Entry Value", 779, 80 },
    };
} // namespace

VinfoPclass::VinfoPclass (EngineServices* d)
    : device (d)
    , grid (d)
    , parameterControl (parameterPortOf (d))
{
    addAndMakeVisible (grid);
    grid.setBounds (84, 56, 774, 540);
    grid.addChangeListener (this);
    setOpaque (true);
    addChildComponent (parameterControl);
    parameterControl.addChangeListener (this);
    parameterControl.setupControl (0, 0, 86, 40, 0);
    addAndMakeVisible (scrollBar);
    scrollBar.setupScroll (890, 56, 50, 540, 2, 0);
    scrollBar.maximum = 600;
    scrollBar.addChangeListener (this);
    grid.onScrolledByItself = [this] { showTablePositionOnScrollBar(); };

    const std::pair<const char*, int> buttonRows[] = { { "EDIT", StsButId::edit },
                                                       { "WRITE", StsButId::write },
                                                       { "CLOSE", StsButId::close } };
    for (const auto& [text, id] : buttonRows)
    {
        auto* b = buttons.add (new StsBut (text, id, false, 20, 12.0f));
        addChildComponent (b);
        b->addButtonListener (this);
        // The new button is already counted in size(), hence the - 1: the three stand at x 685,
        // 780 and 875.
        b->setButtonBounds (685 + 95 * (buttons.size() - 1), 620, 80, 32);
        b->noPressedLook = true;
        // Nothing shows EDIT or WRITE: the table is edited cell by cell and sent at once.
        b->setVisible (id == StsButId::close);
    }
}

VinfoPclass::~VinfoPclass()
{
    grid.removeChangeListener (this);
    parameterControl.removeChangeListener (this);
    scrollBar.removeChangeListener (this);
}

void VinfoPclass::showFor (int newChannel, juce::Rectangle<int> area)
{
    // An out-of-range channel is pulled to the nearest end, so 16 opens channel 15.
    channel = juce::jlimit (0, 15, newChannel);
    shown = true;
    toFront (false);
    // JUCE ignores a call that leaves the flag as it is. Clearing it first makes the next call
    // take effect on a repeated opening too, which raises the viewer again.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);
    // The grid looks up its cells by this channel when it paints, and writeChosenValue writes to
    // it, so it has to follow the viewer's channel.
    grid.channel = channel;
    setBounds (area);
    repaint();
}

void VinfoPclass::paint (juce::Graphics& g)
{
    if (device != nullptr)
        device->panelLook().drawFramedPanel (g, getWidth(), getHeight(), juce::Colour (0xff000000));
    else
        g.fillAll (juce::Colours::black);
    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * fontScale, juce::Font::bold));
    g.drawText ("Virtual Parameter Table", 44, 16, 200, 14, juce::Justification::centredLeft, false);
    g.setFont (juce::Font ("Arial", 14.0f * fontScale, juce::Font::plain));
    for (const auto& h : headers)
        g.drawText (h.text, h.x, 36, h.width, 14, juce::Justification::centred, false);
}

void VinfoPclass::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // A change message carries no data, and JUCE may merge several into one callback. The grid and
    // the parameter control therefore leave their words in an events list, which the handlers
    // empty completely.
    if (source == &grid)
        return requestEdit();
    if (source == &parameterControl)
        return takeParameterEvents();
    if (source == &scrollBar)
        return followScrollBar();
}

void VinfoPclass::stsbutClicked (StsBut*, int buttonId)
{
    if (buttonId != StsButId::close)
        return;
    int program = 1;
    // A stored program of 0 is reported as 1, as is the case without a device.
    if (device != nullptr)
        program = juce::jmax (1, device->controls().value (ControlMap::stripRow (channel, StripPosition::program)));
    report (ControlEvent::make (closeRequest, 0, closeGroup, channel, program));
}

void VinfoPclass::requestEdit()
{
    // The list is copied and cleared before the words are handled, so a word queued meanwhile is
    // kept for the next message.
    const auto words = grid.events;
    grid.events.clearQuick();
    for (const auto word : words)
    {
        if (word != (ControlEvent::Word) vptGrid::editRequest)
            continue;
        const int column = grid.selectedColumn;
        // The selection is read now, not when the request was queued. A later click may have moved
        // it to a column that cannot be edited.
        if (column != vptGrid::valueColumn && column != vptGrid::controllerColumn)
            continue;
        const auto& b = column == vptGrid::valueColumn ? entryValueBinding : controllerBinding;
        auto& p = parameterControl;
        p.label = b.label;
        p.binding.formatCode = noneFormat;
        p.setRange (b.min, 127);
        p.value = b.startValue;
        // The row and group travel with the control, because the grid's selection can change
        // before a value is chosen. writeChosenValue takes both from this address.
        p.binding.address = { subIndex, b.group, 0, 1, tableKind, grid.selectedRow, b.field, channel, 0 };
        p.postValueEntryRequest (subIndex, channel);
    }
}

void VinfoPclass::takeParameterEvents()
{
    const auto words = parameterControl.events;
    parameterControl.events.clearQuick();
    for (const auto word : words)
    {
        const int kind = ControlEvent::kind (word);
        if (kind == MarvolenContEventKind::valueChanged)
        {
            // The word only signals the change; the value itself is read from the control.
            writeChosenValue();
        }
        else if (kind == MarvolenContEventKind::valueEntryRequest)
        {
            // The main editor opens the value entry panel on the viewer's own control.
            report (word, &parameterControl);
            // An entry request ends the batch: words after it are not looked at.
            return;
        }
    }
}

void VinfoPclass::writeChosenValue()
{
    if (device == nullptr)
        return;
    // Group 2 means the controller number is written, group 1 the entry value.
    const bool controllerEdit = parameterControl.binding.address.group == controllerBinding.group;
    // The table shows the value that went to the instrument, not the one it held before.
    if (device->programBuffers().writeTableEntry (grid.channel, parameterControl.binding.address.block, controllerEdit,
                                                  parameterControl.value))
        grid.repaint();
}

void VinfoPclass::followScrollBar()
{
    const int h = grid.visibleRows();
    const int span = 36 * h - vptGrid::scrollOffset;
    // Positions up to the offset all count as 0, the top of the table.
    int p = juce::jmax (0, scrollBar.position - vptGrid::scrollOffset);
    if (p > span)
        p = span + 1;
    // Scales 0..span to the first rows 0..rowCount - h, rounding down. Past the span, p is span +
    // 1, so the result cannot round to less than the last page; applyScrollValue trims any excess.
    grid.scrollValue = span > 0 ? (int) ((float) p * (float) (vptGrid::rowCount - h) / (float) span) : 0;
    grid.applyScrollValue();
}

void VinfoPclass::showTablePositionOnScrollBar()
{
    // The inverse of the bar's mapping: the least bar position that shows this first row.
    const int h = grid.visibleRows();
    const int span = 36 * h - vptGrid::scrollOffset;
    const int rowsBelow = vptGrid::rowCount - h;
    int position = 0;
    // Rounds up, because followScrollBar rounds down. With a span of 500 and 45 rows below, row 1
    // gives (500 + 44) / 45 = 12, and 12 * 45 / 500 leads back to row 1, where 11 would give row
    // 0.
    if (grid.firstRow > 0 && rowsBelow > 0)
        position = vptGrid::scrollOffset + (grid.firstRow * span + rowsBelow - 1) / rowsBelow;
    scrollBar.position = juce::jlimit (0, scrollBar.maximum, position);
    scrollBar.repaint();
}

void VinfoPclass::openScreen (const ScreenArgs& args, const ScreenStage& stage)
{
    // Over the content area down to the footer's row, whose connection text stays in sight.
    showFor (args.channel, stage.content.withBottom (stage.selectorBottom));
}

void VinfoPclass::closeScreen()
{
    shown = false;
    parkScreen (*this, { -4000, -3000 });
}
