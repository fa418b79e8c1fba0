// schtasks.exe /Create ... /TR COMMAND, standing in for Windows' own, which wine lacks for /TR:
// it takes its arguments by the rules every Windows program's start-up code applies (so `\"`
// is a quote inside /TR), then runs COMMAND at once as the Task Scheduler runs a task's
// program: from the system folder, as one command line. Its status is COMMAND's; 2 without
// a /TR, 1 when COMMAND would not start.
#include <windows.h>

#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (_wcsicmp(argv[i], L"/TR") != 0) continue;
        wchar_t system_folder[MAX_PATH];
        if (GetSystemDirectoryW(system_folder, MAX_PATH) == 0) return 1;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcessW(nullptr, argv[i + 1], nullptr, nullptr, TRUE, 0, nullptr, system_folder,
                            &startup, &process)) {
            return 1;
        }
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD status = 1;
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return static_cast<int>(status);
    }
    return 2;
}
