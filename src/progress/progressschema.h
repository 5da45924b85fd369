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

// The version a fresh or fully migrated file has.
int currentVersion();

} // namespace ProgressSchema
