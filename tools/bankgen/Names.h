#pragma once

#include <string>

namespace bankgen
{

    class Random;

    // Names of our own making for the factory objects: a word or two from small tables and
    // sometimes a number, never more than the 20 characters of the name field.
    std::string programName (int category, Random& random);
    std::string setupName (Random& random);
    std::string fxChainName (const std::string& firstEffectCode, Random& random);
    std::string keyMapName (Random& random);
    std::string intonationName (int id);
    std::string shiftPatternName (Random& random);
    std::string velocityPatternName (Random& random);
    std::string arpPresetName (Random& random);
    std::string songName (Random& random);

} // namespace bankgen
