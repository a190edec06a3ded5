/*
 * Shows and edits the common settings of the channel's program through controls built from one
 * table. Each table row pairs a control with the place in the program record where its value is
 * read. refresh points the controls at a channel, loads them from the program buffer and settles
 * which monophonic settings are in sight. When a control reports, changeListenerCallback passes a
 * value-entry request on to the page's own listeners; after other reports it at most adjusts
 * visibility.
 */
#include "ProgComm_CommonCont.h"

#include "../format/ProgramLayout.h"
#include "../midi/EngineServices.h"
#include "ProgramControlTable.h"

namespace
{
    using L = ByteSource;
    namespace PL = ProgramLayout;
    namespace Flag = ProgramLayout::PlayFlag;
    namespace Look = MarvolenContLook;

    // Mono Sample Xfade shows bit 3, Attack's bit: the instrument keeps no flag of its own for
    // it that the program bytes would show, so it is never written back.
    const ProgramParamRow commonControls[] = {
        { { "Pitch Bend Range Up",
            { { 37, 122, 0, 1, 1, 0, 3 }, -123, 123, -123, 104 },
            Look::valueBox,
            { 810, 27, 60, 20 },
            false },
          { L::signedByte, PL::bendUp } },
        { { "Pitch Bend Range Dn",
            { { 53, 122, 6, 1, 1, 0, 19 }, -123, 123, -123, 104 },
            Look::valueBox,
            { 810, 72, 60, 20 },
            false },
          { L::negatedByte, PL::bendDown } },
        { { "Rate", { { 38, 110, 0, 1, 1, 0, 4 }, 0, 127, 0, 103 }, Look::valueBox, { 664, 55, 90, 20 }, false },
          { L::unsignedByte, PL::rate } },
        { { "Out Gain", { { 55, 122, 0, 1, 1, 0, 20 }, -96, 24, -96, 784 }, Look::knob, { 310, 10, 60, 80 }, true },
          { L::signedByte, PL::level } },
        { { "Out Pan Mode", { { 57, 122, 0, 1, 1, 0, 21 }, 0, 1, 0, 106 }, Look::valueBox, { 470, 27, 60, 20 }, false },
          { L::unsignedByte, PL::panMode } },
        { { "Out Pan", { { 58, 122, 0, 1, 1, 0, 22 }, -64, 64, -64, 107 }, Look::knob, { 390, 10, 60, 80 }, true },
          { L::signedByte, PL::pan } },
        { { "Globals", { { 100, 100, 3, 1, 1, 0, 2 }, 0, 1, 0, 778 }, Look::ledButton, { -230, 41, 70, 34 }, true },
          { L::bit, PL::playFlags, Flag::globals } },
        { { "Monophonic", { { 102, 110, 1, 1, 1, 0, 24 }, 0, 1, 0, 778 }, Look::ledToggle, { 564, 7, 100, 20 }, true },
          { L::bit, PL::playFlags, Flag::monophonic } },
        { { "Legato Play", { { 103, 110, 5, 1, 1, 0, 27 }, 0, 1, 0, 778 }, Look::ledToggle, { 664, 7, 100, 20 }, true },
          { L::bit, PL::playFlags, Flag::legato } },
        { { "Portamento", { { 104, 110, 2, 1, 1, 0, 25 }, 0, 1, 0, 778 }, Look::ledToggle, { 564, 55, 100, 20 }, true },
          { L::bit, PL::playFlags, Flag::portamento } },
        { { "Attack", { { 105, 110, 4, 1, 1, 0, 26 }, 0, 1, 0, 778 }, Look::ledToggle, { 564, 76, 63, 20 }, true },
          { L::bit, PL::playFlags, Flag::attack } },
        { { "Drum Remap", { { 40, 110, 0, 1, 1, 0, 6 }, 0, 2, 0, 109 }, Look::valueBox, { 470, 72, 60, 20 }, false },
          { L::unsignedByte, PL::drumRemap } },
        { { "Song", { { 8, 122, 0, 1, 0, 0, 2 }, 1, 8191, 1, 2300 }, Look::wideBox, { 570, 10, 170, 38 }, true },
          { L::bigEndian16, PL::song } },
        { { "Mono Sample Xfade",
            { { 103, 110, 5, 1, 1, 0, 28 }, 0, 1, 0, 778 },
            Look::ledToggle,
            { 564, 31, 140, 20 },
            true },
          { L::mirrorBit, PL::playFlags, Flag::attack } },
    };
    // refresh fills controls[i] through commonControls[i], and the rest of the code picks controls
    // by the enum, so table and enum must keep the same order. This checks the number of rows
    // only; a swapped pair would still build.
    static_assert (std::size (commonControls) == ProgComm_CommonCont::controlCount);

    // The value boxes whose labels the page paints (Rate's label is painted by nobody).
    constexpr int pageLabelled[] = { ProgComm_CommonCont::bendUp, ProgComm_CommonCont::bendDown,
                                     ProgComm_CommonCont::outPanMode, ProgComm_CommonCont::drumRemap };
} // namespace

ProgComm_CommonCont::ProgComm_CommonCont (EngineServices* d)
    : device (d)
{
    setOpaque (true);
    setSize (pageWidth, pageHeight);
    for (const auto& def : commonControls)
        addProgramControl (*this, controls, parameterPortOf (device), def, EditRecord::program);
    useChainBoxLook (*controls[song]);
    showPageControls (controls, *this, renderBackground());
    // The song is kept in step with the program but never shown.
    controls[song]->setVisible (false);
}

ProgComm_CommonCont::~ProgComm_CommonCont()
{
    // The controls still exist here, because members are destroyed only after this body has run.
    for (auto* control : controls)
        control->removeChangeListener (this);
}

void ProgComm_CommonCont::refresh (int ch)
{
    channel = ch;
    // All rows read from this one block, so the values on the page belong to the same state of the
    // program.
    const auto data = device->programBuffers().programData (ch);
    for (int i = 0; i < controls.size(); ++i)
    {
        auto* control = controls.getUnchecked (i);
        // The channel goes in before the value, so the control no longer addresses the previous
        // channel when it takes the new one's setting.
        control->binding.address.channel = ch;
        control->setParamValue (commonControls[i].source.read (data));
    }
    // Comes last because it reads the values the loop has just set.
    updateVisibility();
}

// Monophonic gates the whole group, and Portamento gates two more settings within it. With
// Monophonic at 1 and Portamento at 0, Portamento, Legato Play and Mono Sample Xfade show while
// Rate and Attack do not. With Monophonic at 0 all five are out of sight, even if Portamento is 1.
// Nothing but visibility is touched here, so no setting is reset by hiding it.
void ProgComm_CommonCont::updateVisibility()
{
    const bool mono = controls[monophonic]->value == 1;
    const bool glide = mono && controls[portamento]->value == 1;
    for (const auto index : { portamento, legatoPlay, monoSampleXfade })
        controls[index]->setVisible (mono);
    for (const auto index : { rate, attack })
        controls[index]->setVisible (glide);
}

// Draws a new picture at each call; the constructor hands one to showPageControls and paint draws
// another. scale changes only the font heights, so the places of text stay fixed whatever its
// value.
juce::Image ProgComm_CommonCont::renderBackground() const
{
    juce::Image image (juce::Image::ARGB, pageWidth, pageHeight, true);
    juce::Graphics g (image);
    device->panelLook().drawFramedPanel (g, pageWidth, pageHeight, juce::Colour (0xff000000));

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * scale, juce::Font::bold));
    g.drawText ("Common", juce::Rectangle<int> (32, 12, 100, 12), juce::Justification::left, false);

    g.setColour (juce::Colour (0xddffffff));
    g.setFont (juce::Font ("Arial", 13.0f * scale, juce::Font::plain));
    for (const auto index : pageLabelled)
    {
        const auto& def = commonControls[index];
        const auto& at = def.control.place;
        // The 200-pixel label is centred on its box: Drum Remap, at x 470 and 60 wide, gives 470 +
        // 30 - 100 = 400. It starts 16 pixels above the box and is 12 high, which leaves a gap of
        // 4.
        g.drawText (def.control.label, juce::Rectangle<int> (at.x + at.width / 2 - 100, at.y - 16, 200, 12),
                    juce::Justification::centred, false);
    }
    return image;
}

void ProgComm_CommonCont::paint (juce::Graphics& g) { g.drawImageAt (renderBackground(), 0, 0); }

void ProgComm_CommonCont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    const int index = indexOfBroadcaster (controls, source);
    if (index < 0)
        return;
    auto* control = controls.getUnchecked (index);
    const auto report = takeControlEvents (*control, events);
    if (report == ControlReport::valueEntry)
    {
        // Set before the message goes out, so that a listener can tell which control asked for the
        // entry.
        entryIndex = index;
        sendChangeMessage();
        return;
    }

    // The edit buffer took the value with the send, the binding naming its field: a reload (a
    // layer reply, a return from another screen) shows the edit rather than the old program.
    if (index == monophonic || index == portamento)
        updateVisibility();
}
