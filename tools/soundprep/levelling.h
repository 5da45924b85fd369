#pragma once

#include <QString>

#include <optional>
#include <vector>

// Mono audio as floats in [-1, 1].
struct Pcm
{
    int rate = 44100;
    std::vector<float> samples;
};

struct Level
{
    // Mean power of the loudest 400 ms, in dB of full scale: a pause before
    // or after the word does not make it count quieter. -inf: silence.
    double loudnessDb;
    double peak;
    double seconds;
};

Level measure(const Pcm &pcm);

// The loudness every shipped recording gets, and the highest peak it may reach.
inline constexpr double targetLoudnessDb = -20.0;
inline constexpr double peakCeiling = 0.95;
// Where a recording's voice begins: the first sample above this share of its
// peak (-34 dB). The levelled file keeps 30 ms before it.
inline constexpr float onsetShare = 0.02f;

// Silence cut to a short lead-in (so the sound starts when the key is
// pressed) and a short tail, brought to `targetLoudnessDb`; peaks that would
// pass the ceiling are rounded off rather than clipped.
Pcm levelled(const Pcm &pcm);

// Any file sox reads, as mono at 44.1 kHz; empty and `error` set on failure.
std::optional<Pcm> decodeWithSox(const QString &sox, const QString &file, QString *error);

// 16-bit PCM WAV, the one format every platform's player takes.
bool writeWav(const QString &path, const Pcm &pcm, QString *error);
// Reads a 16-bit PCM WAV (the first channel); empty when it is not one.
std::optional<Pcm> readWav(const QString &path);
