#pragma once

#include <QImage>

#include <vector>

// A grey-level plane in floats: all texture work happens here so that
// rounding happens once, when a picture is written.
class FloatField
{
public:
    FloatField() = default;
    FloatField(int width, int height, float fill = 0.0f);

    static FloatField fromAlpha(const QImage &image);

    // A smooth function evaluated every `step` pixels and interpolated in
    // between: much faster for noise whose features are far larger than a pixel.
    template <typename Function> static FloatField smooth(int width, int height, int step, Function function)
    {
        const int cols = width / step + 2;
        const int rows = height / step + 2;
        std::vector<float> grid(std::size_t(cols) * rows);
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < cols; ++i)
                grid[std::size_t(j) * cols + i] = function(float(i * step), float(j * step));
        FloatField field(width, height);
        const float inverse = 1.0f / float(step);
        for (int y = 0; y < height; ++y) {
            const int j = y / step;
            const float ty = float(y - j * step) * inverse;
            for (int x = 0; x < width; ++x) {
                const int i = x / step;
                const float tx = float(x - i * step) * inverse;
                const float *row0 = &grid[std::size_t(j) * cols + i];
                const float *row1 = row0 + cols;
                const float top = row0[0] + (row0[1] - row0[0]) * tx;
                const float bottom = row1[0] + (row1[1] - row1[0]) * tx;
                field.at(x, y) = top + (bottom - top) * ty;
            }
        }
        return field;
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    float &at(int x, int y) { return m_data[std::size_t(y) * m_width + x]; }
    float at(int x, int y) const { return m_data[std::size_t(y) * m_width + x]; }
    float sample(int x, int y) const; // clamped to the edges
    std::vector<float> &data() { return m_data; }
    const std::vector<float> &data() const { return m_data; }

    // Three box passes approximate a Gaussian of sigma ≈ radius.
    void blur(int radius);

private:
    void boxHorizontal(int radius);
    void boxVertical(int radius);

    int m_width = 0;
    int m_height = 0;
    std::vector<float> m_data;
};
