/*
 * Checks that a picture turned into bytes by rawPicture comes back from wrap with the same pixels,
 * and that wrap gives no image for bytes of any wrong shape tried here. A wrapped image normally
 * reads the caller's bytes where they lie, so the block must stay alive as long as the image does.
 * Drawing into such an image moves it to a copy first, and so does an alpha picture that starts
 * off a word boundary. The pictures come from gradient.
 */
#include <gtest/gtest.h>

#include "skin/EmbeddedPicture.h"
#include "support/SamePixels.h"

namespace
{
    // A picture with a different colour at every pixel, so that a pixel out of place shows; with
    // an alpha channel, a different opacity too.
    juce::Image gradient (juce::Image::PixelFormat format, int w, int h)
    {
        // The image is not cleared, which is fine only because the loops set every pixel.
        juce::Image image (format, w, h, false);
        // The casts wrap at 256: row 8 of the tallest case gets a green of 70 * 8 + 5 = 565,
        // stored as 53. Opacity never gets that far, as its lowest value is 255 - 150 - 56 = 49 in
        // the 7 by 9 case.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixelAt (x, y,
                                  juce::Colour ((juce::uint8) (40 * x + 3), (juce::uint8) (70 * y + 5),
                                                (juce::uint8) (x * y + 11),
                                                format == juce::Image::ARGB ? (juce::uint8) (255 - 25 * x - 7 * y)
                                                                            : (juce::uint8) 255));
        return image;
    }
} // namespace

TEST (EmbeddedPicture, GivesBackThePicturePixelForPixelFromItsOwnBytes)
{
    // Widths whose rows need padding to four bytes, both formats the painter may hand over, and
    // both raw forms.
    const struct
    {
        // The format of the original and the form it is kept in. At three bytes a pixel, a row of
        // 5 takes 15 bytes and is padded to 16, while a row of 4 takes 12 and needs no padding.
        juce::Image::PixelFormat format, kept;
        int width, height;
    } cases[] = {
        { juce::Image::RGB, juce::Image::RGB, 5, 3 },   { juce::Image::ARGB, juce::Image::RGB, 4, 2 },
        { juce::Image::RGB, juce::Image::RGB, 1, 1 },   { juce::Image::ARGB, juce::Image::RGB, 7, 9 },
        { juce::Image::ARGB, juce::Image::ARGB, 5, 3 }, { juce::Image::ARGB, juce::Image::ARGB, 1, 1 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height) +
                      (c.kept == juce::Image::ARGB ? " kept with alpha" : " kept without alpha"));
        const auto original = gradient (c.format, c.width, c.height);
        const auto raw = EmbeddedPicture::rawPicture (original, c.kept);
        const auto picture = EmbeddedPicture::wrap (raw.getData(), raw.getSize());
        ASSERT_TRUE (picture.isValid());
        EXPECT_EQ (picture.getFormat(), c.kept);
        // When the alpha is dropped, the pixels to expect are those of JUCE's own conversion to
        // RGB.
        EXPECT_TRUE (samePixels (picture, c.kept == juce::Image::RGB ? original.convertedToFormat (juce::Image::RGB)
                                                                     : original));

        // Read where it lies: no copy of its own.
        const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::readOnly);
        // The pixels start after a header of 16 bytes, and the equal address proves that they were
        // not copied.
        EXPECT_EQ (pixels.data, static_cast<const juce::uint8*> (raw.getData()) + 16);
    }
}

TEST (EmbeddedPicture, DrawingIntoItTakesACopyAndLeavesItsBytesAlone)
{
    const auto original = gradient (juce::Image::RGB, 6, 4);
    const auto raw = EmbeddedPicture::rawPicture (original);
    const juce::MemoryBlock before (raw);

    // Two images over the same bytes, because drawing through a Graphics and setting a single
    // pixel are separate ways in, and both have to leave the bytes alone.
    auto drawnInto = EmbeddedPicture::wrap (raw.getData(), raw.getSize());
    auto viaBitmap = EmbeddedPicture::wrap (raw.getData(), raw.getSize());
    const auto cloned = EmbeddedPicture::wrap (raw.getData(), raw.getSize()).createCopy();
    {
        juce::Graphics g (drawnInto);
        g.fillAll (juce::Colours::red);
    }
    viaBitmap.setPixelAt (2, 1, juce::Colours::blue);

    EXPECT_EQ (raw, before);
    EXPECT_EQ (drawnInto.getPixelAt (3, 2), juce::Colours::red);
    EXPECT_EQ (viaBitmap.getPixelAt (2, 1), juce::Colours::blue);
    // A pixel that was not touched keeps its old colour, so the copy was filled from the bytes and
    // did not start out blank.
    EXPECT_EQ (viaBitmap.getPixelAt (3, 2), original.getPixelAt (3, 2));
    EXPECT_TRUE (samePixels (cloned, original));
    EXPECT_TRUE (samePixels (EmbeddedPicture::wrap (raw.getData(), raw.getSize()), original));
}

TEST (EmbeddedPicture, BytesThatAreNoRawPictureGiveNoImage)
{
    // Five pixels wide: its rows are shorter than those of an alpha picture as wide.
    const auto good = EmbeddedPicture::rawPicture (gradient (juce::Image::RGB, 5, 2));
    // Overwrites header bytes in a copy, so the good picture stays whole for the next case. The
    // tag is at offset 0, the width at 4 and the height at 8, four bytes each.
    const auto withHeader = [&] (int offset, std::initializer_list<juce::uint8> bytes)
    {
        juce::MemoryBlock m (good);
        int i = offset;
        for (auto b : bytes)
            static_cast<juce::uint8*> (m.getData())[i++] = b;
        return m;
    };
    // The length has to match exactly: one byte too few and one too many are both refused.
    juce::MemoryBlock shortByOne (good.getData(), good.getSize() - 1);
    juce::MemoryBlock longByOne (good);
    longByOne.append ("x", 1);

    const struct
    {
        const char* name;
        juce::MemoryBlock bytes;
    } cases[] = {
        { "nothing", {} },
        { "header cut short", juce::MemoryBlock (good.getData(), 10) },
        { "another kind of file", withHeader (0, { 0x89, 'P', 'N', 'G' }) },
        { "RGB rows under an alpha picture's header", withHeader (0, { 'Z', 'A', 'R', 'G' }) },
        { "a byte short", shortByOne },
        { "a byte over", longByOne },
        { "no width", withHeader (4, { 0, 0, 0, 0 }) },
        { "no height", withHeader (8, { 0, 0, 0, 0 }) },
        // Sizes whose product would wrap around in 32 bits.
        { "absurd size", withHeader (4, { 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff, 0x7f }) },
    };
    for (const auto& c : cases)
        EXPECT_FALSE (EmbeddedPicture::wrap (c.bytes.getData(), c.bytes.getSize()).isValid()) << c.name;
    // The length alone looks plausible here, so the null pointer has to be caught for itself.
    EXPECT_FALSE (EmbeddedPicture::wrap (nullptr, 100).isValid());
}

TEST (EmbeddedPicture, AnAlphaPictureOffItsWordBoundaryIsReadFromACopy)
{
    const auto original = gradient (juce::Image::ARGB, 3, 2);
    const auto raw = EmbeddedPicture::rawPicture (original, juce::Image::ARGB);
    // One byte longer than the picture, which is copied in from offset 1 so that it starts at an
    // odd address.
    juce::MemoryBlock shifted (raw.getSize() + 1, true);
    shifted.copyFrom (raw.getData(), 1, raw.getSize());
    const auto* bytes = static_cast<const char*> (shifted.getData()) + 1;

    const auto picture = EmbeddedPicture::wrap (bytes, raw.getSize());
    ASSERT_TRUE (picture.isValid());
    EXPECT_TRUE (samePixels (picture, original));
    const juce::Image::BitmapData pixels (picture, juce::Image::BitmapData::readOnly);
    // Alpha pixels are read as 32-bit words, so they must start at a multiple of four, which the
    // shifted bytes do not.
    EXPECT_EQ (reinterpret_cast<juce::pointer_sized_uint> (pixels.data) % 4, 0u);
}
