// The end of a resident helper: everything from the program segment prefix to the top of the
// stack, its hooks included, stays in memory, and the shell goes on.
#pragma once
#include <cstdint>

#include "command_tail.h"

extern "C" std::uint8_t __stack_top[];

[[noreturn]] inline void StayResident() {
    std::uint16_t data_segment;
    asm("movw %%ds, %w0" : "=r"(data_segment));
    const std::uint32_t top =
        static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(__stack_top));
    Registers r{};
    r.ax = 0x3100;
    r.dx = static_cast<std::uint32_t>(data_segment - dos_psp_segment) + (top + 15) / 16;
    CallInterrupt<0x21>(r);
    ExitWith(1);
}
