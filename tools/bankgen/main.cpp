// zerva_bankgen: writes the factory bank images that the program embeds.
//
//     zerva_bankgen <output-folder>
//
// Creates the folder when needed and writes one BankImage per object type (the setup image
// in two parts), each with the index of where its records lie. The images are checked before
// anything is written; a failed check or a failed write ends the run with a message on stderr
// and a non-zero exit status.

#include "FactoryBanks.h"
#include "SelfCheck.h"

#include "format/BankImage.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
    // Written beside the target and moved over it, so that an interrupted run never leaves
    // a truncated image for the build to embed.
    void writeAtomically (const fs::path& target, const std::uint8_t* bytes, std::size_t count)
    {
        fs::path temporary = target;
        temporary += ".tmp";

        {
            std::ofstream out (temporary, std::ios::binary | std::ios::trunc);
            out.write (reinterpret_cast<const char*> (bytes), (std::streamsize) count);
            out.close();

            if (!out)
            {
                std::error_code ignored;
                fs::remove (temporary, ignored);
                throw std::runtime_error ("cannot write " + temporary.string());
            }
        }

        fs::rename (temporary, target);
    }

    void writeImages (const fs::path& folder, const std::vector<bankgen::FactoryImage>& images)
    {
        fs::create_directories (folder);

        for (const auto& image : images)
        {
            std::size_t offset = 0;

            for (const auto& file : image.layout->files)
            {
                writeAtomically (folder / file.name, image.bytes.data() + offset, file.bytes);
                offset += file.bytes;
            }

            // The same search the program's loader makes, made once here.
            const auto* format = findBankFormat (image.layout->typeCode);
            if (format == nullptr)
                throw std::runtime_error ("no bank format for type " + std::to_string (image.layout->typeCode));
            const auto index = BankImage::encodeIndex (
                BankImage::index (*format, image.bytes.data(), image.bytes.size(), format->maximumId + 1),
                image.bytes.size());
            writeAtomically (folder / image.layout->indexFile, index.data(), index.size());
        }
    }

    void printFailures (const bankgen::CheckReport& report)
    {
        std::cerr << "zerva_bankgen: the factory images fail " << report.failureCount() << " self-check(s):\n";

        for (const auto& failure : report.firstFailures())
            std::cerr << "  " << failure << '\n';

        if (report.failureCount() > report.firstFailures().size())
            std::cerr << "  ... and " << (report.failureCount() - report.firstFailures().size()) << " more\n";
    }
} // namespace

int main (int argc, char* argv[])
{
    if (argc != 2 || std::string (argv[1]).empty())
    {
        std::cerr << "usage: zerva_bankgen <output-folder>\n";
        return 2;
    }

    try
    {
        const auto images = bankgen::buildFactoryImages();
        const auto report = bankgen::checkFactoryImages (images);

        if (!report.passed())
        {
            printFailures (report);
            return 1;
        }

        writeImages (argv[1], images);
    }
    catch (const std::exception& e)
    {
        std::cerr << "zerva_bankgen: " << e.what() << '\n';
        return 1;
    }

    return 0;
}
