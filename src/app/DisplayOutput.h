#pragma once

// Hands the X server at once what the X library still holds for it. A paint only puts its
// picture into the library's buffer, which otherwise leaves at the next call that waits for the
// server: after a paint followed by a long stretch of work on the message thread (the start-up
// picture, then the processor made behind it), the window would stay blank all that while, and
// the server would draw the picture only when the next input is handled, making that input wait
// for it. Does nothing where there is no display.
void sendQueuedOutputToDisplay();
