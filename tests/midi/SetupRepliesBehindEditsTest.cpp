#include <gtest/gtest.h>

#include "midi/SetupRepliesBehindEdits.h"

// The instrument answers the editor's requests in order and takes every edit where it stands
// among them: an answer to a request made before an edit shows the byte from before it.
TEST (SetupRepliesBehindEdits, AnAnswerToARequestMadeBeforeAnEditTakesThePlayersValue)
{
    // r: a request sent; e<offset>=<value>: an edit; a: an answer for the header's bytes
    // (23-67), which hold 9 on the instrument's side at every answer; f: the output went.
    struct Case
    {
        const char* name;
        std::vector<std::string> steps;
        std::vector<int> shown; // the byte looked at after each answer, in order
        int byte = 27;
    };
    const Case cases[] = {
        { "request, edit, answer", { "r", "e27=1", "a" }, { 1 } },
        { "edit with no request open, then a request", { "e27=1", "r", "a" }, { 9 } },
        { "request, answer, edit", { "r", "a", "e27=1" }, { 9 } },
        { "two requests around an edit", { "r", "e27=1", "r", "a", "a" }, { 1, 9 } },
        { "the last of two edits counts", { "r", "e27=1", "e27=0", "a" }, { 0 } },
        { "an edit of another byte", { "r", "e38=1", "a" }, { 9 } },
        { "an answer nobody asked for", { "a" }, { 9 } },
        { "an edit outside the answer's bytes", { "r", "e70=1", "a" }, { 9 }, 70 },
        { "requests forgotten with the output", { "r", "e27=1", "f", "a" }, { 9 } },
    };

    for (const auto& c : cases)
    {
        SetupRepliesBehindEdits edits;
        std::vector<int> shown;
        for (const auto& step : c.steps)
        {
            if (step == "r")
                edits.requestSent();
            else if (step == "f")
                edits.forgetRequests();
            else if (step[0] == 'e')
                edits.edited (std::stoi (step.substr (1)), std::stoi (step.substr (step.find ('=') + 1)));
            else
            {
                std::vector<uint8_t> common (462, 9);
                edits.putRight (common, 23, 45); // the header's bytes
                shown.push_back (common[(size_t) c.byte]);
            }
        }
        EXPECT_EQ (shown, c.shown) << c.name;
    }
}
