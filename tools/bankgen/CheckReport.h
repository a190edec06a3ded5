#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bankgen
{

    // Collects what the self-checks found wrong. Keeps the first failures in full and counts
    // the rest, so one systematic mistake does not flood the build log.
    class CheckReport final
    {
    public:
        void fail (const std::string& what)
        {
            if (messages.size() < keptMessages)
                messages.push_back (what);

            ++count;
        }

        bool passed() const noexcept { return count == 0; }
        std::size_t failureCount() const noexcept { return count; }
        const std::vector<std::string>& firstFailures() const noexcept { return messages; }

    private:
        static constexpr std::size_t keptMessages = 40;
        std::vector<std::string> messages;
        std::size_t count = 0;
    };

} // namespace bankgen
