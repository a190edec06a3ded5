#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

// The common-part bytes the player sent the instrument while a request for the setup's header
// or common part was still unanswered. The instrument answers requests in order and takes each
// edit where it stands among them, so the answer to a request made before an edit still holds
// the byte as it was: that answer takes the player's value instead, and no page shows a value
// older than the player's last edit of it. Requests and edits are noted on the message thread,
// replies put right on the MIDI input thread; one short lock keeps the three apart.
class SetupRepliesBehindEdits final
{
public:
    // A header or common request has gone to the instrument.
    void requestSent();
    // The player sent this value for the common-part byte at offset.
    void edited (int offset, int value);
    // The instrument answered the oldest request still unanswered (an answer nobody asked for is
    // taken as it is): the common part's bytes from first on, as the reply writes them, get the
    // values edited after that request.
    void putRight (std::vector<uint8_t>& common, int first, int count);
    // The instrument will answer none of the requests still open (the output went).
    void forgetRequests();

private:
    struct Edit
    {
        int value;
        int64_t serial;
    };

    std::mutex lock;
    int64_t serial = 0;
    std::deque<int64_t> openRequests;
    std::map<int, Edit> edits;

    // An instrument that never answers leaves no more than this many requests waiting.
    static constexpr size_t maxOpenRequests = 64;
};
