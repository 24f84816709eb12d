# The two commands a fresh machine needs: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
RUN_ARGS ?=

.PHONY: all deps configure build run test test-windowed test-sanitize test-sanitize-windowed bench format clean

all: build

deps:
	@./scripts/install-deps.sh

$(BUILD_DIR)/build.ninja: CMakeLists.txt
	@$(MAKE) --no-print-directory configure

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/app/stoker $(RUN_ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

# The windowed smoke test, on a virtual display when there is no real one.
WINDOWED_CTEST = ctest -L windowed --output-on-failure --timeout 120
test-windowed: build
	cd $(BUILD_DIR) && xvfb-run -a -s "-screen 0 1280x720x24" $(WINDOWED_CTEST)

# A second tree built with the address and undefined-behaviour sanitizers, and the tests run in it.
# -O1 keeps the stacks readable and the build quick. Besides bad reads and writes and leaks, it
# catches a listener writing to a test's local after the test returned (stack use after return)
# and a static built from another one not built yet (initialization order). Leaks inside system
# libraries (and only there) are suppressed by tests/lsan.supp. The tests that start the game
# binary pass these settings on to it through the environment.
SANITIZE_DIR ?= build-asan
SANITIZE_ENV = ASAN_OPTIONS=detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

$(SANITIZE_DIR)/build.ninja: CMakeLists.txt
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" -DSTOKER_SANITIZE=ON -DSTOKER_BENCHMARKS=OFF

test-sanitize: deps $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) --timeout 300

test-sanitize-windowed: test-sanitize
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) xvfb-run -a -s "-screen 0 1280x720x24" $(WINDOWED_CTEST)

bench: build
	./scripts/run-benchmarks.sh $(BUILD_DIR)

format:
	find app content game engine tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR)
