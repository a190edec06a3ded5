#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../../widgets/ParamRow.h"

class EngineServices;

// The modes of a controller assignment block, as its Mode field shows them.
namespace BlockMode
{
    constexpr int notSet = -2;
    constexpr int off = -1;
    constexpr int midiCc = 0;
    constexpr int chord = 1;
} // namespace BlockMode

// The modes in which a field (and its label) is shown, as a set of bits.
namespace ShownIn
{
    constexpr int off = 1;
    constexpr int midiCc = 2;
    constexpr int chord = 4;
    constexpr int always = off | midiCc | chord;

    // The bit of a mode; a mode before the first (not yet set) counts as off.
    constexpr int bitOf (int mode) noexcept
    {
        return mode <= BlockMode::off ? off : mode == BlockMode::midiCc ? midiCc : mode == BlockMode::chord ? chord : 0;
    }
} // namespace ShownIn

// Where a block draws a field's label, in a 200 x 12 box placed from the field's bounds.
enum class LabelPlace
{
    above,    // centred, 17 pixels above the field
    leftBy40, // left-justified, beside the field
    leftBy30,
    leftBy64
};

// One field of a block's control table: the field's row, whose address gives only the subIndex
// and the field byte (the block gives the rest), and when and where its label shows.
struct BlockFieldRow
{
    ParamRow control;
    int shownIn = ShownIn::always;
    LabelPlace labelPlace = LabelPlace::above;
};

// A field row in the order the block tables write it; every field is a value box of the
// block's field height.
constexpr BlockFieldRow blockField (const char* label, int subIndex, int field, int formatCode, int min, int max,
                                    int initial, int x, int y, int width, int shownIn = ShownIn::always,
                                    LabelPlace labelPlace = LabelPlace::above, ParamFanOut fanOut = ParamFanOut::single)
{
    BlockFieldRow row{};
    row.control.label = label;
    row.control.binding.address.subIndex = subIndex;
    row.control.binding.address.field = field;
    row.control.binding.min = min;
    row.control.binding.max = max;
    row.control.binding.initial = initial;
    row.control.binding.formatCode = formatCode;
    row.control.binding.fanOut = fanOut;
    row.control.place = { x, y, width, 24 };
    row.shownIn = shownIn;
    row.labelPlace = labelPlace;
    return row;
}

// Key k (0 to 7) of a block's chord: subIndex 10 + k, field byte 21 + k, shown in Chord mode.
constexpr BlockFieldRow chordKeyField (int k, int lowest, int firstX, int spacing, int y)
{
    constexpr const char* names[] = { "Key 1", "Key 2", "Key 3", "Key 4", "Key 5", "Key 6", "Key 7", "Key 8" };
    return blockField (names[k], 10 + k, 21 + k, 363, lowest, 127, lowest, firstX + spacing * k, y, 44, ShownIn::chord);
}

// The address every field of a block shares: where its value is read (group) and what its
// parameter message carries.
struct BlockAddress
{
    int group;
    int sendMode;
    int kind;
    int block;
};

// The frame of the controller assignment blocks: a framed panel with a heading and a row of
// parameter fields built from a table; the block draws the fields' labels itself. The page
// that holds a block listens to its fields directly, so the block sends no change message.
class AssignBlock : public juce::Component,
                    public juce::ChangeListener,
                    public juce::ChangeBroadcaster
{
public:
    static constexpr int fieldHeight = 24;

    AssignBlock (EngineServices* device, const juce::String& title, int controllerIndex);
    ~AssignBlock() override;

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    EngineServices* device;
    juce::String title;
    int controllerIndex;
    juce::OwnedArray<MarvolenCont> controls;
    float scale = 1.0f;
    int originX = 0;

protected:
    // Makes one field per row, placed and shown, at the block's address with the row's
    // subIndex and field byte. rows must outlive the block.
    void buildFields (const BlockFieldRow* rows, int count, const BlockAddress& address);
    virtual bool labelShown (int index) const;

    juce::Array<const BlockFieldRow*> rowOf;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AssignBlock)
};

// A block with a Mode field (index 0): the mode decides which fields are shown. It reads its
// fields from one zone's assignment list and asks the instrument for that zone again when the
// user changes the mode, so that the zone's stored assignment comes back.
class ModeBlock : public AssignBlock
{
public:
    struct Source
    {
        int zoneBlockCode; // the list the fields are read from
        int numberStride;  // parameter number = controllerIndex x stride + subIndex
        int knownModes;    // modes the block can show; any other leaves the fields as they are
    };

    ModeBlock (EngineServices* device, const juce::String& title, int controllerIndex, Source source);

    // Shows the fields of a mode. requestZone: the user chose it, so the zone the block shows
    // is asked for again (no repaint until it comes); otherwise the block repaints.
    void setMode (int newMode, bool requestZone);

    // Loads every field from zone 'zone' of the setup edit buffer; the fields then address that
    // zone. A zone the buffer does not hold leaves the block as it is.
    void updateFromZone (int zone);

    MarvolenCont& modeField() const { return *controls.getUnchecked (0); }
    int parameterNumber (int index) const;

    int mode = BlockMode::notSet;
    int zone = 0;

protected:
    // Ends the construction: the block moves from "not set" to "OFF".
    void finishConstruction();
    bool labelShown (int index) const override;

private:
    Source source;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModeBlock)
};
