# Two commands do all the set-up on a fresh Debian 12 machine: `make play` and `make test`.
BUILD     ?= build
JOBS      ?= $(shell nproc)
# clang with its sanitizer runtimes builds the package fuzzer; xvfb gives the idle benchmark and the
# window test a display; libx11-dev lets the window ask the X server what SDL cannot tell.
DEB_PACKAGES = cmake g++ make pkg-config \
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev \
  libsqlite3-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev \
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core nginx-light \
  clang libclang-rt-dev xvfb libx11-dev
CMAKE_FLAGS ?=

.PHONY: all deps build play test bench clean content serve shots

all: build

# Installs what is missing (as root), or prints the one line to run.
deps:
	@missing=$$(for p in $(DEB_PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "installing: $$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $$missing; \
	  else \
	    echo "missing Debian packages; run:"; echo "  sudo apt-get install -y $$missing"; exit 1; \
	  fi; \
	fi

$(BUILD)/CMakeCache.txt: | deps
	PATH=/usr/bin:$$PATH cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

play: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found. Run headless instead, for example:"; \
	  echo "  $(BUILD)/roomescape --headless            # reads driver commands from standard input"; \
	  echo "  $(BUILD)/roomescape --headless --script tests/walkthroughs/<name>.script"; \
	else \
	  $(BUILD)/roomescape; \
	fi

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

# Checks rooms 10 and 11 with the game's own reader; writes their packages and digests under
# $(BUILD)/content (the game is built with the same digests).
content: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target content

# Serves $(BUILD)/content with nginx on http://127.0.0.1:$(SERVE_PORT)/, the game's default
# content server, until interrupted.
SERVE_PORT ?= 8765
serve: content
	content/content_server.sh serve $(BUILD)/content $(SERVE_PORT)

# Contact sheets of every walkthrough, each screen a player acts on: $(BUILD)/shots/NAME-N.png.
shots: build
	@mkdir -p $(BUILD)/shots && rm -f $(BUILD)/shots/*.png
	@for script in tests/walkthroughs/*.script; do \
	  name=$$(basename $$script .script); extra=; runner=tests/run_script.sh; game=$(BUILD)/roomescape; \
	  case $$name in shell_persist|*_stored) continue ;; demo*) game=$(BUILD)/tests/stage_demo ;; esac; \
	  seed=$$(sed -n 's/^#seed \([0-9]*\)$$/\1/p' $$script); [ -z "$$seed" ] || extra="$$extra --seed $$seed"; \
	  grep -q '^#@ ' $$script && runner=tests/net/run_net.sh; \
	  $$runner $$game $$script $$extra --sheets $(CURDIR)/$(BUILD)/shots/$$name >/dev/null \
	    || { echo "$$name: the walkthrough failed"; exit 1; }; \
	  echo "$(BUILD)/shots/$$name-*.png: $$(ls $(BUILD)/shots/$$name-*.png | wc -l) pages"; \
	done

bench: build
	@for b in $(BUILD)/bench/*_bench; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf $(BUILD)
