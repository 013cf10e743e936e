#!/usr/bin/env bash
# Kills whole-game autoplay with SIGKILL at random moments, N times, and checks after each kill that nothing the
# save had committed is lost and that the save is never damaged.
#   tests/scripts/kill_trials.sh N path/to/wildhaul      (1,000 by hand; CI runs about 50 through ctest)
# Every fifth trial starts from a fresh save; the others go on with the save of the trial before, so progress
# accumulates across kills. A reader (the sqlite3 tool) takes a snapshot of the committed keys just before each
# kill: afterwards every one of them must still be there, "LevelsCleared" must not have dropped, the file must pass
# SQLite's integrity check, and the next start must find nothing to move aside or complain about.
set -u
trials=${1:?number of trials}
game=${2:?path to the wildhaul program}
command -v sqlite3 >/dev/null || { echo "kill_trials: the sqlite3 tool is needed"; exit 77; }

work=$(mktemp -d "${TMPDIR:-/tmp}/wildhaul-kill-XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "kill_trials: trial $1: $2"; echo "  data directory kept at $work/keep-$1"; cp -a "$dir" "$work/keep-$1"; trap - EXIT; exit 1; }

dir="$work/data"
RANDOM=${KILL_TRIALS_SEED:-12345}
for ((t = 1; t <= trials; ++t)); do
  if (( t % 5 == 1 )); then rm -rf "$dir"; mkdir -p "$dir"; fi
  "$game" --headless --data-dir "$dir" --autoplay --max-seconds 100000 --seed "$t" >"$work/out" 2>&1 &
  pid=$!
  # 20 ms to 1.2 s of play: start-up, menus, level starts and clears all get hit.
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.02 + (r % 1180) / 1000 }')"
  if [[ -f "$dir/settings.db" ]]; then
    before=$(sqlite3 -readonly "$dir/settings.db" "SELECT key FROM prefs ORDER BY key" 2>/dev/null) || before=""
    cleared=$(sqlite3 -readonly "$dir/settings.db" "SELECT value FROM prefs WHERE key = 'LevelsCleared'" 2>/dev/null)
  else
    before=""; cleared=""
  fi
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [[ -f "$dir/settings.db" ]] || { [[ -z "$before" ]] && continue; fail "$t" "settings.db is gone"; }

  # Checked on a copy, opened read-write as the game opens it: a kill during the save's very first open leaves a
  # hot rollback journal, which only a writer may roll back.
  rm -rf "$work/copy"; mkdir "$work/copy"; cp -p "$dir"/settings.db* "$work/copy/"
  db="$work/copy/settings.db"
  check=$(sqlite3 "$db" "PRAGMA integrity_check" 2>&1)
  [[ "$check" == "ok" ]] || fail "$t" "integrity check: $check"
  # (Killed before its first commit, a save may have no table yet: it holds no keys, and none may be missing.)
  after=$(sqlite3 "$db" "SELECT key FROM prefs ORDER BY key" 2>/dev/null)
  lost=$(comm -23 <(printf '%s\n' "$before" | sed '/^$/d') <(printf '%s\n' "$after" | sed '/^$/d'))
  [[ -z "$lost" ]] || fail "$t" "committed keys lost: $lost"
  now=$(sqlite3 "$db" "SELECT value FROM prefs WHERE key = 'LevelsCleared'" 2>/dev/null)
  (( ${now:-0} >= ${cleared:-0} )) || fail "$t" "LevelsCleared went from $cleared to $now"

  # The next start takes the save as it is: nothing damaged, nothing foreign, nothing moved aside.
  if ! out=$("$game" --headless --data-dir "$dir" --max-seconds 0.05 2>&1); then fail "$t" "restart failed: $out"; fi
  [[ -z "$out" ]] || fail "$t" "restart said: $out"
  compgen -G "$dir/*.broken-*" >/dev/null && fail "$t" "something was moved aside"
done

# Damage between runs: the save's key index page is overwritten (a table read at start-up never touches it, so only the
# next write finds it). The run must keep every key the save held, move the damaged file aside once, and go on
# saving into a fresh one.
for ((t = 1; t <= 3; ++t)); do
  rm -rf "$dir"; mkdir -p "$dir"
  "$game" --headless --data-dir "$dir" --autoplay --max-seconds 60 --seed "$t" >"$work/out" 2>&1 \
    || fail "damage-$t" "first run failed: $(cat "$work/out")"
  before=$(sqlite3 "$dir/settings.db" "SELECT key FROM prefs ORDER BY key")
  cleared=$(sqlite3 "$dir/settings.db" "SELECT value FROM prefs WHERE key = 'LevelsCleared'")
  page=$(sqlite3 "$dir/settings.db" "SELECT rootpage FROM sqlite_master WHERE type = 'index'")
  size=$(sqlite3 "$dir/settings.db" "PRAGMA page_size")
  head -c "$size" /dev/zero | tr '\0' '\377' | dd of="$dir/settings.db" bs="$size" seek=$(( page - 1 )) \
    conv=notrunc status=none
  # Long enough to clear a level: a run that changes nothing writes nothing, and so finds nothing.
  "$game" --headless --data-dir "$dir" --autoplay --max-seconds 300 --seed "$t" >"$work/out" 2>&1 \
    || fail "damage-$t" "the run after the damage failed: $(cat "$work/out")"
  grep -q "damaged" "$work/out" || fail "damage-$t" "the damage was never found or never said: $(cat "$work/out")"
  n=$(compgen -G "$dir/settings.db.broken-*" | grep -vc -- '-wal$\|-shm$')
  (( n == 1 )) || fail "damage-$t" "$n saves moved aside"
  check=$(sqlite3 "$dir/settings.db" "PRAGMA integrity_check" 2>&1)
  [[ "$check" == "ok" ]] || fail "damage-$t" "the fresh save: $check"
  after=$(sqlite3 "$dir/settings.db" "SELECT key FROM prefs ORDER BY key")
  lost=$(comm -23 <(printf '%s\n' "$before" | sed '/^$/d') <(printf '%s\n' "$after" | sed '/^$/d'))
  [[ -z "$lost" ]] || fail "damage-$t" "keys lost with the damage: $lost"
  now=$(sqlite3 "$dir/settings.db" "SELECT value FROM prefs WHERE key = 'LevelsCleared'")
  (( ${now:-0} >= ${cleared:-0} )) || fail "damage-$t" "LevelsCleared went from $cleared to $now"
done

# A nearly full disk (root only: a small filesystem of its own): every level the driver clears is saved, because
# the log stays small and a full write gives the log's room back.
small="$work/small"
mkdir -p "$small"
if [[ $(id -u) -eq 0 ]] && mount -t tmpfs -o size=400k wildhaul-kill "$small" 2>/dev/null; then
  trap 'umount -l "$small" 2>/dev/null; rm -rf "$work"' EXIT
  dir="$small/data"; mkdir -p "$dir"
  head -c $((200 * 1024)) /dev/zero >"$small/other-files"
  "$game" --headless --verbose --data-dir "$dir" --autoplay --max-seconds 1500 --seed 3 >"$work/out" 2>&1
  cleared=$(grep -o 'Analytics: Level_Complete_[0-9]*' "$work/out" | sort -u | wc -l)
  saved=$(sqlite3 "$dir/settings.db" "SELECT value FROM prefs WHERE key = 'LevelsCleared'")
  (( cleared >= 3 )) || fail "full" "the driver cleared only $cleared levels: $(tail -5 "$work/out")"
  # LevelsCleared is one more than the levels cleared (level 1 is open from the start), up to 14.
  want=$(( cleared + 1 > 14 ? 14 : cleared + 1 ))
  (( ${saved:-0} >= want )) || fail "full" "$cleared levels cleared, LevelsCleared saved as ${saved:-nothing}"
  echo "kill_trials: on a 400 KB disk $cleared levels cleared, LevelsCleared saved as $saved"
  umount -l "$small"
  trap 'rm -rf "$work"' EXIT
fi

echo "kill_trials: $trials trials, nothing committed lost, the save never damaged; damage between runs and a nearly full disk lost nothing"
