// The test helpers' arguments: the command tail in the program segment prefix, read as
// whitespace-separated words. Numbers are decimal unless written as hexadecimal with "h".
#pragma once
#include <cstdint>

#include "host/dos/real_mode.h"

extern "C" std::uint16_t dos_psp_segment;

struct CommandTail {
    std::uint8_t length;
    std::uint8_t position;
};

inline std::uint8_t TailByte(std::uint8_t index) {
    const std::uint16_t word = ReadFarWord(dos_psp_segment, static_cast<std::uint16_t>(0x80 + index));
    return static_cast<std::uint8_t>(word & 0xFF);
}

inline CommandTail OpenCommandTail() {
    return CommandTail{TailByte(0), 1};
}

// The next word as a number; false when the words have run out or it is no number.
inline bool NextNumber(CommandTail& tail, std::uint32_t& value) {
    while (tail.position <= tail.length && TailByte(tail.position) == ' ') ++tail.position;
    if (tail.position > tail.length) return false;
    std::uint32_t decimal = 0;
    std::uint32_t hexadecimal = 0;
    bool digits = false;
    for (; tail.position <= tail.length; ++tail.position) {
        std::uint8_t c = TailByte(tail.position);
        if (c == ' ' || c == '\r') break;
        if (c >= 'a' && c <= 'z') c = static_cast<std::uint8_t>(c - 'a' + 'A');
        if (c == 'H' && digits) {
            decimal = hexadecimal;
            continue;
        }
        std::uint32_t digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            return false;
        }
        decimal = decimal * 10 + digit;
        hexadecimal = hexadecimal * 16 + digit;
        digits = true;
    }
    value = decimal;
    return digits;
}

[[noreturn]] inline void ExitWith(std::uint8_t status) {
    Registers r{};
    r.ax = 0x4C00u | status;
    CallInterrupt<0x21>(r);
    __builtin_unreachable();
}
