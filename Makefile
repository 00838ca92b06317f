# The two set-up commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINDREST_WERROR=ON

WINDOWS_BUILD_DIR ?= build-windows

.PHONY: run test build bootstrap bench fuzz demo deb clean windows windows-test

run: build
	@bash scripts/run.sh $(BUILD_DIR)/kindrest

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure

build: bootstrap
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)
	cmake --build $(BUILD_DIR)

bootstrap:
	@sh scripts/bootstrap.sh

# Benchmarks run in a scratch folder of the build tree, so the program's
# start-up registration never lands in the real autostart folder.
bench: build
	for b in $(BUILD_DIR)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then \
	    sh tests/run-isolated.sh $(BUILD_DIR)/bench-runs "$$b" || exit 1; \
	  fi; \
	done

# The Debian package, into $(BUILD_DIR)/: apt install ./$(BUILD_DIR)/kindrest_*.deb
deb: build
	cd $(BUILD_DIR) && cpack -G DEB

# Screenshots of the program at work, on a virtual desktop, into build/demo/.
demo: build
	bash scripts/demo.sh $(BUILD_DIR)/kindrest $(BUILD_DIR)/demo

# Fuzzes the poem and settings loads and the nesting scan, FUZZ_SECONDS each,
# then replays everything found under valgrind.
FUZZ_SECONDS ?= 60
fuzz: build
	@sh scripts/bootstrap.sh fuzz
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DKINDREST_FUZZ=ON -DKINDREST_BUILD_TESTS=OFF -DKINDREST_BUILD_BENCH=OFF
	cmake --build build-fuzz
	sh fuzz/run.sh build-fuzz $(BUILD_DIR) $(FUZZ_SECONDS)

# Kindrest for Windows, cross-built on Debian: Kindrest.exe, the installer
# and the portable zip, into $(WINDOWS_BUILD_DIR)/. The first run builds Qt
# for MinGW from Debian's source package into ~/.cache/kindrest (see README).
windows:
	@sh scripts/bootstrap.sh windows
	sh scripts/windows/build.sh $(BUILD_DIR) $(WINDOWS_BUILD_DIR)

# Its unit tests and the installed program, under Wine on a virtual desktop.
windows-test: windows
	cd $(WINDOWS_BUILD_DIR) && ctest --output-on-failure

clean:
	rm -rf $(BUILD_DIR) build-fuzz $(WINDOWS_BUILD_DIR)
