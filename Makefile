# make play  — run the game (a window, or the headless autoplay demo without a display)
# make test  — install what is missing, build and run the tests
# make bench — build and run the benchmarks
# make clang-check — every source checked by clang++ too (syntax only; CI runs it)
# make install PREFIX=/opt/zedline — install the game (PREFIX/bin/zedline and its content)
# make format / format-check — reformat the sources / only report files that differ (clang-format 14)
# make lint  — clang-tidy over every source file (.clang-tidy), warnings as errors
PRESET ?= release
PREFIX ?= /usr/local
BUILD := build/$(PRESET)
# Let ccache reuse objects between clones of the repository in different folders.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

JOBS ?= $(shell nproc)
SOURCES = $(shell git ls-files '*.cpp' '*.h')

.PHONY: all deps configure build play test test-asan clang-check bench install format format-check lint clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@[ -f $(BUILD)/build.ninja ] || cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build $(BUILD)

play: build
	@$(BUILD)/zedline $(ARGS)

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

test-asan:
	@$(MAKE) --no-print-directory PRESET=asan test

# The render benchmarks need a display: without one they run inside a virtual X server.
bench: build
	@if [ -z "$$DISPLAY" ] && command -v xvfb-run >/dev/null; then \
		xvfb-run -a -s "-screen 0 1280x720x24" $(BUILD)/zedline_bench --benchmark_counters_tabular=true $(ARGS); \
	else \
		$(BUILD)/zedline_bench --benchmark_counters_tabular=true $(ARGS); \
	fi

format: deps
	@clang-format-14 -i $(SOURCES)

format-check: deps
	@clang-format-14 --dry-run --Werror $(SOURCES)

# Each file on its own, without precompiled headers or unity batches, so a missing include shows.
lint: deps
	@cmake -S . -B build/lint -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
		-DZEDLINE_UNITY_BUILD=OFF >/dev/null
	@run-clang-tidy-14 -p build/lint -j $(JOBS) -quiet -extra-arg=-Wshadow >build/lint/clang-tidy.log 2>&1 \
		|| { sed 's/\x1b\[[0-9;]*m//g' build/lint/clang-tidy.log | grep -E "(error|warning):" | sort -u; exit 1; }
	@echo "lint: clean"

clang-check: configure
	@scripts/clang-check $(BUILD)

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf build
