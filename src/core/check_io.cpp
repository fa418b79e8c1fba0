#include "core/check_io.h"

#include "host/process.h"

void FormatFailureMessage(IoResult code, CheckSite site, char* out) {
    const char* head = "Runtime error ";
    std::uint8_t at = 0;
    while (head[at] != '\0') {
        out[at] = head[at];
        ++at;
    }
    out[at++] = static_cast<char>('0' + code / 100);
    out[at++] = static_cast<char>('0' + code / 10 % 10);
    out[at++] = static_cast<char>('0' + code % 10);
    out[at++] = ' ';
    out[at++] = 'a';
    out[at++] = 't';
    out[at++] = ' ';
    FormatCheckSiteLocation(site, out + at);
    at = static_cast<std::uint8_t>(at + kLocationLength);
    out[at++] = '.';
    out[at++] = '\r';
    out[at++] = '\n';
}

void CheckIo(IoResult result, CheckSite site) {
    if (result == kIoSuccess) return;
    char message[kFailureMessageLength];
    FormatFailureMessage(result, site, message);
    HostWriteStandardOutput(message, kFailureMessageLength);
    HostExit(result);
}
