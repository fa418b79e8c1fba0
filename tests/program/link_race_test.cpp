// A link swapped while root's runs judge it. Another account exchanges root's link to a file of
// root's with her own link to another file of root's, as fast as she can, while root runs the
// program again and again: each run follows the very link it judged, so it writes root's file
// or ends with status 5, and never writes through her link.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "program/program_binary.h"
#include "support/failure_message.h"
#include "support/linux_build.h"

namespace {

using support::ReadFile;
using support::WriteFile;

constexpr uid_t kNobody = 65534;
constexpr int kRuns = 1500;

// Exchanges the two names in `folder` until killed, as `uid`.
pid_t StartSwapping(const std::string& folder, uid_t uid) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (setgid(uid) != 0 || setuid(uid) != 0) _exit(2);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    for (;;) {
        if (renameat2(fd, "TODAY.ANS", fd, "decoy", RENAME_EXCHANGE) != 0) _exit(3);
    }
}

TEST(LinkRace, SwappedLinkIsNeverFollowed) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give links to other accounts";
    const support::TempDir dir;
    ASSERT_EQ(chmod(dir.path.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(dir.file("vault").c_str(), 0700), 0);
    constexpr char kVictim[] = "root's private file\n";
    WriteFile(dir.file("vault/victim"), kVictim);
    // Root's folder, in which she may rename entries.
    const std::string folder = dir.file("swap");
    ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    ASSERT_EQ(symlink("../vault/today", (folder + "/TODAY.ANS").c_str()), 0);
    ASSERT_EQ(symlink("../vault/victim", (folder + "/decoy").c_str()), 0);
    ASSERT_EQ(lchown((folder + "/decoy").c_str(), kNobody, kNobody), 0);
    WriteFile(dir.file("CORVATH1.CFG"), "swap\r\nTODAY\r\nfooter\r\n");

    const pid_t swapper = StartSwapping(folder, kNobody);
    ASSERT_GT(swapper, 0);
    const auto options = support::LinuxBuild(ProgramBinary(), dir.path);
    int followed = 0, refused = 0;
    for (int n = 0; n < kRuns; ++n) {
        const auto run = support::RunProgram(options);
        if (run.exit_status == 0) {
            ++followed;
        } else {
            ASSERT_EQ(run.exit_status, 5) << "run " << n << ": " << run.standard_error;
            ASSERT_EQ(run.standard_output, support::FailureMessage(5, kSiteAnsiCreate));
            ++refused;
        }
        if (ReadFile(dir.file("vault/victim")) != kVictim) {
            ADD_FAILURE() << "run " << n << " wrote through her link";
            break;
        }
    }
    int status = 0;
    const bool swapping = waitpid(swapper, &status, WNOHANG) == 0;
    kill(swapper, SIGKILL);
    waitpid(swapper, &status, 0);
    ASSERT_TRUE(swapping) << "the swapping stopped, status " << status;
    // Both links were met: the runs did race the swaps.
    EXPECT_GT(followed, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
