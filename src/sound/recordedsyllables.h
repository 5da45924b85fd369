#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>

// The syllables the build shipped a recording of, as its index lists them:
// only what is there is asked, never a syllable left out.
namespace RecordedSyllables {

// In the index's order; those whose file is missing are left out.
QStringList read(const QString &soundsFolder);
// The same, read on a thread of its own.
QFuture<QStringList> readLater(const QString &soundsFolder);

} // namespace RecordedSyllables
