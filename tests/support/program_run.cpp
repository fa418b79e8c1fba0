#include "support/program_run.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "support/spawn.h"

namespace support {
namespace {

struct PlainChild {
    int stdout_fd;
    int stderr_fd;
    bool new_session;
    long file_size_limit;
};

int SetUpPlainChild(void* context, const char** stage) {
    const auto* child = static_cast<const PlainChild*>(context);
    if (child->new_session && ::setsid() < 0) return *stage = "setsid", errno;
    if (child->file_size_limit >= 0) {
        const rlimit limit{static_cast<rlim_t>(child->file_size_limit),
                           static_cast<rlim_t>(child->file_size_limit)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return *stage = "setrlimit", errno;
    }
    const int null_fd = ::open("/dev/null", O_RDONLY);
    if (null_fd < 0) return *stage = "open /dev/null", errno;
    if (::dup2(null_fd, 0) < 0 || ::dup2(child->stdout_fd, 1) < 0 ||
        ::dup2(child->stderr_fd, 2) < 0) {
        return *stage = "dup2", errno;
    }
    if (null_fd > 2) ::close(null_fd);
    return 0;
}

struct Pipe {
    int read_end = -1;
    int write_end = -1;
    Pipe() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
        }
        read_end = fds[0];
        write_end = fds[1];
    }
    ~Pipe() {
        detail::CloseQuietly(read_end);
        detail::CloseQuietly(write_end);
    }
};

// Reads what is there; closes the pipe at end of file or on error.
void ReadInto(int& fd, std::string& sink) {
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            sink.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && errno == EAGAIN) return;
        detail::CloseQuietly(fd);
        return;
    }
}

}  // namespace

TempDir::TempDir() {
    const char* base = ::getenv("TMPDIR");
    std::string pattern = (base != nullptr && *base != '\0') ? base : "/tmp";
    pattern += "/support-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp " + pattern + ": " + std::strerror(errno));
    }
    path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempDir::file(const std::string& name) const {
    return path + "/" + name;
}

ProgramRun RunProgram(const ProgramRunOptions& options) {
    std::vector<std::string> argv = options.prefix;
    argv.insert(argv.end(), options.argv.begin(), options.argv.end());
    const detail::ExecPlan plan =
        detail::MakeExecPlan(argv, options.working_directory, {}, options.extra_environment);

    Pipe out;
    Pipe err;
    PlainChild child{out.write_end, err.write_end, options.new_session, options.file_size_limit};
    ProgramRun run;
    const detail::Stopwatch clock;
    const pid_t pid = detail::Spawn(plan, &SetUpPlainChild, &child);
    detail::ChildWatcher watcher(pid);
    detail::CloseQuietly(out.write_end);
    detail::CloseQuietly(err.write_end);
    detail::SetNonBlocking(out.read_end);
    detail::SetNonBlocking(err.read_end);

    // A process the program left behind may hold the pipes open; after the program itself has
    // ended, wait only a little for their end of file.
    constexpr int kGraceAfterExitMs = 500;
    int stop_at_ms = options.timeout_ms;
    bool exit_seen = false;
    while (out.read_end >= 0 || err.read_end >= 0 || !watcher.reaped()) {
        if (!exit_seen && watcher.TryReap()) {
            exit_seen = true;
            run.elapsed_ms = clock.elapsed_ms();
            stop_at_ms = run.elapsed_ms + kGraceAfterExitMs;
        }
        if (clock.elapsed_ms() >= stop_at_ms) {
            if (!exit_seen) {
                watcher.KillAndReap(options.new_session);
                run.timed_out = true;
                run.elapsed_ms = clock.elapsed_ms();
                exit_seen = true;
                stop_at_ms = run.elapsed_ms + kGraceAfterExitMs;
                continue;
            }
            break;
        }
        if (out.read_end < 0 && err.read_end < 0 && exit_seen) break;
        pollfd entries[3] = {{out.read_end, POLLIN, 0},
                             {err.read_end, POLLIN, 0},
                             {exit_seen ? -1 : watcher.poll_fd(), POLLIN, 0}};
        const int cap = exit_seen ? -1 : watcher.poll_cap_ms();
        const int ready = ::poll(entries, 3, detail::TimeoutUntil(clock, stop_at_ms, cap));
        if (ready < 0 && errno != EINTR) {
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        if (ready <= 0) continue;
        if (entries[0].revents != 0) ReadInto(out.read_end, run.standard_output);
        if (entries[1].revents != 0) ReadInto(err.read_end, run.standard_error);
    }

    const int status = watcher.wait_status();
    if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.term_signal = WTERMSIG(status);
    return run;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read " + path);
    return bytes;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot create " + path);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

}  // namespace support
