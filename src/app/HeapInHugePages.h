#pragma once

// Has the standalone program's heap backed with huge pages: every block under 32 MB, on any
// thread, comes from the one heap, which is asked at once for a large reserve, and that reserve is
// asked to be backed with huge pages. Called once, before the program allocates in earnest. Only
// the standalone application calls it: a plug-in lives in its host's heap and leaves it alone.
void putHeapInHugePages();
