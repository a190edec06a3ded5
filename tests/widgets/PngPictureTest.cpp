/*
 * Compares PngPicture's decoding with JUCE's own loader, byte for byte. The pictures come from two
 * sources: small PNGs written in memory with libpng, one for each listed combination of colour
 * type, depth, transparency and interlacing, and the PNGs built into the skin. Both go through the
 * same comparison helper. A last test feeds in cut-off and foreign bytes, for which the decoder
 * must return an invalid image.
 */
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include <png.h>

#include <SkinImages.h>

#include "skin/PngPicture.h"

namespace
{
    // What JUCE's own loader makes of the same bytes is the reference: the skin is drawn from
    // either, and a screen must not change by a single pixel with the decoder.
    void expectSameAsJuceLoader (const void* data, size_t size, const std::string& what)
    {
        const auto expected = juce::ImageFileFormat::loadFrom (data, size);
        const auto decoded = PngPicture::decode (data, size);
        // The reference is checked too, so that two failed decodes cannot pass as equal. The
        // format and bounds must match before the rows are compared, because the row length below
        // is taken from the reference alone.
        ASSERT_TRUE (expected.isValid()) << what;
        ASSERT_TRUE (decoded.isValid()) << what;
        ASSERT_EQ (decoded.getFormat(), expected.getFormat()) << what;
        ASSERT_EQ (decoded.getBounds(), expected.getBounds()) << what;
        // The default of -1 makes the test fail if just one of the two images carries this
        // property.
        EXPECT_EQ (decoded.getProperties()->getWithDefault ("originalImageHadAlpha", -1),
                   expected.getProperties()->getWithDefault ("originalImageHadAlpha", -1))
            << what;
        const juce::Image::BitmapData a (decoded, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData b (expected, juce::Image::BitmapData::readOnly);
        // Compares the pixels of a row and leaves out any padding behind them, so the two images
        // may differ in line stride.
        for (int y = 0; y < expected.getHeight(); ++y)
            ASSERT_EQ (std::memcmp (a.getLinePointer (y), b.getLinePointer (y), (size_t) (b.pixelStride * b.width)), 0)
                << what << ", row " << y;
    }

    struct PngKind
    {
        const char* name;
        int colourType, bitDepth;
        // transparentEntry adds a tRNS chunk: alphas for the first palette entries, or one grey
        // value that counts as transparent.
        bool interlaced = false, transparentEntry = false;
    };

    // Write callback for libpng, which may call it many times for one picture. The io pointer is
    // the vector that was handed to png_set_write_fn.
    void appendBytes (png_structp png, png_bytep data, png_size_t length)
    {
        auto& out = *static_cast<std::vector<unsigned char>*> (png_get_io_ptr (png));
        out.insert (out.end(), data, data + length);
    }

    // A 37 x 11 picture of the given kind whose samples run through every value, so that
    // transparent, half-transparent and opaque pixels all occur where there is alpha.
    std::vector<unsigned char> writePng (const PngKind& kind)
    {
        // 37 is no multiple of 8, so narrow samples end inside a byte: a 1-bit row takes 5 bytes
        // with 3 bits left over, a 4-bit row 19 bytes with half a byte left over.
        constexpr int width = 37, height = 11;
        std::vector<unsigned char> out;
        png_structp png = png_create_write_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct (png);
        // libpng reports errors by jumping back to this point. The empty result then tells the
        // caller that no picture was written.
        if (setjmp (png_jmpbuf (png)) != 0)
        {
            png_destroy_write_struct (&png, &info);
            return {};
        }
        png_set_write_fn (png, &out, appendBytes, nullptr);
        png_set_IHDR (png, info, width, height, kind.bitDepth, kind.colourType,
                      kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                      PNG_FILTER_TYPE_DEFAULT);
        std::vector<png_color> palette;
        if (kind.colourType == PNG_COLOR_TYPE_PALETTE)
        {
            // 16 entries are all that 4 bits can address, and the 8-bit palette picture uses the
            // same ones.
            for (int i = 0; i < 16; ++i)
                palette.push_back ({ (png_byte) (i * 16), (png_byte) (255 - i * 9), (png_byte) (i * 5) });
            png_set_PLTE (png, info, palette.data(), (int) palette.size());
        }
        png_byte alphas[] = { 0, 128, 255, 7 };
        png_color_16 transparentGrey{};
        transparentGrey.gray = 3;
        // In a palette picture, entries 0 to 3 take the four alphas and the rest stay opaque. In a
        // grey one the count is 0, and the sample value 3 becomes transparent instead.
        if (kind.transparentEntry)
            png_set_tRNS (png, info, alphas, kind.colourType == PNG_COLOR_TYPE_PALETTE ? 4 : 0,
                          kind.colourType == PNG_COLOR_TYPE_PALETTE ? nullptr : &transparentGrey);
        // Writes the chunks that go before the pixels, so the header, palette and transparency
        // must be set by now.
        png_write_info (png, info);
        const int channels = png_get_channels (png, info);
        const size_t rowBytes = png_get_rowbytes (png, info);
        std::vector<std::vector<png_byte>> rows (height, std::vector<png_byte> (rowBytes));
        // An 8-bit palette index must stay inside the palette's 16 entries.
        const int mask = kind.colourType == PNG_COLOR_TYPE_PALETTE && kind.bitDepth == 8 ? 0x0f : 0xff;
        // The factors spread the bytes over the range and make rows and channels differ. Byte 9 of
        // row 1 in an RGBA picture is 53 + 261 + 2 = 316, kept as 60.
        for (int y = 0; y < height; ++y)
            for (size_t i = 0; i < rowBytes; ++i)
                rows[(size_t) y][i] = (png_byte) ((y * 53 + (int) i * 29 + (int) i / juce::jmax (1, channels)) & mask);
        std::vector<png_bytep> rowPointers;
        for (auto& row : rows)
            rowPointers.push_back (row.data());
        // Takes all the rows at once, because libpng goes over them several times itself when the
        // picture is interlaced.
        png_write_image (png, rowPointers.data());
        png_write_end (png, info);
        png_destroy_write_struct (&png, &info);
        return out;
    }
} // namespace

TEST (PngPicture, EveryKindOfPngDecodesAsJucesLoaderDoes)
{
    const PngKind kinds[] = {
        { "RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8 },
        { "RGB", PNG_COLOR_TYPE_RGB, 8 },
        { "RGB, 16-bit", PNG_COLOR_TYPE_RGB, 16 },
        { "RGBA, 16-bit", PNG_COLOR_TYPE_RGB_ALPHA, 16 },
        { "grey", PNG_COLOR_TYPE_GRAY, 8 },
        { "grey, 1-bit", PNG_COLOR_TYPE_GRAY, 1 },
        { "grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8 },
        { "grey with a transparent value", PNG_COLOR_TYPE_GRAY, 8, false, true },
        { "palette, 4-bit", PNG_COLOR_TYPE_PALETTE, 4 },
        { "palette with transparent entries", PNG_COLOR_TYPE_PALETTE, 8, false, true },
        { "RGBA, interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true },
    };
    for (const auto& kind : kinds)
    {
        const auto bytes = writePng (kind);
        ASSERT_FALSE (bytes.empty()) << kind.name;
        expectSameAsJuceLoader (bytes.data(), bytes.size(), kind.name);
    }
}

TEST (PngPicture, EverySkinPictureDecodesAsJucesLoaderDoes)
{
    int pngs = 0;
    for (int i = 0; i < SkinImages::namedResourceListSize; ++i)
    {
        const juce::String name (SkinImages::namedResourceList[i]);
        // Resource names carry the file's extension after an underscore, so this passes over
        // whatever is not a PNG.
        if (!name.endsWith ("_png"))
            continue;
        int size = 0;
        const auto* data = SkinImages::getNamedResource (SkinImages::namedResourceList[i], size);
        expectSameAsJuceLoader (data, (size_t) size, name.toStdString());
        ++pngs;
    }
    // Without this the test would also pass if the loop had found no pictures at all.
    EXPECT_GT (pngs, 20);
}

TEST (PngPicture, DamagedOrForeignBytesGiveNoPicture)
{
    const auto whole = writePng ({ "RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8 });
    // The signature's 8 bytes and the 25 of the IHDR chunk make 33, so the cut at 30 falls in that
    // chunk's checksum. The cut at half length leaves a whole header with too few rows behind it.
    const std::vector<unsigned char> cases[] = {
        {},
        { 'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g' },
        std::vector<unsigned char> (whole.begin(), whole.begin() + 30),                      // inside the header
        std::vector<unsigned char> (whole.begin(), whole.begin() + (long) whole.size() / 2), // inside the rows
    };
    for (const auto& bytes : cases)
        EXPECT_FALSE (PngPicture::decode (bytes.data(), bytes.size()).isValid()) << bytes.size() << " bytes";
    // A null pointer must give no picture even when the size claims 100 bytes.
    EXPECT_FALSE (PngPicture::decode (nullptr, 100).isValid());
}
