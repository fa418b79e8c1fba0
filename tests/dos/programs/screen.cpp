// SCREEN DUMP: writes the 80x25 text screen to SCREEN.DMP: 4000 bytes of character and
// attribute pairs as video memory holds them, then the cursor's column and row, from 0, and
// 1 if a key waits in the keyboard buffer, else 0.
// SCREEN PAINT attribute: gives every cell that attribute and a blank, cursor at the top left.
#include "command_tail.h"

namespace {

constexpr std::uint16_t kCells = 80 * 25;
std::uint8_t dump[kCells * 2 + 3];
const char kDumpName[] = "SCREEN.DMP";

std::uint8_t Page() {
    Registers r{};
    r.ax = 0x0F00;
    CallInterrupt<0x10>(r);
    return static_cast<std::uint8_t>(r.bx >> 8);
}

std::uint16_t PageStart() { return ReadFarWord(0x0040, 0x004E); }

void Dump() {
    const std::uint16_t start = PageStart();
    for (std::uint16_t i = 0; i < kCells; ++i) {
        const std::uint16_t cell = ReadFarWord(0xB800, static_cast<std::uint16_t>(start + i * 2));
        dump[i * 2] = static_cast<std::uint8_t>(cell & 0xFF);
        dump[i * 2 + 1] = static_cast<std::uint8_t>(cell >> 8);
    }
    Registers r{};
    r.ax = 0x0300;
    r.bx = static_cast<std::uint32_t>(Page()) << 8;
    CallInterrupt<0x10>(r);
    dump[kCells * 2] = static_cast<std::uint8_t>(r.dx & 0xFF);
    dump[kCells * 2 + 1] = static_cast<std::uint8_t>(r.dx >> 8);
    r = Registers{};
    r.ax = 0x0100;
    dump[kCells * 2 + 2] = CallInterrupt<0x16>(r).zero ? 0 : 1;

    r = Registers{};
    r.ax = 0x3C00;
    r.dx = NearAddress(kDumpName);
    if (CallInterrupt<0x21>(r).carry) ExitWith(1);
    const std::uint32_t handle = r.ax & 0xFFFF;
    r = Registers{};
    r.ax = 0x4000;
    r.bx = handle;
    r.cx = sizeof dump;
    r.dx = NearAddress(dump);
    if (CallInterrupt<0x21>(r).carry || (r.ax & 0xFFFF) != sizeof dump) ExitWith(1);
    r = Registers{};
    r.ax = 0x3E00;
    r.bx = handle;
    if (CallInterrupt<0x21>(r).carry) ExitWith(1);
}

void Paint(std::uint8_t attribute) {
    const std::uint16_t start = PageStart();
    for (std::uint16_t i = 0; i < kCells; ++i) {
        WriteFarWord(0xB800, static_cast<std::uint16_t>(start + i * 2),
                     static_cast<std::uint16_t>(attribute << 8 | ' '));
    }
    Registers r{};
    r.ax = 0x0200;
    r.bx = static_cast<std::uint32_t>(Page()) << 8;
    CallInterrupt<0x10>(r);
}

}  // namespace

int main() {
    CommandTail tail = OpenCommandTail();
    std::uint32_t attribute = 0;
    // The first word picks the command by its first letter.
    while (tail.position <= tail.length && TailByte(tail.position) == ' ') ++tail.position;
    const std::uint8_t command = tail.position <= tail.length ? TailByte(tail.position) : 0;
    if (command == 'D' || command == 'd') {
        Dump();
    } else if (command == 'P' || command == 'p') {
        while (tail.position <= tail.length && TailByte(tail.position) != ' ') ++tail.position;
        if (!NextNumber(tail, attribute)) ExitWith(2);
        Paint(static_cast<std::uint8_t>(attribute));
    } else {
        ExitWith(2);
    }
    ExitWith(0);
}
