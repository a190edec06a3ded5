/*
 * Makes a set of widgets one after another and follows their pictures through JUCE's shared image
 * cache. Each case names its pictures by their embedded data, and the cache is asked for them
 * before the widget is made, after it is made and after it is painted. The answers mean something
 * only if the cache held none of them to begin with, so every round starts by clearing out what
 * nobody uses.
 */
#include <gtest/gtest.h>

#include "panels/MixerStrips.h"
#include "widgets/OctaveKeyClass.h"
#include "widgets/PianoKey.h"
#include "widgets/SmallWidgets.h"
#include "widgets/WheelCnt.h"
#include "widgets/WinMovCan.h"
#include "widgets/i_Image.h"

namespace
{
    // The key is the address of the embedded data, the one JUCE's cache uses for images loaded
    // from memory. Asking by key only looks the image up and never decodes it, so the check cannot
    // cause what it tests for.
    bool inCache (const char* data)
    {
        return juce::ImageCache::getFromHashCode ((juce::int64) (juce::pointer_sized_int) data).isValid();
    }

    // Takes over the raw pointer. Sizing counts as part of the making, so a picture decoded in
    // resized() is caught too.
    std::unique_ptr<juce::Component> sized (juce::Component* c, int w, int h)
    {
        c->setSize (w, h);
        return std::unique_ptr<juce::Component> (c);
    }

    struct Case
    {
        const char* name;
        // A function, not a finished component: the widget must come into being inside the loop,
        // after the cache is cleared and checked.
        std::function<std::unique_ptr<juce::Component>()> make;
        std::vector<const char*> drawn;  // decoded by the first paint
        std::vector<const char*> notYet; // held for a later state, still not decoded
    };
} // namespace

// The main window builds these at start-up, most of them hidden behind the start-up panel:
// their pictures must wait for their first paint, or the window's first paint waits for them.
TEST (StartUpPictures, AreDecodedByTheirFirstPaintNotByTheirMaking)
{
    using namespace SkinImages;
    const Case cases[] = {
        { "white key",
          []
          {
              auto* key = new PianoKey (nullptr, nullptr);
              key->setupKey (0, 0, 0, 0);
              return std::unique_ptr<juce::Component> (key);
          },
          { key_white_up_png },
          { key_white_down_png } },
        { "wheel",
          []
          {
              // These fields belong to WheelCnt, so they are set before the wheel is handed on as
              // a plain component.
              auto* wheel = new WheelCnt (64, true);
              wheel->drawWidth = 44;
              wheel->drawHeight = 200;
              return sized (wheel, 44, 200);
          },
          { wheel_strip_png },
          {} },
        { "keyboard band", [] { return sized (new i_Image (1), 1024, 51); }, { keyboard_band_png }, {} },
        { "keyboard panel", [] { return sized (new i_Image (2), 129, 400); }, { keyboard_texture_png }, {} },
        { "wood side", [] { return sized (new WoodSide (0), 16, 768); }, { wood_side_argb }, {} },
        { "meter", [] { return sized (new Vu_Meter(), 5, 110); }, { vu_strip_png }, {} },
        { "octave strip", [] { return sized (new OctaveKeyClass(), 322, 21); }, { octave_keys_png }, {} },
        { "window tools",
          [] { return sized (new WinMovCan (false, false, false), 70, 22); },
          { window_tools_argb },
          { window_tools_lit_png } },
        { "mixer name slot",
          [] { return sized (new NameSlot (NameSlot::headerMode, 0), 58, 44); },
          { name_slot_header_argb },
          { name_slot_strip_png } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Drops only images nobody else holds. The component of the round before is gone by now,
        // so it keeps none alive.
        juce::ImageCache::releaseUnusedImages();
        auto all = c.drawn;
        all.insert (all.end(), c.notYet.begin(), c.notYet.end());
        // A skip leaves the whole test, so the cases after this one do not run either.
        if (std::any_of (all.begin(), all.end(), inCache))
            GTEST_SKIP() << "a picture is held by an earlier test of this process";

        const auto component = c.make();
        for (const auto* data : all)
            EXPECT_FALSE (inCache (data)) << "decoded when made";

        juce::Image image (juce::Image::ARGB, component->getWidth(), component->getHeight(), true);
        {
            juce::Graphics g (image);
            component->paintEntireComponent (g, false);
        }
        for (const auto* data : c.drawn)
            EXPECT_TRUE (inCache (data)) << "not decoded by the paint";
        // A paint that fetched the pictures of all states at once would fail here, such as a key
        // at rest decoding key_white_down_png.
        for (const auto* data : c.notYet)
            EXPECT_FALSE (inCache (data)) << "decoded before it is drawn";
    }
}
