#!/usr/bin/env bash
# Prepares the program folder the way ./run does before it opens the window:
# the program database, the help file, a vordanetto.ini with its keys empty
# when there is none and, given an archive text file, an
# archive built from it when the folder has no archive in use yet. An archive
# in use holds the player's own edits and updates: it is kept, and one line
# says which it is; --ricrea rebuilds it from the text, keeping the former one
# in a copy named with the date and time.
#   scripts/prepara-cartella.sh [--ricrea] [ARCHIVIO.txt]
# The programs are taken from VORDANETTO_BIN (default build/default/bin); the
# folder is VORDANETTO_CARTELLA, or the programs' folder.
set -euo pipefail
bin="${VORDANETTO_BIN:-$(cd "$(dirname "$0")/.." && pwd)/build/default/bin}"
folder="${VORDANETTO_CARTELLA:-$bin}"

usage() {
  echo "uso: ./run [--ricrea] [ARCHIVIO.txt]" >&2
  exit 2
}
ricrea=()
text=()
for arg in "$@"; do
  case "$arg" in
    --ricrea) ricrea=(--ricrea) ;;
    -*) usage ;;
    *) [ ${#text[@]} -eq 0 ] || usage; text=(--testo "$arg") ;;
  esac
done
[ ${#ricrea[@]} -eq 0 ] || [ ${#text[@]} -gt 0 ] || usage

mkdir -p "$folder"
"$bin/installa-vordanetto" "$folder" "${text[@]}" "${ricrea[@]}"
