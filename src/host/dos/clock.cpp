#include "host/clock.h"

#include "host/dos/real_mode.h"

void HostReadToday(CalendarDate* date) {
    Registers r{};
    r.ax = 0x2A00;
    CallInterrupt<0x21>(r);
    date->month = static_cast<std::uint16_t>((r.dx >> 8) & 0xFF);
    date->day = static_cast<std::uint16_t>(r.dx & 0xFF);
}
