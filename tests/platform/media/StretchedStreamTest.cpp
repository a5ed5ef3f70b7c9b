// The time-stretched stream without a device: Fill() is called as the audio thread would.

#include "platform/media/StretchedStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Counts the allocations of this thread while `counting` is set: the audio callback's
// promise is that there are none.
thread_local bool counting { false };
thread_local int allocations { 0 };

constexpr int Rate { 44100 };
constexpr int Channels { 2 };
constexpr int Chunk { 1024 };
constexpr double Tone { 441 };

// A stereo sine of `seconds` at Tone Hz.
std::vector<std::int16_t> Sine(double seconds) {
    auto frames = static_cast<std::size_t>(seconds * Rate);
    std::vector<std::int16_t> pcm(frames * Channels);
    for (std::size_t f = 0; f < frames; ++f) {
        auto value =
            static_cast<std::int16_t>(10000 * std::sin(2 * M_PI * Tone * static_cast<double>(f) / Rate));
        pcm[f * 2] = value;
        pcm[f * 2 + 1] = value;
    }
    return pcm;
}

double Seconds(const std::vector<std::int16_t>& out) {
    std::size_t frames = out.size() / Channels;
    return static_cast<double>(frames) / Rate;
}

// Sign changes of the left channel per second of output: twice the frequency heard.
double Crossings(const std::vector<std::int16_t>& out) {
    int changes = 0;
    for (std::size_t i = 2; i < out.size(); i += 2)
        changes += (out[i - 2] < 0) != (out[i] < 0);
    return changes / Seconds(out);
}

struct Filled {
    std::vector<std::int16_t> samples;
    int allocations { 0 };
};

Filled Fill(engine::StretchedStream& stream, double seconds) {
    Filled result;
    std::vector<std::int16_t> chunk(static_cast<std::size_t>(Chunk) * Channels);
    result.samples.reserve(static_cast<std::size_t>(seconds * Rate + Chunk) * Channels);
    for (int done = 0; done < seconds * Rate; done += Chunk) {
        counting = true;
        allocations = 0;
        stream.Fill(chunk.data(), Chunk);
        counting = false;
        result.allocations += allocations;
        result.samples.insert(result.samples.end(), chunk.begin(), chunk.end());
    }
    return result;
}

} // namespace

void* operator new(std::size_t size) {
    if (counting)
        ++allocations;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
// The pair of the operator new above: both are replaced, so every block goes back to malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#pragma GCC diagnostic pop

TEST(StretchedStream, FillNeverAllocatesAtAnySpeedThroughSeeksLoopsAndEnds) {
    engine::StretchedStream stream(Rate, Channels);
    stream.SetPcm(Sine(0.8));
    stream.SetRunning(true);
    int total = 0;
    for (double speed : engine::StretchedStream::Speeds) {
        SCOPED_TRACE(speed);
        stream.SetSpeed(speed);
        stream.Seek(0.6);
        total += Fill(stream, 0.3).allocations;
        stream.SetLoop(true);
        total += Fill(stream, 1.0).allocations;
        stream.SetLoop(false);
        total += Fill(stream, 1.0).allocations;
        ASSERT_TRUE(stream.TakeEnded());
    }
    // A speed change in the middle of a pass, as the speed control makes it.
    stream.Seek(0);
    for (double speed : { 1.5, 0.5, 1.25, 0.75, 1.0 }) {
        stream.SetSpeed(speed);
        total += Fill(stream, 0.05).allocations;
    }
    EXPECT_EQ(total, 0);
}

// Slower or faster, the tone keeps its pitch: the stretcher drops or repeats stretches of
// sound instead of resampling it.
TEST(StretchedStream, SpeedKeepsThePitchAndMovesThePlayHeadInClipTime) {
    engine::StretchedStream stream(Rate, Channels);
    stream.SetPcm(Sine(3));
    stream.SetRunning(true);
    for (double speed : engine::StretchedStream::Speeds) {
        SCOPED_TRACE(speed);
        stream.SetSpeed(speed);
        stream.Seek(0.5);
        Filled out = Fill(stream, 1.0);
        EXPECT_NEAR(Crossings(out.samples) / 2, Tone, Tone * 0.03);
        EXPECT_NEAR(stream.Position(), 0.5 + speed * Seconds(out.samples), 1e-6);
    }
}

TEST(StretchedStream, LoopRunsOnWithoutAGapAndAnEndStopsAndRewinds) {
    engine::StretchedStream stream(Rate, Channels);
    stream.SetPcm(Sine(0.5));
    stream.SetRunning(true);
    stream.SetLoop(true);
    stream.Seek(0.3);
    Filled looped = Fill(stream, 0.6);
    EXPECT_FALSE(stream.Ended());
    EXPECT_NEAR(stream.Position(), std::fmod(0.3 + Seconds(looped.samples), 0.5), 1e-6);
    // No stretch of silence at the seam: a tenth of the tone's period at most.
    int quiet = 0;
    int longestQuiet = 0;
    for (std::size_t i = 0; i < looped.samples.size(); i += 2) {
        quiet = std::abs(looped.samples[i]) < 200 ? quiet + 1 : 0;
        longestQuiet = std::max(longestQuiet, quiet);
    }
    EXPECT_LT(longestQuiet, Rate / Tone / 10 + 2);

    stream.SetLoop(false);
    Filled ended = Fill(stream, 0.6);
    EXPECT_TRUE(stream.Ended());
    EXPECT_EQ(stream.Position(), 0.0);
    EXPECT_EQ(ended.samples.back(), 0);
    EXPECT_TRUE(stream.TakeEnded());
    EXPECT_FALSE(stream.TakeEnded());
    // It stands still until a seek starts it again.
    EXPECT_EQ(Fill(stream, 0.1).samples,
              std::vector<std::int16_t>(static_cast<std::size_t>(5 * Chunk * Channels), 0));
    stream.Seek(0);
    EXPECT_GT(Fill(stream, 0.1).samples[2000], -32768);
    EXPECT_GT(stream.Position(), 0.05);
}
