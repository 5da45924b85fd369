#pragma once

#include <span>

// The progress file's layout, as the steps that lead to each version.
// A file is ours when it carries `kProgressApplicationId`; its
// `PRAGMA user_version` says which steps it already has. Steps are only
// ever appended: a released step never changes.
namespace ProgressSchema {

constexpr int kApplicationId = 1264678514; // "Kavr"

struct Step
{
    int version; // the user_version after this step
    const char *sql;
};

std::span<const Step> steps();

// The tables of the current version with the columns our writes fill; a
// row is kept when these columns pass the table's checks.
struct Table
{
    const char *name;
    const char *columns;
};
std::span<const Table> tables();

// Earliest and latest times our writes store (2000-01-01 and 3000-01-01
// UTC, in ms): a clock outside them is wrong and is held at the edge.
constexpr long long kEarliestMs = 946684800000;
constexpr long long kLatestMs = 32503680000000;
// Longest exam our writes store: 100 days.
constexpr long long kLongestExamMs = 8640000000;

// The version a fresh or fully migrated file has.
int currentVersion();

} // namespace ProgressSchema
