/*
 * Builds a PNG in memory without compressing its pixels. storedPng gathers the header, the
 * filtered rows and the zlib stream in separate blocks, because writeChunk needs a chunk's full
 * length before its data. The chunks then follow the signature in the order IHDR, IDAT, IEND.
 */
#include "StoredPng.h"

#include <array>

namespace
{
    // Passing an earlier result as crc continues that checksum, since the first inversion undoes
    // the last one.
    uint32_t crc32 (const uint8_t* bytes, size_t size, uint32_t crc = 0)
    {
        static const auto table = []
        {
            std::array<uint32_t, 256> t{};
            for (uint32_t n = 0; n < 256; ++n)
            {
                auto c = n;
                for (int k = 0; k < 8; ++k)
                    c = (c & 1) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
                t[n] = c;
            }
            return t;
        }();
        crc = ~crc;
        for (size_t i = 0; i < size; ++i)
            crc = table[(crc ^ bytes[i]) & 0xff] ^ (crc >> 8);
        return ~crc;
    }

    // PNG stores integers high byte first: 258 becomes 0, 0, 1, 2.
    void writeBigEndian (juce::MemoryOutputStream& out, uint32_t value)
    {
        const uint8_t bytes[] = { (uint8_t) (value >> 24), (uint8_t) (value >> 16), (uint8_t) (value >> 8),
                                  (uint8_t) value };
        out.write (bytes, sizeof (bytes));
    }

    void writeChunk (juce::MemoryOutputStream& out, const char* type, const juce::MemoryBlock& data)
    {
        // The length counts the data alone, while the checksum covers type and data.
        writeBigEndian (out, (uint32_t) data.getSize());
        juce::MemoryBlock typed (type, 4);
        typed.append (data.getData(), data.getSize());
        out.write (typed.getData(), typed.getSize());
        writeBigEndian (out, crc32 (static_cast<const uint8_t*> (typed.getData()), typed.getSize()));
    }
} // namespace

juce::MemoryBlock storedPng (const juce::Image& image)
{
    const bool withAlpha = image.getFormat() != juce::Image::RGB;
    const int width = image.getWidth(), height = image.getHeight();

    juce::MemoryOutputStream header;
    writeBigEndian (header, (uint32_t) width);
    writeBigEndian (header, (uint32_t) height);
    // Bit depth 8, colour type 6 (RGBA) or 2 (RGB), then compression, filter and interlace
    // methods, all 0.
    const uint8_t depthAndKind[] = { 8, (uint8_t) (withAlpha ? 6 : 2), 0, 0, 0 };
    header.write (depthAndKind, sizeof (depthAndKind));

    // Each row: filter "none", then its pixels (PNG's alpha is straight, JUCE's premultiplied).
    juce::MemoryBlock pixels;
    {
        // The stream trims the block to the bytes written when it is destroyed, so this scope must
        // close before pixels is read.
        juce::MemoryOutputStream rows (pixels, false);
        const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < height; ++y)
        {
            rows.writeByte (0);
            for (int x = 0; x < width; ++x)
            {
                const auto colour = bitmap.getPixelColour (x, y);
                rows.writeByte ((char) colour.getRed());
                rows.writeByte ((char) colour.getGreen());
                rows.writeByte ((char) colour.getBlue());
                if (withAlpha)
                    rows.writeByte ((char) colour.getAlpha());
            }
        }
    }
    juce::MemoryBlock imageData;
    {
        juce::MemoryOutputStream zlibStream (imageData, false);
        // Level 0 stores the bytes but keeps the zlib wrapper that IDAT requires.
        juce::GZIPCompressorOutputStream stored (zlibStream, 0);
        stored.write (pixels.getData(), pixels.getSize());
        // Finishes the zlib stream; nothing may be written to it afterwards.
        stored.flush();
    }

    juce::MemoryOutputStream png;
    const uint8_t signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    png.write (signature, sizeof (signature));
    writeChunk (png, "IHDR", header.getMemoryBlock());
    writeChunk (png, "IDAT", imageData);
    writeChunk (png, "IEND", {});
    return png.getMemoryBlock();
}
