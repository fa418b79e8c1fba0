#include "host/dos/real_mode.h"
#include "run/run_sequence.h"

// Arguments in the command tail and the environment are not read.
int main() {
    // From here on a failing drive fails the call instead of asking Abort, Retry, Fail.
    DosInstallCriticalErrorHandler();
    RunSequence();
}
