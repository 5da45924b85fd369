# make run   — install what is missing, build (Release) and start the app
# make test  — the same set-up, then the whole test suite through ctest
#              (the set-up and configure run once per build folder; see DEPS_STAMP)
# make fuzz  — libFuzzer on the database file for FUZZ_SECONDS (clang, build-fuzz/)
# make check-asan — the whole suite under AddressSanitizer + UBSan (build-asan/)
# make soak  — 200 quizzes and 100 puzzles through the real window; fails if memory grows
# make deb   — the Debian package, build/deb/kavrelin-trainer_<version>-1_amd64.deb
# make deb-check — that package on a fresh Debian 12 (debootstrap; slow, downloads, root)
# make windows       — the Windows zip, cross-built (needs the Qt from scripts/windows/build-qt.sh)
# make windows-check — that zip under Wine: unit tests, a quiz, a puzzle, the Lernstand
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure screenshots gallery assets bench clean soak fuzz check-asan deb deb-check windows windows-check

run: build
	./$(BUILD_DIR)/kavrelin-trainer

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)
	@if bash scripts/windows/ready.sh; then $(MAKE) windows-check; \
	else echo "Windows check skipped: no Qt for Windows in $(WIN_CACHE) (scripts/windows/build-qt.sh builds it)"; fi

# The set-up and the configure step run again only when needed: the set-up
# when the build folder is new or install-deps.sh changed since, the
# configure step when there is no cache yet or the set-up ran again. Later
# changes to the CMake files are picked up by `cmake --build` itself.
# `make deps` and `make configure` run them regardless.
DEPS_STAMP = $(BUILD_DIR)/.deps-installed
CMAKE_CACHE = $(BUILD_DIR)/CMakeCache.txt

deps:
	bash scripts/install-deps.sh
	mkdir -p $(BUILD_DIR) && touch $(DEPS_STAMP)

$(DEPS_STAMP): scripts/install-deps.sh
	bash scripts/install-deps.sh
	mkdir -p $(BUILD_DIR) && touch $@

configure: $(DEPS_STAMP)
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release

$(CMAKE_CACHE): $(DEPS_STAMP)
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release
	touch $@

build: $(CMAKE_CACHE)
	cmake --build $(BUILD_DIR) -j$(JOBS)

screenshots: build
	rm -rf $(BUILD_DIR)/screenshots
	xvfb-run -a -s "-screen 0 1920x1080x24" ./$(BUILD_DIR)/tools/kavrelin-screenshots $(BUILD_DIR)/screenshots $(FILTER)
	xvfb-run -a -s "-screen 0 1920x1080x24" ./$(BUILD_DIR)/tools/kavrelin-screenshots --other-renderer $(BUILD_DIR)/screenshots $(FILTER)

# The README's gallery, from a fresh run of the screenshots.
gallery: screenshots
	QT_QPA_PLATFORM=offscreen ./$(BUILD_DIR)/tools/kavrelin-screenshots --gallery $(BUILD_DIR)/screenshots docs/gallery

assets: $(CMAKE_CACHE)
	cmake --build $(BUILD_DIR) --target assets -j$(JOBS)

clean:
	rm -rf $(BUILD_DIR)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b" || true; done

soak: build
	QT_QPA_PLATFORM=offscreen QT_QUICK_CONTROLS_STYLE=Material KAVRELIN_SOAK_ROUNDS=100 ./$(BUILD_DIR)/tests/tst_soak

deb: build
	cpack -G DEB --config $(BUILD_DIR)/CPackConfig.cmake -B $(BUILD_DIR)/deb

# Installs the package into a minimal bookworm made by debootstrap and starts
# it there; run before a release (make test checks the package with lintian).
deb-check: build
	bash scripts/deb-check.sh $(BUILD_DIR)

FUZZ_SECONDS ?= 60
fuzz: build
	bash fuzz/run_fuzz.sh $(BUILD_DIR)/data/kavrelin/assets/KavrelinTrainerDB.db build-fuzz $(FUZZ_SECONDS)

# Qt keeps global objects alive until exit on purpose, so leak reports are
# switched off; every other ASan or UBSan finding fails the run.
ASAN_DIR ?= build-asan
SANITIZE = -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
check-asan: $(DEPS_STAMP)
	cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE)"
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(ASAN_DIR) -j$(JOBS)
	cd $(ASAN_DIR) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

# Windows, cross-built with mingw-w64 against a Qt built from Debian's source
# (scripts/windows/build-qt.sh, hours the first time; cached in WIN_CACHE).
WIN_CACHE ?= $(or $(KAVRELIN_CACHE),$(HOME)/.cache/kavrelin)
# The Windows scripts find the cache through scripts/windows/paths.sh.
export KAVRELIN_CACHE := $(WIN_CACHE)
WIN_DIR ?= build-windows
windows: build
	bash scripts/windows/make-windows.sh $(BUILD_DIR) $(WIN_DIR)

windows-check: windows
	WIN_BUILD=$(CURDIR)/$(WIN_DIR) bash scripts/windows/check.sh
