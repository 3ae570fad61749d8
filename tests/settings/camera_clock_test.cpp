/*
 * Checks localInstant, which turns a date and a time of day into a time_t or into no value, with
 * fields far outside their usual ranges. Expected instants come from utcSeconds, which does its
 * own calendar arithmetic, and the tests set the zone to UTC so that both sides mean the same
 * instant. The second table runs only after a probe shows that the runtime converts instants
 * before 1970.
 */
#include "settings/camera_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>

#include "support/scoped_time_zone.h"

namespace kestro {
namespace {

constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();

// Seconds since the epoch of a UTC date and time in the proleptic Gregorian calendar, worked out
// here without the C library (days from civil, after H. Hinnant), for any year an int32 holds.
std::int64_t utcSeconds(std::int64_t year, std::int64_t month, std::int64_t day, std::int64_t hour,
                        std::int64_t minute, std::int64_t second) {
  // Counts years from March, so January and February belong to the year before and a leap day
  // comes last.
  year -= month <= 2 ? 1 : 0;
  // Division truncates towards zero, so negative years are shifted first to round down: year -1
  // gives -400 / 400 = -1, not 0.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  // March is month 0 here: for 15 May, (153 * 2 + 2) / 5 = 61 days precede May, and 14 more make
  // 75.
  const std::int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 146097 is the number of days in 400 years, and 719468 the days from 1 March of year 0 to the
  // epoch. For 2015-05-15 this is 5 * 146097 + 5553 - 719468 = 16570.
  const std::int64_t days = era * 146097 + dayOfEra - 719468;
  return ((days * 24 + hour) * 60 + minute) * 60 + second;
}

TEST(LocalInstant, NormalisesAnyFieldsOrSaysThereIsNoInstant) {
  static_assert(sizeof(std::time_t) == 8, "the far instants below need a 64-bit time_t");
  test::ScopedTimeZone zone("UTC");
  const struct {
    const char* what;
    ClockDate date;
    ClockTimeOfDay time;
    std::optional<std::int64_t> instant;
  } cases[] = {
      {"ordinary", {2015, 5, 15}, {12, 0, 0}, utcSeconds(2015, 5, 15, 12, 0, 0)},
      {"month 0 is December before", {2015, 0, 1}, {0, 0, 0}, utcSeconds(2014, 12, 1, 0, 0, 0)},
      {"month 25 is January after next", {2015, 25, 1}, {0, 0, 0}, utcSeconds(2017, 1, 1, 0, 0, 0)},
      {"smallest year", {int32Min, 1, 1}, {0, 0, 0}, std::nullopt},
      {"smallest year and month", {int32Min, int32Min, 1}, {0, 0, 0}, std::nullopt},
      {"largest year and month", {int32Max, int32Max, 1}, {0, 0, 0}, std::nullopt},
      {"past the largest year", {int32Max, 12, 31}, {int32Max, int32Max, int32Max}, std::nullopt},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    const std::optional<std::time_t> instant = localInstant(row.date, row.time);
    EXPECT_EQ(instant, row.instant);
  }
}

// The Windows C runtime converts only the years 1970 to 3000 and has no instant outside them;
// where the runtime reaches further, far fields normalise like near ones.
TEST(LocalInstant, NormalisesFarFieldsWhereTheRuntimeReachesThem) {
  test::ScopedTimeZone zone("UTC");
  if (!localInstant({1969, 12, 31}, {23, 59, 59})) {
    GTEST_SKIP() << "this C runtime converts no instant before 1970";
  }
  // Month int32Min lies 2147483649 months before January 2000, which is 178956971 years back and 3
  // months on, hence April. The row expecting -1 matters because mktime also returns -1 for
  // failure.
  const struct {
    const char* what;
    ClockDate date;
    ClockTimeOfDay time;
    std::optional<std::int64_t> instant;
  } cases[] = {
      {"the second before the epoch", {1969, 12, 31}, {23, 59, 59}, -1},
      {"smallest month",
       {2000, int32Min, 1},
       {0, 0, 0},
       utcSeconds(2000 - 178956971, 4, 1, 0, 0, 0)},
      {"largest month",
       {2000, int32Max, 1},
       {0, 0, 0},
       utcSeconds(2000 + 178956970, 7, 1, 0, 0, 0)},
      {"largest year", {int32Max, 1, 1}, {0, 0, 0}, utcSeconds(int32Max, 1, 1, 0, 0, 0)},
      {"largest day",
       {2000, 1, int32Max},
       {0, 0, 0},
       utcSeconds(2000, 1, 1, 0, 0, 0) + 86400 * (std::int64_t{int32Max} - 1)},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    const std::optional<std::time_t> instant = localInstant(row.date, row.time);
    EXPECT_EQ(instant, row.instant);
  }
}

}  // namespace
}  // namespace kestro
