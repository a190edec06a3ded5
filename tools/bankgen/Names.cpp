/*
 * Makes up display names for factory objects from small fixed word tables. Apart from
 * intonationName, which draws nothing and goes by id alone, the public functions choose a word
 * list and a chance for a number and leave the drawing and the length limit to compose. The tables
 * are function-local statics, so references and pointers to them stay valid between calls. Adding
 * or moving words can change which names the same sequence of draws produces. Nothing is
 * remembered between calls, so a name may come up twice.
 */
#include "Names.h"

#include "Bytes.h"
#include "Random.h"

#include <string>
#include <vector>

namespace bankgen
{

    namespace
    {
        using Words = std::vector<std::string>;

        const Words& moodWords()
        {
            static const Words words{ "Velvet",  "Glass", "Amber",  "Silver", "Midnight", "Dusty", "Golden",
                                      "Cobalt",  "Warm",  "Bright", "Soft",   "Deep",     "Wide",  "Hollow",
                                      "Vintage", "Crisp", "Lush",   "Dark",   "Airy",     "Smoky", "Polar",
                                      "Copper",  "Ruby",  "Misty",  "Urban",  "Quiet",    "Wild",  "Lunar" };
            return words;
        }

        // Nouns by program category 1 to 11, in the category order of the program's name table.
        const Words& categoryNouns (int category)
        {
            static const std::vector<Words> nouns{
                { "Grand", "Piano", "Upright", "Hammers", "Ivory", "Concert" },
                { "Tines", "E-Piano", "Reed EP", "Suitcase", "Bell EP", "Stage EP" },
                { "Clavi", "Clav", "Pluck Clav", "Funk Clav" },
                { "Drawbars", "Organ", "Tonewheel", "Chapel", "Gospel B", "Combo" },
                { "Strings", "Pad", "Ensemble", "Choir Pad", "Haze", "Swell" },
                { "Brass", "Horns", "Flute", "Reeds", "Trumpet", "Sax" },
                { "Lead", "Saw Stack", "Sync", "Poly", "Pulse", "Sweep" },
                { "Guitar", "Nylon", "Bass", "Fretless", "Twelve", "Slap" },
                { "Kit", "Drums", "Marimba", "Perc", "Vibes", "Toms" },
                { "Texture", "Bells", "Voices", "Drone", "Rain", "Motion" },
                { "FM Tines", "FM Bell", "FM Bass", "FM Keys", "Crystal", "Operator" },
            };
            // Category 4 gives entry 3, the drawbars list. A category outside 1 to 11 falls back
            // to entry 9, the list that starts with Texture, so the table must keep at least ten
            // lists.
            const int index = category >= 1 && category <= (int) nouns.size() ? category - 1 : 9;
            return nouns[(std::size_t) index];
        }

        // Two words, and a number when the name field has room and the dice say so. The words
        // are drawn here, one after the other: drawn as two arguments of one call, their order
        // would be up to the compiler, and so would the names.
        std::string compose (const Words* firstWords, const Words& secondWords, Random& random, int numberChance)
        {
            // A null list means no first word and no draw for one either.
            const std::string first = firstWords != nullptr ? random.pick (*firstWords) : std::string();
            const std::string second = random.pick (secondWords);
            std::string name = first.empty() ? second : first + " " + second;

            // The digit is drawn only when the chance comes up, so the number of draws varies from
            // name to name. A digit that then turns out not to fit has still used up its draw.
            if (random.percent (numberChance))
            {
                // The space and digit add two characters. With 20 allowed, "Midnight Organ Amp"
                // grows from 18 to 20 and keeps its number; "Midnight Pluck Clav" would grow from
                // 19 to 21 and stays bare.
                const std::string withNumber = name + " " + std::to_string (random.between (2, 9));

                if (withNumber.size() <= nameLength)
                    name = withNumber;
            }

            // The longest pair in the present tables has 19 characters, so this cut only takes
            // effect once longer words are added.
            return name.substr (0, nameLength);
        }
    } // namespace

    std::string programName (int category, Random& random)
    {
        return compose (&moodWords(), categoryNouns (category), random, 30);
    }

    std::string setupName (Random& random)
    {
        static const Words kinds{ "Stage", "Split", "Layer", "Combo", "Show", "Live", "Duo", "Stack", "Set", "Zones" };
        return compose (&moodWords(), kinds, random, 35);
    }

    std::string fxChainName (const std::string& firstEffectCode, Random& random)
    {
        // The chain is named after what a player hears first: its first effect.
        struct CodeWords
        {
            const char* code;
            Words words;
        };
        static const std::vector<CodeWords> table{
            { "Rvrb", { "Hall", "Room", "Plate", "Chamber", "Space" } },
            { "Lvrb", { "Long Hall", "Cathedral", "Cave" } },
            { "Dly", { "Echo", "Delay", "Slapback", "Repeats" } },
            { "Chor", { "Chorus", "Ensemble" } },
            { "Flng", { "Flanger", "Jet" } },
            { "Phsr", { "Phaser", "Swirl" } },
            { "Trem", { "Tremolo", "Pulse" } },
            { "Dist", { "Drive", "Crunch", "Fuzz" } },
            { "Cmpr", { "Squeeze", "Comp" } },
            { "Vux", { "Rotor", "Organ Amp" } },
            { "EQ", { "Tone", "Shaper" } },
        };
        static const Words general{ "Treatment", "Chain", "Mix", "Colour", "Air", "Glow" };

        // Codes are compared whole, so "Dly" switches to the echo words, while a code that is not
        // in the table keeps the general ones.
        const Words* words = &general;

        for (const auto& entry : table)
            if (firstEffectCode == entry.code)
                words = &entry.words;

        return compose (&moodWords(), *words, random, 40);
    }

    std::string keyMapName (Random& random)
    {
        static const Words kinds{ "Key Map", "Split Map", "Drum Map", "Layer Map", "Velo Map", "Scale Map" };
        // The toss for a mood word is the only draw among the arguments, so it comes before the
        // draws inside compose and the order stays fixed.
        return compose (random.percent (50) ? &moodWords() : nullptr, kinds, random, 70);
    }

    std::string intonationName (int id)
    {
        static const Words names{ "Equal 12",      "Pure Major",    "Pure Minor",    "Fifths Stack", "Quarter Comma",
                                  "Well Temper A", "Well Temper B", "Maqam Rast",    "Maqam Bayati", "Gamelan Five",
                                  "Gamelan Seven", "Stretch Light", "Stretch Heavy", "Barbershop",   "Blue Third",
                                  "Blue Seventh",  "Harmonic Sev",  "Just Blend" };
        // Ids count from 1: id 1 gives "Equal 12", matching the zero offsets buildIntonationTable
        // writes for it. There are 18 names, so id 19 wraps round to "Equal 12" again.
        return names[(std::size_t) (id - 1) % names.size()];
    }

    std::string shiftPatternName (Random& random)
    {
        static const Words kinds{ "Shift Up", "Shift Down", "Fifths", "Octaves", "Thirds", "Walk", "Climb", "Fall" };
        // Without a mood word there are just eight bare names; a digit from 2 to 9 widens that to
        // 72.
        return compose (nullptr, kinds, random, 80);
    }

    std::string velocityPatternName (Random& random)
    {
        static const Words kinds{ "Vel Accent", "Vel Swell", "Vel Fade", "Vel Pulse",
                                  "Vel Ghost",  "Vel Even",  "Vel Push" };
        return compose (nullptr, kinds, random, 80);
    }

    std::string arpPresetName (Random& random)
    {
        static const Words kinds{ "Arp Up",   "Arp Down", "Arp Rise",   "Arp Pulse",
                                  "Arp Skip", "Arp Wave", "Arp Chords", "Arp Bounce" };
        return compose (nullptr, kinds, random, 85);
    }

    std::string songName (Random& random)
    {
        static const Words kinds{ "Groove", "Ballad", "Shuffle", "Waltz", "March", "Sketch", "Jam", "Anthem", "Blues" };
        return compose (&moodWords(), kinds, random, 30);
    }

} // namespace bankgen
