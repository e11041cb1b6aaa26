#!/bin/sh
# quaro-sql binds exactly what it is given: only plain decimal numbers bind as numbers, everything
# else keeps its text; a parameter left out is an error naming it. Tools answer --help.
# Usage: quaro_sql_parameters.sh WORKDIR QUARO_PRODUCTDB QUARO_SQL [OTHER_TOOL ...]
set -u
work="$1"; productdb="$2"; sql="$3"; shift 3
db="$work/sql-parameters.db"
rm -rf "$db"* "$work/--help"
"$productdb" create --size 5 "$db" >/dev/null || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# option ~ NAME=VALUE ~ statement ~ the value line expected
while IFS='~' read -r option param statement expected; do
    got=$("$sql" --db "$db" "$option" "$param" "$statement" | sed -n 3p)
    [ "$got" = "$expected" ] || fail "$option $param $statement: got '$got', expected '$expected'"
done <<'CASES'
--param~V=01310100~select :V v from dual~01310100
--param~V=nan~select :V v from dual~nan
--param~V=inf~select :V v from dual~inf
--param~V= 7 ~select '[' || :V || ']' v from dual~[ 7 ]
--param~V=1e3~select :V v from dual~1e3
--param~V=12~select :V + 1 v from dual~13
--param~V=-2.5~select :V * 2 v from dual~-5
--param~V=00~select :V v from dual~00
--param~V=12345678901234567890~select :V v from dual~12345678901234567890
--param-text~V=1.50~select :V v from dual~1.50
CASES

# A parameter the statement names but the command line leaves out.
if "$sql" --db "$db" --param A=1 "select :A, :B v from dual" >/dev/null 2>"$work/err.txt"; then
    fail "missing parameter accepted"
fi
grep -q ':B' "$work/err.txt" || fail "missing parameter not named: $(cat "$work/err.txt")"

# Every tool answers --help on standard output and does nothing else.
for tool in "$sql" "$productdb" "$@"; do
    (cd "$work" && "$tool" --help >"$work/help.txt" 2>&1) || fail "$tool --help failed"
    grep -qi 'usage' "$work/help.txt" || fail "$tool --help printed no usage"
    [ ! -e "$work/--help" ] || fail "$tool --help created a file"
done
exit $failures
