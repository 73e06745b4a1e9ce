#!/bin/sh
# Runs a command in a session of its own with an empty, unlocked key store, far from the user's.
set -eu
HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT
export HOME XDG_RUNTIME_DIR="$HOME" XDG_DATA_HOME="$HOME/share" REEFSPIN_TEST_KEY_STORE=1
dbus-run-session -- sh -c 'printf scratch | gnome-keyring-daemon --unlock --components=secrets >/dev/null && "$@"' sh "$@"
