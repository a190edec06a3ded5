#include <gtest/gtest.h>

#include <functional>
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

// An index kept beside its image is used only for the image it was made for, and only when no
// record it points at lies outside that image: bytes that do not fit leave the caller to search.
TEST (BankImageIndex, AKeptIndexIsReadBackOnlyForItsOwnImage)
{
    Image image (programs());
    image.add (2, std::string (60, 'a'));
    image.add (5, std::string (90, 'b'));
    image.text += BankImage::tailTag (programs());
    const int idCount = 8;
    const auto found = image.index (idCount);
    const auto kept = BankImage::encodeIndex (found, image.bytes.size());

    BankImage::Index read;
    ASSERT_TRUE (BankImage::decodeIndex (kept.data(), kept.size(), image.bytes.size(), idCount, read));
    EXPECT_EQ (read.offsets, found.offsets);
    EXPECT_EQ (read.recordEnds, found.recordEnds);

    // Number n of the kept bytes: 0 the magic, 1 the image size, 2 the entries, then the tables.
    const auto numberPlace = [] (size_t n) { return 4 * n; };
    const auto offsetOf = [&] (int id) { return numberPlace (3 + (size_t) id); };
    const auto endOf = [&] (int id) { return numberPlace (3 + (size_t) idCount + 1 + (size_t) id); };
    struct Case
    {
        const char* what;
        std::function<void (std::vector<uint8_t>&)> change;
        size_t imageSize;
        int idCount;
    };
    const auto size = image.bytes.size();
    const Case cases[] = {
        { "another image's size", [] (std::vector<uint8_t>&) {}, size + 1, idCount },
        { "another id count", [] (std::vector<uint8_t>&) {}, size, idCount + 1 },
        { "cut short", [] (std::vector<uint8_t>& b) { b.pop_back(); }, size, idCount },
        { "another magic", [] (std::vector<uint8_t>& b) { b[0] = 'X'; }, size, idCount },
        { "a record past the image",
          [&] (std::vector<uint8_t>& b)
          {
              b[endOf (5)] = 0xff;
              b[endOf (5) + 1] = 0xff;
          },
          size, idCount },
        { "a record ending before it starts",
          [&] (std::vector<uint8_t>& b) { b[offsetOf (2)] = (uint8_t) (found.recordEnds[2] + 1); }, size, idCount },
    };
    for (const auto& c : cases)
    {
        auto bytes = kept;
        c.change (bytes);
        BankImage::Index untouched;
        untouched.offsets = { 7 };
        EXPECT_FALSE (BankImage::decodeIndex (bytes.data(), bytes.size(), c.imageSize, c.idCount, untouched)) << c.what;
        EXPECT_EQ (untouched.offsets, std::vector<int>{ 7 }) << c.what;
    }
}
