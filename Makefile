# The two commands of the README, and the steps they share.
BUILD ?= build
JOBS ?= $(shell nproc)
DEMO := $(BUILD)/demo

.PHONY: demo test setup build clean

# The main job: a new default menu written to a project file, described,
# and published as a web page.
demo: build
	mkdir -p $(DEMO)
	$(BUILD)/bin/halyard new --force $(DEMO)/menu.hmenu
	$(BUILD)/bin/halyard info $(DEMO)/menu.hmenu
	$(BUILD)/bin/halyard publish $(DEMO)/menu.hmenu $(DEMO)/site --folders 'js|js'
	@echo "Open $(abspath $(DEMO))/site/index.html in a browser to try the menu."

# Builds everything and runs every test.
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

setup:
	scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD)
