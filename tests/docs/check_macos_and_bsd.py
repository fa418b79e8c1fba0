#!/usr/bin/env python3
"""The macOS and BSD page's commands and launchd job, taken from the page as they stand.

Every command its blocks give is one that system documents in a manual page of its own (the
table below, each entry looked up in that system's manual), and no entry is left over when
the page changes. The launchd job parses, names what the job needs, and runs the program as
launchd would: without a terminal, in the board's folder, its output added to the log.

Usage: check_macos_and_bsd.py PAGE PROGRAM
"""
import os
import plistlib
import re
import shlex
import subprocess
import sys
import tempfile

# The commands of each system's blocks and the manual page each comes from there. Those
# outside the base system say which package brings them.
MANUAL_PAGES = {
    "macOS": {
        "xcode-select": "xcode-select(1)",
        "brew": "brew(1), Homebrew's",
        "make": "make(1), GNU make of the command line tools",
        "sudo": "sudo(8)",
        "dscl": "dscl(1)",
        "grep": "grep(1)",
        "mkdir": "mkdir(1)",
        "chown": "chown(8)",
        "chmod": "chmod(1)",
        "cd": "sh(1), built in",
        "sh": "sh(1)",
        "printf": "printf(1)",
        "ls": "ls(1)",
        "awk": "awk(1)",
        "mv": "mv(1)",
        "plutil": "plutil(1)",
        "launchctl": "launchctl(1)",
        "wait": "sh(1), built in",
        "corvath1": "corvath1(1), installed by make install",
    },
    "FreeBSD": {
        "pkg": "pkg(8), which pkg(7) of the base system bootstraps",
        "gmake": "gmake(1), package gmake",
        "pw": "pw(8)",
        "mkdir": "mkdir(1)",
        "chown": "chown(8)",
        "cd": "sh(1), built in",
        "su": "su(1)",
        "printf": "printf(1)",
        "ls": "ls(1)",
        "vi": "vi(1)",
        "awk": "awk(1)",
        "mv": "mv(1)",
        "sh": "sh(1)",
        "wait": "sh(1), built in",
        "corvath1": "corvath1(1), installed by gmake install",
    },
    "NetBSD": {
        "pkgin": "pkgin(1), package pkgin",
        "useradd": "useradd(8)",
    },
    "OpenBSD": {
        "pkg_add": "pkg_add(1)",
        "useradd": "useradd(8)",
    },
}

SEPARATORS = {"&&", "||", "|", ";", "&"}
FAILURE_LINE = re.compile(r"Runtime error 003 at [0-9A-F]{4}:[0-9A-F]{4}\.\r\n")

failures = []


def fail(message):
    failures.append(message)


def blocks_by_system(page):
    """(system, language, lines) for each fenced block, the system being its ## heading."""
    system, language, lines, inside = None, None, [], False
    for line in open(page, encoding="utf-8").read().splitlines():
        if inside:
            if line.startswith("```"):
                yield system, language, lines
                inside = False
            else:
                lines.append(line)
        elif line.startswith("## "):
            system = line[3:]
        elif line.startswith("```"):
            language, lines, inside = line[3:], [], True


def commands_of(line):
    """The command words of a shell line, those it hands to sudo, su and sh -c included."""
    lexer = shlex.shlex(line, posix=True, punctuation_chars=True)
    lexer.whitespace_split = True
    words, found = list(lexer), []
    simple = []
    for word in words + [";"]:
        if word in SEPARATORS:
            found += commands_of_simple(simple)
            simple = []
        else:
            simple.append(word)
    return found


def commands_of_simple(words):
    while words and re.fullmatch(r"[A-Za-z_]+=.*", words[0]):
        words = words[1:]
    if not words:
        return []
    command = os.path.basename(words[0])
    rest = words[1:]
    if command == "sudo":
        while rest and rest[0].startswith("-"):
            rest = rest[2:] if rest[0] == "-u" else rest[1:]
        return [command] + commands_of_simple(rest)
    if command in ("sh", "su"):
        for i, word in enumerate(rest):
            if word.startswith("-") and "c" in word and i + 1 < len(rest):
                return [command] + commands_of(rest[i + 1])
    return [command]


def check_manual_pages(page):
    used = {system: set() for system in MANUAL_PAGES}
    for system, language, lines in blocks_by_system(page):
        if language == "xml":
            continue
        if system not in MANUAL_PAGES:
            fail(f"a block under '## {system}', a system the table does not know")
            continue
        for line in lines:
            if language == "crontab":
                line = line.split(None, 5)[5]
            used[system].update(commands_of(line))
    for system, table in MANUAL_PAGES.items():
        for command in sorted(used[system] - table.keys()):
            fail(f"{system}: '{command}' is in the page but has no manual page in the table")
        for command in sorted(table.keys() - used[system]):
            fail(f"{system}: '{command}' is in the table but no longer in the page")


def macos_block(page, language):
    for system, block_language, lines in blocks_by_system(page):
        if system == "macOS" and block_language == language:
            yield lines


def check_launchd_job(page, program):
    [plist_lines] = list(macos_block(page, "xml"))
    job = plistlib.loads("\n".join(plist_lines).encode("utf-8"))
    shell_lines = [line for block in macos_block(page, "sh") for line in block]
    shell = "\n".join(shell_lines)

    label = job.get("Label", "")
    job_file = f"/Library/LaunchDaemons/{label}.plist"
    for wanted in (f"launchctl bootstrap system {job_file}",
                   f"launchctl kickstart system/{label}"):
        if wanted not in shell:
            fail(f"the page loads no job of the label {label!r}: no '{wanted}'")
    arguments = job.get("ProgramArguments", [])
    if arguments != ["/usr/local/bin/corvath1"]:
        fail(f"ProgramArguments {arguments}: not the installed program alone")
    folder = job.get("WorkingDirectory", "")
    if f"mkdir -p {folder}/display" not in shell:
        fail(f"WorkingDirectory {folder!r} is not the board's folder that the page makes")
    for key, record in (("UserName", "Users"), ("GroupName", "Groups")):
        if f"dscl . -create /{record}/{job.get(key)} " not in shell:
            fail(f"{key} {job.get(key)!r} is no account or group that the page makes")
    if job.get("StartCalendarInterval") != {"Hour": 0, "Minute": 5}:
        fail(f"StartCalendarInterval {job.get('StartCalendarInterval')}: not 00:05 each day")
    log = job.get("StandardOutPath", "")
    if job.get("StandardErrorPath") != log or os.path.dirname(log) != folder:
        fail("standard output and error do not both go to one log in the board's folder")
    if failures:
        return

    # The job as launchd runs it: a session of its own (no terminal), the working directory,
    # both outputs added to the log. The page's paths become a board folder of the test's.
    nights = [
        ("a complete run", "display\r\nTODAY\r\nfooter\r\n", True, 0, r""),
        ("no bulletin folder", "display\r\nTODAY\r\nfooter\r\n", False, 3, FAILURE_LINE.pattern),
        ("LF line ends", "display\nTODAY\nfooter\n", True, 3,
         r"corvath1: CORVATH1.CFG: lines must end in CR LF, not LF: unix2dos CORVATH1.CFG\n"
         + FAILURE_LINE.pattern),
        ("no configuration", None, False, 0,
         r"corvath1: CORVATH1.CFG: CONFIGURATION FILE MISSING OR BAD\n"),
    ]
    for name, configuration, bulletin_folder, status, pattern in nights:
        with tempfile.TemporaryDirectory() as board:
            if configuration is not None:
                with open(os.path.join(board, "CORVATH1.CFG"), "w", newline="") as f:
                    f.write(configuration)
            if bulletin_folder:
                os.mkdir(os.path.join(board, "display"))
            log_path = os.path.join(board, os.path.relpath(log, folder))
            with open(log_path, "ab") as out:
                run = subprocess.run([program] + arguments[1:], cwd=board, stdin=subprocess.DEVNULL,
                                     stdout=out, stderr=out, start_new_session=True, timeout=10)
            text = open(log_path, encoding="latin-1", newline="").read()
            if run.returncode != status:
                fail(f"the job, {name}: status {run.returncode}, not {status}")
            if not re.fullmatch(pattern, text):
                fail(f"the job, {name}: the log holds {text!r}")
            written = os.path.exists(os.path.join(board, "display", "TODAY.ANS"))
            if written != (status == 0 and configuration is not None):
                fail(f"the job, {name}: bulletin {'written' if written else 'missing'}")


def main():
    page, program = sys.argv[1], os.path.abspath(sys.argv[2])
    check_manual_pages(page)
    check_launchd_job(page, program)
    for message in failures:
        print(f"FAIL: {message}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
