#!/usr/bin/env bash
# Set up what building and running need, build and start Korvanda (as the tree's owner).
set -euo pipefail
. "$(dirname "$0")/tree.sh"
"$top/scripts/setup.sh"
exec "${as_owner[@]}" "$build/korvanda" "$@"
