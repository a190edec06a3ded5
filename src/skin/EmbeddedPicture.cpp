/*
 * Writes pictures in a raw form and turns such bytes back into images without decoding them.
 * rawPicture puts a short header before rows laid out as JUCE's software renderer expects; wrap
 * checks that header and returns an image that reads the caller's memory directly. The pixel data
 * class copies those bytes only when something asks to write, or when their alignment rules out
 * direct reading. Both directions share the layout table and the row stride rule, so a change to
 * either alters the stored form.
 */
#include "EmbeddedPicture.h"

namespace
{
    // Four bytes of magic, four of width, four of height and four left at zero. The pixels follow
    // at once.
    constexpr size_t headerSize = 16;

    // The two raw forms, told apart by their first four bytes: JUCE's own pixel layouts.
    struct Layout
    {
        // Compared as four plain bytes; there is no terminating zero.
        char magic[4];
        juce::Image::PixelFormat format;
        int pixelStride;
    };
    constexpr Layout layouts[] = { { { 'Z', 'R', 'G', 'B' }, juce::Image::RGB, 3 },
                                   { { 'Z', 'A', 'R', 'G' }, juce::Image::ARGB, 4 } };

    const Layout* layoutFor (juce::Image::PixelFormat format)
    {
        for (const auto& layout : layouts)
            if (layout.format == format)
                return &layout;
        // Formats outside the table, such as a single channel picture, have no raw form.
        return nullptr;
    }

    // Reads four bytes without a length check, so the caller must have checked the size.
    const Layout* layoutOf (const juce::uint8* bytes)
    {
        for (const auto& layout : layouts)
            if (std::memcmp (bytes, layout.magic, sizeof (layout.magic)) == 0)
                return &layout;
        return nullptr;
    }

    // Rounds a row up to a multiple of four bytes. An RGB row of 5 pixels takes 15 bytes and is
    // stored in 16; ARGB rows are multiples of four already.
    int lineStrideFor (const Layout& layout, int width) { return (layout.pixelStride * width + 3) & ~3; }

    juce::uint32 readLittleEndian (const juce::uint8* p)
    {
        // Built byte by byte, so it works at odd addresses and gives the same number whatever the
        // machine's byte order.
        return (juce::uint32) p[0] | ((juce::uint32) p[1] << 8) | ((juce::uint32) p[2] << 16) |
               ((juce::uint32) p[3] << 24);
    }

    // Pixels that live in read-only memory until the first write, which takes a private copy.
    class EmbeddedPixelData final : public juce::ImagePixelData
    {
    public:
        // The pixels are borrowed, not owned: they must stay valid and unchanged for as long as no
        // private copy has been made.
        EmbeddedPixelData (const Layout& layout, const juce::uint8* pixels, int w, int h)
            : juce::ImagePixelData (layout.format, w, h)
            , pixelStride (layout.pixelStride)
            , lineStride (lineStrideFor (layout, w))
            , readOnlyPixels (pixels)
        {
            // JUCE reads a pixel with an alpha channel as one 32-bit word: bytes that do not lie
            // on a word's boundary are read from a copy.
            if (pixelStride == 4 && reinterpret_cast<juce::pointer_sized_uint> (pixels) % alignof (juce::uint32) != 0)
                takePrivateCopy();
        }

        std::unique_ptr<juce::LowLevelGraphicsContext> createLowLevelContext() override
        {
            // A drawing context can write at once, so the copy has to exist before the renderer is
            // made.
            takePrivateCopy();
            sendDataChangeMessage();
            return std::make_unique<juce::LowLevelGraphicsSoftwareRenderer> (juce::Image (*this));
        }

        void initialiseBitmapData (juce::Image::BitmapData& bitmap, int x, int y,
                                   juce::Image::BitmapData::ReadWriteMode mode) override
        {
            // A write-only request copies the whole picture too, since the caller may fill just a
            // part and the rest must keep its content.
            if (mode != juce::Image::BitmapData::readOnly)
                takePrivateCopy();
            // In an RGB picture 5 pixels wide, x 2 and y 1 give 2 * 3 + 1 * 16 = 22.
            const auto offset = (size_t) x * pixelStride + (size_t) y * (size_t) lineStride;
            // The renderer reads through a non-const pointer; it writes only after asking for a
            // writable bitmap, which the copy above has made private.
            bitmap.data = const_cast<juce::uint8*> (pixels()) + offset;
            // The bytes left from the requested pixel to the end of the picture.
            bitmap.size = (size_t) height * (size_t) lineStride - offset;
            bitmap.pixelFormat = pixelFormat;
            bitmap.lineStride = lineStride;
            bitmap.pixelStride = pixelStride;
            if (mode != juce::Image::BitmapData::readOnly)
                sendDataChangeMessage();
        }

        juce::ImagePixelData::Ptr clone() override
        {
            // The new picture is not cleared, because the loop below overwrites every row.
            auto copy = juce::SoftwareImageType().create (pixelFormat, width, height, false);
            juce::Image image (copy);
            const juce::Image::BitmapData target (image, juce::Image::BitmapData::writeOnly);
            // Copied row by row because the new picture may pad its rows differently.
            for (int y = 0; y < height; ++y)
                std::memcpy (target.getLinePointer (y), pixels() + (size_t) y * (size_t) lineStride,
                             (size_t) (width * pixelStride));
            return copy;
        }

        std::unique_ptr<juce::ImageType> createType() const override
        {
            return std::make_unique<juce::SoftwareImageType>();
        }

    private:
        const juce::uint8* pixels() const { return privateCopy != nullptr ? privateCopy.get() : readOnlyPixels; }

        void takePrivateCopy()
        {
            // The copy is made once. Later writes go to the same block, so pointers into it stay
            // valid.
            if (privateCopy != nullptr)
                return;
            const auto bytes = (size_t) height * (size_t) lineStride;
            privateCopy.malloc (bytes);
            std::memcpy (privateCopy.get(), readOnlyPixels, bytes);
        }

        const int pixelStride, lineStride;
        const juce::uint8* const readOnlyPixels;
        juce::HeapBlock<juce::uint8> privateCopy;
    };
} // namespace

namespace EmbeddedPicture
{
    juce::MemoryBlock rawPicture (const juce::Image& image, juce::Image::PixelFormat format)
    {
        const auto* layout = layoutFor (format);
        jassert (layout != nullptr);
        // jassert does nothing in a release build, so the empty block is what tells the caller
        // there.
        if (layout == nullptr)
            return {};
        const auto converted = image.convertedToFormat (format);
        const int w = converted.getWidth(), h = converted.getHeight();
        const auto lineStride = (size_t) lineStrideFor (*layout, w);
        // Zero filled, so the unused header bytes and the row padding have a fixed value and do
        // not vary between runs.
        juce::MemoryBlock raw (headerSize + lineStride * (size_t) h, true);
        auto* bytes = static_cast<juce::uint8*> (raw.getData());
        std::memcpy (bytes, layout->magic, sizeof (layout->magic));
        // Low byte first, to suit readLittleEndian: a width of 300 is stored as 44, 1, 0, 0.
        for (int i = 0; i < 4; ++i)
        {
            bytes[4 + i] = (juce::uint8) ((juce::uint32) w >> (8 * i));
            bytes[8 + i] = (juce::uint8) ((juce::uint32) h >> (8 * i));
        }
        const juce::Image::BitmapData source (converted, juce::Image::BitmapData::readOnly);
        // JUCE's own byte order and pixel size, row by row: only the row padding may differ.
        for (int y = 0; y < h; ++y)
            std::memcpy (bytes + headerSize + (size_t) y * lineStride, source.getLinePointer (y),
                         (size_t) (w * layout->pixelStride));
        return raw;
    }

    // Returns a null image for data it does not accept. The image refers to the caller's memory,
    // which must outlive it and its shared copies.
    juce::Image wrap (const void* data, size_t size)
    {
        const auto* bytes = static_cast<const juce::uint8*> (data);
        // Null and size are tested first, so the magic and the header fields are read only from
        // bytes that exist.
        const auto* layout = bytes != nullptr && size >= headerSize ? layoutOf (bytes) : nullptr;
        if (layout == nullptr)
            return {};
        const auto w = readLittleEndian (bytes + 4), h = readLittleEndian (bytes + 8);
        // With sides up to 16384, the largest ARGB picture takes 2^30 bytes, so the casts to int
        // and the size sum below cannot overflow.
        constexpr juce::uint32 largest = 1 << 14;
        // The size must match exactly. An RGB picture of 5 by 2 needs 16 + 16 * 2 = 48 bytes, and
        // 47 or 49 are refused.
        if (w == 0 || h == 0 || w > largest || h > largest ||
            size != headerSize + (size_t) lineStrideFor (*layout, (int) w) * (size_t) h)
            return {};
        // The image holds the pixel data by reference count, which deletes it with the last image
        // that uses it.
        return juce::Image (new EmbeddedPixelData (*layout, bytes + headerSize, (int) w, (int) h));
    }
} // namespace EmbeddedPicture
