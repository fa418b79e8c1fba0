# The two commands of the README: `make run` and `make test`.
# Every build tree, named here alone (packaging/release.sh is handed the ones it uses).
BUILD := build
TEST_BUILD := build-test
CLANG_BUILD := build-clang
BENCH_BUILD := build-bench
DOS_BUILD := build-dos
WINDOWS_BUILD := build-windows
# One per architecture of a release: build-release-amd64 and so on.
RELEASE_BUILD := build-release
DEB_BUILD := build-deb
DIST := dist
FUZZ_SECONDS := 60
JOBS := $(shell nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || echo 2)

.PHONY: run test quick-test build test-build install uninstall deb bench bulletin-png clean

# The build's own output goes to a log, shown only when the build fails.
build:
	@mkdir -p $(BUILD) && cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >$(BUILD)/make.log 2>&1 && \
	    cmake --build $(BUILD) -j $(JOBS) >>$(BUILD)/make.log 2>&1 || { cat $(BUILD)/make.log; exit 1; }

# One run in demo/ (the credits), then the ANSI bulletin it wrote and the exit status, on its
# own line in the terminal's colours: the 24 rows and that line fill an 80x25 screen, title
# row included.
DEMO := demo
run: build
	@mkdir -p $(DEMO)/bulletins
	@cd $(DEMO) && $(abspath $(BUILD))/corvath1; status=$$?; \
	    if [ -f bulletins/TODAY.ANS ]; then \
	        [ -t 1 ] && printf '\033[0m\033[H\033[2J'; \
	        iconv -f CP437 -t UTF-8 bulletins/TODAY.ANS; \
	    fi; \
	    printf '\033[0mcorvath1 exit status: %s' "$$status"; \
	    [ -t 1 ] && [ "$$(tput lines 2>/dev/null || echo 25)" -le 25 ] || echo; \
	    exit 0

test-build:
	./scripts/install-deps.sh
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DCORVATH_TESTS=ON -DCORVATH_SANITIZE=ON >/dev/null
	cmake --build $(TEST_BUILD) -j $(JOBS)

test: test-build
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory clang-test
	$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=30

# Skips the terminal tests that each take the credits' eleven seconds.
quick-test: test-build
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS) -LE slow

# The same build and quick tests with clang, and the configuration reader's fuzz target (which
# has the sanitizers of its own). The rest goes without them here: clang's AddressSanitizer
# and a preloaded fake clock can deadlock at start-up. The emulated platforms and the
# package are the same whichever compiler built the tests, so they are left out.
.PHONY: clang-test-build clang-test fuzz
clang-test-build:
	./scripts/install-deps.sh
	cmake -S . -B $(CLANG_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	    -DCORVATH_TESTS=ON -DCORVATH_FUZZ=ON -DCORVATH_PLATFORM_TESTS=OFF >/dev/null
	cmake --build $(CLANG_BUILD) -j $(JOBS)

clang-test: clang-test-build
	cd $(CLANG_BUILD) && ctest --output-on-failure -j $(JOBS) -LE slow

# Fuzzes the configuration reader for FUZZ_SECONDS (`make fuzz FUZZ_SECONDS=600`).
fuzz: clang-test-build
	./tests/fuzz/run_fuzz.sh $(CLANG_BUILD)/tests/fuzz/configuration_fuzz $(FUZZ_SECONDS) \
	    $(CLANG_BUILD)/fuzz

# CORVATH1.EXE for MS-DOS, built with the system's own g++ and binutils.
.PHONY: dos
dos:
	./scripts/install-deps.sh dos
	cmake -S . -B $(DOS_BUILD) -DCORVATH_DOS=ON >/dev/null
	cmake --build $(DOS_BUILD) -j $(JOBS) --target corvath1_dos

# corvath1.exe for 64-bit Windows, cross-built with MinGW-w64 as the preset in
# CMakePresets.json says (the tests build it by the same preset).
.PHONY: windows
windows:
	./scripts/install-deps.sh windows
	cmake --preset windows -B $(WINDOWS_BUILD) >/dev/null
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# The packages and archives of a release, with their checksums, in dist/.
.PHONY: release
release:
	./scripts/install-deps.sh
	JOBS=$(JOBS) RELEASE_BUILD=$(RELEASE_BUILD) DOS_BUILD=$(DOS_BUILD) \
	    WINDOWS_BUILD=$(WINDOWS_BUILD) DIST=$(DIST) ./packaging/release.sh

# The stripped program and its manual page, under /usr/local unless PREFIX says otherwise;
# `make uninstall` removes the files the last `make install` wrote (its manifest lists them).
install: build
	@echo "Installing into $(or $(PREFIX),/usr/local) (make install PREFIX=... for another prefix)"
	cmake --install $(BUILD) --strip --prefix "$(or $(PREFIX),/usr/local)"

# The manifest has one path a line, the last without its line end: read and rm as POSIX has
# them, since macOS and the BSDs have no xargs -d.
uninstall:
	@[ -f $(BUILD)/install_manifest.txt ] || { echo "Nothing to uninstall: no $(BUILD)/install_manifest.txt"; exit 1; }
	@while IFS= read -r file || [ -n "$$file" ]; do \
	    rm -f "$$file" && echo "removed $$file" || exit 1; \
	done <$(BUILD)/install_manifest.txt
	rm -f $(BUILD)/install_manifest.txt

# The Debian package for this machine's architecture alone, into dist/; installs only the
# packages that this needs. The one of an earlier tree goes first, so that the README's install
# line names this one alone.
deb:
	./scripts/install-deps.sh deb
	rm -f $(DIST)/corvath1_*_$$(dpkg --print-architecture).deb
	JOBS=$(JOBS) ./packaging/deb/build-deb.sh $$(dpkg --print-architecture) $(DEB_BUILD) $(DIST)

bench:
	./scripts/install-deps.sh
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DCORVATH_BENCH=ON >/dev/null
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./$(BENCH_BUILD)/bench/corvath_bench
	./bench/lean_figures.sh $(BENCH_BUILD)
	./bench/long_line.sh $(BENCH_BUILD)

# The README's picture: today's demo bulletin as a caller's terminal shows it.
bulletin-png: build
	mkdir -p demo/bulletins
	cd demo && setsid ../$(BUILD)/corvath1 </dev/null
	ansilove -q -o doc/bulletin.png demo/bulletins/TODAY.ANS

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(CLANG_BUILD) $(BENCH_BUILD) $(DOS_BUILD) $(WINDOWS_BUILD) \
	    $(RELEASE_BUILD)-* $(DEB_BUILD) $(DIST) demo/bulletins
