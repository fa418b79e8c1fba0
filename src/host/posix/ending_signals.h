#pragma once
#include <signal.h>

// The catchable signals whose default action ends the process and that come from outside the
// run (kill, a closing terminal, timers, resource limits). SIGINT is left out: Ctrl-C is only
// recorded, and acted on by the console. So are SIGPIPE and SIGXFSZ, ignored from the start so
// that a failed write comes back as a status.
sigset_t OutsideEndingSignals();
// The same kind of signal raised by the run's own faults; these cannot be held off.
sigset_t FaultSignals();
