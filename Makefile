# Entry points. `make play` and `make test` install what is missing, then build.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
CMAKE_FLAGS ?=
# `make install` puts the game under DESTDIR/PREFIX.
PREFIX ?= /usr/local
DESTDIR ?=


.PHONY: deps configure build play server install uninstall test test-normal test-asan bench format clean \
	web web-play
# The browser build (emscripten): its folder, and where `make web-play` listens.
WEB_BUILD ?= build-web
WEB_HOST ?= 127.0.0.1
WEB_PORT ?= 8787

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@bash scripts/play.sh $(BUILD) $(ARGS)

# The reference game server on 127.0.0.1:8787 with the development settings; the game reaches
# it with `make play ARGS="--config assets/config.dev.json"`.
server: build
	@mkdir -p $(BUILD)/server-dev
	@$(BUILD)/server/halvo-server --config server/dev-config.json \
		--db $(BUILD)/server-dev/feedback.db --host 127.0.0.1 --port 8787
# The game for the browser: installs emscripten and chromium when missing, builds the
# libraries from Debian's sources once (cached outside the checkout), then the page in
# $(WEB_BUILD)/site.
web:
	@bash scripts/web-build.sh $(WEB_BUILD) $(JOBS)

# The browser build served with the game server on one origin; prints the address to open.
web-play: web configure
	@cmake --build $(BUILD) -j $(JOBS) --target halvo_server
	@mkdir -p $(BUILD)/server-dev
	@echo "Open http://$(WEB_HOST):$(WEB_PORT)/ in a browser (Ctrl+C stops the server)"
	@$(BUILD)/server/halvo-server --config server/dev-config.json --web $(WEB_BUILD)/site \
		--db $(BUILD)/server-dev/feedback.db --host $(WEB_HOST) --port $(WEB_PORT)

install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall:
	@DESTDIR="$(DESTDIR)" bash scripts/uninstall.sh "$(PREFIX)"

test: deps
	@bash scripts/run-tests.sh $(BUILD) normal
	@bash scripts/run-tests.sh $(ASAN_BUILD) asan

test-normal: deps
	@bash scripts/run-tests.sh $(BUILD) normal

test-asan: deps
	@bash scripts/run-tests.sh $(ASAN_BUILD) asan

bench: deps
	@bash scripts/run-bench.sh build-release

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD) $(BUILD)-fuzz build-release $(WEB_BUILD)
