#pragma once
#include <cstdint>

// Calls into DOS and the BIOS, and access to memory outside the program's own segments.
// The compiler assumes DS = ES = SS throughout, so far memory goes through FS.

struct Registers {
    std::uint32_t ax;
    std::uint32_t bx;
    std::uint32_t cx;
    std::uint32_t dx;
    std::uint32_t si;
    std::uint32_t di;
};

struct InterruptResult {
    bool carry;
    bool zero;
};

// Some BIOSes use BP without saving it, so it is kept across the call here.
template <std::uint8_t Vector>
inline InterruptResult CallInterrupt(Registers& r) {
    InterruptResult result;
    asm volatile("pushl %%ebp\n\tint %[vector]\n\tpopl %%ebp"
                 : "=@ccc"(result.carry), "=@ccz"(result.zero), "+a"(r.ax), "+b"(r.bx),
                   "+c"(r.cx), "+d"(r.dx), "+S"(r.si), "+D"(r.di)
                 : [vector] "i"(Vector)
                 : "memory");
    return result;
}

// An offset into the data segment, as DOS wants it in DX.
inline std::uint32_t NearAddress(const void* pointer) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(pointer) & 0xFFFFu);
}

inline std::uint16_t ReadFarWord(std::uint16_t segment, std::uint16_t offset) {
    std::uint16_t value;
    asm volatile("movw %w1, %%fs\n\tmovw %%fs:(%k2), %w0"
                 : "=r"(value)
                 : "r"(segment), "r"(static_cast<std::uint32_t>(offset))
                 : "memory");
    return value;
}

inline std::uint32_t ReadFarLong(std::uint16_t segment, std::uint16_t offset) {
    std::uint32_t value;
    asm volatile("movw %w1, %%fs\n\tmovl %%fs:(%k2), %0"
                 : "=r"(value)
                 : "r"(segment), "r"(static_cast<std::uint32_t>(offset))
                 : "memory");
    return value;
}

inline void WriteFarWord(std::uint16_t segment, std::uint16_t offset, std::uint16_t value) {
    asm volatile("movw %w0, %%fs\n\tmovw %w1, %%fs:(%k2)"
                 :
                 : "r"(segment), "r"(value), "r"(static_cast<std::uint32_t>(offset))
                 : "memory");
}

// The interrupt handlers and their state live in the code segment (vectors.S).
extern "C" {
void DosInstallCriticalErrorHandler();
void DosInstallBreakHandlers();
void DosRestoreVectors();
std::uint32_t DosBreakRecorded();
// The device error number of the last critical error since the previous call, or 0xFFFF.
std::uint32_t DosTakeCriticalError();
}
