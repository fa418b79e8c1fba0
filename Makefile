# The two commands of the README: `make run` and `make test`.
BUILD := build
TEST_BUILD := build-test
CLANG_BUILD := build-clang
FUZZ_SECONDS := 60
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test quick-test build test-build install bench bulletin-png clean

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

# One run in demo/, then the ANSI bulletin it wrote, shown on this terminal.
run: build
	mkdir -p demo/bulletins
	cd demo && ../$(BUILD)/corvath1; echo "corvath1 exit status: $$?"
	@if [ -f demo/bulletins/TODAY.ANS ]; then \
	    iconv -f CP437 -t UTF-8 demo/bulletins/TODAY.ANS; printf '\033[0m\n'; \
	fi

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
	./scripts/install-deps.sh cmake make g++
	cmake -S . -B build-dos -DCORVATH_DOS=ON >/dev/null
	cmake --build build-dos -j $(JOBS) --target corvath1_dos

# corvath1.exe for 64-bit Windows, cross-built with MinGW-w64.
.PHONY: windows
windows:
	./scripts/install-deps.sh cmake make g++-mingw-w64-x86-64
	cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
	    -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build build-windows -j $(JOBS)

# The packages and archives of a release, with their checksums, in dist/.
.PHONY: release
release:
	./scripts/install-deps.sh
	JOBS=$(JOBS) ./packaging/release.sh

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

bench:
	./scripts/install-deps.sh
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCORVATH_BENCH=ON >/dev/null
	cmake --build build-bench -j $(JOBS)
	./build-bench/bench/corvath_bench
	./bench/lean_figures.sh build-bench

# The README's picture: today's demo bulletin as a caller's terminal shows it.
bulletin-png: build
	mkdir -p demo/bulletins
	cd demo && setsid ../$(BUILD)/corvath1 </dev/null
	ansilove -q -o doc/bulletin.png demo/bulletins/TODAY.ANS

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(CLANG_BUILD) build-bench build-dos build-windows demo/bulletins \
	    build-release-* dist
