#include "support/spawn.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

extern char** environ;

namespace support::detail {
namespace {

std::string NameOf(const std::string& assignment) {
    const auto equals = assignment.find('=');
    if (equals == std::string::npos || equals == 0) {
        throw std::invalid_argument("environment entry is not NAME=value: " + assignment);
    }
    return assignment.substr(0, equals);
}

void Assign(std::vector<std::string>& environment, const std::string& assignment) {
    const std::string name = NameOf(assignment);
    for (auto& existing : environment) {
        if (existing.compare(0, name.size() + 1, name + "=") == 0) {
            existing = assignment;
            return;
        }
    }
    environment.push_back(assignment);
}

std::string LookUp(const std::vector<std::string>& environment, const std::string& name) {
    for (const auto& entry : environment) {
        if (entry.compare(0, name.size() + 1, name + "=") == 0) {
            return entry.substr(name.size() + 1);
        }
    }
    return {};
}

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

std::string ResolveProgram(const std::string& program,
                           const std::vector<std::string>& environment) {
    if (program.find('/') != std::string::npos) return program;
    std::string search = LookUp(environment, "PATH");
    if (search.empty()) search = "/usr/local/bin:/usr/bin:/bin";
    std::size_t begin = 0;
    while (begin <= search.size()) {
        std::size_t end = search.find(':', begin);
        if (end == std::string::npos) end = search.size();
        const std::string directory = end > begin ? search.substr(begin, end - begin) : ".";
        const std::string candidate = directory + "/" + program;
        if (IsExecutableFile(candidate)) return candidate;
        begin = end + 1;
    }
    throw std::runtime_error("program not found in PATH: " + program);
}

struct ExecFailure {
    int error;
    char stage[48];
};

void ReportAndExit(int report_fd, const char* stage, int error) {
    ExecFailure failure{};
    failure.error = error;
    std::strncpy(failure.stage, stage, sizeof failure.stage - 1);
    // Nothing useful can be done if this write fails; the exit status still says 127.
    [[maybe_unused]] const ssize_t written = ::write(report_fd, &failure, sizeof failure);
    ::_exit(127);
}

// The test process may run with signals ignored or blocked (a background job ignores SIGINT,
// for example), and both would be inherited across exec and falsify the program's behaviour.
void RestoreDefaultSignals() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int number = 1; number < NSIG; ++number) ::sigaction(number, &action, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

}  // namespace

ExecPlan MakeExecPlan(const std::vector<std::string>& argv, const std::string& working_directory,
                      const std::vector<std::string>& defaults,
                      const std::vector<std::string>& extra) {
    if (argv.empty() || argv.front().empty()) throw std::invalid_argument("argv is empty");
    ExecPlan plan;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        if (std::strchr(*entry, '=') != nullptr && **entry != '=') Assign(plan.environment, *entry);
    }
    for (const auto& assignment : defaults) Assign(plan.environment, assignment);
    for (const auto& assignment : extra) Assign(plan.environment, assignment);
    plan.path = ResolveProgram(argv.front(), plan.environment);
    plan.argv = argv;
    plan.working_directory = working_directory;
    return plan;
}

pid_t Spawn(const ExecPlan& plan, ChildSetup setup, void* context) {
    std::vector<char*> argv;
    for (const auto& argument : plan.argv) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& entry : plan.environment) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    // The close-on-exec report pipe tells a successful exec (EOF) from a failed one (a record).
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        throw std::runtime_error(std::string("fork: ") + std::strerror(error));
    }
    if (pid == 0) {
        ::close(report[0]);
        RestoreDefaultSignals();
        const char* stage = "setup";
        if (setup != nullptr) {
            const int error = setup(context, &stage);
            if (error != 0) ReportAndExit(report[1], stage, error);
        }
        if (!plan.working_directory.empty() && ::chdir(plan.working_directory.c_str()) != 0) {
            ReportAndExit(report[1], "chdir", errno);
        }
        ::execve(plan.path.c_str(), argv.data(), envp.data());
        ReportAndExit(report[1], "execve", errno);
    }
    ::close(report[1]);
    ExecFailure failure{};
    ssize_t got;
    do {
        got = ::read(report[0], &failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got > 0) {
        int ignored;
        while (::waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
        }
        failure.stage[sizeof failure.stage - 1] = '\0';
        throw std::runtime_error("cannot start " + plan.path + ": " + failure.stage + ": " +
                                 std::strerror(failure.error));
    }
    return pid;
}

ChildWatcher::ChildWatcher(pid_t pid) : pid_(pid) {
#ifdef SYS_pidfd_open
    pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd_ >= 0) ::fcntl(pidfd_, F_SETFD, FD_CLOEXEC);
#endif
}

ChildWatcher::~ChildWatcher() {
    if (!reaped_) KillAndReap(false);
    CloseQuietly(pidfd_);
}

bool ChildWatcher::TryReap() {
    if (reaped_) return true;
    int status = 0;
    pid_t result;
    do {
        result = ::waitpid(pid_, &status, WNOHANG);
    } while (result < 0 && errno == EINTR);
    if (result == pid_) {
        reaped_ = true;
        status_ = status;
    }
    return reaped_;
}

void ChildWatcher::KillAndReap(bool whole_group) {
    if (reaped_) return;
    if (whole_group) ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
    int status = 0;
    pid_t result;
    do {
        result = ::waitpid(pid_, &status, 0);
    } while (result < 0 && errno == EINTR);
    reaped_ = true;
    status_ = status;
}

int TimeoutUntil(const Stopwatch& clock, int target_ms, int cap_ms) {
    int wait = target_ms - clock.elapsed_ms();
    if (wait < 0) wait = 0;
    if (cap_ms >= 0 && wait > cap_ms) wait = cap_ms;
    return wait;
}

void SetNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

void CloseQuietly(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace support::detail
