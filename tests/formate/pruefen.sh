#!/usr/bin/env bash
# Runs one real reader's test of the scheme formats (see pruefen.mjs) in a
# folder of its own, removed afterwards. Exits 77 (skipped) without node or
# the npm packages. Usage: pruefen.sh sass|tailwind|dtcg|chromium AUSGABE
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
if ! command -v node >/dev/null; then
    echo "SKIP: node is not installed (scripts/install-deps npm)"
    exit 77
fi
# Tailwind CSS 4 and Terrazzo 2 need node 20 or later; Debian 12's is 18.
if ! node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)'; then
    echo "SKIP: node $(node --version) is older than 20, which the tools need"
    exit 77
fi
if [[ ! -d "$hier/../node_modules" ]]; then
    echo "SKIP: the npm packages in tests/ are not installed (scripts/install-deps npm)"
    exit 77
fi
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
ln -s "$hier/../node_modules" "$ordner/node_modules"
node "$hier/pruefen.mjs" "$1" "$2" "$ordner"
