#pragma once
// The local date-time of the system clock, from a UTC instant through the C
// library's time zone. Asking the zone costs far more than the rest of the
// clock, and a busy reader dates thousands of rows a second: the offset is
// kept for the UTC minute it was asked in. Every zone moves its offset on a
// whole minute (half-hour and 45-minute zones included), so the kept offset
// is the one the zone would give for any instant of that minute.
#include <cstdint>

namespace platform {

class ConvertisseurHeureLocale {
 public:
  // Days since 1899-12-30, local time, of AMsUtc milliseconds since 1970.
  double DepuisMsUtc(int64_t AMsUtc);

 private:
  int64_t FMinute = INT64_MIN;  // UTC minute of the kept offset
  int64_t FDecalageMs = 0;
};

}  // namespace platform
