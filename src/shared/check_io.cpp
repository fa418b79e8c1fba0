#include "shared/check_io.h"

#include "host/process.h"

void FormatFailureMessage(IoResult code, CheckSite site, char* out) {
    BoundedText<kFailureMessageLength> message{};
    Append(message, kFailureHead);
    AppendDecimal(message, code, kFailureCodeDigits);
    Append(message, kFailureAt);
    char location[kLocationLength];
    FormatCheckSiteLocation(site, location);
    AppendText(message, location, kLocationLength);
    Append(message, kFailureTail);
    Append(message, kFileLineEnd);
    CopyBytes(out, message.bytes, message.length);
}

void CheckIo(IoResult result, CheckSite site) {
    if (result == kIoSuccess) return;
    char message[kFailureMessageLength];
    FormatFailureMessage(result, site, message);
    // Nobody is left to tell when standard output fails; the exit status still tells.
    HostWriteStandardOutput(message, kFailureMessageLength);
    HostExit(result);
}
