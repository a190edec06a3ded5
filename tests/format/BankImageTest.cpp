#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/BankImage.h"

namespace
{
    const BankFormat& programs() { return *findBankFormat (ObjTypeCode::program); }
    const BankFormat& keyMaps() { return *findBankFormat (ObjTypeCode::keyMap); }

    // An image of the given records in the given order, framed as the instrument frames them.
    struct Image
    {
        explicit Image (const BankFormat& f)
            : format (f)
            , text (BankImage::headTag (f))
        {
        }

        // Returns where the record starts.
        int add (int id, const std::string& record, bool withEndTag = true)
        {
            text += BankImage::beginTag (format, id) + BankImage::innerBeginTag (format);
            const auto start = (int) text.size();
            text += record;
            if (withEndTag)
                text += BankImage::innerEndTag (format) + BankImage::endTag (format, id);
            return start;
        }

        BankImage::Index index (int idCount)
        {
            bytes.assign (text.begin(), text.end());
            return BankImage::index (format, bytes.data(), bytes.size(), idCount);
        }

        const BankFormat& format;
        std::string text;
        std::vector<uint8_t> bytes;
    };
} // namespace

TEST (BankImageTags, EveryTagOfAOneTagAndATwoTagType)
{
    EXPECT_EQ (BankImage::headTag (programs()), "Prog*Bank>");
    EXPECT_EQ (BankImage::tailTag (programs()), "<Prog*Bank");
    EXPECT_EQ (BankImage::beginTag (programs(), 7), "Prog*Dat*>0007");
    EXPECT_EQ (BankImage::endTag (programs(), 4096), "<Prog*Dat*4096");
    EXPECT_EQ (BankImage::innerBeginTag (programs()), "Prog_Dat*>");
    EXPECT_EQ (BankImage::innerEndTag (programs()), "<Prog_Dat*");
    EXPECT_EQ (BankImage::tagBytesPerObject (programs()), 48);

    EXPECT_EQ (BankImage::beginTag (keyMaps(), 9999), "KeyM*Dat*>9999");
    EXPECT_EQ (BankImage::innerBeginTag (keyMaps()), "");
    EXPECT_EQ (BankImage::tagBytesPerObject (keyMaps()), 28);

    EXPECT_EQ (BankImage::beginTag (keyMaps(), 10000), "") << "four digits hold no larger id";
    EXPECT_EQ (BankImage::endTag (keyMaps(), -1), "");
    EXPECT_EQ (findBankFormat (ObjTypeCode::fxPreset), nullptr);
}

TEST (BankImageIndex, FindsRecordsAndTheirEnds)
{
    for (const auto* format : { &programs(), &keyMaps() })
    {
        Image image (*format);
        const int first = image.add (1, std::string (30, 'a'));
        const int second = image.add (2, std::string (25, 'b'));
        const int fourth = image.add (4, std::string (40, 'd')); // id 3 is missing
        image.text += BankImage::tailTag (*format);

        const auto index = image.index (5);
        ASSERT_EQ (index.offsets.size(), 6u);
        EXPECT_EQ (index.offsets, (std::vector<int>{ 0, first, second, 0, fourth, 0 })) << format->tagName;
        EXPECT_EQ (index.recordEnds, (std::vector<int>{ 0, first + 30, second + 25, 0, fourth + 40, 0 }))
            << format->tagName;
        EXPECT_EQ (first, BankImage::headTagLength + format->headerLength);
    }
}

TEST (BankImageIndex, DamagedFramingStaysInsideTheImage)
{
    struct Case
    {
        const char* name;
        std::string image;
        std::vector<int> offsets;
        std::vector<int> recordEnds;
    };

    // A record without its end tag is bounded by the next record as if the tags between them
    // were complete, or is of unknown length when it is the last; a begin tag before the
    // previous hit is not found; a tag cut by the image's end, or with a digit that is not one,
    // names no id.
    Image noEndTag (keyMaps());
    const int open = noEndTag.add (1, std::string (40, 'r'), false);
    const int next = noEndTag.add (2, "second record", false);

    Image backwards (keyMaps());
    backwards.add (2, "two");
    const int one = backwards.add (1, "one");

    const std::string cut = BankImage::headTag (keyMaps()) + "KeyM*Dat*>00";
    const std::string letter = BankImage::headTag (keyMaps()) + "KeyM*Dat*>00x1record<KeyM*Dat*00x1";

    const Case cases[] = {
        { "no end tags", noEndTag.text, { 0, open, next }, { 0, next - 28, 0 } },
        { "ids out of order", backwards.text, { 0, one, 0 }, { 0, one + 3, 0 } },
        { "a tag cut by the end", cut, { 0, 0, 0 }, { 0, 0, 0 } },
        { "a digit that is not one", letter, { 0, 0, 0 }, { 0, 0, 0 } },
        { "no bytes at all", "", { 0, 0, 0 }, { 0, 0, 0 } },
    };
    for (const auto& c : cases)
    {
        const std::vector<uint8_t> bytes (c.image.begin(), c.image.end());
        const auto index = BankImage::index (keyMaps(), bytes.data(), bytes.size(), 2);
        EXPECT_EQ (index.offsets, c.offsets) << c.name;
        EXPECT_EQ (index.recordEnds, c.recordEnds) << c.name;
    }

    const auto none = BankImage::index (keyMaps(), nullptr, 0, 0);
    EXPECT_EQ (none.offsets, std::vector<int>{ 0 });
}

TEST (BankImageIndex, ReadsIdDigits)
{
    const std::pair<const char*, int> cases[] = { { "0000", 0 },  { "0042", 42 }, { "9999", 9999 },
                                                  { "00 1", -1 }, { "/000", -1 }, { "000:", -1 } };
    for (const auto& [digits, id] : cases)
        EXPECT_EQ (BankImage::readIdDigits (reinterpret_cast<const uint8_t*> (digits)), id) << digits;
}
