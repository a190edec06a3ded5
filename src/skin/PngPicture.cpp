#include "PngPicture.h"

#include <csetjmp>
#include <cstring>
#include <vector>

#include <png.h>

namespace
{
    // The bytes libpng reads from; nothing in here may need a destructor, since an error in the
    // decoder jumps past the frames that called it.
    struct Source
    {
        const unsigned char* data;
        size_t size;
        size_t read;
    };

    void readFromSource (png_structp png, png_bytep out, png_size_t length)
    {
        auto& source = *static_cast<Source*> (png_get_io_ptr (png));
        if (length > source.size - source.read)
            png_error (png, "truncated");
        std::memcpy (out, source.data + source.read, length);
        source.read += length;
    }

    void ignoreWarning (png_structp, png_const_charp) {}

    struct Header
    {
        png_uint_32 width = 0, height = 0;
        bool hasAlpha = false, interlaced = false;
    };

    // Reads the header and asks libpng for 8-bit RGBA rows, as JUCE's loader does. Returns false
    // on damaged bytes.
    bool readHeader (png_structp png, png_infop info, Source& source, Header& header)
    {
        if (setjmp (png_jmpbuf (png)) != 0)
            return false;
        png_set_read_fn (png, &source, readFromSource);
        png_read_info (png, info);
        int bitDepth = 0, colourType = 0, interlace = 0;
        png_get_IHDR (png, info, &header.width, &header.height, &bitDepth, &colourType, &interlace, nullptr, nullptr);
        if (bitDepth == 16)
            png_set_strip_16 (png);
        if (colourType == PNG_COLOR_TYPE_PALETTE || bitDepth < 8)
            png_set_expand (png);
        if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
            png_set_gray_to_rgb (png);
        // A transparent colour or palette entries make alpha of their own.
        const bool transparency = png_get_valid (png, info, PNG_INFO_tRNS) != 0;
        if (transparency)
            png_set_expand (png);
        png_set_add_alpha (png, 0xff, PNG_FILLER_AFTER);
        png_read_update_info (png, info);
        header.hasAlpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || transparency;
        header.interlaced = interlace != PNG_INTERLACE_NONE;
        return png_get_rowbytes (png, info) == (size_t) header.width * 4;
    }

    // The pixels of one row, RGBA from the decoder, in the image's own format.
    void convertRow (const unsigned char* rgba, juce::uint8* dest, int width, int pixelStride, bool withAlpha)
    {
        for (int x = 0; x < width; ++x, rgba += 4, dest += pixelStride)
        {
            if (withAlpha)
            {
                auto* pixel = reinterpret_cast<juce::PixelARGB*> (dest);
                pixel->setARGB (rgba[3], rgba[0], rgba[1], rgba[2]);
                pixel->premultiply();
            }
            else
                reinterpret_cast<juce::PixelRGB*> (dest)->setARGB (0, rgba[0], rgba[1], rgba[2]);
        }
    }

    struct Rows
    {
        juce::uint8* first;
        int lineStride, pixelStride, width, height;
        bool withAlpha;
        unsigned char* buffer;
    };

    bool readRows (png_structp png, png_infop info, const Rows& rows)
    {
        if (setjmp (png_jmpbuf (png)) != 0)
            return false;
        for (int y = 0; y < rows.height; ++y)
        {
            png_read_row (png, rows.buffer, nullptr);
            convertRow (rows.buffer, rows.first + (size_t) y * (size_t) rows.lineStride, rows.width, rows.pixelStride,
                        rows.withAlpha);
        }
        png_read_end (png, info);
        return true;
    }

    // libpng's read and info structures, destroyed however the decode ends.
    struct Decoder
    {
        png_structp png = png_create_read_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignoreWarning);
        png_infop info = png != nullptr ? png_create_info_struct (png) : nullptr;

        ~Decoder() { png_destroy_read_struct (&png, &info, nullptr); }
    };
} // namespace

namespace PngPicture
{
    juce::Image decode (const void* data, size_t size)
    {
        Decoder decoder;
        if (decoder.info == nullptr || data == nullptr)
            return {};
        Source source{ static_cast<const unsigned char*> (data), size, 0 };
        Header header;
        if (!readHeader (decoder.png, decoder.info, source, header))
            return {};
        if (header.interlaced)
            return juce::ImageFileFormat::loadFrom (data, size);
        // No skin picture comes near the limit: bytes beyond it are damaged.
        if (header.width == 0 || header.height == 0 || header.width > 1u << 16 || header.height > 1u << 16)
            return {};

        // Every pixel is written below, so the image's memory is not cleared first.
        juce::Image image (header.hasAlpha ? juce::Image::ARGB : juce::Image::RGB, (int) header.width,
                           (int) header.height, false);
        image.getProperties()->set ("originalImageHadAlpha", image.hasAlphaChannel());
        std::vector<unsigned char> rowBuffer ((size_t) header.width * 4);
        {
            const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
            const Rows rows{ pixels.data,   pixels.lineStride,       pixels.pixelStride, pixels.width,
                             pixels.height, image.hasAlphaChannel(), rowBuffer.data() };
            if (!readRows (decoder.png, decoder.info, rows))
                return {};
        }
        return image;
    }
} // namespace PngPicture
