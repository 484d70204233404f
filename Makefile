# Zentrik: `make run` to start the program, `make test` to build and run every test headless (the Windows suites
# under Wine included), `make windows` to build zentrik.exe for 32- and 64-bit Windows, `make package` to build the
# Debian package.
BUILD_DIR ?= build
BUILD_TYPE ?= Release
SANITIZE_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
# How long `make fuzz` runs each fuzz target; `make test` runs each for a few seconds.
FUZZ_SECONDS ?= 60
TEST_FUZZ_SECONDS ?= 3
WIN32_DIR ?= build-win32
WIN64_DIR ?= build-win64
# What each purpose needs from Debian's archive, on top of what building and running the Linux program needs:
# `make run` installs only RUN_PACKAGES.
RUN_PACKAGES := cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libcli11-dev
TEST_PACKAGES := libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth fonts-dejavu-core clang libclang-rt-14-dev
# wine32:i386 is Wine's 32-bit loader, which runs the 32-bit build; fonts-wine gives Wine's windows their own fonts.
WINDOWS_PACKAGES := g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix wine64 wine32:i386 fonts-wine googletest \
  libcli11-dev zip nsis
PACKAGE_PACKAGES := dpkg-dev file desktop-file-utils appstream lintian man-db
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps deps-run deps-test deps-windows deps-package configure build test test-sanitized test-windows fuzz run \
        bench screenshot package windows clean

# Installs whatever of $(1) is missing (checked with dpkg -s; apt-get update only when something is).
define install_packages
	@missing=$$(for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	fi
endef

# Everything every purpose needs.
deps: deps-run deps-test deps-windows deps-package

deps-run:
	$(call install_packages,$(RUN_PACKAGES))

# The tests and benchmarks of both systems (the Windows part needs the Windows build's packages too), the fuzzing and
# the packaging tests.
deps-test: deps-run deps-windows deps-package
	$(call install_packages,$(TEST_PACKAGES))
	@if ! locale -a 2>/dev/null | grep -qi '^en_US\.utf-\?8$$'; then \
	  dpkg -s locales >/dev/null 2>&1 || { $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends locales; }; \
	  echo "Generating the en_US.UTF-8 locale for the sort benchmark"; \
	  $(SUDO) sed -i 's/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen && $(SUDO) locale-gen >/dev/null; \
	fi

# wine32:i386 comes from the i386 architecture, added once; the package list is then read again, since it is missing.
deps-windows:
	@dpkg --print-foreign-architectures | grep -qx i386 || { echo "Adding the i386 architecture for wine32:i386"; \
	  $(SUDO) dpkg --add-architecture i386; }
	$(call install_packages,$(WINDOWS_PACKAGES))

deps-package: deps-run
	$(call install_packages,$(PACKAGE_PACKAGES))

configure: deps-run
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The plain suite, then the same suite built with AddressSanitizer and UBSan (any report fails, leaks included), then
# a short run of every fuzz target, then the Windows suites of both Windows builds under Wine.
test: deps-test build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	$(MAKE) test-sanitized
	$(MAKE) fuzz FUZZ_SECONDS=$(TEST_FUZZ_SECONDS)
	$(MAKE) test-windows

test-sanitized: deps-test
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZENTRIK_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)

# Every fuzz target (clang, libFuzzer, ASan and UBSan over the Qt-free core) for FUZZ_SECONDS seconds each; prints
# each target's executions. A finding fails the run and leaves its input under $(FUZZ_DIR)/fuzz/runs/<target>/findings.
fuzz: deps-test
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTRIK_FUZZ=ON \
	  -DZENTRIK_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	cd $(FUZZ_DIR) && ctest --output-on-failure -j $(JOBS)
	@cat $(FUZZ_DIR)/fuzz/runs/*/summary

run: build
	./$(BUILD_DIR)/app/zentrik

# Every benchmark on a Release build, with one RATIO line per ratio at the end; fails when one misses its goal.
bench: deps-test
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD_DIR) -j $(JOBS)
	$(call configure_windows,$(WIN64_DIR),x86_64,Release)
	cmake --build $(WIN64_DIR) -j $(JOBS)
	bench/run-all $(BUILD_DIR) $(WIN64_DIR)

# Regenerates the README's pictures of the main window on the demo mod folder, headless: the Linux window, and the
# Windows window of the 64-bit build under Wine on a display of its own, the demo mod copied into the build's Wine
# prefix where a player's game would be, so that the picture shows a player's folder and not this machine's. The
# prefix has Wine's own fonts (wine-run copies them in), Tahoma and Marlett, which draws the caption buttons.
SCREENSHOT_MOD := $(WIN64_DIR)/wine-prefix/drive_c/Games/Quake III Arena/kestro
screenshot: build deps-windows
	XDG_CONFIG_HOME=$$(mktemp -d) ./$(BUILD_DIR)/app/zentrik_screenshot examples/demo-mod docs/screenshot.png
	$(call install_packages,xvfb xauth)
	$(call configure_windows,$(WIN64_DIR),x86_64,$(BUILD_TYPE))
	cmake --build $(WIN64_DIR) -j $(JOBS) --target zentrik_screenshot
	$(WIN64_DIR)/wine-run --start && $(WIN64_DIR)/wine-run --stop
	rm -rf "$(SCREENSHOT_MOD)" && mkdir -p "$(SCREENSHOT_MOD)" && cp -R examples/demo-mod/. "$(SCREENSHOT_MOD)"
	$(WIN64_DIR)/wine-gui-run $(WIN64_DIR)/app/zentrik_screenshot.exe 'C:\Games\Quake III Arena\kestro' \
	  Z:$(abspath docs/screenshot-windows.png); status=$$?; $(WIN64_DIR)/wine-run --stop; exit $$status

# The Debian package, $(BUILD_DIR)/zentrik_<version>_<arch>.deb, its dependencies computed from the program's libraries.
package: deps-package build
	cmake --build $(BUILD_DIR) --target package

# The Windows builds: the 32-bit one into $(WIN32_DIR) and the 64-bit one into $(WIN64_DIR), each with its tests and
# zentrik.exe, statically linked, and beside it the zip (zentrik-<version>-win32.zip, -win64.zip) and the installer
# (zentrik-<version>-win32-setup.exe, -win64-setup.exe).
define configure_windows
	cmake -S . -B $(1) -G Ninja -DCMAKE_BUILD_TYPE=$(3) -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-$(2)-w64-mingw32.cmake \
	  -DZENTRIK_LINUX_PROGRAM=$(abspath $(BUILD_DIR))/app/zentrik
endef

windows: deps-windows
	$(call configure_windows,$(WIN32_DIR),i686,$(BUILD_TYPE))
	cmake --build $(WIN32_DIR) -j $(JOBS)
	$(call configure_windows,$(WIN64_DIR),x86_64,$(BUILD_TYPE))
	cmake --build $(WIN64_DIR) -j $(JOBS)

# The Windows suites of both builds, one after the other, each in the build's own Wine prefix (the 32-bit build's a
# 32-bit one, under Wine's 32-bit loader; the 64-bit build's under wine64) and on a virtual display of its own; a
# failing build does not keep the other from running. The reports of the programs are compared with the Linux
# program's when it is built. WINDOWS_TEST_BUILDS=$(WIN64_DIR) tests one build alone.
# A kernel without IA-32 emulation refuses every 32-bit program, Wine's 32-bit loader among them, with "Exec format
# error": there the 32-bit build's suites are skipped, and said to be; any other failure to run them fails the run.
WINDOWS_TEST_BUILDS ?= $(WIN32_DIR) $(WIN64_DIR)
WINE32_LOADER := /usr/lib/wine/wine
test-windows: deps-windows
	$(call configure_windows,$(WIN32_DIR),i686,$(BUILD_TYPE))
	cmake --build $(WIN32_DIR) -j $(JOBS)
	$(call configure_windows,$(WIN64_DIR),x86_64,$(BUILD_TYPE))
	cmake --build $(WIN64_DIR) -j $(JOBS)
	$(call install_packages,xvfb xauth)
	@failed=; \
	for dir in $(WINDOWS_TEST_BUILDS); do \
	  if [ "$$dir" = $(WIN32_DIR) ] && ! $(WINE32_LOADER) --version >/dev/null 2>&1 && \
	     $(WINE32_LOADER) --version 2>&1 | grep -q 'Exec format error'; then \
	    echo "SKIPPED: the Windows suites of $$dir: this kernel runs no 32-bit program (IA-32 emulation is off), so"; \
	    echo "Wine's 32-bit loader cannot start; the 32-bit build and its tests are built, not run."; \
	    continue; \
	  fi; \
	  echo "The Windows suites of $$dir:"; \
	  (cd $$dir && xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j $(JOBS)) || \
	    failed="$$failed $$dir"; \
	done; \
	[ -z "$$failed" ] || { echo "The Windows tests failed in:$$failed"; exit 1; }

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(WIN32_DIR) $(WIN64_DIR)
