# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands of the README: `make run` and `make test`.
# Both install what is missing from Debian, configure and build.

# The Liberation 2 fonts: fonts-liberation2 on Debian 12, fonts-liberation
# from Debian 13 on (where fonts-liberation2 is only a transitional name).
FONTS := $(shell . /etc/os-release 2>/dev/null; [ "$${VERSION_ID:-12}" -ge 13 ] 2>/dev/null && echo fonts-liberation || echo fonts-liberation2)
# What building and running the two programs need: `make run` installs only
# these. The model's text is drawn with the free fonts the program's fonts map to.
RUN_PACKAGES := cmake g++ make qt6-base-dev libgl-dev libstb-dev
RUN_PACKAGES += $(FONTS) fonts-dejavu-core fonts-urw-base35 xdg-utils
# What the whole build and the package's checks need (also in the Debian build
# roots of `make install-test`). The same names on Debian 12 and 13.
BUILD_PACKAGES := cmake g++ make git
BUILD_PACKAGES += qt6-base-dev libgl-dev libgtest-dev
BUILD_PACKAGES += libstb-dev
BUILD_PACKAGES += dpkg-dev file lintian desktop-file-utils appstream
# What the tests need besides, one line per concern: `make test` installs all.
PACKAGES := $(sort $(RUN_PACKAGES) $(BUILD_PACKAGES))
PACKAGES += libbenchmark-dev
PACKAGES += xvfb xauth imagemagick
PACKAGES += openbox
PACKAGES += debootstrap
# The second compiler and the house style's tools.
PACKAGES += clang clang-format clang-tidy
PACKAGES += libreoffice-writer-nogui libreoffice-impress-nogui libreoffice-calc-nogui poppler-utils
PACKAGES += hunspell hunspell-ca
# The Debian releases `make install-test` builds and installs the package on.
RELEASES := bookworm trixie
# The browser: em++ and node for the WebAssembly build, fontTools to cut the
# page's fonts, the browsers of its tests.
PACKAGES += emscripten python3-fonttools chromium firefox-esr
BUILD    := build
DIST     := dist
JOBS     := $(shell nproc)
# Extra CMake options, on the command line or from the environment, e.g.
# -DBRIVANTO_WERROR=ON (as CI builds).
CMAKE_OPTIONS ?=
SUDO     := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)
BUILD_WEB := build-web
DIST_WEB  := dist-web
# emscripten's own scripts find their node modules (acorn) there, whichever node runs them.
WEB_ENV   := NODE_PATH=/usr/share/nodejs
PREFIX   := /usr/local

.PHONY: deps deps-run configure configure-run build programs dist run test bench bench-memory sanitize clean
.PHONY: install uninstall package install-test screenshots documents print-build-packages
.PHONY: web web-page web-bench-page web-test-deps bench-web test-web-all test-clang lint
# Installs what is missing of a list of Debian packages.
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

deps-run:
	$(call install_missing,$(RUN_PACKAGES))

deps:
	$(call install_missing,$(PACKAGES))
	@command -v npm > /dev/null || { $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends npm; }

# The tests are configured only where GoogleTest is installed (`make test`).
configure-run: deps-run
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_OPTIONS) > /dev/null

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_OPTIONS) > /dev/null

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Only the two programs, for `make run`.
programs: configure-run
	cmake --build $(BUILD) -j$(JOBS) --target Lumaret Vesmora

# The shipped folder: the launcher beside Arxius_models/, the simulator inside it.
dist: programs
	mkdir -p $(DIST)/Arxius_models
	if [ -d Arxius_models ]; then cp -r Arxius_models/. $(DIST)/Arxius_models/; fi
	cp $(BUILD)/Lumaret $(DIST)/Lumaret
	cp $(BUILD)/Vesmora $(DIST)/Arxius_models/Vesmora

run: dist
	cd $(DIST) && ./Lumaret

# The browser's tests that only CI runs (every script through the node runner,
# every viewport and Firefox) carry the label web-ci.
test: build dist
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS) --timeout 300 -LE web-ci

# The browser's tests that `make test` leaves to CI: every script through the
# node runner, the page at every viewport with axe-core, and in Firefox.
test-web-all: build dist
	cd $(BUILD) && ctest --output-on-failure -L web-ci -LE bench --timeout 3600

# The second compiler on what decides the model's numbers: the model, the
# toolkit, the services and the runners built with clang++ (warnings as errors
# under CMAKE_OPTIONS), then every runner script through the g++ and the
# clang++ runner, which must agree byte for byte. The Qt binding and the tests
# built with clang++ would only repeat the g++ run; clang's diagnostics over
# every unit come from clang-tidy in `make lint`.
test-clang: deps
	CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_OPTIONS) > /dev/null
	cmake --build build-clang -j$(JOBS) --target vesmora-headless lumaret-headless
	tools/dev/compare_runners.sh $(BUILD)/vesmora-headless build-clang/vesmora-headless

# The house style: formatting, clang-tidy's checks, the licence lines.
lint: build
	tools/dev/check_style.sh $(BUILD)

bench: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ./bench/brivanto_bench --benchmark_min_time=0.5

# The programs' peak memory against a minimal Qt window, under Xvfb.
bench-memory: build
	bash bench/memory/peaks.sh $(BUILD)

# The tests again under AddressSanitizer, UndefinedBehaviorSanitizer and the
# standard library's assertions, built by the second compiler, clang++, with
# light optimisation so that the whole experiments stay quick; then every
# runner script through the g++ runner and this one, which must agree byte for
# byte (the sanitizers change no arithmetic). The line tables are all the debug
# information a sanitizer's report needs to name the file and line. Left out, as they would only
# repeat the g++ run: the browser's tests (the page is built by em++, not by
# this build), the documents' tests (their work is the office suite's, in its
# own processes) and the package's file checks.
SANITIZE_SKIP := ^(Documents|OfficeSuite|package_)
sanitize: build deps
	CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -O1" -DBRIVANTO_SANITIZE=ON $(CMAKE_OPTIONS) > /dev/null
	cmake --build build-asan -j$(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS) --timeout 900 -LE web -E '$(SANITIZE_SKIP)'
	tools/dev/compare_runners.sh $(BUILD)/vesmora-headless build-asan/vesmora-headless

# `make install` (PREFIX=/usr/local, DESTDIR honoured) puts the shipped folder
# in PREFIX/lib/brivanto and the command in PREFIX/bin/brivanto; `make
# uninstall` removes what the last install put in place.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	DESTDIR="$(DESTDIR)" cmake -DMANIFEST=$(CURDIR)/$(BUILD)/install_manifest.txt -DPREFIX=$(PREFIX) -P packaging/uninstall.cmake

# The Debian package brivanto_VERSION+debN_amd64.deb of this machine's
# release (Debian 12 or 13), in $(BUILD)/packages/.
package: build
	rm -f $(BUILD)/packages/brivanto_*.deb
	cd $(BUILD) && cpack -G DEB -B $(CURDIR)/$(BUILD)/packages
	@ls $(BUILD)/packages/*.deb

# For each of RELEASES: the package of this tree and of the previous version,
# built in a build root of that release and checked there with its lintian;
# then installed with apt-get in a clean root of it, run as a pupil, upgraded
# from the previous version and purged. The releases run side by side (much of
# their time is spent waiting on the mirror and on dpkg), each into its own log,
# shown when both are over. Roots are kept in /var/cache/brivanto-roots.
install-test: deps
	@mkdir -p $(BUILD); pids=""; for r in $(RELEASES); do \
	  { JOBS=$(JOBS) bash packaging/release-packages.sh $$r $(BUILD)/releases/$$r && \
	    bash packaging/install-test.sh $(BUILD)/releases/$$r; } > $(BUILD)/install-test-$$r.log 2>&1 & \
	  pids="$$pids $$!"; \
	done; \
	status=0; for p in $$pids; do wait $$p || status=1; done; \
	for r in $(RELEASES); do cat $(BUILD)/install-test-$$r.log; done; exit $$status

print-build-packages:
	@echo $(BUILD_PACKAGES)

# The screenshots of the README and of the metainfo, made by the picture tool.
screenshots: build
	bash packaging/screenshots.sh $(BUILD)/vesmora-pictures docs/screenshots

# The shipped documents again from their sources in documents/ (the results are committed).
documents: build
	bash tools/generators/make_documents.sh $(BUILD)

# The page: dist-web/brivanto.html (one file), dist-web/site/ (the offline web
# app) and build-web/vesmora-headless.js (the runner for node). `web-page`
# builds only these, with the icons of the native build when it has them.
web: build
	$(MAKE) web-page

web-page:
	$(WEB_ENV) emcmake cmake -S . -B $(BUILD_WEB) -DCMAKE_BUILD_TYPE=Release \
	  -DBRIVANTO_DIST_WEB=$(abspath $(DIST_WEB)) -DBRIVANTO_ICON_DIR=$(abspath $(BUILD))/packaging/icons > /dev/null
	$(WEB_ENV) cmake --build $(BUILD_WEB) -j$(JOBS)

# The page with the benchmark's entry besides, build-web/bench-page/brivanto.html:
# only for bench-web, never shipped.
web-bench-page: web-page
	$(WEB_ENV) cmake --build $(BUILD_WEB) -j$(JOBS) --target web-bench-page

# The browser tests' node modules, exactly as the lock file pins them.
web-test-deps: deps
	cd tests/web && { [ -d node_modules ] && npm ls --silent > /dev/null 2>&1 || npm ci --no-audit --no-fund --silent; }

# The page's figures in Chromium beside the native ones, in one run.
bench-web: web web-bench-page web-test-deps
	node tests/web/bench.mjs --page $(DIST_WEB)/brivanto.html --bench-page $(BUILD_WEB)/bench-page/brivanto.html \
	  --native $(BUILD)/bench/brivanto_bench --runner $(BUILD_WEB)/vesmora-headless.js

clean:
	rm -rf $(BUILD) build-asan build-clang $(DIST) $(BUILD_WEB) $(DIST_WEB)
