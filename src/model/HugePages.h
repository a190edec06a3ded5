#pragma once

#include <cstddef>

// Asks the system to back a large block of fresh memory, about to be filled, with huge pages
// (a block under 4 MB is left as it is). Only advice: a system without it fills the block as
// before.
void adviseHugePages (void* data, size_t size);
