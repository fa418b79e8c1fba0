// error_map.exe: the Windows host's error map, built as the program builds it, applied to every
// system error number below 16384 (the system's own end below 16000); one line "NUMBER STATUS"
// each.
#include <cstdio>

#include "host/windows/error_numbers.h"

int main() {
    for (unsigned long error = 0; error < 16384; ++error) {
        std::printf("%lu %u\n", error, static_cast<unsigned>(ErrorCodeOf(error)));
    }
    return 0;
}
