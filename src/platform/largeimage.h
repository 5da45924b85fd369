#pragma once

#include <QImage>

// Pixel memory for a big picture that is decoded once and kept, such as the
// board. On Linux it lets the kernel back the buffer with 2 MB pages: on
// virtual machines every fresh 4 KB page costs a fault of about 10 µs, so
// the board's 4.7 MB took about 13 ms of faults alone.
//
// The image owns its memory and frees it when the last copy goes. A null
// size gives a null image.
QImage allocateLargeImage(const QSize &size, QImage::Format format);

// Reads the whole picture into memory from allocateLargeImage(); a null
// image when the reader fails.
QImage readLargeImage(class QImageReader &reader);
