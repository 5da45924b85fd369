#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>

class SoundPlayer;

// The letters whose recording can be played now, in course order: a run asks
// by ear only these, so no question waits on a sound that never comes. Loads
// the output first when a recording is there, waiting for it at most `wait`.
QCoro::Task<QString> hearableLetters(SoundPlayer &player, std::chrono::milliseconds wait = std::chrono::seconds(3));
