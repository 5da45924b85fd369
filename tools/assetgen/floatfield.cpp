#include "floatfield.h"

#include <algorithm>

FloatField::FloatField(int width, int height, float fill)
    : m_width(width)
    , m_height(height)
    , m_data(std::size_t(width) * height, fill)
{
}

FloatField FloatField::fromAlpha(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    FloatField field(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            field.at(x, y) = qAlpha(line[x]) / 255.0f;
    }
    return field;
}

float FloatField::sample(int x, int y) const
{
    return at(std::clamp(x, 0, m_width - 1), std::clamp(y, 0, m_height - 1));
}

void FloatField::blur(int radius)
{
    if (radius <= 0 || m_data.empty())
        return;
    for (int pass = 0; pass < 3; ++pass) {
        boxHorizontal(radius);
        boxVertical(radius);
    }
}

void FloatField::boxHorizontal(int radius)
{
    std::vector<float> line(m_width);
    const float scale = 1.0f / float(2 * radius + 1);
    for (int y = 0; y < m_height; ++y) {
        float *row = &m_data[std::size_t(y) * m_width];
        // Running sum with edge clamping; double keeps drift out of long rows.
        double sum = 0.0;
        for (int i = -radius; i <= radius; ++i)
            sum += row[std::clamp(i, 0, m_width - 1)];
        for (int x = 0; x < m_width; ++x) {
            line[x] = float(sum) * scale;
            sum += row[std::min(x + radius + 1, m_width - 1)];
            sum -= row[std::max(x - radius, 0)];
        }
        std::copy(line.begin(), line.end(), row);
    }
}

void FloatField::boxVertical(int radius)
{
    // Row by row with one running sum per column, which keeps memory access linear.
    std::vector<double> sums(m_width, 0.0);
    std::vector<float> result(m_data.size());
    const float scale = 1.0f / float(2 * radius + 1);
    for (int i = -radius; i <= radius; ++i) {
        const float *row = &m_data[std::size_t(std::clamp(i, 0, m_height - 1)) * m_width];
        for (int x = 0; x < m_width; ++x)
            sums[x] += row[x];
    }
    for (int y = 0; y < m_height; ++y) {
        float *out = &result[std::size_t(y) * m_width];
        const float *entering = &m_data[std::size_t(std::min(y + radius + 1, m_height - 1)) * m_width];
        const float *leaving = &m_data[std::size_t(std::max(y - radius, 0)) * m_width];
        for (int x = 0; x < m_width; ++x) {
            out[x] = float(sums[x]) * scale;
            sums[x] += entering[x] - leaving[x];
        }
    }
    m_data.swap(result);
}
