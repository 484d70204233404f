# Zentrik: `make run` to start the program, `make test` to build and run every test headless, `make package` to
# build the Debian package.
BUILD_DIR ?= build
BUILD_TYPE ?= Release
SANITIZE_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
# How long `make fuzz` runs each fuzz target; `make test` runs each for a few seconds.
FUZZ_SECONDS ?= 60
TEST_FUZZ_SECONDS ?= 3
PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev \
            libcli11-dev xvfb xauth fonts-dejavu-core dpkg-dev file desktop-file-utils appstream clang libclang-rt-14-dev \
            lintian man-db
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps configure build test test-sanitized fuzz run bench screenshot package clean

deps:
	@if ! locale -a 2>/dev/null | grep -qi '^en_US\.utf-\?8$$'; then \
	  dpkg -s locales >/dev/null 2>&1 || { $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends locales; }; \
	  echo "Generating the en_US.UTF-8 locale for the sort benchmark"; \
	  $(SUDO) sed -i 's/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen && $(SUDO) locale-gen >/dev/null; \
	fi
	@missing=$$(for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The plain suite, then the same suite built with AddressSanitizer and UBSan (any report fails, leaks included), then
# a short run of every fuzz target.
test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-sanitized
	$(MAKE) fuzz FUZZ_SECONDS=$(TEST_FUZZ_SECONDS)

test-sanitized: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZENTRIK_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# Every fuzz target (clang, libFuzzer, ASan and UBSan over the Qt-free core) for FUZZ_SECONDS seconds each; prints
# each target's executions. A finding fails the run and leaves its input under $(FUZZ_DIR)/fuzz/runs/<target>/findings.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTRIK_FUZZ=ON \
	  -DZENTRIK_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	cd $(FUZZ_DIR) && ctest --output-on-failure -j $(JOBS)
	@cat $(FUZZ_DIR)/fuzz/runs/*/summary

run: build
	./$(BUILD_DIR)/app/zentrik

# Every benchmark on a Release build, with one RATIO line per ratio at the end; fails when one misses its goal.
bench: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS)
	bench/run-all $(BUILD_DIR)

# Regenerates the README's picture of the main window on the demo mod folder, headless.
screenshot: build
	XDG_CONFIG_HOME=$$(mktemp -d) ./$(BUILD_DIR)/app/zentrik_screenshot examples/demo-mod docs/screenshot.png

# The Debian package, $(BUILD_DIR)/zentrik_<version>_<arch>.deb, its dependencies computed from the program's libraries.
package: build
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
