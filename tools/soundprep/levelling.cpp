/*
 * Measures, trims and levels mono audio and carries it between memory, WAV files and the sox
 * program. Levelling cuts the silence first and measures the remaining piece, because the gain
 * must follow from what is kept; then it bends high peaks and fades the ends. Decoding takes raw
 * floats from sox, while the WAV functions convert to and from 16-bit samples. The functions share
 * no state and report failure through their return value.
 */
#include "levelling.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The input is a power, hence the factor 10 and not 20: a mean power of 0.01 gives -20 dB.
double toDb(double power)
{
    return power > 0 ? 10.0 * std::log10(power) : -std::numeric_limits<double>::infinity();
}

// Mean power of the loudest 400 ms (in steps of 50 ms): what a listener
// takes for the loudness of a short word, whatever pause surrounds it.
double loudestWindowPower(const Pcm &pcm)
{
    const std::size_t n = pcm.samples.size();
    // At 44100 Hz this is 17640 samples. A shorter recording is averaged as a whole, and an empty
    // one gives 0 and leaves below, before the division by window.
    const std::size_t window = std::min(n, std::size_t(std::max(1, pcm.rate * 2 / 5)));
    // At least 1, or the loop would never advance at rates below 20.
    const std::size_t step = std::max<std::size_t>(1, pcm.rate / 20);
    if (window == 0)
        return 0;
    double loudest = 0;
    for (std::size_t start = 0; start + window <= n; start += step) {
        double sum = 0;
        for (std::size_t i = start; i < start + window; ++i)
            sum += double(pcm.samples[i]) * pcm.samples[i];
        loudest = std::max(loudest, sum / window);
    }
    return loudest;
}

// Takes absolute values, so a negative swing counts too. No samples give 0, which levelled()
// treats like silence.
float peakOf(const std::vector<float> &samples)
{
    float peak = 0;
    for (const float s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

} // namespace

Level measure(const Pcm &pcm)
{
    return {toDb(loudestWindowPower(pcm)), peakOf(pcm.samples),
            pcm.rate ? double(pcm.samples.size()) / pcm.rate : 0};
}

Pcm levelled(const Pcm &pcm)
{
    const float peak = peakOf(pcm.samples);
    // Silent or empty input goes back unchanged. Past this point both searches below must succeed,
    // since the peak itself exceeds any small share of itself.
    if (peak <= 0)
        return pcm;
    // Generous on both ends: a soft "h" at the start or an "f" at the end
    // lies far below the vowel's peak and must not be cut.
    const auto first = std::find_if(pcm.samples.begin(), pcm.samples.end(),
                                    [&](float s) { return std::abs(s) > peak * onsetShare; });
    // Searches backwards, so rend() - last is the index just after the last sample above 1 % of
    // the peak.
    const auto last = std::find_if(pcm.samples.rbegin(), pcm.samples.rend(),
                                   [&](float s) { return std::abs(s) > peak * 0.01f; });
    const std::ptrdiff_t leadIn = pcm.rate * 30 / 1000;
    const std::ptrdiff_t tail = pcm.rate * 150 / 1000;
    // Clamped to the recording: a voice starting at sample 1000 has fewer than the 1323 lead-in
    // samples before it, so the cut begins at 0.
    const std::ptrdiff_t begin = std::max<std::ptrdiff_t>(0, (first - pcm.samples.begin()) - leadIn);
    const std::ptrdiff_t end = std::min<std::ptrdiff_t>(std::ptrdiff_t(pcm.samples.size()),
                                                        (pcm.samples.rend() - last) + tail);
    Pcm out{pcm.rate, std::vector<float>(pcm.samples.begin() + begin, pcm.samples.begin() + end)};

    // Turns a dB difference into an amplitude factor, hence 20: a piece at -32 dB needs 12 dB
    // more, a factor of about 3.98.
    const double gain = std::pow(10.0, (targetLoudnessDb - measure(out).loudnessDb) / 20.0);
    // Above the knee a peak is bent towards the ceiling instead of cut off.
    const double knee = 0.7 * peakCeiling;
    for (float &s : out.samples) {
        const double v = s * gain;
        const double a = std::abs(v);
        // The curve meets the straight part at the knee (0.665) with the same slope, so there is
        // no kink. A sample at 0.95 becomes 0.665 + 0.285 * tanh(1), about 0.88, and none passes
        // the ceiling.
        const double bent = a <= knee ? a : knee + (peakCeiling - knee) * std::tanh((a - knee) / (peakCeiling - knee));
        s = float(std::copysign(bent, v));
    }
    // Short fades, so neither end clicks.
    const std::size_t fadeIn = std::min(out.samples.size(), std::size_t(pcm.rate * 5 / 1000));
    const std::size_t fadeOut = std::min(out.samples.size(), std::size_t(pcm.rate * 30 / 1000));
    // The factor starts at 0, so the first sample is exactly 0; the fade-out mirrors this from the
    // last sample.
    for (std::size_t i = 0; i < fadeIn; ++i)
        out.samples[i] *= float(i) / fadeIn;
    for (std::size_t i = 0; i < fadeOut; ++i)
        out.samples[out.samples.size() - 1 - i] *= float(i) / fadeOut;
    return out;
}

std::optional<Pcm> decodeWithSox(const QString &sox, const QString &file, QString *error)
{
    QProcess process;
    // The output format must match how the bytes are read below: 32-bit floats, one channel, and
    // the 44100 Hz that Pcm has as its default rate.
    process.start(sox, {QStringLiteral("-q"), file, QStringLiteral("-t"), QStringLiteral("raw"), QStringLiteral("-e"),
                        QStringLiteral("floating-point"), QStringLiteral("-b"), QStringLiteral("32"),
                        QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-r"), QStringLiteral("44100"),
                        QStringLiteral("-")});
    // Also false when sox cannot be started or takes longer than 60 seconds.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        *error = QStringLiteral("sox could not read %1: %2")
                     .arg(file, QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return std::nullopt;
    }
    const QByteArray raw = process.readAllStandardOutput();
    Pcm pcm;
    // Whole floats only; the division drops an incomplete one at the end.
    pcm.samples.resize(raw.size() / sizeof(float));
    std::memcpy(pcm.samples.data(), raw.constData(), pcm.samples.size() * sizeof(float));
    return pcm;
}

bool writeWav(const QString &path, const Pcm &pcm, QString *error)
{
    QByteArray data;
    data.reserve(int(pcm.samples.size() * 2));
    for (const float s : pcm.samples) {
        // Clamping comes before the conversion, so a sample beyond full scale cannot wrap round:
        // 1.5 is stored as 32767.
        const qint16 v = qint16(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        const qint16 le = qToLittleEndian(v);
        data.append(reinterpret_cast<const char *>(&le), 2);
    }
    QByteArray header;
    const auto u32 = [&](quint32 v) { v = qToLittleEndian(v); header.append(reinterpret_cast<const char *>(&v), 4); };
    const auto u16 = [&](quint16 v) { v = qToLittleEndian(v); header.append(reinterpret_cast<const char *>(&v), 2); };
    header.append("RIFF");
    // Counts everything after the first 8 bytes: 44 header bytes less 8, plus the samples.
    u32(36 + quint32(data.size()));
    header.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(quint32(pcm.rate));
    u32(quint32(pcm.rate) * 2);
    u16(2);
    u16(16);
    header.append("data");
    u32(quint32(data.size()));

    QFile file(path);
    // A short write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(header + data) != header.size() + data.size()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

std::optional<Pcm> readWav(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    const auto u16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const auto u32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    // Both stay 0 until a "fmt " chunk is read, so a "data" chunk that comes before it is refused.
    int channels = 0;
    int bits = 0;
    Pcm pcm;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = u32(at + 4);
        const qsizetype body = at + 8;
        if (body + size > bytes.size())
            return std::nullopt;
        // The size check keeps the reads up to offset 15 inside the chunk.
        if (id == "fmt " && size >= 16) {
            if (u16(body) != 1)
                return std::nullopt;
            channels = u16(body + 2);
            pcm.rate = int(u32(body + 4));
            bits = u16(body + 14);
        } else if (id == "data") {
            if (channels < 1 || bits != 16)
                return std::nullopt;
            // One sample for each channel. Stepping by whole frames reads the first channel and
            // skips the others.
            const qsizetype frame = 2 * channels;
            for (qsizetype i = body; i + frame <= body + size; i += frame)
                pcm.samples.push_back(qint16(u16(i)) / 32768.0f);
            return pcm;
        }
        // Chunks are padded to an even length: after a chunk of 5 bytes the next one starts 6
        // bytes past its body.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}
