#include "host/files.h"
#include "host/posix/signal_policy.h"

// An object of its own, apart from the signal policy, so that a test's own files host can
// stand in for this and files.cpp while the real console keeps the policy.

void HostBeginFileWrites() {
    HoldSignalsThatWait();
}

void HostEndFileWrites() {
    ReleaseSignalsThatWaited();
}
