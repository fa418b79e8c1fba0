// DISKERR code [write]: stays resident and meets the given write to a disk file (the first
// one unless told, counting from 1) with a critical error of that device error number
// (0 write-protect, 2 drive not ready, ...), raised through int 24h as DOS raises it, since
// DOSBox never raises one by itself.
// DISKERR /E number [write]: fails that write with the DOS error number, as DOS fails a call
// that meets no device error (0: carry set and no number at all).
#include "command_tail.h"
#include "stay_resident.h"

extern "C" void DiskErrArm(std::uint32_t code, std::uint32_t writes_before,
                           std::uint32_t plain_error);

namespace {

// Takes the word "/E" (either case) if it comes next.
bool NextIsPlainErrorSwitch(CommandTail& tail) {
    while (tail.position <= tail.length && TailByte(tail.position) == ' ') ++tail.position;
    if (tail.position + 1 > tail.length || TailByte(tail.position) != '/') return false;
    const std::uint8_t letter = TailByte(static_cast<std::uint8_t>(tail.position + 1));
    if (letter != 'E' && letter != 'e') return false;
    tail.position = static_cast<std::uint8_t>(tail.position + 2);
    return true;
}

}  // namespace

int main() {
    CommandTail tail = OpenCommandTail();
    const bool plain_error = NextIsPlainErrorSwitch(tail);
    std::uint32_t code = 0;
    std::uint32_t write = 1;
    if (!NextNumber(tail, code)) ExitWith(2);
    if (!NextNumber(tail, write)) write = 1;
    // DOS's device error numbers run from 0 to 0Fh, its error numbers up to FFh.
    if (code > (plain_error ? 0xFFu : 0x0Fu) || write == 0 || write > 0xFFFF) ExitWith(2);
    DiskErrArm(code, write - 1, plain_error ? 1 : 0);
    StayResident();
}
