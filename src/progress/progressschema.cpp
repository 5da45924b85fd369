/*
 * Holds the SQL scripts that build the store's tables version by version, and the column lists by
 * which rows are copied between layouts. A migration runs the scripts above the file's
 * user_version in array order and writes each new version itself, since no script here sets it.
 * Step 3 renames the seven tables to old_*; the migration then uses the table list to find each
 * old table, copy its rows into its namesake and drop it. Callers get views of constant static
 * data, so they share one description of the layout.
 */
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
    // Every table strict and checked, so no value our writes cannot produce
    // gets in. The old tables are kept as old_* for ProgressStore to carry
    // their valid rows over and drop them.
    {3, R"sql(
DROP INDEX answers_by_time;
DROP INDEX quizzes_by_route;
ALTER TABLE answers RENAME TO old_answers;
ALTER TABLE quizzes RENAME TO old_quizzes;
ALTER TABLE puzzles RENAME TO old_puzzles;
ALTER TABLE exams RENAME TO old_exams;
ALTER TABLE exam_mistakes RENAME TO old_exam_mistakes;
ALTER TABLE options RENAME TO old_options;
ALTER TABLE cards RENAME TO old_cards;
CREATE TABLE answers (
  id INTEGER PRIMARY KEY,
  route TEXT NOT NULL,
  letter TEXT NOT NULL,
  asked TEXT NOT NULL,
  answer TEXT NOT NULL,
  chosen TEXT NOT NULL,
  is_right INTEGER NOT NULL CHECK (is_right IN (0, 1)),
  at INTEGER NOT NULL CHECK (at BETWEEN 946684800000 AND 32503680000000)) STRICT;
CREATE INDEX answers_by_time ON answers(at);
CREATE TABLE quizzes (
  id INTEGER PRIMARY KEY,
  route TEXT NOT NULL,
  score INTEGER NOT NULL CHECK (score BETWEEN 0 AND count),
  count INTEGER NOT NULL CHECK (count BETWEEN 1 AND 1000000),
  started INTEGER NOT NULL CHECK (started BETWEEN 946684800000 AND 32503680000000),
  finished INTEGER NOT NULL CHECK (finished BETWEEN 946684800000 AND 32503680000000)) STRICT;
CREATE INDEX quizzes_by_route ON quizzes(route);
CREATE TABLE puzzles (
  id INTEGER PRIMARY KEY,
  letter TEXT NOT NULL,
  wrong_drops INTEGER NOT NULL CHECK (wrong_drops BETWEEN 0 AND 1000000),
  at INTEGER NOT NULL CHECK (at BETWEEN 946684800000 AND 32503680000000)) STRICT;
CREATE TABLE exams (
  id INTEGER PRIMARY KEY,
  score INTEGER NOT NULL CHECK (score BETWEEN 0 AND count),
  count INTEGER NOT NULL CHECK (count BETWEEN 1 AND 1000000),
  duration_ms INTEGER NOT NULL CHECK (duration_ms BETWEEN 0 AND 8640000000),
  at INTEGER NOT NULL CHECK (at BETWEEN 946684800000 AND 32503680000000)) STRICT;
CREATE INDEX exams_by_time ON exams(at);
CREATE TABLE exam_mistakes (
  exam INTEGER NOT NULL,
  position INTEGER NOT NULL CHECK (position BETWEEN 0 AND 1000000),
  letter TEXT NOT NULL,
  asked TEXT NOT NULL,
  answer TEXT NOT NULL,
  chosen TEXT NOT NULL,
  correct TEXT NOT NULL,
  PRIMARY KEY (exam, position)) STRICT, WITHOUT ROWID;
CREATE TABLE options (
  key TEXT PRIMARY KEY,
  value TEXT NOT NULL) STRICT, WITHOUT ROWID;
CREATE TABLE cards (
  letter TEXT NOT NULL,
  asked TEXT NOT NULL,
  answer TEXT NOT NULL,
  box INTEGER NOT NULL CHECK (box BETWEEN 1 AND 5),
  due TEXT NOT NULL CHECK (due IS date(due)),
  PRIMARY KEY (letter, asked, answer)) STRICT, WITHOUT ROWID;
)sql"},
};

// Each list serves as both the SELECT and the INSERT columns, so a name must exist in the old
// table as well as the new one: if one is missing, the SELECT fails and all the table's rows count
// as dropped. The copy counts commas to size its placeholders ("key, value" has one, giving two).
// Ids are listed so that exam_mistakes.exam still matches exams.id after the copy.
constexpr Table kTables[] = {
    {"answers", "id, route, letter, asked, answer, chosen, is_right, at"},
    {"quizzes", "id, route, score, count, started, finished"},
    {"puzzles", "id, letter, wrong_drops, at"},
    {"exams", "id, score, count, duration_ms, at"},
    {"exam_mistakes", "exam, position, letter, asked, answer, chosen, correct"},
    {"options", "key, value"},
    {"cards", "letter, asked, answer, box, due"},
};

} // namespace

// Rows are copied in this order, but no table has to precede another: mistakes without an exam are
// deleted only after the whole list is done.
std::span<const Table> tables()
{
    return kTables;
}

// Versions must ascend: a file at version 1 skips the first step, then runs 2 and 3. The scripts
// run inside the migration's transaction, so they must hold no BEGIN or COMMIT. SQLite keeps the
// CREATE text and the layout check compares it, so even changed spacing in step 3 makes existing
// files count as unknown.
std::span<const Step> steps()
{
    return kSteps;
}

// Taken from the last step, so appending one raises it: three steps now, index 2, version 3.
int currentVersion()
{
    return kSteps[std::size(kSteps) - 1].version;
}

} // namespace ProgressSchema
