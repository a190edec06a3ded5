#pragma once

#include <cstddef>

// Has the system make, all at once, the pages at the top of the heap that the next blocks of
// the message thread will be cut from, so that the thread that fills them does not make them one
// at a time. On a virtual machine here each fresh 4 KB page the message thread first wrote cost
// it a trip to the host: the editor's first picture (3 MB, some 690 fresh pages) took 11 ms of
// processor time to paint, 7.7 ms with its pages made ahead. Made on another thread while the
// processor is made, all at once and lowest first (the heap cuts its next blocks from the
// bottom of its free top), they cost that thread a microsecond or two a page.
//
// Only pages the heap already holds and has not handed out (the free space at its top), never
// more than `bytes`; their content stays as it is (nothing is written). Where the system or the
// allocator cannot tell or cannot do it (another allocator, as under the sanitizers; an older
// kernel), nothing happens and the pages are made as they are first written, as before.
void makeHeapPagesAhead (size_t bytes);
