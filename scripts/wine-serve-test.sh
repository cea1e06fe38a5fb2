#!/usr/bin/env bash
# The Windows program's local server under Wine, switched on as a host would: the line
# `serve 0` in scoreboard-options.txt beside the exe (a folder with a Chinese name). The
# exe writes remote-control.txt beside itself; with its address and token this script
# checks the API as a stream deck and the streaming software meet it:
#   - clicks on 按钮9, 按钮21 and 按钮32 with the token answer 204 (never with a
#     cross-origin grant), and after each the board in /board.json and on the open
#     /events stream is the board.json that the Linux replay driver writes for the same
#     clicks, byte for byte;
#   - a click without the token or with a wrong one answers 401, under a Host that names
#     neither the listening address nor localhost with the port 403, on a name that is
#     no control 404, on an edit box 409, and the board stays as it was;
#   - the overlay page answers with HTML;
#   - Alt+F4 closes the window, the program ends with 0 and nothing listens any more.
# Requests go through bash's /dev/tcp, so nothing beyond what the Wine tests already
# need is installed.
#
# Exit status: 0 passed, 1 failed, 77 skipped (no Wine, mingw-w64, Xvfb or xdotool).
# Environment:
#   SCOREBOARD_REPLAY            the Linux replay driver (default build/scoreboard-replay,
#                                else built into build-winhost)
#   SCOREBOARD_WINE_NO_BUILD=1   use build-win/scoreboard.exe as it is
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

skip() {
  echo "wine-serve: SKIPPED: $*"
  echo "wine-serve: 0 passed, 0 failed, 1 skipped"
  exit 77
}
fail() {
  echo "wine-serve: FAILED: $*" >&2
  echo "wine-serve: 0 passed, 1 failed"
  exit 1
}

# shellcheck source=scripts/wine-common.sh
. "$root/scripts/wine-common.sh"
[ -n "$wine" ] && [ -n "$wineserver" ] || skip "Wine is not installed (scripts/install-windows-deps.sh)"
command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 || skip "mingw-w64 is not installed"
command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed"
command -v xdotool >/dev/null 2>&1 || skip "xdotool is not installed"

if [ "${SCOREBOARD_WINE_NO_BUILD:-0}" != 1 ]; then
  "$root/scripts/build-windows.sh" >/dev/null || fail "the Windows build failed"
fi
exe=$root/build-win/scoreboard.exe
[ -f "$exe" ] || fail "no $exe"
replay=$(replay_driver "$root") || fail "cannot build the Linux replay driver"

wine_work wine-serve

# The clicks sent through the API, in order: 按钮9 turns the host fee on, 按钮21 and 按钮32
# credit a gift to each team. After each, the board must be what the Linux replay driver
# shows for the same clicks.
clicks=(按钮9 按钮21 按钮32)

# The replay driver's board.json after the first N clicks.
expected_board() {
  local n=$1 dir=$work/replay-$1 script="" name
  for name in "${clicks[@]:0:n}"; do script+="click $name"$'\n'; done
  mkdir -p "$dir/overlay"
  printf '%s' "$script" | "$replay" --dir "$dir" --overlay-dir "$dir/overlay" >"$dir.out" 2>&1 ||
    fail "the replay driver failed: $(head -c 300 "$dir.out")"
  cat "$dir/overlay/board.json"
}

run_dir=$work/计分板
mkdir -p "$run_dir"
cp "$exe" "$run_dir/"
printf '\357\273\277# the stream deck clicks through the local server\r\nserve 0\r\n' \
  >"$run_dir/scoreboard-options.txt"

wine_display "$work" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
wine_prefix "$work" || fail "wineboot failed"
(cd "$run_dir" && exec "$wine" scoreboard.exe >"$work/exe.log" 2>&1) &
exe_pid=$!

remote=$run_dir/remote-control.txt
for _ in $(seq 1200); do
  grep -q '^token=' "$remote" 2>/dev/null && break
  kill -0 "$exe_pid" 2>/dev/null || fail "scoreboard.exe ended before writing remote-control.txt: $(head -c 500 "$work/exe.log")"
  sleep 0.1
done
grep -q '^token=' "$remote" 2>/dev/null || fail "no remote-control.txt with a token beside the exe within 120 s"
url=$(sed -n 's/^url=//p' "$remote" | tr -d '\r')
token=$(sed -n 's/^token=//p' "$remote" | tr -d '\r')
address=${url#http://}
address=${address%%/*}
port=${address##*:}
[[ "$address" == 127.0.0.1:* ]] && [[ "$port" =~ ^[0-9]+$ ]] && [ "$port" -gt 0 ] ||
  fail "remote-control.txt names $url, not a port of 127.0.0.1"
# 128 bits take at least 22 characters in any of the usual spellings (hex, base64url).
[[ "$token" =~ ^[0-9A-Za-z_-]{22,}$ ]] || fail "the token does not look like 128 random bits: $token"

# One request: METHOD PATH HOST [HEADER]; prints the whole answer (status line first).
request() {
  local fd answer
  exec {fd}<>"/dev/tcp/127.0.0.1/$port" || return 1
  printf '%s %s HTTP/1.1\r\nHost: %s\r\nConnection: close\r\nContent-Length: 0\r\n%s\r\n' \
    "$1" "$2" "$3" "${4:+$4$'\r\n'}" >&"$fd"
  answer=$(timeout 10 cat <&"$fd" | tr -d '\r')
  exec {fd}>&-
  printf '%s' "$answer"
}
status_of() { sed -n '1s/^HTTP\/1\.[01] \([0-9]*\).*/\1/p' <<<"$1"; }
body_of() { sed '1,/^$/d' <<<"$1"; }

# The board as the server shows it; a click has run before its 204, but allow the
# snapshot a moment all the same, and report what was seen last.
board_is() {
  local want=$1 what=$2 answer=""
  for _ in $(seq 50); do
    answer=$(request GET /board.json "$address")
    [ "$(status_of "$answer")" = 200 ] && [ "$(body_of "$answer")" = "$want" ] && return 0
    sleep 0.1
  done
  fail "$what: /board.json answered $(head -c 600 <<<"$answer") instead of 200 with $want"
}

# A control's name in a path: every byte outside the unreserved ASCII ones as %XX.
url_encoded() {
  local LC_ALL=C text=$1 out="" c i
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    case $c in
      [A-Za-z0-9._~-]) out+=$c ;;
      *) printf -v c '%%%02X' "'$c" && out+=$c ;;
    esac
  done
  printf '%s' "$out"
}
click=/click/$(url_encoded "${clicks[0]}")
[ "$click" = /click/%E6%8C%89%E9%92%AE9 ] || fail "按钮9 encodes as $click"
board_at_start=$(expected_board 0)
board_is "$board_at_start" "at start"

# Refusals first: none of them may change the board. METHOD PATH HOST HEADER STATUS.
refusals=(
  "POST|$click|$address||401|a click without the token"
  "POST|$click|$address|Authorization: Bearer 00000000000000000000000000000000|401|a click with a wrong token"
  "POST|$click|$address|Authorization: Bearer ${token}0|401|a click with the token and more"
  "GET|/board.json|attacker.example:$port||403|a rebound name in Host"
  "GET|/board.json|127.0.0.1:$((port + 1))||403|another port in Host"
  "POST|$click|localhost.attacker.example:$port|Authorization: Bearer $token|403|a click with the token under a rebound name"
  "POST|/click/$(url_encoded 按钮999)|$address|Authorization: Bearer $token|404|a click on a name that is no control"
  "POST|/click/$(url_encoded 编辑框9)|$address|Authorization: Bearer $token|409|a click on an edit box"
)
for entry in "${refusals[@]}"; do
  IFS='|' read -r method path host header want what <<<"$entry"
  answer=$(request "$method" "$path" "$host" "$header")
  [ "$(status_of "$answer")" = "$want" ] ||
    fail "$what: answered $(head -n1 <<<"$answer") instead of $want"
  echo "wine-serve: ok     $what: $want"
done
board_is "$board_at_start" "after the refused requests"

# Reading through either name the page's address allows.
for host in "$address" "localhost:$port"; do
  answer=$(request GET /board.json "$host")
  [ "$(status_of "$answer")" = 200 ] || fail "GET /board.json with Host $host answered $(head -n1 <<<"$answer")"
done
echo "wine-serve: ok     /board.json through $address and localhost:$port"
answer=$(request GET / "$address")
[ "$(status_of "$answer")" = 200 ] && grep -qi '^content-type: text/html' <<<"$answer" ||
  fail "the overlay page answered $(head -n1 <<<"$answer") without an HTML type"
echo "wine-serve: ok     the overlay page: 200, HTML"

# The event stream, open through the clicks: a data line with the whole board at once,
# and another after each change.
exec {events}<>"/dev/tcp/127.0.0.1/$port" || fail "cannot connect for /events"
printf 'GET /events HTTP/1.1\r\nHost: %s\r\n\r\n' "$address" >&"$events"
events_show() {
  local want=$1 what=$2 line="" last="(nothing)" deadline=$((SECONDS + 10))
  # Keep-alive comments come in between: the deadline is for the whole wait.
  while [ "$SECONDS" -lt "$deadline" ] && IFS= read -r -t 10 -u "$events" line; do
    line=${line%$'\r'}
    [[ "$line" == "data: "* ]] || continue
    last=${line#data: }
    [ "$last" = "$want" ] && return 0
  done
  fail "$what: /events last sent $last, not $want"
}
events_show "$board_at_start" "at connection"
echo "wine-serve: ok     /events: the board at connection"

for ((n = 1; n <= ${#clicks[@]}; n++)); do
  name=${clicks[n - 1]}
  want=$(expected_board "$n")
  [ "$want" != "$(expected_board $((n - 1)))" ] || fail "a click on $name changes nothing in the replay driver's board"
  answer=$(request POST "/click/$(url_encoded "$name")" "$address" "Authorization: Bearer $token")
  [ "$(status_of "$answer")" = 204 ] ||
    fail "the click on $name with the token answered $(head -n1 <<<"$answer") instead of 204"
  ! grep -qi '^access-control-allow-origin' <<<"$answer" ||
    fail "the click on $name was answered with a cross-origin grant: $answer"
  board_is "$want" "after the click on $name"
  events_show "$want" "after the click on $name"
  echo "wine-serve: ok     $name clicked with the token: 204, then the replay driver's board" \
    "in /board.json and /events: $want"
done
exec {events}>&-

# The server closes with the window: Alt+F4 ends the program, and nothing listens any more.
find_window Orvane 30 "$exe_pid" 2>"$work/find.log" ||
  fail "no window of scoreboard.exe to close: $(cat "$work/find.log")"
xdotool key --window "$window" alt+F4 2>/dev/null
status=""
for _ in $(seq 150); do
  if ! kill -0 "$exe_pid" 2>/dev/null; then
    status=0
    wait "$exe_pid" || status=$?
    break
  fi
  sleep 0.2
done
[ -n "$status" ] || fail "the window did not close on Alt+F4 within 30 s"
exe_pid=""
[ "$status" = 0 ] || fail "scoreboard.exe ended with status $status"
! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || fail "something still listens on port $port after the window closed"
echo "wine-serve: ok     Alt+F4 closed the window and the server with it"
echo "wine-serve: 1 passed, 0 failed"
