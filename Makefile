# Thin wrapper over CMake: `make run` starts the game, `make test` runs every test, `make unit`
# the unit tests alone, `make install` installs the game, `make deb` builds its Debian package.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
DEB_BUILD ?= build-deb
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
# Writers killed in the middle of a save, in the crash test of saving.
KILL_TRIALS ?= 200
# Seconds each fuzzer runs in `make test`.
FUZZ_SECONDS ?= 20
# The long soak: ticks in all, soaks run at once, the first seed.
SOAK_TICKS ?= 1000000
SOAK_JOBS ?= 4
SOAK_SEED ?= 1
ifeq ($(CI),true)
  CMAKE_FLAGS += -DVORTAGO_WERROR=ON
endif

.PHONY: all deps test-deps build test-build run install deb test unit format-check unit-asan soak bench fuzz \
  fuzz-short clean

all: build

deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps --test

# A new build folder is a player's: the game without its tests. The test targets switch them on.
$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DVORTAGO_BUILD_TESTS=OFF $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

test-build: test-deps $(BUILD)/build.ninja
	cmake -S . -B $(BUILD) -DVORTAGO_BUILD_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/run && ../vortago

# Into CMAKE_INSTALL_PREFIX (/usr/local unless CMAKE_FLAGS sets it); DESTDIR=... stages it.
install: build
	cmake --install $(BUILD)

# The Debian package, from a build of its own for /usr without the tests.
deb:
	@scripts/install-deps --package
	cmake -S . -B $(DEB_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	  -DVORTAGO_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB

test: format-check test-build
	cd $(BUILD) && VORTAGO_KILL_TRIALS=$(KILL_TRIALS) ctest --output-on-failure -j $(JOBS)
	$(MAKE) unit-asan
	$(MAKE) fuzz-short

# The unit tests alone: a few seconds, for the edit-build-test loop.
unit: test-build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L unit

# Every tracked C++ file exactly as clang-format (the checked-in .clang-format) writes it.
format-check: test-deps
	git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 clang-format --dry-run --Werror

LSAN_ENV = LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp

unit-asan: test-deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DVORTAGO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)
	$(LSAN_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS) --target vortago_tests
	cd $(ASAN_BUILD) && $(LSAN_ENV) VORTAGO_KILL_TRIALS=$(KILL_TRIALS) ctest --output-on-failure -j $(JOBS) -L unit

# The automatic player and random input over all levels in the ASan + UBSan build.
soak: test-deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DVORTAGO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)
	$(LSAN_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS) --target vortago-sim assets
	scripts/soak $(ASAN_BUILD) $(SOAK_TICKS) $(SOAK_JOBS) $(SOAK_SEED)

# The benchmarks under Xvfb (a 4K screen, so that scaled presents fit), then the whole game at
# 1024x768 for BENCH_SECONDS of play, BENCH_RUNS times.
BENCH_SECONDS ?= 60
BENCH_RUNS ?= 3
XVFB = xvfb-run -a -s "-screen 0 $(1)x24 -noreset"
bench: test-build
	$(call XVFB,3840x2160) $(BUILD)/bench/vortago_bench
	$(call XVFB,1024x768) bench/game_bench.sh $(BUILD)/vortago $(BUILD)/run \
	  $(BUILD)/bench/first_frame_shim.so $(BENCH_SECONDS) $(BENCH_RUNS)

fuzz: test-deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DVORTAGO_FUZZ=ON
	$(LSAN_ENV) cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Every fuzzer for FUZZ_SECONDS from the checked-in seeds; the whole-game one with the pictures of
# the main build.
fuzz-short: fuzz test-build
	fuzz/run-short $(FUZZ_BUILD) $(FUZZ_SECONDS) $(JOBS) $(CURDIR)/$(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(DEB_BUILD)
