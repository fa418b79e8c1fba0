// DISKERR code [write]: stays resident and meets the given write to a disk file (the first
// one unless told, counting from 1) with a critical error of that device error number
// (0 write-protect, 2 drive not ready, ...), raised through int 24h as DOS raises it, since
// DOSBox never raises one by itself.
#include "command_tail.h"
#include "stay_resident.h"

extern "C" void DiskErrArm(std::uint32_t code, std::uint32_t writes_before);

int main() {
    CommandTail tail = OpenCommandTail();
    std::uint32_t code = 0;
    std::uint32_t write = 1;
    if (!NextNumber(tail, code)) ExitWith(2);
    if (!NextNumber(tail, write)) write = 1;
    // DOS's device error numbers run from 0 to 0Fh.
    if (code > 0x0F || write == 0 || write > 0xFFFF) ExitWith(2);
    DiskErrArm(code, write - 1);
    StayResident();
}
