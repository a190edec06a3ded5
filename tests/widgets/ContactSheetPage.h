#pragma once

#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include "skin/FeelAndLook.h"

// One page of the widget kit's contact sheet: framed panels with a caption over each row of
// controls, which the page owns. The framed panel is made for window-sized screens, so a tall
// page stacks several of panelHeight.
class ContactSheetPage final : public juce::Component
{
public:
    ContactSheetPage (FeelAndLook& s, int width, int height, int heightOfPanel)
        : skin (s)
        , panelHeight (heightOfPanel)
    {
        setSize (width, height);
    }

    void paint (juce::Graphics& g) override
    {
        for (int y = 0; y < getHeight(); y += panelHeight)
        {
            juce::Graphics::ScopedSaveState state (g);
            g.setOrigin (0, y);
            skin.drawFramedPanel (g, getWidth(), panelHeight, juce::Colour (0xff000000));
        }
        g.setColour (juce::Colour (0xffd0a304));
        g.setFont (juce::Font ("Arial", 13.0f, juce::Font::bold));
        for (const auto& [y, text] : captions)
            g.drawText (text, 20, y, getWidth() - 40, 16, juce::Justification::centredLeft, false);
    }

    template <typename C> C& place (std::unique_ptr<C> c, int x, int y)
    {
        c->setTopLeftPosition (x, y);
        addAndMakeVisible (*c);
        auto& ref = *c;
        owned.emplace_back (std::move (c));
        return ref;
    }

    // Paints the page and writes it as fileName beside the first page in the build folder.
    juce::Image write (const juce::String& fileName)
    {
        juce::Image image (juce::Image::ARGB, getWidth(), getHeight(), true);
        {
            juce::Graphics g (image);
            paintEntireComponent (g, false);
        }
        const auto target = juce::File (ZERVA_CONTACT_SHEET).getSiblingFile (fileName);
        target.getParentDirectory().createDirectory();
        juce::FileOutputStream out (target);
        out.setPosition (0);
        out.truncate();
        EXPECT_TRUE (out.openedOk());
        EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
        return image;
    }

    std::vector<std::pair<int, juce::String>> captions;

private:
    FeelAndLook& skin;
    int panelHeight;
    std::vector<std::unique_ptr<juce::Component>> owned;
};
