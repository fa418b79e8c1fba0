#include "host/clock.h"

#include <time.h>

#include "host/posix/local_date.h"

namespace {

const char* const* kept_environment = nullptr;

}  // namespace

void KeepEnvironment(char** environment) {
    kept_environment = environment;
}

// The clock is read with clock_gettime, which faked clocks intercept. The local date is our
// own reckoning, the C library's to the second, without its allocator and stdio.
void HostReadToday(CalendarDate* date) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const ZoneOffset offset = LocalOffsetAt(kept_environment, now.tv_sec);
    LocalDateAt(now.tv_sec + offset.utc_offset - offset.leap_seconds, date);
}
