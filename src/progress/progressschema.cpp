#include "progressschema.h"

namespace ProgressSchema {
namespace {

// Times are milliseconds since the epoch (UTC); card due days are ISO dates
// in the learner's local calendar, so a card answered late in the evening is
// due the next morning, not the next evening.
constexpr Step kSteps[] = {
    {1, R"sql(
PRAGMA application_id = 1264678514;
CREATE TABLE answers (
  id INTEGER PRIMARY KEY,
  route TEXT NOT NULL,
  letter TEXT NOT NULL,
  asked TEXT NOT NULL,
  answer TEXT NOT NULL,
  chosen TEXT NOT NULL,
  is_right INTEGER NOT NULL,
  at INTEGER NOT NULL);
CREATE INDEX answers_by_time ON answers(at);
CREATE TABLE quizzes (
  id INTEGER PRIMARY KEY,
  route TEXT NOT NULL,
  score INTEGER NOT NULL,
  count INTEGER NOT NULL,
  started INTEGER NOT NULL,
  finished INTEGER NOT NULL);
CREATE INDEX quizzes_by_route ON quizzes(route);
CREATE TABLE puzzles (
  id INTEGER PRIMARY KEY,
  letter TEXT NOT NULL,
  wrong_drops INTEGER NOT NULL,
  at INTEGER NOT NULL);
)sql"},
    // The training modes: exam results, options and the card box.
    {2, R"sql(
CREATE TABLE exams (
  id INTEGER PRIMARY KEY,
  score INTEGER NOT NULL,
  count INTEGER NOT NULL,
  duration_ms INTEGER NOT NULL,
  at INTEGER NOT NULL);
CREATE TABLE exam_mistakes (
  exam INTEGER NOT NULL,
  position INTEGER NOT NULL,
  letter TEXT NOT NULL,
  asked TEXT NOT NULL,
  answer TEXT NOT NULL,
  chosen TEXT NOT NULL,
  correct TEXT NOT NULL,
  PRIMARY KEY (exam, position)) WITHOUT ROWID;
CREATE TABLE options (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL) WITHOUT ROWID;
CREATE TABLE cards (
  letter TEXT NOT NULL,
  asked TEXT NOT NULL,
  answer TEXT NOT NULL,
  box INTEGER NOT NULL CHECK (box BETWEEN 1 AND 5),
  due TEXT NOT NULL,
  PRIMARY KEY (letter, asked, answer)) WITHOUT ROWID;
)sql"},
};

} // namespace

std::span<const Step> steps()
{
    return kSteps;
}

int currentVersion()
{
    return kSteps[std::size(kSteps) - 1].version;
}

} // namespace ProgressSchema
