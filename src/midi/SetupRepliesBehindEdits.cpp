/*
 * Numbers requests and edits from one shared counter, so that comparing two serials tells which
 * came first. With a request at 1, an edit at 2 and a request at 3, the first answer gets the
 * edited byte and the second is left as it came.
 */
#include "SetupRepliesBehindEdits.h"

void SetupRepliesBehindEdits::requestSent()
{
    const std::lock_guard<std::mutex> held (lock);
    openRequests.push_back (++serial);
    if (openRequests.size() > maxOpenRequests)
        openRequests.pop_front();
}

void SetupRepliesBehindEdits::edited (int offset, int value)
{
    const std::lock_guard<std::mutex> held (lock);
    // An edit matters only to answers still owed.
    if (!openRequests.empty())
        edits[offset] = { value, ++serial };
}

void SetupRepliesBehindEdits::putRight (std::vector<uint8_t>& common, int first, int count)
{
    const std::lock_guard<std::mutex> held (lock);
    if (openRequests.empty())
        return;
    // The request is closed even when count is 0, which is what storeDataReply() passes for a
    // reply that does not fit.
    const auto askedAt = openRequests.front();
    openRequests.pop_front();

    for (const auto& [offset, edit] : edits)
        if (edit.serial > askedAt && offset >= first && offset < first + count && offset < (int) common.size())
            common[(size_t) offset] = (uint8_t) (edit.value & 0xFF);

    // An edit older than every request still open can put no later answer right.
    const auto oldestOpen = openRequests.empty() ? serial : openRequests.front();
    for (auto e = edits.begin(); e != edits.end();)
        e = e->second.serial <= oldestOpen ? edits.erase (e) : std::next (e);
}

void SetupRepliesBehindEdits::forgetRequests()
{
    const std::lock_guard<std::mutex> held (lock);
    openRequests.clear();
    edits.clear();
}
