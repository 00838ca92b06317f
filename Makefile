# The two set-up commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINDREST_WERROR=ON

.PHONY: run test build bootstrap bench clean

run: build
	./$(BUILD_DIR)/kindrest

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
	sh tests/run-isolated.sh $(BUILD_DIR)/bench-runs $(BUILD_DIR)/bench/bench_settings

clean:
	rm -rf $(BUILD_DIR)
