#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../events/ControlEvent.h"

class ObjStore;

// The kinds an object grid queues; item and group are the grid's type code, the value the
// selected object number.
namespace GridEventKind
{
    constexpr int commit = 7;
    constexpr int doubleClick = 13;
    constexpr int select = 14;
    constexpr int contextName = 88;
    constexpr int contextOther = 91;
} // namespace GridEventKind

// The scrolling list through which the user picks one object of one store: number, name and
// (for programs) category per row, a scroll column with a thumb at the right. It does not act
// on a choice: it queues ControlEvent words and sends a change message; the owner reads and
// empties `events`.
class StsGrid : public juce::Component,
                public juce::Timer,
                public juce::ChangeBroadcaster
{
public:
    explicit StsGrid (const ObjStore* store);
    ~StsGrid() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }
    void resized() override;
    void timerCallback() override;

    void loadObjectList (int listMode, int listArg);
    // Shows the given numbers as the rows, in their order, with none selected.
    void showIdList (const juce::Array<int>& numbers);
    void setColumnWidths (const juce::Array<int>& widths);
    void moveSelection (int delta);
    void selectObject (int id, bool alsoCommit);
    void postEvent (int kind);
    juce::String idText (int row) const;
    void scrollTo (int requested);

    // The standard configuration every owner gives its grid (size aside).
    void applyStandardConfiguration (int typeCode, int channel);

    int visibleRows() const noexcept { return rowHeight > 0 ? height / rowHeight : 0; }
    int maximumFirstRow() const noexcept { return rowCount - visibleRows(); }

    const ObjStore* store;
    juce::Array<ControlEvent::Word> events;
    int channel = 0;
    int listWidth = 242;
    int selectedRow = -1;
    int rowCount = 0;
    int columnCount = 0;
    juce::Array<int> ids;
    int selectedId = 1;
    int firstRow = 0;
    int scrollPosition = 0;
    int repeatDirection = 0;
    int thumbHeight = 43;
    int scrollColumnWidth = 36;
    juce::Rectangle<int> homeRectangle;
    int width = 0, height = 0;
    juce::Colour rowFill, selectedFill;
    juce::Colour numberColour, nameColour, categoryColour;
    juce::Colour selectedNumberColour, selectedNameColour, selectedCategoryColour;
    int rowHeight = 34;
    float scrollRatio = 0.0f;
    int lastRequest = 0;
    int thumbY = 0;
    int numberFontHeight = 14, nameFontHeight = 15, categoryFontHeight = 11;
    juce::Array<int> columnWidths;
    bool listPress = false;
    bool thumbDrag = false;
    juce::Image backgroundImage, thumbImage;
    int typeCode = 0;

protected:
    // Where a row's name begins, and what a row draws after its texts.
    virtual int nameX (int firstColumnWidth) const { return firstColumnWidth + 6; }
    virtual void paintRowExtra (juce::Graphics&, int /*row*/, int /*id*/, int /*baseline*/) {}

    int idAt (int row) const { return juce::isPositiveAndBelow (row, ids.size()) ? ids.getUnchecked (row) : 0; }
    int columnWidth (int k) const
    {
        return juce::isPositiveAndBelow (k, columnWidths.size()) ? columnWidths.getUnchecked (k) : 0;
    }

private:
    // The background stretched over the grid, made once per size: the grid draws it twice on
    // every paint, which stretched each time took a repaint of Program mode a third of its time.
    // Under the rows it lies dimmed over black: that picture is made once per size too, so that
    // a paint copies it instead of filling black and blending the background over it.
    struct SizedBackground
    {
        juce::Image stretched, dimmed;
    };
    const SizedBackground& backgroundAtSize();
    static juce::Image stretched (const juce::Image& background, int width, int height);
    static juce::Image dimmed (const juce::Image& stretchedBackground);
    SizedBackground sizedBackground;
    juce::Image sizedFrom;

    int clampFirstRow (int row) const noexcept { return juce::jlimit (0, juce::jmax (0, maximumFirstRow()), row); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsGrid)
};
