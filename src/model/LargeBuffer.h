#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Room for a large read (a bank file of several megabytes), freed with its last owner. Where the
// system allows it, the room is made of huge pages: filling 18 MB of fresh memory then takes a
// few dozen page faults instead of one for every 4 KB, which start-up otherwise waits for.
std::shared_ptr<uint8_t> allocateLargeBuffer (size_t size);
