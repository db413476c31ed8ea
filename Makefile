# make play  — run the game (a window, or the headless autoplay demo without a display)
# make test  — install what is missing, build and run the tests
# make bench — build and run the benchmarks
# make install PREFIX=/opt/zedline — install the game (PREFIX/bin/zedline and its content)
# make format / format-check — reformat the sources / only report files that differ (clang-format 14)
# make lint  — clang-tidy and clang's warnings over every source file (.clang-tidy), warnings as
#              errors; make clang-check is the same pass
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

lint: deps
	@scripts/lint -j $(JOBS)

# lint already puts every file through clang with the build's warnings; the old name stays.
clang-check: lint

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf build
