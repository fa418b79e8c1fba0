// BREAKIN vector ticks: stays resident and, that many timer ticks later, puts the key "x" in
// the keyboard buffer and issues int 1Bh or int 23h once from the timer interrupt, as the
// keyboard BIOS and DOS do on Ctrl-Break, which DOSBox never delivers by itself.
#include "command_tail.h"

extern "C" void BreakInArm(std::uint32_t ticks, std::uint32_t vector);
extern "C" std::uint8_t __stack_top[];

int main() {
    CommandTail tail = OpenCommandTail();
    std::uint32_t vector = 0;
    std::uint32_t ticks = 0;
    if (!NextNumber(tail, vector) || !NextNumber(tail, ticks)) ExitWith(2);
    if ((vector != 0x1B && vector != 0x23) || ticks == 0 || ticks > 0xFFFF) ExitWith(2);
    BreakInArm(ticks, vector);
    std::uint16_t data_segment;
    asm("movw %%ds, %w0" : "=r"(data_segment));
    // Everything from the program segment prefix to the top of the stack stays.
    const std::uint32_t top = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(__stack_top));
    Registers r{};
    r.ax = 0x3100;
    r.dx = static_cast<std::uint32_t>(data_segment - dos_psp_segment) + (top + 15) / 16;
    CallInterrupt<0x21>(r);
    ExitWith(1);
}
