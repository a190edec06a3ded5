#pragma once

// The raw pictures the first screens draw, read ahead: the start-up picture (the window's
// first paint), the start-up panel's (the editor's first paint) and those Program mode's first
// paint takes (the answer to the player's first click). Their first reads from the program's
// read-only data are the dearest part of those paints on a machine where each page's first read
// costs a trip to the host (readPagesAhead); read on another thread ahead of each paint, they are
// in the process's map by the time it comes.
//
// Read in two parts, each when its paint is near: every page read costs such a trip, and on
// that machine the trips of every process queue behind one another, the display server's among
// them. Program mode's pictures, read from the start with the others, slowed the window's first
// paint; they are read once that mode's paint is the next to come.
namespace FirstScreenPictures
{
    // Reads a byte of each page of the pictures the start's two paints draw, in the order they
    // draw them. Takes some milliseconds where pages are dear: run it on a thread of its own.
    void readStartUpAhead();
    // The same for the pictures Program mode's first paint draws.
    void readProgramModeAhead();
} // namespace FirstScreenPictures
