/*
 * Checks how a bank image is framed, indexed and judged when damaged. Tests build images as text
 * with the BankImage tag functions, then index() finds where each id's record starts and ends, and
 * check() uses that index to tell which ids were lost. An index can also be encoded and read back
 * against the image it belongs to. Much of this runs for programs, whose records have an outer and
 * an inner tag pair, and for key maps, which have one pair.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "format/BankImage.h"
#include "format/BankImageCheck.h"

namespace
{
    const BankFormat& programs() { return *findBankFormat (ObjTypeCode::program); }
    const BankFormat& keyMaps() { return *findBankFormat (ObjTypeCode::keyMap); }

    // An image of the given records in the given order, framed as the instrument frames them.
    struct Image
    {
        // The image starts with its head tag. The tail tag is left to the tests, which append it
        // after their last record or leave it off on purpose.
        explicit Image (const BankFormat& f)
            : format (f)
            , text (BankImage::headTag (f))
        {
        }

        // Returns where the record starts.
        int add (int id, const std::string& record, bool withEndTag = true)
        {
            // For a type with one tag pair the inner tags are empty strings, so the same lines
            // frame both kinds.
            text += BankImage::beginTag (format, id) + BankImage::innerBeginTag (format);
            // Taken after the tags, so it is the position of the record's first byte, the same
            // value that the index should hold for the id.
            const auto start = (int) text.size();
            text += record;
            if (withEndTag)
                text += BankImage::innerEndTag (format) + BankImage::endTag (format, id);
            return start;
        }

        BankImage::Index index (int idCount)
        {
            // The bytes are kept as a member because the tests need them, and their size, after
            // indexing. They are a copy, so records added later call for another index().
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
    // Begin and end tags of 14 bytes each with their digits, and inner ones of 10: 2 * 14 + 2 * 10
    // = 48. With one pair it is 28.
    EXPECT_EQ (BankImage::tagBytesPerObject (programs()), 48);

    EXPECT_EQ (BankImage::beginTag (keyMaps(), 9999), "KeyM*Dat*>9999");
    EXPECT_EQ (BankImage::innerBeginTag (keyMaps()), "");
    EXPECT_EQ (BankImage::tagBytesPerObject (keyMaps()), 28);

    // An id that four digits cannot hold gives an empty tag instead of a longer one, which would
    // shift the framing behind it.
    EXPECT_EQ (BankImage::beginTag (keyMaps(), 10000), "") << "four digits hold no larger id";
    EXPECT_EQ (BankImage::endTag (keyMaps(), -1), "");
    // Types without a bank give null, so the result is to be dereferenced only for a type known to
    // have one.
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
        // One place more than the id count, as the tables are read by id and place 0 stays unused.
        ASSERT_EQ (index.offsets.size(), 6u);
        // 0 means not found. It cannot be a real position, because the head tag comes first.
        EXPECT_EQ (index.offsets, (std::vector<int>{ 0, first, second, 0, fourth, 0 })) << format->tagName;
        EXPECT_EQ (index.recordEnds, (std::vector<int>{ 0, first + 30, second + 25, 0, fourth + 40, 0 }))
            << format->tagName;
        // 10 + 24 = 34 for programs and 10 + 14 = 24 for key maps.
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
    // The record runs from 24 to 64, and the next begin tag brings next to 78. The expected end is
    // next - 28 = 50, since 14 bytes are set aside for an end tag as well as for the begin tag
    // that is really there.
    const int open = noEndTag.add (1, std::string (40, 'r'), false);
    const int next = noEndTag.add (2, "second record", false);

    Image backwards (keyMaps());
    // Ids are looked for in rising order, each from the last hit on. Id 1 is found in the second
    // frame, which leaves id 2 behind it.
    backwards.add (2, "two");
    const int one = backwards.add (1, "one");

    // Only two of the four digits are there, so reading an id must stop at the image's end.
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
    // Even with no bytes and no ids the table has its place 0.
    EXPECT_EQ (none.offsets, std::vector<int>{ 0 });
}

TEST (BankImageIndex, ReadsIdDigits)
{
    // '/' and ':' stand directly before '0' and after '9' in ASCII, so a range test wrong by one
    // at either end would let them in.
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
    // The image's size goes into the kept bytes, and reading them back requires the same size.
    const auto kept = BankImage::encodeIndex (found, image.bytes.size());

    BankImage::Index read;
    ASSERT_TRUE (BankImage::decodeIndex (kept.data(), kept.size(), image.bytes.size(), idCount, read));
    EXPECT_EQ (read.offsets, found.offsets);
    EXPECT_EQ (read.recordEnds, found.recordEnds);

    // Number n of the kept bytes: 0 the magic, 1 the image size, 2 the entries, then the tables.
    const auto numberPlace = [] (size_t n) { return 4 * n; };
    // Each number takes 4 bytes. With idCount 8 a table has 9 places, so the offsets are numbers 3
    // to 11 and the ends begin at 12: id 2's offset lies at byte 20, id 5's end at byte 68.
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
              // The image has 266 bytes, and an end with these two bytes set lies far past them.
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
        // A mark that must survive: a refused decode leaves the caller's index as it was.
        untouched.offsets = { 7 };
        EXPECT_FALSE (BankImage::decodeIndex (bytes.data(), bytes.size(), c.imageSize, c.idCount, untouched)) << c.what;
        EXPECT_EQ (untouched.offsets, std::vector<int>{ 7 }) << c.what;
    }
}

//==============================================================================
namespace
{
    // A small bank of ids 1, 2, 3, 5 and 6 (4 is absent), with where each id's frame begins and
    // ends, to be damaged by each case.
    struct SmallBank
    {
        // Frames are noted while the image is built: 30 record bytes with 48 of tags make 78 for a
        // program, and with 28 of tags 58 for a key map.
        explicit SmallBank (const BankFormat& format)
            : image (format)
        {
            for (const int id : { 1, 2, 3, 5, 6 })
            {
                // Both marks include the tags, so frameEnd of one id is frameStart of the next one
                // present.
                frameStart[id] = (int) image.text.size();
                image.add (id, std::string (30, (char) ('a' + id)));
                frameEnd[id] = (int) image.text.size();
            }
            image.text += BankImage::tailTag (format);
        }

        // Where a frame's record lies: 20 bytes into it is inside the record for either kind of type.
        int insideRecord (int id) const { return frameStart[id] + image.format.headerLength + 20; }

        Image image;
        // Read by id. Places 0 and 4 stay 0, as no frame has those ids, and must not be used as
        // positions.
        int frameStart[7] = {}, frameEnd[7] = {};
    };

    struct CheckCase
    {
        const char* name;
        // Takes the bank as const and returns the damaged text, so one bank serves all the cases
        // of a format.
        std::function<std::string (const SmallBank&)> damage;
        BankImage::Verdict verdict;
        const char* programsReason; // the reason for the program bank: "program" becomes the type's noun
        // First and last id of each range. A last id of 0 means from the first on, with no known
        // end.
        std::vector<BankImage::LostIds> lost;
    };

    std::string replaced (std::string text, size_t at, size_t length, char with)
    {
        // Overwrites without moving what follows, so positions taken from the bank stay right for
        // a second call. Past the end of the text, though, fewer characters are removed than put
        // in, and the text grows.
        text.replace (at, length, length, with);
        return text;
    }
} // namespace

// What the frame of a bank tells of the damage done to it, for a two-tag and a one-tag type: which
// ids could not be read, or that the file is no bank of the type at all.
TEST (BankImageCheck, TellsWhatTheFrameOfADamagedImageShows)
{
    using V = BankImage::Verdict;
    const auto whole = [] (const SmallBank& b) { return b.image.text; };
    // The verdict follows from what can still be read: with no record left the image is
    // unreadable, and with some it is partly readable. Stray bytes between frames, or a cut tail
    // tag, lose no id but still keep the image from being whole.
    const CheckCase cases[] = {
        { "whole", whole, V::whole, "", {} },
        { "an empty bank",
          [] (const SmallBank& b) { return BankImage::headTag (b.image.format) + BankImage::tailTag (b.image.format); },
          V::whole,
          "",
          {} },
        { "random bytes",
          [] (const SmallBank&)
          {
              std::string noise;
              // The start value is fixed, so the noise is the same in each run. Unsigned
              // arithmetic wraps by definition, and the top byte of each step is used.
              uint32_t x = 12345;
              for (int i = 0; i < 4000; ++i)
                  noise += (char) ((x = x * 1103515245u + 12345u) >> 24);
              return noise;
          },
          V::unreadable,
          "it is not a bank of programs: it does not begin as one",
          {} },
        { "zeros",
          [] (const SmallBank& b) { return std::string (b.image.text.size(), '\0'); },
          V::unreadable,
          "it is not a bank of programs",
          {} },
        { "another type's bank",
          [] (const SmallBank& b)
          {
              // Picks a type that differs from the one under test: setups for the program bank,
              // programs for others.
              const auto& other =
                  b.image.format.typeCode == ObjTypeCode::program ? *findBankFormat (ObjTypeCode::setup) : programs();
              return SmallBank (other).image.text;
          },
          V::unreadable,
          "it is a bank of",
          {} },
        { "shorter than a head tag",
          [] (const SmallBank& b) { return b.image.text.substr (0, 6); },
          V::unreadable,
          "it is too short to be a bank of programs",
          {} },
        { "a head tag alone",
          [] (const SmallBank& b) { return b.image.text.substr (0, 10); },
          V::unreadable,
          "not one of its programs could be read",
          {} },
        { "a head tag and garbage",
          [] (const SmallBank& b) { return replaced (b.image.text, 10, b.image.text.size() - 20, 'z'); },
          V::unreadable,
          "not one of its programs could be read",
          {} },
        { "cut inside a record",
          [] (const SmallBank& b) { return b.image.text.substr (0, (size_t) b.insideRecord (3)); },
          V::partlyReadable,
          "programs from 3 on could not be read",
          { { 3, 0 } } },
        { "cut between two frames",
          [] (const SmallBank& b) { return b.image.text.substr (0, (size_t) b.frameEnd[3]); },
          V::partlyReadable,
          "programs from 4 on could not be read",
          { { 4, 0 } } },
        { "cut inside the tail tag",
          [] (const SmallBank& b) { return b.image.text.substr (0, b.image.text.size() - 4); },
          V::partlyReadable,
          "the file ends before the bank's closing tag",
          {} },
        { "a hole of zeros over three frames",
          [] (const SmallBank& b)
          {
              // Frames 2 and 3 lose their ends or all of their bytes, and 5 loses its beginning.
              // The range is told as 2-5 although the bank never held a 4, since nothing readable
              // is left between to show that.
              return replaced (b.image.text, (size_t) b.insideRecord (2),
                               (size_t) (b.insideRecord (5) - b.insideRecord (2)), '\0');
          },
          V::partlyReadable,
          "programs 2-5 could not be read",
          { { 2, 5 } } },
        { "a garbled end tag",
          [] (const SmallBank& b) { return replaced (b.image.text, (size_t) b.frameEnd[2] - 3, 2, '#'); },
          V::partlyReadable,
          "program 2 could not be read",
          { { 2, 2 } } },
        { "a garbled begin tag of the first",
          [] (const SmallBank& b) { return replaced (b.image.text, (size_t) b.frameStart[1], 3, '#'); },
          V::partlyReadable,
          "program 1 could not be read",
          { { 1, 1 } } },
        { "two holes",
          [] (const SmallBank& b)
          {
              auto text = replaced (b.image.text, (size_t) b.frameStart[1] + 2, 4, '\0');
              // 60 is more than what remains from here, 44 bytes for programs and 34 for key maps.
              // The end tags and the tail tag go with the record, so no later frame bounds the
              // loss and it is told as open.
              return replaced (text, (size_t) b.insideRecord (6), 60, '\0');
          },
          V::partlyReadable,
          "programs 1 and from 6 on could not be read",
          { { 1, 1 }, { 6, 0 } } },
        { "bytes between two frames",
          [] (const SmallBank& b) { return std::string (b.image.text).insert ((size_t) b.frameEnd[2], "stray"); },
          V::partlyReadable,
          "bytes after program 2 belong to none of its programs",
          {} },
        { "ids out of order",
          [] (const SmallBank& b)
          {
              const auto& t = b.image.text;
              const auto two = t.substr ((size_t) b.frameStart[2], (size_t) (b.frameEnd[2] - b.frameStart[2]));
              const auto three = t.substr ((size_t) b.frameStart[3], (size_t) (b.frameEnd[3] - b.frameStart[3]));
              // The frames now stand as 1, 3, 2, 5, 6. After 1 the search for 2 passes over 3, so
              // 3 is the id that is lost.
              return t.substr (0, (size_t) b.frameStart[2]) + three + two + t.substr ((size_t) b.frameEnd[3]);
          },
          V::partlyReadable,
          "program 3 could not be read",
          { { 3, 3 } } },
    };

    for (const auto* format : { &programs(), &keyMaps() })
    {
        const SmallBank bank (*format);
        for (const auto& c : cases)
        {
            const auto text = c.damage (bank);
            const std::vector<uint8_t> bytes (text.begin(), text.end());
            // 8 is more than the highest id, 6. Ids that are merely absent, such as 4, 7 and 8,
            // are not reported as lost.
            const auto index = BankImage::index (*format, bytes.data(), bytes.size(), 8);
            const auto result = BankImage::check (*format, bytes.data(), bytes.size(), index);

            auto reason = std::string (c.programsReason);
            if (format != &programs())
                for (auto at = reason.find ("program"); at != std::string::npos; at = reason.find ("program", at + 7))
                    reason.replace (at, 7, "key map");
            const auto what = std::string (format->tagName) + " " + c.name;
            EXPECT_EQ (result.verdict, c.verdict) << what << ": " << result.reason;
            // A part of the text is enough here. The empty reason is found in any text, so the
            // next line is what proves that a whole bank has none.
            EXPECT_NE (result.reason.find (reason), std::string::npos) << what << ": " << result.reason;
            EXPECT_EQ (result.reason.empty(), c.verdict == V::whole) << what;
            EXPECT_EQ (result.lost, c.lost) << what << ": " << result.reason;
        }
    }
}

// An image may hold more ids than the index is asked for: those are framed all the same.
TEST (BankImageCheck, IdsBeyondTheIndexAreNoDamage)
{
    for (const auto* format : { &programs(), &keyMaps() })
    {
        const SmallBank bank (*format);
        const auto checkOf = [&] (const std::string& text)
        {
            const std::vector<uint8_t> bytes (text.begin(), text.end());
            // The index is asked for ids up to 3, while the bank goes on to 6.
            return BankImage::check (*format, bytes.data(), bytes.size(),
                                     BankImage::index (*format, bytes.data(), bytes.size(), 3));
        };
        EXPECT_EQ (checkOf (bank.image.text).verdict, BankImage::Verdict::whole) << format->tagName;

        const auto cut = checkOf (bank.image.text.substr (0, (size_t) bank.insideRecord (6)));
        EXPECT_EQ (cut.verdict, BankImage::Verdict::partlyReadable) << format->tagName;
        // Id 6 is told as the closed range { 6, 6 }, not as an open one.
        EXPECT_EQ (cut.lost, (std::vector<BankImage::LostIds>{ { 6, 6 } })) << format->tagName << ": " << cut.reason;
    }
}

// The first bytes of a file tell whether it can be a bank at all, before it is read whole.
TEST (BankImageCheck, TheFirstBytesAloneRefuseAFileThatIsNoBank)
{
    // An empty answer means that the file may be a bank, not that the rest of it is intact.
    const auto problem = [] (const BankFormat& format, const std::string& first)
    { return BankImage::headProblem (format, reinterpret_cast<const uint8_t*> (first.data()), first.size()); };
    EXPECT_EQ (problem (programs(), "Prog*Bank>"), "");
    EXPECT_EQ (problem (keyMaps(), "KeyM*Bank>"), "");
    EXPECT_EQ (problem (programs(), std::string (10, '\0')), "it is not a bank of programs: it does not begin as one");
    EXPECT_EQ (problem (programs(), "Set**Bank>"), "it is a bank of setups, not of programs");
    // Five bytes are half a head tag. The length is judged before the type, so the reason is not
    // that the file holds programs.
    EXPECT_EQ (problem (*findBankFormat (ObjTypeCode::arpPreset), "Prog*"),
               "it is too short to be a bank of arpeggiator presets");
}

// The ids that could not be read are taken out of the index, so that none is read from bytes
// that are not its own; and the numbers the player reads are grouped by thousands.
TEST (BankImageCheck, LostIdsLeaveTheIndexAndAreToldGrouped)
{
    BankImage::CheckResult result;
    // The tables hold ids 0 to 7, so the open range from 6 clears 6 and 7, while 4 and 5 between
    // the two ranges stay.
    result.lost = { { 2, 3 }, { 6, 0 } };
    std::vector<int> offsets{ 0, 10, 20, 30, 40, 50, 60, 70 }, ends{ 0, 15, 25, 35, 45, 55, 65, 75 };
    BankImage::forgetLost (result, offsets, ends);
    EXPECT_EQ (offsets, (std::vector<int>{ 0, 10, 0, 0, 40, 50, 0, 0 }));
    EXPECT_EQ (ends, (std::vector<int>{ 0, 15, 0, 0, 45, 55, 0, 0 }));

    // 999 and 1204 lie on either side of the first separator; 2000 and 1234567 show that zeros in
    // a group are kept and that a second separator is set.
    const std::pair<int, const char*> numbers[] = {
        { 7, "7" }, { 999, "999" }, { 1204, "1,204" }, { 2000, "2,000" }, { 1234567, "1,234,567" }
    };
    for (const auto& [value, text] : numbers)
        EXPECT_EQ (BankImage::groupedNumber (value), text);
}
