#pragma once

// The raw pictures the first screens draw, read ahead: the start-up picture (the window's
// first paint), the start-up panel's (the editor's first paint) and those Program mode's first
// paint takes (the answer to the player's first click). Their first reads from the program's
// read-only data are the dearest part of those paints on a machine where each page's first read
// costs a trip to the host (readPagesAhead); read on another thread from the start, they are in
// the process's map by the time each paint comes.
namespace FirstScreenPictures
{
    // Reads a byte of each page of those pictures, in the order the paints need them. Takes some
    // milliseconds where pages are dear: run it on a thread of its own.
    void readAhead();
} // namespace FirstScreenPictures
