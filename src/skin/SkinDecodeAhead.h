#pragma once

#include <atomic>
#include <functional>
#include <future>
#include <vector>

#include <juce_graphics/juce_graphics.h>

// Decodes compiled-in skin pictures on other threads (made ahead, when the application made
// some: ThreadsAhead), in a given order, ahead of their first use on the message thread: the
// large film strips of the first screens cost the message thread a few hundred milliseconds
// when they are decoded where they are first drawn. With more than one thread, each takes the
// next picture nobody has begun, so that the pictures still come in their order, several at a
// time.
//
// skinImage () hands a picture over through take (): a picture whose decode is under way is
// waited for, a decoded one is given away once (the image cache keeps it from then on), and one
// the thread has not begun is left to the asker, and the thread skips it. One at a time: a
// second decoder made while one lives has nothing to decode.
class SkinDecodeAhead final
{
public:
    struct Picture
    {
        const char* data;
        int size;
    };
    // Tests give a decoder of their own; by default the bytes are decoded as PNG (PngPicture).
    using Decode = std::function<juce::Image (const char* data, int size)>;

    explicit SkinDecodeAhead (std::vector<Picture> pictures, Decode decode = nullptr, int threads = 1);
    // Stops after the pictures under way and forgets what nobody took.
    ~SkinDecodeAhead();

    // The picture at data as the thread decoded it, waiting while its decode is under way; an
    // invalid image when it is no picture of a living decoder's, was taken before, or has not
    // been begun (the thread then leaves it to the asker).
    static juce::Image take (const char* data);

private:
    void run();

    Decode decode;
    std::atomic<bool> stopping{ false };
    bool owner = false;
    std::vector<std::future<void>> workers;

    JUCE_DECLARE_NON_COPYABLE (SkinDecodeAhead)
};
