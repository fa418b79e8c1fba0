#pragma once
#include <cstdint>

// Every check after a file operation has its own site, and every site its own location in
// the failure message.
using CheckSite = std::uint8_t;

constexpr CheckSite kSiteReadBulletinDir = 0;
constexpr CheckSite kSiteReadBulletinName = 1;
constexpr CheckSite kSiteReadFooterText = 2;

// The statements of each rendition, as many as its table holds (the table's file checks it).
constexpr std::uint8_t kAnsiStatementCount = 35;
constexpr std::uint8_t kPlainStatementCount = 30;

constexpr CheckSite kSiteAnsiCreate = 3;
// Statement n (1-based) of the ANSI rendition.
constexpr CheckSite SiteAnsiStatement(std::uint8_t n) {
    return static_cast<CheckSite>(kSiteAnsiCreate + n);
}
constexpr CheckSite kSiteAnsiClose = kSiteAnsiCreate + kAnsiStatementCount + 1;
constexpr CheckSite kSitePlainCreate = kSiteAnsiClose + 1;
constexpr CheckSite SitePlainStatement(std::uint8_t n) {
    return static_cast<CheckSite>(kSitePlainCreate + n);
}
constexpr CheckSite kSitePlainClose = kSitePlainCreate + kPlainStatementCount + 1;
constexpr std::uint8_t kCheckSiteCount = kSitePlainClose + 1;

// The location of a site: four hex digits, a colon, four hex digits (9 characters).
constexpr std::uint8_t kLocationLength = 9;
void FormatCheckSiteLocation(CheckSite site, char* out);
