#pragma once

#include <QColor>

// Colours shared by the two printed documents: dark slate and chalk tones
// that echo the app, with enough contrast on white paper.
namespace PrintStyle {

inline const QColor kInk(0x1d, 0x28, 0x23);
inline const QColor kMutedInk(0x55, 0x62, 0x5c);
inline const QColor kSlate(0x24, 0x36, 0x2e);
inline const QColor kSlateLight(0xe8, 0xef, 0xeb);
inline const QColor kRule(0xc5, 0xd0, 0xca);
inline const QColor kRed(0xc6, 0x28, 0x28);
inline const QColor kBlue(0x15, 0x65, 0xc0);
inline const QColor kGreen(0x2e, 0x7d, 0x32);
inline const QColor kChipGreen(0x43, 0xa0, 0x47);
inline const QColor kChipRed(0xe5, 0x39, 0x35);
// Level colours of the app (at full opacity for print).
inline const QColor kLevel1(0xcf, 0xd8, 0xdc);
inline const QColor kLevel2(0xff, 0xdd, 0x33);
inline const QColor kLevel3(0xff, 0xa3, 0x04);
inline const QColor kLevel4(0x44, 0x9e, 0x00);
// Octave tints, the same hues as in the octave picture.
inline const QColor kOctave1(0xd6, 0xec, 0xff);
inline const QColor kOctave2(0xff, 0xf1, 0xbf);
inline const QColor kOctave3(0xff, 0xdc, 0xcb);

} // namespace PrintStyle
