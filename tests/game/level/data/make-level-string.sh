#!/usr/bin/env bash
# Makes a level string with the gzip and openssl commands, apart from the game's own code: gzip, then AES-256-CBC
# under the SHA-256 of the pass phrase with its first 16 bytes as IV, then URL-safe Base64 without padding.
# Usage: make-level-string.sh DOCUMENT.json [PASS_PHRASE]
set -euo pipefail
phrase=${2:-volley_marchward}
key=$(printf '%s' "$phrase" | openssl dgst -sha256 -hex | sed 's/^.*= //')
iv=${key:0:32}
gzip -9 -n -c "$1" | openssl enc -aes-256-cbc -K "$key" -iv "$iv" | openssl base64 -A | tr '+/' '-_' | tr -d '='
echo
