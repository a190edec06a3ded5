/*
 * Shows and edits one riff through a table of parameter fields and three key bars that mirror some
 * of them. The constructor builds the fields from the table and places each bar beside its field.
 * A reload reads the fields from the setup buffer first, because the bars and the visibility are
 * then worked out from the field values. Edits arrive in valueChanged and pass from field to bar;
 * drags arrive in otherChange and pass from bar to field. While Active is 0, only Active and Song
 * stay on show.
 */
#include "Setp_Riff.h"

#include "../../midi/EngineServices.h"

namespace
{
    namespace Look = MarvolenContLook;

    // Every field addresses kind 6, block 0 of part 0 and reads riff parameter 256 + subIndex.
    constexpr ParamRow riffRow (const char* label, int subIndex, int field, int format, int min, int max, int initial,
                                int x, int y, int w, int h, int look, bool pageDrawsLabel)
    {
        // The flag is inverted here: the row stores whether the control draws its own caption, so
        // passing true leaves the caption to the page.
        return { label,
                 { { subIndex, 35, 0, 5, 6, 0, field }, min, max, initial, format },
                 look,
                 { x, y, w, h },
                 !pageDrawsLabel };
    }

    // The four LED toggles are 100 wide, not 90, so that "Rec Channel" fits beside its LED.
    const ParamRow riffFields[] = {
        riffRow ("Active", 1, 0, 778, 0, 1, 0, 40, 30, 70, 34, Look::ledToggle, false),
        riffRow ("Song", 4, 1, 2300, 1, 8191, 1, 230, 20, 180, 38, Look::wideBox, false),
        riffRow ("Loop", 6, 2, 321, 1, 2, 1, 216, 302, 100, 24, Look::valueBox, true),
        riffRow ("Rec Channel", 7, 3, 778, 0, 1, 0, 70, 310, 100, 22, Look::ledToggle, false),
        riffRow ("Transpose", 8, 4, 778, 0, 1, 0, 70, 280, 100, 22, Look::ledToggle, false),
        riffRow ("Root Note", 9, 5, 777, 0, 127, 0, 50, 188, 50, 24, Look::listBox, true),
        riffRow ("Trigger Low", 10, 6, 777, 0, 127, 0, 50, 92, 50, 24, Look::listBox, true),
        riffRow ("Trigger High", 11, 7, 777, 0, 127, 0, 626, 92, 50, 24, Look::listBox, true),
        riffRow ("Release Low", 12, 8, 777, 0, 127, 0, 50, 140, 50, 24, Look::listBox, true),
        riffRow ("Release High", 13, 9, 777, 0, 127, 0, 626, 140, 50, 24, Look::listBox, true),
        riffRow ("Cond Rel", 14, 10, 778, 0, 1, 0, 70, 340, 100, 22, Look::ledToggle, false),
        riffRow ("Local", 15, 11, 778, 0, 1, 0, 70, 370, 100, 22, Look::ledToggle, false),
        riffRow ("Sync Zone", 16, 12, 355, 0, 35, 0, 702, 76, 100, 40, Look::valueBox, false),
        riffRow ("Sync Type", 17, 13, 357, 0, 10, 0, 700, 124, 100, 40, Look::valueBox, false),
        riffRow ("Rel Sync Zone", 18, 24, 355, 0, 35, 0, 700, 172, 100, 40, Look::valueBox, false),
        riffRow ("Rel Sync Type", 19, 25, 357, 0, 10, 0, 700, 220, 100, 40, Look::valueBox, false),
        // Tempo Source and Tempo are two views of one tempo word: both send field 14.
        riffRow ("Tempo Source", 20, 14, 380, -2, 1, -2, 382, 286, 100, 40, Look::valueBox, false),
        riffRow ("Src Track", 22, 16, 358, -1, 127, -1, 548, 302, 60, 24, Look::valueBox, true),
        riffRow ("Velocity", 32, 21, 782, 0, 255, 0, 674, 286, 80, 40, Look::valueBox, false),
        riffRow ("Duration", 34, 22, 782, 1, 1000, 1, 674, 340, 80, 40, Look::valueBox, false),
        riffRow ("Tick Offset", 35, 23, 99, -16000, 16000, -16000, 216, 340, 100, 40, Look::valueBox, false),
        riffRow ("Tempo", 36, 14, 359, 20, 400, 20, 397, 340, 70, 80, Look::knob, false),
    };
    // The table must keep the order of the Field enum, since field() uses the enum value as an
    // index into the controls. Only the count is checked here: two swapped rows would still
    // compile.
    static_assert (std::size (riffFields) == Setp_Riff::fieldCount);

    // The Tempo Source value, out of -2 to 1, at which the Tempo knob is shown.
    constexpr int tempoFromBpm = 1;
    constexpr int barWidth = 505;
    constexpr int barHeight = 35;
    constexpr int barOffset = 60; // the bars start this far right of their Low field
} // namespace

Setp_Riff::Setp_Riff (EngineServices* d)
    : SetupPage (d)
{
    for (const auto& row : riffFields)
        addControl (controls, row);
    styleNameBox (field (song));
    // The loop in applyVisibility starts at Song and leaves this field alone, so it is made
    // visible once here.
    field (active).setVisible (true);

    // The release and trigger bars are made with 2 because each shows a Low and a High field; the
    // root bar shows a single key and is made with 1.
    releaseBar = std::make_unique<ZoneKeyClass> (barWidth, 2);
    triggerBar = std::make_unique<ZoneKeyClass> (barWidth, 2);
    rootBar = std::make_unique<ZoneKeyClass> (barWidth, 1);
    const std::pair<ZoneKeyClass*, Field> bars[] = { { releaseBar.get(), releaseLow },
                                                     { triggerBar.get(), triggerLow },
                                                     { rootBar.get(), rootNote } };
    for (const auto& [bar, from] : bars)
    {
        // Added without being made visible; applyVisibility shows the bars once the riff is
        // active.
        addChildComponent (*bar);
        // Trigger Low is laid out at x 50, which puts its bar at 110 to 615, just short of Trigger
        // High at 626.
        bar->setBounds (field (from).getX() + barOffset, field (from).getY(), barWidth, barHeight);
    }
    for (auto* bar : { rootBar.get(), triggerBar.get(), releaseBar.get() })
        bar->addChangeListener (this);
}

Setp_Riff::~Setp_Riff()
{
    // The bars are members, so they still exist while this body runs and can be told to forget the
    // page.
    for (auto* bar : { rootBar.get(), triggerBar.get(), releaseBar.get() })
        bar->removeChangeListener (this);
}

void Setp_Riff::updateFromZone (int zone)
{
    // Without a device or a loaded setup the fields keep their present values.
    if (device == nullptr || device->setupBuffer().setup() == nullptr)
        return;
    device->setupBuffer().indexZones();
    for (auto* c : controls)
        c->readParamFromSetup (zone);
    // Both calls work from the values just read, so they must stay after the loop.
    showRangesOnBars();
    applyVisibility();
    repaint();
}

void Setp_Riff::showRangesOnBars()
{
    triggerBar->lowKey = field (triggerLow).value;
    triggerBar->highKey = field (triggerHigh).value;
    releaseBar->lowKey = field (releaseLow).value;
    releaseBar->highKey = field (releaseHigh).value;
    // The root is one key, so both ends of its bar get the same value.
    rootBar->lowKey = rootBar->highKey = field (rootNote).value;
    for (auto* bar : { triggerBar.get(), releaseBar.get(), rootBar.get() })
        bar->repaint();
}

void Setp_Riff::applyVisibility()
{
    const bool on = field (active).value != 0;
    // The loop gives every field after Active the same state; the two lines after it then correct
    // Tempo and Song, so they must not move above it.
    for (int i = song; i < fieldCount; ++i)
        controls.getUnchecked (i)->setVisible (on);
    field (tempo).setVisible (on && field (tempoSource).value == tempoFromBpm);
    field (song).setVisible (true);
    for (auto* bar : { triggerBar.get(), releaseBar.get(), rootBar.get() })
        bar->setVisible (on);
}

void Setp_Riff::followRange (Field low, Field high, ZoneKeyClass& bar)
{
    // Low is the end that moves. With Low at 60 and High lowered to 48, Low becomes 48 and the bar
    // shows a single key.
    if (field (high).value <= field (low).value)
        field (low).setParamValue (field (high).value);
    bar.lowKey = field (low).value;
    bar.highKey = field (high).value;
    bar.repaint();
}

void Setp_Riff::valueChanged (MarvolenCont&, int index)
{
    // The index is matched against the Field enum, so it has to be the control's place in the
    // table.
    switch (index)
    {
        case active:
            applyVisibility();
            repaint();
            break;
        case triggerLow:
        case triggerHigh: followRange (triggerLow, triggerHigh, *triggerBar); break;
        case releaseLow:
        case releaseHigh: followRange (releaseLow, releaseHigh, *releaseBar); break;
        case rootNote: showRangesOnBars(); break;
        // Tempo Source is itself hidden by applyVisibility while the riff is off, so the source
        // alone is tested here.
        case tempoSource: field (tempo).setVisible (field (tempoSource).value == tempoFromBpm); break;
        default: break;
    }
}

void Setp_Riff::otherChange (juce::ChangeBroadcaster* source)
{
    // A dragged bar shows its range in the fields only; the next zone reply restores them.
    if (source == triggerBar.get())
    {
        field (triggerLow).setParamValue (triggerBar->lowKey);
        field (triggerHigh).setParamValue (triggerBar->highKey);
    }
    else if (source == releaseBar.get())
    {
        field (releaseLow).setParamValue (releaseBar->lowKey);
        field (releaseHigh).setParamValue (releaseBar->highKey);
    }
    else if (source == rootBar.get())
    {
        // Either end would do, since showRangesOnBars gives the root bar equal ends.
        field (rootNote).setParamValue (rootBar->lowKey);
    }
}

void Setp_Riff::paint (juce::Graphics& g)
{
    // Without a device the frame is skipped but the title is still drawn.
    if (device != nullptr)
        device->panelLook().drawFramedPanel (g, getWidth(), getHeight(), juce::Colour (0x44000000));
    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::bold));
    g.drawText ("Riff", 44, 16, 90, 14, juce::Justification::left, false);

    // The box and captions below belong to fields that are hidden while the riff is off. Song
    // stays visible, but its row has the control draw its own caption.
    if (field (active).value == 0)
        return;
    g.setColour (juce::Colour (0x33aaaaaa));
    // Covers x 50 to 800 and y 276 to 426, the area of the loop, tempo, velocity and switch
    // fields.
    g.drawRoundedRectangle (50.0f, 276.0f, 750.0f, 150.0f, 10.0f, 2.0f);
    drawOwnerCaptions (g, reported);
}
