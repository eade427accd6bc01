#!/usr/bin/env bash
# Runs the desktop's and the browser's run_signature and fails unless they print the same,
# census for census and run for run. Usage: compare.sh NATIVE_PROGRAM WASM_SCRIPT
set -euo pipefail
native=$("$1")
browser=$(node "$2")
if [ "$native" != "$browser" ]; then
    echo "FAIL: the builds differ; first differing lines (desktop, browser):"
    diff <(echo "$native") <(echo "$browser") | head -6
    exit 1
fi
echo "$(echo "$native" | grep -vc '^[sp]') censuses, $(echo "$native" | grep -c '^series-run')" \
    "series runs and $(echo "$native" | grep -c '^pixels') pictures identical in both builds;" \
    "$(echo "$native" | tail -1)"
