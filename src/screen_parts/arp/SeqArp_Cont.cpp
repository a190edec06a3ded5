/*
 * Draws and edits a step sequencer of four value rows that share one set of columns. A drag in an
 * unfolded row goes through setStepValue, which clamps and stores, then refreshStep, which
 * repaints one column, and sendStep, which passes the value to the device. A press on a folded row
 * only broadcasts a change; the container answers by unfolding that row, folding the others and
 * placing all four again. Each row is as wide as all its steps, so scrolling just shifts the rows
 * left, while the container draws the step numbers and titles itself.
 */
#include "SeqArp_Cont.h"

#include "../../midi/EngineServices.h"

namespace ArpSeqRows
{
    using Mark = ArpSeqRowDef::Mark;
    // In each definition the unfolded height is 274 more than the folded one, so whichever row is
    // open, the stack ends at the same y, 490.
    const ArpSeqRowDef note{ "Note:", -127, 127, 34, 4, 20, 294, 4.0f, "", 14.0f, Mark::noteBlock };
    const ArpSeqRowDef velocity{ "Velocity:", -128, 127, 35, 6, 20, 294, 2.0f, "", 12.0f, Mark::centreBar };
    const ArpSeqRowDef duration{ "Duration:", 0, 100, 36, 8, 40, 314, 2.0f, "", 12.0f, Mark::durationBar };
    const ArpSeqRowDef beat{ "Beat:", 1, 64, 37, 10, 40, 314, 2.0f, "1/", 12.0f, Mark::beatBar };
} // namespace ArpSeqRows

namespace
{
    constexpr int W = ArpSeqRow::stepWidth;
    constexpr int valueBoxHeight = 20;
    const juce::Colour markFill (0xff003e5b), markLine (0xff006a9d);
    const juce::Colour barFill (0xff3e1f00), barLine (0xff643200);

    void box (juce::Graphics& g, juce::Rectangle<int> r, juce::Colour fill, juce::Colour line)
    {
        g.setColour (fill);
        g.fillRect (r);
        g.setColour (line);
        g.drawRect (r, 1);
    }
} // namespace

//==============================================================================
ArpSeqRow::ArpSeqRow (EngineServices& engine, ArpTarget editedTarget, const ArpSeqRowDef& rowDef)
    : def (rowDef)
    , device (engine)
    , target (editedTarget)
{
    // Both lists start alike, so refreshStep finds nothing to repaint until a value is set.
    values.insertMultiple (0, 0, 64);
    drawnValues.insertMultiple (0, 0, 64);
    setOpaque (true);
}

bool ArpSeqRow::setStepValue (int step, int newValue)
{
    // Clamping comes before the comparison, so dragging on past the end of the range counts as no
    // change.
    newValue = juce::jlimit (def.minValue, def.maxValue, newValue);
    // Array's operator[] gives 0 for an index outside the list, so a step not stored yet compares
    // as 0, and setting it to 0 does not grow the list.
    if (newValue == values[step])
        return false;
    if (step < 0)
        return true;
    while (values.size() <= step)
        values.add (0);
    values.set (step, newValue);
    return true;
}

void ArpSeqRow::refreshStep (int step)
{
    if (step < 0)
        return;
    if (values[step] != drawnValues[step])
    {
        // Coordinates are the row's own: scrolling moves the whole component, so step i starts at
        // i * 54 whatever is in view.
        const int left = juce::jmax (0, step * W);
        const int right = juce::jmin (getWidth(), step * W + W);
        if (right - left >= 1 && getHeight() != 0)
            repaint (left, 0, right - left, getHeight());
    }
    while (drawnValues.size() <= step)
        drawnValues.add (0);
    drawnValues.set (step, values[step]);
}

// Changes only how many columns are shown. Values past n stay stored and reappear when the count
// grows again.
void ArpSeqRow::setStepCount (int n)
{
    numSteps = n;
    repaint();
}

void ArpSeqRow::placeAt (int x, int y, int width, int height)
{
    setBounds (x, y, juce::jmax (0, width), height);
    // One column-sized image serves every step in paint, so it must match the row's height and is
    // made anew here. The minimum of 1 keeps the image valid for a row without height.
    stepImage = juce::Image (juce::Image::ARGB, W, juce::jmax (1, height), true);
}

void ArpSeqRow::mouseDown (const juce::MouseEvent& e)
{
    // Cleared first, so that after a press on a folded row or beyond the last step the drag events
    // that follow do nothing.
    dragging = false;
    if (folded)
    {
        sendChangeMessage();
        return;
    }
    pressX = e.x;
    pressY = e.y;
    const int column = e.x / W;
    // The sign needs its own test, because integer division rounds toward zero and would put x =
    // -5 in column 0.
    if (e.x < 0 || column >= numSteps)
        return;
    currentStep = column;
    valueAtPress = values[column];
    if (highlightedStep != -1)
    {
        const int old = highlightedStep;
        highlightedStep = -1;
        refreshStep (old);
    }
    refreshStep (currentStep);
    dragging = true;
}

void ArpSeqRow::mouseDrag (const juce::MouseEvent& e)
{
    if (!dragging)
        return;
    // Pixels of vertical travel per unit of value. For an unfolded Note row this is 4 * (294 - 20)
    // / 254, about 4.3, so dragging up 44 pixels from 0 gives 10.
    const double scale = def.dragFactor * (getHeight() - valueBoxHeight) / (double) (def.maxValue - def.minValue);
    const int dy = pressY - e.y;
    const int dxSteps = (pressX - e.x) / 4;
    // Worked out from the value at the press, not the last one, so rounding does not build up
    // during a drag. Moving right adds one per 4 pixels.
    const int newValue = (int) (valueAtPress + dy / scale - dxSteps);
    if (setStepValue (currentStep, newValue))
        refreshStep (currentStep);
    sendStep();
}

// Every drag event sends, changed or not: the instrument does not answer, so a repeated value
// costs nothing and a lost one is made good by the next movement.
void ArpSeqRow::sendStep() const
{
    // A setup zone's steps go to kind 5 of the zone's part; a program's to kind 6 on its channel.
    ParamBinding step;
    // The step travels as the block and the row as the field, so all four rows can share this
    // code.
    auto& a = step.address;
    a.block = currentStep;
    a.field = def.field;
    if (target.isSetupZone())
    {
        a.sendMode = 5;
        a.part = target.index;
        a.kind = 5;
    }
    else
    {
        a.sendMode = target.isChannelProgram() ? 1 : 0;
        a.channel = target.index;
        a.kind = 6;
    }
    device.parameters().sendParamValue (step, values[currentStep]);
}

void ArpSeqRow::paint (juce::Graphics& g)
{
    const auto clip = g.getClipBounds();
    const int first = juce::jmax (0, clip.getX() / W);
    // The clip's right edge is exclusive: a clip from 0 to 54 touches only step 0.
    const int last = juce::jmin (numSteps - 1, (clip.getRight() - 1) / W);
    for (int i = first; i <= last; ++i)
    {
        {
            // The inner scope ends this graphics context before the image is copied to the row.
            juce::Graphics ig (stepImage);
            drawStep (ig, i);
        }
        g.drawImageAt (stepImage, i * W, 0);
    }
}

void ArpSeqRow::drawStep (juce::Graphics& g, int step)
{
    const int h = stepImage.getHeight();
    const int v = values[step];
    const int lo = def.minValue, hi = def.maxValue;
    const double span = hi - lo;
    const bool lit = step == highlightedStep;

    // Covers the whole image, wiping out the column drawn into it before.
    box (g, { 0, 0, W, h }, juce::Colour (lit ? 0xff0a0a0a : 0xff000000), juce::Colour (0xff414141));

    if (!folded)
    {
        switch (def.mark)
        {
            case ArpSeqRowDef::Mark::noteBlock:
                // With h = 294 the block's top runs from 1 at value 127 to 263 at -127, where it
                // ends just above the value box at 274.
                box (g, { 5, (int) ((hi - v) * (h - 32) / span) + 1, 46, 10 }, markFill, markLine);
                break;
            case ArpSeqRowDef::Mark::centreBar:
            {
                const int y0 = (int) ((h - valueBoxHeight) * 0.5);
                const int t = (int) ((hi - v) * (h - valueBoxHeight) / span);
                // Positive bars grow up from the centre line and negative ones down, with the
                // corners swapped to keep the height from going negative.
                box (g, v >= 0 ? juce::Rectangle<int> (5, t, 44, y0 - t) : juce::Rectangle<int> (5, y0, 44, t - y0),
                     markFill, markLine);
                g.setColour (markLine);
                g.drawHorizontalLine (y0, 3.0f, 50.0f);
                break;
            }
            case ArpSeqRowDef::Mark::durationBar:
            case ArpSeqRowDef::Mark::beatBar:
            {
                // One pixel less travel for Duration leaves a bar 1 pixel high at value 0; a Beat
                // of 1 gets no bar height.
                const int travel = def.mark == ArpSeqRowDef::Mark::durationBar ? h - 41 : h - 40;
                const int t = (int) ((hi - v) * travel / span);
                box (g, { 4, t, 46, h - t - 40 }, barFill, barLine);
                break;
            }
        }
    }

    // These small marks sit above the value box and are drawn in folded rows too, which is why
    // those two rows fold to 40 pixels instead of 20.
    if (def.mark == ArpSeqRowDef::Mark::durationBar)
    {
        const float w = juce::jlimit (2.0f, 50.0f, (float) (W - 52.0 * (hi - v) / hi));
        const juce::Rectangle<float> pill (2.0f, (float) (h - 37), w, 9.0f);
        g.setColour (markFill);
        g.fillEllipse (pill);
        g.setColour (markLine);
        g.drawEllipse (pill, 1.0f);
    }
    else if (def.mark == ArpSeqRowDef::Mark::beatBar)
    {
        // The minimum of 1 prevents a division by zero for values 0 and 1. A Beat of 8 gives c = 4
        // and a mark 54 / 4 = 13 wide.
        const int c = juce::jmax (1, v / 2);
        const int w = c > W ? 1 : W / c;
        box (g, { (W - w) / 2, h - 35, w, 6 }, juce::Colour (0xff00496c), juce::Colour (0xff0080c0));
    }

    box (g, { 1, h - valueBoxHeight, 52, valueBoxHeight }, juce::Colour (lit ? 0xff353535 : 0xff404040),
         juce::Colour (0xff8c8c8c));
    g.setColour (juce::Colour (0xfff5f5f5));
    g.setFont (juce::Font ("Arial", def.textSize, juce::Font::plain));
    g.drawFittedText (def.valuePrefix + juce::String (v), 0, h - valueBoxHeight, W, valueBoxHeight,
                      juce::Justification::centred, 1, 1.0f);
}

//==============================================================================
SeqArp_Cont::SeqArp_Cont (EngineServices& device, ArpTarget target)
    : noteRow (device, target, ArpSeqRows::note)
    , velocityRow (device, target, ArpSeqRows::velocity)
    , durationRow (device, target, ArpSeqRows::duration)
    , beatRow (device, target, ArpSeqRows::beat)
    , rows{ &noteRow, &velocityRow, &durationRow, &beatRow }
{
    setOpaque (true);
    for (auto* row : rows)
    {
        addAndMakeVisible (row);
        row->addChangeListener (this);
    }
    // Must precede setNumberOfSteps, which places the rows from the layout computed here.
    expandRow (ArpSeqRows::note.rowCode);
    setNumberOfSteps (48);
}

SeqArp_Cont::~SeqArp_Cont()
{
    for (auto* row : rows)
        row->removeChangeListener (this);
}

void SeqArp_Cont::expandRow (int rowCode)
{
    // Entries 4 + 2r and 5 + 2r hold the top and bottom of row r. With Note open they are 36-330,
    // 350-370, 390-430 and 450-490.
    rowLayout[0] = rowLayout[1] = rowLayout[2] = 0;
    rowLayout[3] = 34;
    int top = rowLayout[3] + 2;
    for (int r = 0; r < 4; ++r)
    {
        auto& row = *rows[r];
        row.folded = row.def.rowCode != rowCode;
        if (r > 0)
            top += 20; // the row's title strip
        rowLayout[4 + 2 * r] = top;
        top += row.folded ? row.def.foldedHeight : row.def.unfoldedHeight;
        rowLayout[5 + 2 * r] = top;
    }
    placeRows();
    repaint();
}

void SeqArp_Cont::placeRows()
{
    // With firstVisibleStep = 3 each row starts at x = -162, which brings step 3 to the left edge.
    for (int r = 0; r < 4; ++r)
        rows[r]->placeAt (-firstVisibleStep * ArpSeqRow::stepWidth, rowLayout[4 + 2 * r],
                          numSteps * ArpSeqRow::stepWidth, rowLayout[5 + 2 * r] - rowLayout[4 + 2 * r]);
}

void SeqArp_Cont::setNumberOfSteps (int n)
{
    numSteps = n;
    firstVisibleStep = 0;
    for (auto* row : rows)
        row->setStepCount (n);
    // Also places the rows, giving them the width for the new count.
    scrollToStep (0);
}

void SeqArp_Cont::scrollToStep (int first)
{
    firstVisibleStep = first;
    placeRows();
    repaint();
}

void SeqArp_Cont::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Change messages arrive later than the press, so the row is checked again for being folded.
    for (auto* row : rows)
        if (source == row && row->folded)
            expandRow (row->def.rowCode);
}

// Presses that no row covers: the step numbers and the title strips unfold the row below them.
void SeqArp_Cont::mouseDown (const juce::MouseEvent& e)
{
    if (e.x < 0 || e.x / ArpSeqRow::stepWidth >= numSteps)
        return;
    // Each band runs from just below the previous row to the row's own bottom, so with Note open y
    // = 340 belongs to Velocity.
    for (int r = 0; r < 4; ++r)
        if (e.y >= (r == 0 ? 0 : rowLayout[3 + 2 * r] + 1) && e.y <= rowLayout[5 + 2 * r])
        {
            if (rows[r]->folded)
                expandRow (rows[r]->def.rowCode);
            return;
        }
}

void SeqArp_Cont::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff141618));
    g.setColour (juce::Colour (0xfff5f5f5));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
    for (int i = firstVisibleStep; i < numSteps; ++i)
        g.drawFittedText (juce::String (i + 1), (i - firstVisibleStep) * ArpSeqRow::stepWidth, rowLayout[2],
                          ArpSeqRow::stepWidth, 22, juce::Justification::centred, 1, 1.0f);

    g.setColour (juce::Colour (0xffd7d7d7));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    // Titles stay at the left edge while the steps scroll.
    for (int r = 0; r < 4; ++r)
        g.drawText (rows[r]->def.title, 4, rowTop (r) - 16, 50, 14, juce::Justification::centredLeft, true);
}
