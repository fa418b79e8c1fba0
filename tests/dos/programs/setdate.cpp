// SETDATE year month day: sets the DOS date, since DOSBox starts with the host's.
#include "command_tail.h"

int main() {
    CommandTail tail = OpenCommandTail();
    std::uint32_t year = 0;
    std::uint32_t month = 0;
    std::uint32_t day = 0;
    if (!NextNumber(tail, year) || !NextNumber(tail, month) || !NextNumber(tail, day)) ExitWith(2);
    Registers r{};
    r.ax = 0x2B00;
    r.cx = year;
    r.dx = month << 8 | day;
    CallInterrupt<0x21>(r);
    // DOS answers FFh in AL for a date it does not take.
    ExitWith((r.ax & 0xFF) == 0 ? 0 : 1);
}
