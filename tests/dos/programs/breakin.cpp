// BREAKIN vector ticks: stays resident and, that many timer ticks later, puts the key "x" in
// the keyboard buffer and issues int 1Bh or int 23h once from the timer interrupt, as the
// keyboard BIOS and DOS do on Ctrl-Break, which DOSBox never delivers by itself.
#include "command_tail.h"
#include "stay_resident.h"

extern "C" void BreakInArm(std::uint32_t ticks, std::uint32_t vector);

int main() {
    CommandTail tail = OpenCommandTail();
    std::uint32_t vector = 0;
    std::uint32_t ticks = 0;
    if (!NextNumber(tail, vector) || !NextNumber(tail, ticks)) ExitWith(2);
    if ((vector != 0x1B && vector != 0x23) || ticks == 0 || ticks > 0xFFFF) ExitWith(2);
    BreakInArm(ticks, vector);
    StayResident();
}
