// What time-stretching costs the audio thread: one iteration fills one second of 44.1 kHz
// stereo output, as the mixer's hook does in chunks of 1024 frames, at each of the player's
// speeds. The time per iteration is then the share of one core the stretcher takes while a
// recitation plays (the budget is 5 %: 50 ms per iteration).

#include "platform/media/StretchedStream.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int Rate { 44100 };
constexpr int Channels { 2 };
constexpr int Chunk { 1024 };

// A voice-like test sound: a tone with its harmonics, swelling and fading four times a second.
std::vector<std::int16_t> Voice(double seconds) {
    auto frames = static_cast<std::size_t>(seconds * Rate);
    std::vector<std::int16_t> pcm(frames * Channels);
    for (std::size_t f = 0; f < frames; ++f) {
        double t = static_cast<double>(f) / Rate;
        double swell = 0.5 + 0.5 * std::sin(2 * M_PI * 4 * t);
        double value = 0;
        for (int harmonic = 1; harmonic <= 5; ++harmonic)
            value += std::sin(2 * M_PI * 180 * harmonic * t) / harmonic;
        auto sample = static_cast<std::int16_t>(6000 * swell * value);
        pcm[f * 2] = sample;
        pcm[f * 2 + 1] = sample;
    }
    return pcm;
}

void StretchOneSecond(benchmark::State& state) {
    double speed = static_cast<double>(state.range(0)) / 100;
    engine::StretchedStream stream(Rate, Channels);
    stream.SetPcm(Voice(20));
    stream.SetLoop(true);
    stream.SetSpeed(speed);
    stream.SetRunning(true);
    std::vector<std::int16_t> chunk(static_cast<std::size_t>(Chunk) * Channels);
    for (auto _ : state) {
        for (int done = 0; done < Rate; done += Chunk)
            stream.Fill(chunk.data(), Chunk);
        benchmark::DoNotOptimize(chunk.data());
    }
    state.counters["speed"] = speed;
}

} // namespace

BENCHMARK(StretchOneSecond)->Arg(50)->Arg(75)->Arg(100)->Arg(125)->Arg(150)->Unit(benchmark::kMillisecond);
