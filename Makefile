# The two commands of the README: `make run` and `make test`.
BUILD := build
TEST_BUILD := build-test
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

# Skips the terminal tests that each take the credits' eleven seconds.
quick-test: test-build
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS) -LE slow

# CORVATH1.EXE for MS-DOS, built with the system's own g++ and binutils.
.PHONY: dos
dos:
	./dos/build.sh build-dos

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
	rm -rf $(BUILD) $(TEST_BUILD) build-bench build-dos demo/bulletins
