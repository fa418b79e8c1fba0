#include "host/posix/signal_policy.h"

#include <signal.h>

#include <cerrno>

#include "host/posix/console_internal.h"

namespace {

// Plain enums, so that the table below needs no qualified names.
enum Stage { kStart, kConsole, kTerminal };
enum Action { kDefault, kIgnore, kRecordBreak, kSuspend, kResume, kRestoreAndDie };
// A signal ignored when the run started may stay ignored: the caller chose that (nohup, a
// scheduler that starts its jobs immune to Ctrl-C).
enum IgnoredAtStart { kStaysIgnored, kOverridden };
// While the bulletin files are written, a signal from outside that would end the run waits,
// so that a run leaves both files complete or both as they were; then it acts as it would
// have. The run's own faults cannot wait.
enum DuringTheWrites { kWaits, kActs };

// Stands for SIGRTMIN to SIGRTMAX, where the system has them (not macOS, not OpenBSD).
constexpr int kEveryRealTimeSignal = -1;

struct SignalRule {
    int signal;
    Stage stage;
    Action action;
    IgnoredAtStart ignored;
    DuringTheWrites writes;
};

// The whole policy. Without a terminal the signals that end a run keep their default action:
// only a terminal needs giving back.
constexpr SignalRule kRules[] = {
    // signal, set from, what it does, when ignored at start, while the bulletin is written
    // A reader of standard output that went away, or a file-size limit: the write fails and
    // the run ends with a status (101 for the limit, as for a full disk), never with a crash.
    {SIGPIPE, kStart, kIgnore, kOverridden, kActs},
    {SIGXFSZ, kStart, kIgnore, kOverridden, kActs},
    // Ctrl-C is only recorded: the console acts on it at its next write.
    {SIGINT, kConsole, kRecordBreak, kStaysIgnored, kActs},
    // A run sent to the background just after a foreground check must not be stopped by the
    // terminal call that follows (a write too, on a terminal set to tostop).
    {SIGTTOU, kTerminal, kIgnore, kOverridden, kActs},
    {SIGTSTP, kTerminal, kSuspend, kStaysIgnored, kActs},
    // Ignoring SIGCONT never kept a run from going on: it is handled whatever the caller chose.
    {SIGCONT, kTerminal, kResume, kOverridden, kActs},
    // From outside: kill, a closing terminal, timers, resource limits.
    {SIGTERM, kTerminal, kRestoreAndDie, kStaysIgnored, kWaits},
    {SIGHUP, kTerminal, kRestoreAndDie, kStaysIgnored, kWaits},
    {SIGQUIT, kTerminal, kRestoreAndDie, kStaysIgnored, kWaits},
    {SIGUSR1, kTerminal, kRestoreAndDie, kStaysIgnored, kWaits},
    {SIGUSR2, kTerminal, kRestoreAndDie, kStaysIgnored, kWaits},
    {SIGALRM, kTerminal, kRestoreAndDie, kStaysIgnored, kWaits},
    {SIGVTALRM, kTerminal, kRestoreAndDie, kStaysIgnored, kWaits},
    {SIGPROF, kTerminal, kRestoreAndDie, kStaysIgnored, kWaits},
    {SIGXCPU, kTerminal, kRestoreAndDie, kStaysIgnored, kWaits},
#ifdef SIGPOLL
    // SIGIO on Linux. The BSDs' SIGIO is discarded by default and is left alone.
    {SIGPOLL, kTerminal, kRestoreAndDie, kStaysIgnored, kWaits},
#endif
#if defined(SIGPWR) && defined(__linux__)
    // Only Linux ends a process on SIGPWR; NetBSD discards it.
    {SIGPWR, kTerminal, kRestoreAndDie, kStaysIgnored, kWaits},
#endif
#ifdef SIGSTKFLT
    {SIGSTKFLT, kTerminal, kRestoreAndDie, kStaysIgnored, kWaits},
#endif
#if defined(SIGRTMIN) && defined(SIGRTMAX)
    {kEveryRealTimeSignal, kTerminal, kRestoreAndDie, kStaysIgnored, kWaits},
#endif
    // The run's own faults.
    {SIGSEGV, kTerminal, kRestoreAndDie, kStaysIgnored, kActs},
    {SIGBUS, kTerminal, kRestoreAndDie, kStaysIgnored, kActs},
    {SIGFPE, kTerminal, kRestoreAndDie, kStaysIgnored, kActs},
    {SIGILL, kTerminal, kRestoreAndDie, kStaysIgnored, kActs},
    {SIGABRT, kTerminal, kRestoreAndDie, kStaysIgnored, kActs},
    {SIGTRAP, kTerminal, kRestoreAndDie, kStaysIgnored, kActs},
    {SIGSYS, kTerminal, kRestoreAndDie, kStaysIgnored, kActs},
#ifdef SIGEMT
    {SIGEMT, kTerminal, kRestoreAndDie, kStaysIgnored, kActs},
#endif
};

volatile sig_atomic_t break_requested = 0;
// The signal mask found when the bulletin writes began, put back when they end.
sigset_t mask_before_writes;

void Set(int signal_number, Action action);

void RecordBreak(int) {
    break_requested = 1;
}

// The handler is reset as it runs (SA_RESETHAND), so the signal raised again takes its default
// action once the handler returns.
void RestoreAndDie(int signal_number) {
    RestoreTerminal(TerminalRelease::kRunEndsBySignal);
    raise(signal_number);
}

// Ctrl-Z: the shell gets the terminal back as it was before the run, then the run stops.
void Suspend(int) {
    const int saved_errno = errno;
    RestoreTerminal(TerminalRelease::kRunStops);
    Set(SIGTSTP, kDefault);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);
    // Continued (bg or fg): the next Ctrl-Z is handled the same way.
    Set(SIGTSTP, kSuspend);
    errno = saved_errno;
}

void Resume(int) {
    const int saved_errno = errno;
    QuietTerminalAgain();
    errno = saved_errno;
}

// The one place a disposition is set. After the job-control handlers interrupted calls go on.
void Set(int signal_number, Action action) {
    struct sigaction disposition {};
    sigemptyset(&disposition.sa_mask);
    switch (action) {
        case kDefault:
            disposition.sa_handler = SIG_DFL;
            break;
        case kIgnore:
            disposition.sa_handler = SIG_IGN;
            break;
        case kRecordBreak:
            disposition.sa_handler = RecordBreak;
            break;
        case kSuspend:
            disposition.sa_handler = Suspend;
            disposition.sa_flags = SA_RESTART;
            break;
        case kResume:
            disposition.sa_handler = Resume;
            disposition.sa_flags = SA_RESTART;
            break;
        case kRestoreAndDie:
            disposition.sa_handler = RestoreAndDie;
            disposition.sa_flags = static_cast<int>(SA_RESETHAND);
            break;
    }
    sigaction(signal_number, &disposition, nullptr);
}

bool IgnoredNow(int signal_number) {
    struct sigaction found {};
    if (sigaction(signal_number, nullptr, &found) != 0) return false;
    return (found.sa_flags & SA_SIGINFO) == 0 && found.sa_handler == SIG_IGN;
}

void Apply(const SignalRule& rule, int signal_number) {
    if (rule.ignored == kStaysIgnored && IgnoredNow(signal_number)) return;
    Set(signal_number, rule.action);
}

// Calls `use(rule, signal)` for every signal the rule stands for.
template <class Use>
void ForEachSignal(const SignalRule& rule, Use use) {
    if (rule.signal != kEveryRealTimeSignal) {
        use(rule, rule.signal);
        return;
    }
#if defined(SIGRTMIN) && defined(SIGRTMAX)
    for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
        use(rule, signal_number);
    }
#endif
}

void SetSignalsOf(Stage stage) {
    for (const SignalRule& rule : kRules) {
        if (rule.stage == stage) ForEachSignal(rule, Apply);
    }
}

}  // namespace

void SetSignalsAtStart() {
    SetSignalsOf(kStart);
}

void SetSignalsForConsole() {
    SetSignalsOf(kConsole);
}

void SetSignalsForTerminal() {
    SetSignalsOf(kTerminal);
}

bool BreakRequested() {
    return break_requested != 0;
}

void HoldSignalsThatWait() {
    sigset_t waiting;
    sigemptyset(&waiting);
    for (const SignalRule& rule : kRules) {
        if (rule.writes != kWaits) continue;
        ForEachSignal(rule, [&waiting](const SignalRule&, int signal_number) {
            sigaddset(&waiting, signal_number);
        });
    }
    sigprocmask(SIG_BLOCK, &waiting, &mask_before_writes);
}

// A signal that came meanwhile is delivered here.
void ReleaseSignalsThatWaited() {
    sigprocmask(SIG_SETMASK, &mask_before_writes, nullptr);
}
