# Thin wrapper over CMake: `make run` starts the game, `make test` runs every test.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
  CMAKE_FLAGS += -DVORTAGO_WERROR=ON
endif

.PHONY: all deps build run test unit-asan bench fuzz clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/run && ../vortago

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) unit-asan

LSAN_ENV = LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp

unit-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DVORTAGO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS)
	$(LSAN_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS) --target vortago_tests
	cd $(ASAN_BUILD) && $(LSAN_ENV) ctest --output-on-failure -j $(JOBS) -L unit

bench: build
	$(BUILD)/bench/vortago_bench

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DVORTAGO_FUZZ=ON
	$(LSAN_ENV) cmake --build $(FUZZ_BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
