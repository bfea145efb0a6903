#!/usr/bin/env bash
# Runs a test program as a Wayland client of weston: headless, an output of
# the given size (e.g. 1280x720), weston's desktop shell with its panel, in a
# runtime folder of its own. The program reads what weston shows with
# weston-debug (weston runs with --debug for it).
#   run_on_weston.sh WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
# Exits 77 (skipped) only where weston cannot start here.
set -u
size=$1
shift
width=${size%x*}
height=${size#*x}

skip() {
  echo "SKIPPED: $*"
  exit 77
}

for tool in weston weston-debug; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (Debian package weston)"
done

runtime=$(mktemp -d)
chmod 700 "$runtime"
weston_pid=
cleanup() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT

# weston's log comes through a pipe, read line by line: it launches its
# shell once its socket is up. Whatever it writes afterwards is kept.
mkfifo "$runtime/log"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman \
  --width="$width" --height="$height" --shell=desktop-shell.so --socket=wayland-torv-test \
  --idle-time=0 --debug >"$runtime/log" 2>&1 &
weston_pid=$!
exec 3<"$runtime/log"
ready=0
while IFS= read -r line <&3; do
  echo "$line" >>"$runtime/weston.log"
  case $line in
    *"launching '"*weston-desktop-shell*) ready=1 && break ;;
  esac
done
if [ "$ready" != 1 ]; then
  echo "weston's log:"
  cat "$runtime/weston.log"
  weston_pid=
  skip "weston cannot start here"
fi
cat <&3 >>"$runtime/weston.log" &

export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-torv-test QT_QPA_PLATFORM=wayland
unset DISPLAY
# Settings in a folder of the test's own, never the user's.
export XDG_CONFIG_HOME=$runtime/config
"$@"
status=$?
if [ "$status" != 0 ]; then
  echo "weston's log:"
  cat "$runtime/weston.log"
fi
exit "$status"
