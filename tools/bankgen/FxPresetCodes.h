#pragma once

#include <string>
#include <vector>

namespace bankgen
{

    // The instrument's four-character effect code of an FX preset id (0 to 1500), without its
    // trailing blanks; empty for the ids that carry no effect.
    std::string effectCode (int presetId);

    // Every preset id with an effect: the only ids a factory chain may use.
    const std::vector<int>& presetIdsWithCode();

    constexpr int maxPresetId = 1500;

} // namespace bankgen
