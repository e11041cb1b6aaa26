# The two commands a person needs: `make run` and `make test`.
.PHONY: all deps configure build check test bench bench-scale run test-asan clean format package fuzz references

all: build

deps:
	bash scripts/setup-deps

configure: deps
	cmake --preset default

build: configure
	cmake --build --preset default

# Checks that need no test run: formatting (pinned clang-format), every header of src/ compiling
# on its own, and includes pointing only down the layer order (docs/conventions.md).
check: configure
	scripts/check-format
	scripts/check-layers
	cmake --build --preset default --target check-headers

test: build check
	ctest --preset default
	scripts/fuzz regress

# Rewrites the reference pages of the reports (tests/<area>/reference-pages) from what the reports
# lay out now: after an intended change to a report, then review the diff before committing.
references: build
	QUARO_REWRITE_REFERENCES=1 ctest --preset default -R ReferencePages

# Every bench records its figures with their targets (bench/Targets.h); the run ends with one table
# of them and fails when a figure misses its target. A bench that fails does not stop the others.
BENCHES = quaro-bench quaro-bench-report quaro-bench-property-report quaro-bench-search quaro-bench-registry \
          quaro-bench-documents quaro-bench-postalcode quaro-bench-save quaro-bench-identifiers \
          quaro-bench-postgres quaro-bench-save-open-list
bench: export QUARO_BENCH_TARGETS = $(CURDIR)/build/bench-targets.tsv
bench: build
	rm -f $(QUARO_BENCH_TARGETS)
	@failed=""; for b in $(BENCHES); do ./build/bin/$$b || failed="$$failed $$b"; done; \
	  scripts/bench-verdict $(QUARO_BENCH_TARGETS) || failed="$$failed (targets)"; \
	  echo "The registry at 100 000 and 1 000 000 properties: make bench-scale (builds its demo databases once)"; \
	  if [ -n "$$failed" ]; then echo "make bench: failed:$$failed"; exit 1; fi

# The browse window on registries of 100 000 and 1 000 000 properties in one run, each time at the
# large size against the same at the small one (bench/scale_bench.cpp). Its demo databases are made
# once in build/bench-scale (the large one takes minutes and about 1.1 GB) and kept for later runs.
bench-scale: export QUARO_BENCH_TARGETS = $(CURDIR)/build/bench-scale-targets.tsv
bench-scale: build
	rm -f $(QUARO_BENCH_TARGETS)
	./build/bin/quaro-bench-scale --db-dir build/bench-scale
	scripts/bench-verdict $(QUARO_BENCH_TARGETS)

DEMO_DB ?= build/demo.db
POSTALCODE_PORT ?= 8089
# Creates the demo database when it is missing and opens the module through quaro-host; starts the
# postal code stand-in when the database takes postal codes from the web service (scripts/run-demo).
run: build
	scripts/run-demo $(DEMO_DB) $(POSTALCODE_PORT)

# The Debian package of the module, its host and tools (cmake/QuaroPackage.cmake), in build/.
package: build
	cd build && cpack

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

format:
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 -i

# The libFuzzer targets of fuzz/ (own build directory build-fuzz, clang with the sanitizers), each
# for FUZZ_SECONDS; `make test` runs them once over their corpus and kept crash inputs.
FUZZ_SECONDS ?= 60
fuzz: deps
	scripts/fuzz run $(FUZZ_SECONDS)

clean:
	rm -rf build build-asan build-fuzz
