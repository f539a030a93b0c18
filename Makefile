# The two commands of the README, and the steps they share.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# The Qt application and the font caches live until the process ends.
SANITIZER_ENV := QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=$(abspath fuzz/lsan.supp):print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1 ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer
DEMO := $(BUILD)/demo

.PHONY: demo test setup setup-test setup-bench demo-build build sanitize-build fuzz clean bench manual

# The main job: a new default menu written to a project file, described,
# and published as a web page.
demo: demo-build
	mkdir -p $(DEMO)
	$(BUILD)/bin/halyard new --force $(DEMO)/menu.hmenu
	$(BUILD)/bin/halyard info $(DEMO)/menu.hmenu
	$(BUILD)/bin/halyard preview $(DEMO)/menu.hmenu $(DEMO)/preview.png
	@echo "The design-surface picture of the menu is $(DEMO)/preview.png"
	$(BUILD)/bin/halyard publish $(DEMO)/menu.hmenu $(DEMO)/site --folders 'js|js'
	@echo "Open $(abspath $(DEMO))/site/index.html in a browser to try the menu."

# Builds everything and runs every test: the unit and program tests, the
# browser tests (in three engines; a browser test that hangs fails after two
# minutes), the checks of the help manual, then the same unit tests
# under AddressSanitizer and UndefinedBehaviorSanitizer with every fuzz
# corpus replayed. The manual is built first and put beside both modules,
# so that the test of the Help button finds the real file.
test: build manual sanitize-build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	HALYARD_BUILD=$(abspath $(BUILD)) node --test --test-concurrency=4 --test-timeout=120000 e2e/tests/
	HALYARD_BUILD=$(abspath $(BUILD)) node --test e2e/manual/
	cp $(BUILD)/lib/libhalyard.pdf $(SANITIZE_BUILD)/lib/
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# Runs every fuzz target for FUZZ_SECONDS seconds.
fuzz: sanitize-build
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz.sh $(SANITIZE_BUILD)

# The benchmarks, with optimisation in their own build folder: one table of
# the figures against their goals, also kept as JSON there
# (bench/table.json).
BENCH_BUILD ?= build-bench
bench: setup-bench
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DHALYARD_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target halyard_bench halyard_bench_pugixml halyard_host
	python3 bench/report.py --build $(BENCH_BUILD) --run

# The help manual beside the module, $(BUILD)/lib/libhalyard.pdf, with its
# pictures taken from the real editor and published pages; the README's two
# pictures in docs/images/ are refreshed from the same set.
manual: build
	cmake --build $(BUILD) -j $(JOBS) --target halyard_manual_grabs
	scripts/build_manual.sh $(BUILD)

# What is installed: for the demo only, for the tests, for the benchmarks.
setup:
	scripts/setup.sh
setup-test:
	scripts/setup.sh --test
setup-bench:
	scripts/setup.sh --bench

# The module and the program alone, for the demo.
demo-build: setup
	cmake -S . -B $(BUILD) -G Ninja -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS)

# Everything with the tests.
build: setup-test
	cmake -S . -B $(BUILD) -G Ninja -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j $(JOBS)

sanitize-build: setup-test
	CC=clang-16 CXX=clang++-16 cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DHALYARD_SANITIZE=ON -DHALYARD_FUZZ=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(BENCH_BUILD)
