/*
 * Copies one layer of a stored program into a layer of the channel's current program. A choice in
 * the grid runs chooseSource, which takes the program's record into sourceData and fills the layer
 * rows from it. A report from the row list runs copySelectedLayer, which cuts the layer from that
 * same record, hands it to the channel's program buffer and sends it to the instrument. The row
 * list and status line stay hidden until a first program is chosen, and paint draws nothing until
 * showOver has run.
 */
#include "Prg_Copy.h"

#include "../events/SelectorCodes.h"
#include "../format/RecordText.h"
#include "../format/ProgramLayout.h"
#include "../midi/EngineServices.h"
#include "../model/BankClasses.h"
#include "../model/ObjectDataMessage.h"
#include "../widgets/SmallWidgets.h"

namespace
{
    namespace PL = ProgramLayout;

    constexpr int shortestProgram = 21;
    // Fifteen rows take 15 * 40 - 8 = 592 of the list's 600 pixels, so the scroll bar is needed
    // from the sixteenth on.
    constexpr int rowsInView = 15;
    const juce::Rectangle<int> listArea{ 342, 84, 556, 600 };

    // Printable text of a name field: control bytes and bytes from 0x7F up left out.
    juce::String printableName (const juce::MemoryBlock& data, const RecordField& field)
    {
        return RecordText::name (ByteView::of (data), 0, field, RecordText::Characters::printable);
    }
} // namespace

Prg_Copy::Prg_Copy (EngineServices* d, int ch, int layer)
    : device (d)
    , channel (ch)
    , targetLayer (layer)
    , grid (&d->listings().programs())
    , layerList (d)
{
    // The painted panel is kept as an image, so a change to something paint reads, such as
    // sourceChosen, shows only after a repaint.
    setBufferedToImage (true);

    addChildComponent (layerList);
    layerList.setBounds (listArea);
    layerList.addChangeListener (this);

    grid.applyStandardConfiguration (SelectorTypeCode::programs, 0);
    grid.homeRectangle = { 0, 0, 274, 476 };
    grid.setBounds (grid.homeRectangle);
    addAndMakeVisible (grid);
    grid.addChangeListener (this);

    closeButton.noPressedLook = true;
    closeButton.addButtonListener (this);
    addAndMakeVisible (closeButton);
    closeButton.setButtonBounds (820, listArea.getBottom() + 20, 80, 36);

    styleStatusLine (statusLabel, juce::Font ("Arial", 14.0f, juce::Font::bold));
    statusLabel.setBounds (listArea.getX() + 20, 50, 500, 24);
    addChildComponent (statusLabel);

    addChildComponent (scrollBar);
    scrollBar.setupScroll (920, listArea.getY(), 36, listArea.getHeight(), ScrollBarStyle::imageBar, 0);
    // Holds only until chooseSource works out the maximum from the number of layers.
    scrollBar.maximum = 1300;
    // A wheel notch moves the list by one row and a press on the track by six; the bar's own
    // steps of a few pixels would need hundreds of them.
    scrollBar.wheelStep = LayerSumSm::rowPitch;
    scrollBar.pageStep = 6 * LayerSumSm::rowPitch;
    scrollBar.addChangeListener (this);
}

Prg_Copy::~Prg_Copy()
{
    grid.removeChangeListener (this);
    layerList.removeChangeListener (this);
    scrollBar.removeChangeListener (this);
}

void Prg_Copy::openScreen (const ScreenArgs&, const ScreenStage& stage)
{
    showOver (stage.content.getX(), stage.content.getWidth());
}

void Prg_Copy::showOver (int contentX, int contentWidth)
{
    grid.channel = 0;
    grid.typeCode = SelectorTypeCode::programs;
    grid.loadObjectList (4, 0);

    shown = true;
    // setAlwaysOnTop acts only when the flag changes; clearing it first makes the second call
    // bring the panel to the front even if it was already set.
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);
    // The box is centred in the content width: a width of 1024 gives (1024 - 950) / 2 = 37, which
    // puts the grid at x 47. Only the grid is placed from it; the list, scroll bar and button keep
    // the positions the constructor gave them.
    contentBlock = { (contentWidth - boxWidth) / 2, 0, boxWidth, 660 };
    grid.setBounds (grid.homeRectangle.translated (contentBlock.getX() + 10, 80));
    gridBounds = grid.getBounds();
    setBounds (contentX, 0, contentWidth, panelHeight);
    repaint();
}

int Prg_Copy::layersHeld (const juce::MemoryBlock& program)
{
    const int size = (int) program.getSize();
    if (size <= PL::layerCount.offset)
        return 0;
    const int counted = ByteView::of (program).read (0, PL::layerCount);
    // Rounds up, so a layer cut off by the end of the record still counts: a record ending one
    // byte into its third layer gives 3, and a count byte of 5 is lowered to that.
    const int started = size > PL::firstLayer ? (size - PL::firstLayer + PL::layerSize - 1) / PL::layerSize : 0;
    return juce::jlimit (0, juce::jmin (PL::maxLayers, started), counted);
}

juce::MemoryBlock Prg_Copy::layerBlock (const juce::MemoryBlock& program, int layer)
{
    const int start = PL::firstLayer + PL::layerSize * layer;
    const int end = juce::jmin ((int) program.getSize(), start + PL::layerSize);
    // A negative index, or a layer that would start at or past the end of the record, gives an
    // empty block.
    if (layer < 0 || end <= start)
        return {};
    return juce::MemoryBlock (static_cast<const char*> (program.getData()) + start, (size_t) (end - start));
}

Prg_Copy::LayerShown Prg_Copy::layerShown (const juce::MemoryBlock& layer)
{
    const auto view = ByteView::of (layer);
    // The key zone bytes are shown as they stand: a damaged byte above 127 stays high.
    return { view.read (0, PL::Layer::level), view.byte (PL::Layer::keyZoneLow.offset),
             view.byte (PL::Layer::keyZoneHigh.offset), view.read (0, PL::Layer::firstKeyMap),
             printableName (layer, PL::Layer::name) };
}

void Prg_Copy::paint (juce::Graphics& g)
{
    if (!shown)
        return;
    g.fillAll (juce::Colour (0xff191919));
    device->panelLook().drawThinFrame (g, gridBounds.getX(), gridBounds.getY(), gridBounds.getWidth(),
                                       gridBounds.getHeight());
    if (sourceChosen)
    {
        // The frame lies four pixels outside the list on each side, because the list, as a child,
        // would paint over a frame within its bounds.
        const auto frame = layerList.getBounds().expanded (4);
        device->panelLook().drawThinFrame (g, frame.getX(), frame.getY(), frame.getWidth(), frame.getHeight());
    }
    // Program 0 names no stored program; the heading names the channel's program instead.
    const int program = juce::jmax (1, device->controls().value (channel * 16 + 11));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    g.setColour (juce::Colour (0xffeeeeee));
    g.drawText ("Copy to " + device->listings().programs().bankName (program).trim() + " Layer " +
                    juce::String (targetLayer + 1) + " From:",
                40, 20, 400, 14, juce::Justification::centredLeft, false);
}

void Prg_Copy::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == &grid)
    {
        for (const auto event : grid.events)
        {
            const int kind = ControlEvent::kind (event);
            // A selection and a commit both load the program. The cast takes the low 16 bits as a
            // signed number, so 0xFFFF arrives as -1 and not as 65535.
            if (kind == GridEventKind::select || kind == GridEventKind::commit)
                chooseSource ((int) (int16_t) ControlEvent::value (event));
        }
        grid.events.clearQuick();
    }
    else if (source == &scrollBar)
    {
        layerList.scrollTo (scrollBar.position);
    }
    else if (source == &layerList)
    {
        copySelectedLayer();
    }
}

void Prg_Copy::chooseSource (int program)
{
    const auto& store = device->listings().programs();
    // Tested before any state changes, so a refused choice leaves the earlier source, its rows and
    // its highlight in use.
    if (store.objectSize (program) < shortestProgram)
        return;
    if (!sourceChosen)
    {
        layerList.setVisible (true);
        statusLabel.setVisible (true);
        sourceChosen = true;
        repaint();
    }
    // The record is kept because copySelectedLayer cuts its layer from these bytes later, the same
    // ones the rows were filled from.
    sourceData = store.extractObject (program);
    sourceProgram = program;
    const int layers = layersHeld (sourceData);

    // The last rows end 8 pixels short of their 40-pixel pitch; the bar reaches the last one.
    scrollBar.position = 0;
    layerList.scrollTo (0);
    // For 20 layers this is 800 - 8 - 600 = 192, which puts the last row at y 568 and its lower
    // edge at 600, the bottom of the list. A list that fits gives a negative number, hence the
    // floor of 1; the bar is hidden then.
    scrollBar.maximum = juce::jmax (1, LayerSumSm::rowPitch * layers - 8 - listArea.getHeight());
    scrollBar.setVisible (layers > rowsInView);
    scrollBar.repaint();

    // Takes the highlight off, but selected keeps its old index, so copySelectedLayer has to
    // compare it with the new layerCount.
    layerList.noSelection = true;
    layerList.layerCount = layers;
    for (int i = 0; i < LayerSumSm::rowCount; ++i)
    {
        auto* row = layerList.buttons[i];
        row->setVisible (i < layers);
        if (i >= layers)
            continue;
        const auto layer = layerShown (layerBlock (sourceData, i));
        row->level->setParamValue (layer.level);
        row->keyZoneLow->setParamValue (layer.keyZoneLow);
        row->keyZoneHigh->setParamValue (layer.keyZoneHigh);
        row->keyMap1->setParamValue (layer.keyMap);
        auto name = layer.name;
        // A blank name or this placeholder gives way to the text of the layer's first key map, so
        // keyMap1 must have taken its value by now.
        if (name == "LayerNameHere0123456" || name.trim().isEmpty())
            name = device->parameters().paramValueText (row->keyMap1->binding.formatCode, row->keyMap1->value);
        row->layerName = name;
        row->repaint();
    }
    layerList.repaint();
    sourceName = printableName (sourceData, PL::name).trim();
    statusLabel.setText (statusText(), juce::dontSendNotification);
}

void Prg_Copy::copySelectedLayer()
{
    // Written first, so that a copy that stops at the next test leaves no outcome of an earlier
    // copy on the line.
    statusLabel.setText (statusText(), juce::dontSendNotification);
    if (sourceProgram < 0 || layerList.selected >= layerList.layerCount)
        return;
    // Only a whole layer goes to the instrument: a record that ends inside it copies nothing.
    const auto block = layerBlock (sourceData, layerList.selected);
    if ((int) block.getSize() < PL::layerSize)
    {
        statusLabel.setText (statusText() + " - Not copied: the layer is incomplete.", juce::dontSendNotification);
        return;
    }
    // targetLayer counts from 0 in both calls; only the heading adds 1 for the user. The edit
    // buffer and the message are given the same block.
    device->programBuffers().replaceLayer (channel, targetLayer, block);
    juce::MemoryBlock message;
    buildSysexObjectMessage (2, channel, 1, targetLayer, block, 1, message);
    device->sendSysex (message.getData(), (int) message.getSize());
    statusLabel.setText (statusText() + " - Copied.", juce::dontSendNotification);
}

juce::String Prg_Copy::statusText() const
{
    const auto* row = layerList.buttons[layerList.selected];
    // A layer name fills its field with blanks, which would stand between the name and what
    // the line says of the copy.
    return sourceName + ": layer " + juce::String (layerList.selected + 1) + ": " +
           (row != nullptr ? row->layerName.trimEnd() : juce::String());
}

void Prg_Copy::stsbutClicked (StsBut* source, int buttonId)
{
    // The panel does not hide itself on CLOSE; it only reports, and only for this button with this
    // id.
    if (source != &closeButton || buttonId != StsButId::close)
        return;
    // The channel is the program editor's to come back to.
    report (ControlEvent::make (13, 0, 0, channel, 0));
}
