# make run   — install what is missing, build (Release) and start the app
# make test  — the same set-up, then the whole test suite through ctest
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure screenshots assets bench clean

run: build
	./$(BUILD_DIR)/kavrelin-trainer

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

screenshots: build
	rm -rf $(BUILD_DIR)/screenshots
	xvfb-run -a -s "-screen 0 1920x1080x24" ./$(BUILD_DIR)/tools/kavrelin-screenshots $(BUILD_DIR)/screenshots $(FILTER)

assets: configure
	cmake --build $(BUILD_DIR) --target assets -j$(JOBS)

clean:
	rm -rf $(BUILD_DIR)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b" || true; done
