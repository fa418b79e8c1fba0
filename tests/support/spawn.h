// Process plumbing shared by the terminal and the plain runners. Internal to the support library.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace support::detail {

// Everything the child needs, prepared before fork() so that the child only makes system calls.
struct ExecPlan {
    std::string path;
    std::vector<std::string> argv;
    std::vector<std::string> environment;
    std::string working_directory;
};

// Resolves argv[0] through PATH (of the child's environment) and merges the environment:
// the current one, then `defaults`, then `extra`; a later NAME= replaces an earlier one.
ExecPlan MakeExecPlan(const std::vector<std::string>& argv, const std::string& working_directory,
                      const std::vector<std::string>& defaults,
                      const std::vector<std::string>& extra);

// Runs in the child after fork(), before exec. Returns 0 or an errno value; `stage` names the
// step that failed so that the parent's error message says what went wrong.
using ChildSetup = int (*)(void* context, const char** stage);

// Forks and execs. Returns once the exec has happened; throws std::runtime_error if the child
// could not be set up or the program could not be executed.
pid_t Spawn(const ExecPlan& plan, ChildSetup setup, void* context);

// Learns that the child has ended without touching process-wide signal handling: a pidfd where
// the kernel has one, otherwise a short polling tick.
class ChildWatcher {
  public:
    explicit ChildWatcher(pid_t pid);
    ~ChildWatcher();
    ChildWatcher(const ChildWatcher&) = delete;
    ChildWatcher& operator=(const ChildWatcher&) = delete;

    int poll_fd() const { return pidfd_; }  // -1 without a pidfd
    int poll_cap_ms() const { return pidfd_ >= 0 ? -1 : 5; }
    bool TryReap();  // true once the child has been waited for
    void KillAndReap(bool whole_group);
    bool reaped() const { return reaped_; }
    int wait_status() const { return status_; }

  private:
    pid_t pid_;
    int pidfd_ = -1;
    bool reaped_ = false;
    int status_ = 0;
};

class Stopwatch {
  public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    int elapsed_ms() const {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - start_)
                                    .count());
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

// Poll timeout until `target_ms`, never negative, capped by `cap_ms` when that is >= 0.
int TimeoutUntil(const Stopwatch& clock, int target_ms, int cap_ms);

void SetNonBlocking(int fd);
void CloseQuietly(int& fd);

}  // namespace support::detail
