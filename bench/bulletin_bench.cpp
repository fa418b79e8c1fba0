// Building both renditions in memory, and a whole WriteBulletins into a temporary directory
// beside a baseline that writes the same bytes with the same number of write calls.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "bulletin/rendition.h"
#include "bulletin/write_bulletins.h"
#include "calendar/select_daily_item.h"

namespace {

struct Fixture {
    Configuration configuration{};
    DailyItem item{};
    std::string directory;

    Fixture() {
        char pattern[] = "/tmp/corvath-bench-XXXXXX";
        directory = mkdtemp(pattern);
        AssignText(configuration.BulletinDir, directory.data(), directory.size());
        AssignText(configuration.BulletinName, "TODAY", 5);
        const std::string footer = "Call us at 555-0100, 24 hours a day!";
        AssignText(configuration.FooterText, footer.data(), footer.size());
        SelectDailyItem(12, CalendarDate{12, 21}, item);
    }
    ~Fixture() {
        unlink((directory + "/TODAY.ANS").c_str());
        unlink((directory + "/TODAY.ASC").c_str());
        rmdir(directory.c_str());
    }
};

Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

void BM_BuildRenditions(benchmark::State& state) {
    Fixture& f = TheFixture();
    const BulletinContent content = {&f.item, &f.configuration.FooterText};
    Statement statement;
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const RenditionView* rendition : {&kAnsiRendition, &kPlainRendition}) {
            for (std::uint8_t n = 1; n <= rendition->count; ++n) {
                BuildRenditionStatement(*rendition, n, content, statement);
                bytes += statement.length;
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_BuildRenditions);

void BM_WriteBulletins(benchmark::State& state) {
    Fixture& f = TheFixture();
    for (auto _ : state) WriteBulletins(f.configuration, f.item);
}
BENCHMARK(BM_WriteBulletins);

// The same files, the same bytes, the same write calls, from statements prepared beforehand.
void BM_BaselineWrites(benchmark::State& state) {
    Fixture& f = TheFixture();
    const BulletinContent content = {&f.item, &f.configuration.FooterText};
    std::vector<std::string> ansi_statements, plain_statements;
    Statement statement;
    for (std::uint8_t n = 1; n <= kAnsiRendition.count; ++n) {
        BuildRenditionStatement(kAnsiRendition, n, content, statement);
        ansi_statements.emplace_back(statement.bytes, statement.length);
    }
    for (std::uint8_t n = 1; n <= kPlainRendition.count; ++n) {
        BuildRenditionStatement(kPlainRendition, n, content, statement);
        plain_statements.emplace_back(statement.bytes, statement.length);
    }
    const std::string ansi_path = f.directory + "/TODAY.ANS",
                      plain_path = f.directory + "/TODAY.ASC";
    for (auto _ : state) {
        for (const auto& [path, statements] :
             {std::pair{&ansi_path, &ansi_statements}, {&plain_path, &plain_statements}}) {
            const int fd = open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            for (const auto& s : *statements) {
                if (write(fd, s.data(), s.size()) < 0) state.SkipWithError("write failed");
            }
            close(fd);
        }
    }
}
BENCHMARK(BM_BaselineWrites);

}  // namespace

BENCHMARK_MAIN();
