# Sourced by the test scripts. A test whose tool or service is missing fails: a skip would let the
# run report coverage that never happened. The developer may ask for the skip by name instead, in
# QUARO_TEST_SKIP (names separated by commas or blanks, e.g. QUARO_TEST_SKIP=xvfb,lintian); the
# script then exits 77, which CTest reports as skipped.
#   missing_for_tests SCRIPT NAME REASON
missing_for_tests() {
  local script=$1 name=$2 reason=$3 asked
  for asked in ${QUARO_TEST_SKIP//,/ }; do
    if [ "${asked,,}" = "${name,,}" ]; then
      echo "$script: $reason; skipped as QUARO_TEST_SKIP=$name asks"
      exit 77
    fi
  done
  echo "$script: $reason (set QUARO_TEST_SKIP=$name to skip instead)" >&2
  exit 1
}
