#include "NoticeBox.h"

#include <cmath>

namespace
{
    // JUCE's alert box takes no more of a message than this.
    constexpr int messageLimit = 2048;
    const juce::String ellipsis ("...");

    float widthOf (const juce::Font& font, const juce::String& text) { return font.getStringWidthFloat (text); }

    // The longest start of text (at least one character) no wider than width.
    int charsThatFit (const juce::Font& font, const juce::String& text, float width)
    {
        int count = 1;
        while (count < text.length() && widthOf (font, text.substring (0, count + 1)) <= width)
            ++count;
        return count;
    }

    // A word broken into lines: after a path separator where one is near, anywhere otherwise.
    juce::StringArray breakWord (const juce::String& word, const juce::Font& font, float lineWidth)
    {
        juce::StringArray pieces;
        juce::String rest = word;
        while (rest.isNotEmpty())
        {
            if (widthOf (font, rest) <= lineWidth)
            {
                pieces.add (rest);
                break;
            }
            auto length = charsThatFit (font, rest, lineWidth);
            const auto separator = rest.substring (0, length).lastIndexOfAnyOf ("/\\");
            if (separator > 0)
                length = separator + 1;
            pieces.add (rest.substring (0, length));
            rest = rest.substring (length);
        }
        return pieces;
    }

    // The word with its middle replaced by "..." so that it breaks into at most maxLines lines.
    juce::StringArray shortenedWord (const juce::String& word, const juce::Font& font, float lineWidth, int maxLines)
    {
        auto lines = breakWord (word, font, lineWidth);
        for (int keep = word.length() - 1; lines.size() > maxLines && keep > 1; keep -= juce::jmax (1, keep / 20))
        {
            // More of the end is kept: it names the file.
            const auto head = keep / 3;
            lines = breakWord (word.substring (0, head) + ellipsis + word.substring (word.length() - (keep - head)),
                               font, lineWidth);
        }
        return lines;
    }

    // The widest line the message may have in JUCE's alert box on a screen parentWidth wide.
    // The box lays the text out at a width of its own and then tries narrower ones down to half
    // of it, where it breaks lines again at blanks; lines no wider than that half are never
    // broken again, so the box shows them as they are. And they leave the box, which never grows
    // past 70 % of the screen, room for its icon and edges.
    float lineWidthInBox (const juce::String& title, const juce::String& message, juce::LookAndFeel& lf,
                          int parentWidth)
    {
        const auto messageFont = lf.getAlertWindowMessageFont();
        const auto wid = juce::jmax (messageFont.getStringWidth (message), messageFont.getStringWidth (title));
        const auto sw = (int) std::sqrt (messageFont.getHeight() * (float) wid);
        const auto widest = (int) ((float) parentWidth * 0.7f);
        const auto layoutWidth = juce::jmin (300 + sw * 2, widest);
        constexpr int iconAndEdges = 80 + 4 * 10;
        constexpr int margin = 4;
        return (float) (juce::jmin (layoutWidth / 2, widest - iconAndEdges) - margin);
    }

    // The left column the alert box keeps free of its text, which the icon keeps to.
    constexpr int iconColumn = 80;

    // JUCE's alert box draws its warning triangle 130 pixels wide from beyond its top-left
    // corner, far into the column of the text, whose first lines then stand on it. Here the
    // triangle keeps to the column beside the text; the rest is drawn as JUCE draws it, in the
    // program's fonts.
    class NoticeLook final : public juce::LookAndFeel_V4
    {
    public:
        juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override
        {
            return juce::LookAndFeel::getDefaultLookAndFeel().getTypefaceForFont (font);
        }

        void drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>&,
                           juce::TextLayout& textLayout) override
        {
            constexpr float cornerSize = 4.0f;
            g.setColour (alert.findColour (juce::AlertWindow::outlineColourId));
            g.drawRoundedRectangle (alert.getLocalBounds().toFloat(), cornerSize, 2.0f);
            const auto bounds = alert.getLocalBounds().reduced (1);
            g.reduceClipRegion (bounds);
            g.setColour (alert.findColour (juce::AlertWindow::backgroundColourId));
            g.fillRoundedRectangle (bounds.toFloat(), cornerSize);

            // Level with the title, inside the column.
            const juce::Rectangle<float> icon (14.0f, 24.0f, 52.0f, 46.0f);
            juce::Path triangle;
            triangle.addTriangle (icon.getCentreX(), icon.getY(), icon.getRight(), icon.getBottom(), icon.getX(),
                                  icon.getBottom());
            triangle = triangle.createPathWithRoundedCorners (4.0f);
            juce::GlyphArrangement mark;
            mark.addFittedText ({ icon.getHeight() * 0.75f, juce::Font::bold }, "!", icon.getX(), icon.getY() + 6.0f,
                                icon.getWidth(), icon.getHeight() - 6.0f, juce::Justification::centred, 1);
            mark.createPath (triangle);
            triangle.setUsingNonZeroWinding (false);
            g.setColour (juce::Colour (0x99ff2a00));
            g.fillPath (triangle);

            g.setColour (alert.findColour (juce::AlertWindow::textColourId));
            textLayout.draw (g, juce::Rectangle<int> (bounds.getX() + iconColumn, 30, bounds.getWidth(),
                                                      bounds.getHeight() - getAlertWindowButtonHeight() - 20)
                                    .toFloat());
        }
    };

    // The room a box over associated has in height: its window's, where the box is centred; the
    // screen's for a box over no window.
    juce::Rectangle<int> heightLimit (juce::Component* associated, juce::Rectangle<int> screen)
    {
        if (associated == nullptr)
            return screen;
        return associated->getTopLevelComponent()->getScreenBounds().getIntersection (screen);
    }

    class NoticeWindow final : public juce::AlertWindow
    {
    public:
        NoticeWindow (const juce::String& title, const juce::String& message, juce::Component* associated)
            : juce::AlertWindow (title, {}, juce::MessageBoxIconType::WarningIcon, associated)
        {
            setLookAndFeel (&look);
            addButton ("OK", 1, juce::KeyPress (juce::KeyPress::returnKey), juce::KeyPress (juce::KeyPress::escapeKey));
            const auto font = getLookAndFeel().getAlertWindowMessageFont();
            const auto screen = getParentMonitorArea();
            // The lines there is room for below the title, beside the gaps and the button row,
            // in the height of the window the box is centred over, so that none of it stands
            // past the window's edges: JUCE's box itself grows as tall as the screen less 50.
            const auto limit = heightLimit (associated, screen);
            const auto lineRoom = (int) ((float) (limit.getHeight() - 50 - 150) / (font.getHeight() * 1.2f));
            auto shown = message;
            // Fewer lines for each long word until the whole message fits that room and JUCE's
            // limit; the width is worked out again as the text it depends on gets shorter.
            for (int maxLines = 8; maxLines >= 1; --maxLines)
            {
                auto width = lineWidthInBox (title, message, getLookAndFeel(), screen.getWidth());
                for (int pass = 0; pass < 3; ++pass)
                {
                    shown = NoticeBox::fitToWidth (message, font, width, maxLines);
                    const auto narrower = lineWidthInBox (title, shown, getLookAndFeel(), screen.getWidth());
                    if (narrower >= width)
                        break;
                    width = narrower;
                }
                if (shown.length() <= messageLimit && juce::StringArray::fromLines (shown).size() <= lineRoom)
                    break;
            }
            // The box puts its button at 95 % of its height, which for a tall message comes over
            // the last lines: a blank line keeps them clear of it.
            if (juce::StringArray::fromLines (shown).size() > 12)
                shown << "\n ";
            setMessage (shown);
            setDescription (title + ". " + message);
        }

        ~NoticeWindow() override { setLookAndFeel (nullptr); }

    private:
        NoticeLook look;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoticeWindow)
    };
} // namespace

namespace NoticeBox
{
    juce::String fitToWidth (const juce::String& message, const juce::Font& font, float lineWidth, int maxLines)
    {
        if (lineWidth < 1.0f)
            return message;
        juce::StringArray lines;
        for (const auto& paragraph : juce::StringArray::fromLines (message))
        {
            juce::String line;
            for (const auto& word : juce::StringArray::fromTokens (paragraph, " ", {}))
            {
                if (word.isEmpty())
                    continue;
                const auto pieces = widthOf (font, word) <= lineWidth
                                        ? juce::StringArray (word)
                                        : shortenedWord (word, font, lineWidth, juce::jmax (1, maxLines));
                for (int i = 0; i < pieces.size(); ++i)
                {
                    const auto joined = line.isEmpty() ? pieces[i] : line + " " + pieces[i];
                    if (i == 0 && widthOf (font, joined) <= lineWidth)
                    {
                        line = joined;
                        continue;
                    }
                    if (line.isNotEmpty())
                        lines.add (line);
                    line = pieces[i];
                }
            }
            lines.add (line);
        }
        return lines.joinIntoString ("\n");
    }

    void showAsync (const juce::String& title, const juce::String& message, juce::Component* associated,
                    std::function<void()> dismissed)
    {
        auto* box = new NoticeWindow (title, message, associated);
        box->enterModalState (true,
                              juce::ModalCallbackFunction::create (
                                  [dismissed] (int)
                                  {
                                      if (dismissed)
                                          dismissed();
                                  }),
                              true);
    }
} // namespace NoticeBox
