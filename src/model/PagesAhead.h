#pragma once

#include <cstddef>

// Advice to the system on memory about to be filled: on a virtual machine here each fresh 4 KB
// page a thread first writes costs the kernel a trip to the host. Each is a hint on the whole
// pages inside the memory named, never the memory around it; where the system cannot take it,
// nothing changes and the pages are made as they are first written.

// Has the system make the pages of a block about to be filled all at once, rather than one at a
// time as the writes reach each. Where making a page is dear (a 30 MB read into fresh memory
// took twice as long page by page), a read's time halves; elsewhere it costs what the writes
// would have spent on them anyway.
void makePagesAhead (void* start, size_t bytes);

// The size of the system's large pages, which askForLargePages asks for.
constexpr size_t largePageBytes = 2 << 20;

// Asks the system to back a block about to be read whole with large pages (2 MB) where it spans
// them: a 30 MB read took 90-110 ms on one thread with its pages made ahead, into large pages
// 14-30 ms; read at start, the 8,191-program bank then ends before the first paint instead of
// holding up the processor's making by some 20 ms, and the exit hands back 15 pages instead of
// 7,500. Only the large pages wholly inside the block, which the allocator's own bookkeeping (at
// the block's ends) never touches: the heap as a whole keeps small pages (ProcessHeap).
void askForLargePages (void* start, size_t bytes);

// Makes, all at once, the pages at the top of the heap that the next blocks will be cut from
// (the heap cuts them from the bottom of its free top, lowest first), so that the thread that
// fills them does not make them one at a time: the editor's first picture (3 MB, some 690 fresh
// pages) took 11 ms of processor time to paint, 7.7 ms with its pages made ahead on another
// thread while the processor was made. Made pages are read as well (readPagesAhead): on this
// virtual machine the advice alone leaves each page's first touch a trip to the host (8 MB
// written in 13-18 ms after the advice, 0.3 ms once another thread had read them). Lowest first,
// a step at a time. Only pages the heap already holds and has not handed out, never more than
// `bytes`; nothing is written in them. Nothing happens where the allocator cannot tell where its
// free top is (another allocator, as under the sanitizers).
void makeHeapPagesAhead (size_t bytes);

// Reads a byte of each page of a block that another thread is about to read, so that its pages
// are already in the process's map when that thread comes: on this virtual machine a process's
// first read of each page of its own read-only data (the pictures compiled into it) costs a trip
// to the host, 5-13 us a page, and the system's advice to map them ahead (MADV_POPULATE_READ,
// MADV_WILLNEED) does not spare it (the start-up panel's 2.4 MB picture copied cold in 3-9 ms,
// 0.1-0.2 ms once another thread had read a byte of each page; after the advice, 3-7.5 ms).
// Called on a thread of its own, beside the one that will read the block.
void readPagesAhead (const void* start, size_t bytes);
