#pragma once

// Shapes the standalone program's heap for its start and its exit: every block under 32 MB, on
// any thread, comes from the one heap, which grows by a large reserve at a time and keeps what
// is freed. Called once, before the program allocates in earnest. Only the standalone
// application calls it: a plug-in lives in its host's heap and leaves it alone.
void setUpProcessHeap();
