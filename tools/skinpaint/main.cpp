#include <juce_gui_basics/juce_gui_basics.h>

#include "SkinTable.h"
#include "skin/EmbeddedPicture.h"
#include "skin/ZervaLookAndFeel.h"

namespace
{
    // A ".rgb" or ".argb" picture is kept in the program as raw pixels (without or with an alpha
    // channel), drawn from where it lies without being decoded: for the picture the window's
    // first paint shows, and for the pictures of the editor's surface and of the screen the first
    // click opens, which would otherwise wait for their decoding and for memory of their own.
    bool keptRaw (const char* file) { return juce::String (file).endsWith (".rgb"); }
    bool keptRawWithAlpha (const char* file) { return juce::String (file).endsWith (".argb"); }

    bool everyPixelOpaque (const juce::Image& image)
    {
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (!pixels.getPixelColour (x, y).isOpaque())
                    return false;
        return true;
    }
} // namespace

// Paints every skin image into the folder given as the only argument. Runs without a display:
// the images are drawn by JUCE's software renderer into memory and written as PNG (or raw, see above).
int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: zerva_skinpaint <output folder>\n");
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juceRunning;
    ZervaLookAndFeel look;
    juce::LookAndFeel::setDefaultLookAndFeel (&look);

    const juce::File folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    folder.createDirectory();

    int failures = 0;
    for (const auto& row : skinImageTable())
    {
        juce::Image image (juce::Image::ARGB, row.width, row.height, true, juce::SoftwareImageType());
        {
            juce::Graphics g (image);
            row.paint (g, image);
        }
        // A picture with no see-through pixel is stored without an alpha channel: the program
        // then decodes fewer bytes and draws it as a plain copy (the start-up picture fills the
        // whole window at the first paint).
        const bool opaque = everyPixelOpaque (image);
        if (opaque)
            image = image.convertedToFormat (juce::Image::RGB);

        juce::MemoryOutputStream encoded;
        juce::PNGImageFormat format;
        const auto target = folder.getChildFile (row.file);
        juce::MemoryBlock existing;
        if (keptRaw (row.file))
        {
            // The raw form has no alpha channel.
            if (!opaque)
            {
                std::fprintf (stderr, "%s has see-through pixels and cannot be kept raw\n", row.file);
                ++failures;
                continue;
            }
            encoded << EmbeddedPicture::rawPicture (image);
        }
        else if (keptRawWithAlpha (row.file))
        {
            encoded << EmbeddedPicture::rawPicture (image, juce::Image::ARGB);
        }
        else if (!format.writeImageToStream (image, encoded))
        {
            std::fprintf (stderr, "cannot encode %s\n", row.file);
            ++failures;
            continue;
        }
        // Leave an unchanged file alone so that nothing downstream rebuilds for nothing.
        if (target.loadFileAsData (existing) && existing == encoded.getMemoryBlock())
        {
            target.setLastModificationTime (juce::Time::getCurrentTime());
            continue;
        }
        if (!target.replaceWithData (encoded.getData(), encoded.getDataSize()))
        {
            std::fprintf (stderr, "cannot write %s\n", target.getFullPathName().toRawUTF8());
            ++failures;
        }
    }

    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    return failures == 0 ? 0 : 1;
}
