#include "host/posix/signal_policy.h"

#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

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
// have. It waits a second at most: a write may never return. The run's own faults cannot wait.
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

// A thread blocked in a write that never returns (a FIFO nobody reads, a network mount that
// stopped answering) runs no handler, so the signals that wait for the writes are taken by a
// watchdog thread of its own instead. It gives the writes this long to finish, then ends the
// run as the signal would have.
constexpr long kGraceForTheWritesMs = 1000;
constexpr long kLookEveryMs = 10;
// Enough for a handler's calls, a fraction of the default; a tight address-space limit then
// still lets the thread start.
constexpr std::size_t kWatchdogStack = 64 * 1024;

// What the watchdog waits for: the signals that wait during the writes and Ctrl-C, less those
// the run ignores.
sigset_t watched;
// Tells the watchdog that the writes are over: a signal that ends nothing and that nothing else
// here uses.
constexpr int kWakeWatchdog = SIGURG;
pthread_mutex_t writes_lock = PTHREAD_MUTEX_INITIALIZER;
// Both under writes_lock.
bool writes_over = false;
int signal_taken_during_writes = 0;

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

namespace {

bool WritesOver() {
    pthread_mutex_lock(&writes_lock);
    const bool over = writes_over;
    pthread_mutex_unlock(&writes_lock);
    return over;
}

void SleepMs(long milliseconds) {
    timespec pause = {0, milliseconds * 1000000L};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

void DoNothing(int) {}

// The writes did not finish in time: the signal acts now, from this thread, with the writing
// thread wherever it is. Ctrl-C ends the run as a Ctrl-C does; any other signal gets its own
// action (the handler that gives the terminal back, or the default), which ends the process.
void EndTheRunBy(int signal_number) {
    if (signal_number == SIGINT) ActOnBreak();
    sigset_t just_that;
    sigemptyset(&just_that);
    sigaddset(&just_that, signal_number);
    pthread_sigmask(SIG_UNBLOCK, &just_that, nullptr);
    raise(signal_number);
}

void* WatchTheWrites(void*) {
    sigset_t awaited = watched;
    sigaddset(&awaited, kWakeWatchdog);
    int taken = 0;
    for (;;) {
        if (sigwait(&awaited, &taken) != 0) continue;
        pthread_mutex_lock(&writes_lock);
        const bool over = writes_over;
        if (!over && taken != kWakeWatchdog) signal_taken_during_writes = taken;
        pthread_mutex_unlock(&writes_lock);
        if (over) {
            // Taken just as the writes ended: handed back, for the writing thread to act on.
            if (taken != kWakeWatchdog) kill(getpid(), taken);
            return nullptr;
        }
        if (taken != kWakeWatchdog) break;
    }
    if (taken == SIGINT) RecordBreak(SIGINT);
    for (long waited = 0; waited < kGraceForTheWritesMs; waited += kLookEveryMs) {
        SleepMs(kLookEveryMs);
        // Finished in time: the writing thread delivers the signal (ReleaseSignalsThatWaited).
        if (WritesOver()) return nullptr;
    }
    // Held from here on, so that the writing thread cannot go on past the writes meanwhile.
    pthread_mutex_lock(&writes_lock);
    if (!writes_over) EndTheRunBy(taken);
    pthread_mutex_unlock(&writes_lock);
    return nullptr;
}

bool watchdog_running = false;
pthread_t watchdog;
struct sigaction wake_disposition_before;

// Without the watchdog (no thread could be started) the signals still wait, for as long as
// the writes take.
void StartTheWatchdog() {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return;
    pthread_attr_setstacksize(&attributes, kWatchdogStack);
    // A handler of its own, so that every system keeps the wake-up pending for sigwait (one
    // whose action is to ignore it may be discarded at once).
    struct sigaction wake {};
    sigemptyset(&wake.sa_mask);
    wake.sa_handler = DoNothing;
    sigaction(kWakeWatchdog, &wake, &wake_disposition_before);
    // Every signal blocked in the watchdog, so that the handlers keep running in the writing
    // thread as they always have; it only takes the watched ones, by sigwait.
    sigset_t everything;
    sigfillset(&everything);
    sigset_t writing_threads_mask;
    pthread_sigmask(SIG_BLOCK, &everything, &writing_threads_mask);
    watchdog_running = pthread_create(&watchdog, &attributes, WatchTheWrites, nullptr) == 0;
    pthread_sigmask(SIG_SETMASK, &writing_threads_mask, nullptr);
    pthread_attr_destroy(&attributes);
    if (!watchdog_running) sigaction(kWakeWatchdog, &wake_disposition_before, nullptr);
}

// No thread is left once the writes are over (a core dump, for one, then finds the run as it
// always was). The watchdog ends at once, or, when it is ending the run, holds the writes'
// lock meanwhile.
void StopTheWatchdog() {
    if (!watchdog_running) return;
    pthread_kill(watchdog, kWakeWatchdog);
    pthread_join(watchdog, nullptr);
    watchdog_running = false;
    sigaction(kWakeWatchdog, &wake_disposition_before, nullptr);
}

}  // namespace

void HoldSignalsThatWait() {
    sigset_t waiting;
    sigemptyset(&waiting);
    sigemptyset(&watched);
    bool any_watched = false;
    const auto wait_for = [&waiting, &any_watched](int signal_number) {
        sigaddset(&waiting, signal_number);
        // One the run ignores is never taken: it must not end the run after all.
        if (IgnoredNow(signal_number)) return;
        sigaddset(&watched, signal_number);
        any_watched = true;
    };
    // Ctrl-C waits too, recorded by the watchdog, so that it can be bounded as well.
    wait_for(SIGINT);
    for (const SignalRule& rule : kRules) {
        if (rule.writes != kWaits) continue;
        ForEachSignal(
            rule, [&wait_for](const SignalRule&, int signal_number) { wait_for(signal_number); });
    }
    // The wake-up, sent from outside, is only ever taken by the watchdog.
    sigaddset(&waiting, kWakeWatchdog);
    pthread_sigmask(SIG_BLOCK, &waiting, &mask_before_writes);
    if (any_watched) StartTheWatchdog();
}

// A signal that came meanwhile is delivered here; one the watchdog took, by raising it again
// (a Ctrl-C is then recorded twice, which changes nothing).
void ReleaseSignalsThatWaited() {
    pthread_mutex_lock(&writes_lock);
    writes_over = true;
    pthread_mutex_unlock(&writes_lock);
    StopTheWatchdog();
    const int taken = signal_taken_during_writes;
    pthread_sigmask(SIG_SETMASK, &mask_before_writes, nullptr);
    if (taken != 0) raise(taken);
}
