#pragma once
#include <cstdint>

// Every status the program ends with. A failed file operation ends it with its error code:
// the DOS error number the host's own failure stands for, kDiskFull for a write that stores
// fewer bytes than it was handed, kDeviceError plus the device's error number.

// A complete run, the configuration notice, --help and --version.
constexpr std::uint8_t kSuccessStatus = 0;
constexpr std::uint8_t kFileNotFound = 2;
constexpr std::uint8_t kPathNotFound = 3;
constexpr std::uint8_t kTooManyOpenFiles = 4;
constexpr std::uint8_t kAccessDenied = 5;
constexpr std::uint8_t kInvalidHandle = 6;
constexpr std::uint8_t kDiskFull = 101;
constexpr std::uint8_t kDeviceError = 150;
constexpr std::uint8_t kWriteProtected = kDeviceError + 0;
constexpr std::uint8_t kDriveNotReady = kDeviceError + 2;
constexpr std::uint8_t kGeneralFailure = kDeviceError + 12;
// The console window closed under the program: a hang-up, as a shell on Linux reports it.
constexpr std::uint8_t kHangUpStatus = 129;
// Ctrl-Break.
constexpr std::uint8_t kBreakStatus = 255;

// The outcome of a write the system took without a failure of its own, 0 for success: storing
// fewer bytes than it was handed means the disk is full.
constexpr std::uint8_t WriteOutcome(std::uint32_t stored, std::uint32_t handed) {
    return stored < handed ? kDiskFull : 0;
}
