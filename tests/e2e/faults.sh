# The data file through faults: (a) the program killed while it starts, (b) killed while it saves
# a large list at close, (c) a program folder that cannot be written, (d) a full disk. In every
# case the data file afterwards is byte for byte the old file or the new one, never a mix; a
# save that cannot be made is told in a message box and leaves the old file as it was; and a
# later start reads the data file alone, whatever a killed save left beside it.
#
# The pieces of the test that need what this machine cannot give (a mount, an immutable folder)
# are skipped with a message; the test is skipped as a whole only when every piece is.
# E2E_FAULTS_NO_MOUNT=1 runs piece (d) with its stand-in for machines without mounts (a file size
# limit) here too.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup faults "$1" "$2"
e2e_start_x
e2e_start_wm

PASSED=()
SKIPPED=()
piece_result()
{
    # piece_result PIECE FAILURES_BEFORE: passed when no check of the piece failed.
    if [ "$(e2e_failure_count)" -gt "$2" ]; then
        e2e_log "piece $1: FAILED"
    else
        e2e_log "piece $1: PASS"
        PASSED+=("$1")
    fi
}
piece_skipped()
{
    echo "[$E2E_NAME] piece $1: SKIP: $2"
    SKIPPED+=("$1")
}

# ---- Helpers ------------------------------------------------------------------------------------
# use_folder NAME: a fresh program folder of its own for the next starts.
use_folder()
{
    E2E_APP_DIR="$E2E_TMP/$1"
    mkdir -p "$E2E_APP_DIR"
    cp "$E2E_BINARY" "$E2E_APP_DIR/vosmaren"
}
data() { echo "$E2E_APP_DIR/$E2E_DATA_FILE"; }

# big_list N: N entries in code page 949, each ended by CR LF.
big_list()
{
    awk -v n="$1" 'BEGIN {
        for (i = 1; i <= n; i++) printf "이름%06d|%d/%d/%d\r\n", i, i % 28 + 1, i % 12 + 1, 1900 + i % 201
    }' | iconv -f UTF-8 -t CP949
}

# Files in the program folder besides the program, its data file and FILLER (if given).
leftovers() { find "$E2E_APP_DIR" -mindepth 1 -maxdepth 1 ! -name vosmaren ! -name "$E2E_DATA_FILE" ! -name "${1:-vosmaren}" -printf '%f '; }

# verdict OLD NEW: "old", "new" or "neither" for the data file now.
verdict()
{
    if cmp -s "$1" "$(data)"; then
        echo old
    elif cmp -s "$2" "$(data)"; then
        echo new
    else
        echo neither
    fi
}

# Kills the program (SIGKILL) and reaps it. It is stopped first, so that OPEN_AT_KILL can tell
# which files of the program folder it held open at that moment (a save file shows as "#NUMBER
# (deleted)" while it has no name yet).
kill_app()
{
    OPEN_AT_KILL=''
    if kill -STOP "$E2E_APP_PID" 2>/dev/null; then
        # (A program that has ended by itself has no fd folder left to look into.)
        OPEN_AT_KILL="$( (find "/proc/$E2E_APP_PID/fd" -lname "$E2E_APP_DIR/*" -printf '%l ' 2>/dev/null || true) |
            sed "s|$E2E_APP_DIR/||g")"
    fi
    kill -KILL "$E2E_APP_PID" 2>/dev/null || true
    wait "$E2E_APP_PID" 2>/dev/null || true
    E2E_APP_PID=''
}

# Opens the list panel; the regions in it are taken once the window stands centred again.
open_list_panel()
{
    e2e_open_list_panel list-panel
    list1="$(e2e_control_rect List1)"
    combo11_text="$(e2e_selector_text_rect Combo11)"
}
# Removes the first entry: a click on List1's first row, then on "삭제"; each waits for List1 to
# change.
remove_first_entry()
{
    local before
    before="$(e2e_sig_now e2e_sig_pixels $list1)"
    e2e_click_first_list_row
    e2e_wait_change first-row "$before" e2e_sig_pixels $list1 >/dev/null ||
        e2e_fail "List1 did not change on a click on its first row"
    before="$(e2e_sig_now e2e_sig_pixels $list1)"
    e2e_press cmdRemoveName
    e2e_wait_change removed "$before" e2e_sig_pixels $list1 >/dev/null ||
        e2e_fail "List1 did not change on \"삭제\""
}
# Adds the entry Lee|1/1/1900: the entry row's first items, then the name, then "추가", which
# empties the name selector Combo11 before it fills it anew.
add_entry()
{
    local before
    e2e_choose_entry_date 1 1 1900
    e2e_type_entry_name Lee
    before="$(e2e_sig_now e2e_sig_text $combo11_text)"
    e2e_press cmdAddName
    e2e_wait_change added "$before" e2e_sig_text $combo11_text >/dev/null ||
        e2e_fail "the name selector did not change on \"추가\""
}

# Starts the program, adds the entry and closes the window with Alt+F4, which must bring the one
# box telling that the list could not be saved. $1: the piece's letter; $2: the close, as the
# message names it.
add_and_close_unsaved()
{
    local piece=$1 close=$2
    e2e_start_app
    E2E_APP_SHELL_SETUP=''
    open_main_window
    open_list_panel
    add_entry
    e2e_no_box "($piece) the add" add
    e2e_shot "$piece-added" >/dev/null
    e2e_close_main_window || e2e_die "($piece) the program did not end after Alt+F4 and the message box"
    [ "$E2E_CLOSE_BOXES" = 1 ] ||
        e2e_fail "($piece) $close brought $E2E_CLOSE_BOXES message boxes, expected one telling that the list could not be saved"
}

# A whole orderly run: start, open the main window, close it. The file must come out as it went in:
# the program read exactly the data file and wrote it back.
clean_run_keeps_file()
{
    local what="$1" before="$E2E_TMP/before-clean-run.dat"
    cp "$(data)" "$before"
    e2e_start_app
    open_main_window
    e2e_shot "$2" >/dev/null
    e2e_close_main_window || e2e_die "$what: the program did not end after Alt+F4"
    [ "$E2E_CLOSE_BOXES" = 0 ] || e2e_fail "$what: the close brought $E2E_CLOSE_BOXES message box(es)"
    cmp -s "$before" "$(data)" ||
        e2e_fail "$what: an orderly start and close changed the data file ($(stat -c %s "$before") bytes before, $(stat -c %s "$(data)") after)"
}

# ---- (a) Killed while starting ------------------------------------------------------------------
failures=$(e2e_failure_count)
use_folder start-kill
old="$E2E_TMP/a-old.dat"
big_list 200000 >"$old"
cp "$old" "$(data)"
# "WHEN": right after the launch; once the splash is up; 0, 0.1 and 0.2 s after the click on the
# splash picture, while the main window's start-up reads the 200,000 entries.
for when in launch splash click+0 click+0.1 click+0.2; do
    e2e_start_app
    case "$when" in
    launch) ;;
    splash)
        e2e_wait_window '^Form2$' >/dev/null || e2e_fail "(a) no splash window within $E2E_DEADLINE s"
        ;;
    click+*)
        splash="$(e2e_wait_window '^Form2$')" || e2e_die "(a) no splash window within $E2E_DEADLINE s"
        e2e_wait_splash_painted "$splash" || e2e_die "(a) the splash window showed no pictures"
        e2e_click_splash_picture "$splash"
        # The kill comes this long after the click, wherever the start-up has got to by then.
        sleep "${when#click+}"
        ;;
    esac
    shown=no
    [ -n "$(e2e_windows_named "^$E2E_MAIN_TITLE\$")" ] && shown=yes
    kill_app
    outcome="$(verdict "$old" /dev/null)"
    e2e_log "(a) killed at $when (main window shown: $shown; open in the folder: [$OPEN_AT_KILL]): data file $outcome, others in the folder: [$(leftovers)]"
    [ "$outcome" = old ] || e2e_fail "(a) killed at $when: the data file is not the old file any more"
    [ -z "$(leftovers)" ] || e2e_fail "(a) killed at $when: the start left files in the program folder: $(leftovers)"
done
clean_run_keeps_file "(a) the start after the kills" a-next-start
piece_result a "$failures"

# ---- (b) Killed while saving --------------------------------------------------------------------
failures=$(e2e_failure_count)
use_folder save-kill
big_list 200000 >"$(data)"

# One run with the removal of the first entry: start, change, close. It gives the time that the
# close takes, from Alt+F4 to the program's end, most of which the save of 200,000 entries fills.
# change_and_close DELAY: the same, killing the program DELAY seconds after Alt+F4 ("none": not).
change_and_close()
{
    e2e_start_app
    open_main_window
    open_list_panel
    remove_first_entry
    e2e_no_box "(b) the removal" removal
    xdotool windowactivate --sync "$E2E_MAIN" 2>/dev/null || true
    local t0 t1
    t0="$EPOCHREALTIME"
    xdotool key alt+F4
    if [ "$1" = none ]; then
        while e2e_app_running; do sleep 0.005; done
        t1="$EPOCHREALTIME"
        wait "$E2E_APP_PID" 2>/dev/null || true
        E2E_APP_PID=''
        awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f\n", b - a }' >"$E2E_TMP/close-seconds"
    else
        sleep "$1"
        e2e_app_running && ended=no || ended=yes
        kill_app
    fi
}
old="$E2E_TMP/b-old.dat"
new="$E2E_TMP/b-new.dat"
cp "$(data)" "$old"
tail -n +2 "$old" >"$new"
change_and_close none
close_seconds="$(cat "$E2E_TMP/close-seconds")"
e2e_log "(b) an orderly close with 199,999 entries took $close_seconds s"
[ "$(verdict "$old" "$new")" = new ] || e2e_fail "(b) the orderly close did not save the list with its first entry removed"

# kill_run DELAY: one run killed DELAY seconds after Alt+F4; sets OUTCOME.
declare -A outcomes=()
during_save=0
kill_run()
{
    cp "$(data)" "$old"
    tail -n +2 "$old" >"$new"
    change_and_close "$1"
    OUTCOME="$(verdict "$old" "$new")"
    outcomes[$OUTCOME]=$((${outcomes[$OUTCOME]:-0} + 1))
    [ -z "$OPEN_AT_KILL" ] || during_save=$((during_save + 1))
    e2e_log "(b) killed $1 s after Alt+F4 (had ended by itself: $ended; open in the folder: [$OPEN_AT_KILL]): data file $OUTCOME, others in the folder: [$(leftovers)]"
    [ "$OUTCOME" != neither ] ||
        e2e_fail "(b) killed $1 s after Alt+F4: the data file ($(stat -c %s "$(data)") bytes) is neither the old file ($(stat -c %s "$old")) nor the new one ($(stat -c %s "$new"))"
}
# Kills spread over the close; then closer and closer to the moment the file changed from the old
# to the new bytes, which ends the save (halving the span between the latest kill that left the old
# file and the earliest that found the new one); then just before that moment, while the save file
# is being written.
latest_old=0
earliest_new=''
for fraction in 0 0.5 0.8 1.1; do
    delay="$(awk -v t="$close_seconds" -v f="$fraction" 'BEGIN { printf "%.3f", t * f }')"
    kill_run "$delay"
    if [ "$OUTCOME" = old ]; then
        latest_old="$delay"
    elif [ "$OUTCOME" = new ] && [ -z "$earliest_new" ]; then
        earliest_new="$delay"
    fi
done
for i in 1 2 3; do
    [ -n "$earliest_new" ] || break
    delay="$(awk -v a="$latest_old" -v b="$earliest_new" 'BEGIN { printf "%.3f", (a + b) / 2 }')"
    kill_run "$delay"
    case "$OUTCOME" in
    old) latest_old="$delay" ;;
    new) earliest_new="$delay" ;;
    esac
done
for before in 0.008 0.016 0.030; do
    [ -n "$earliest_new" ] || break
    kill_run "$(awk -v b="$earliest_new" -v d="$before" 'BEGIN { printf "%.3f", (b > d ? b - d : 0) }')"
done
e2e_log "(b) outcomes: old ${outcomes[old]:-0}, new ${outcomes[new]:-0}, neither ${outcomes[neither]:-0}; kills with a file of the folder open: $during_save"

# A file beside the data file with the name a save file would have (the data file's name and a
# suffix) and another list in it: the next start must read the data file alone.
decoy="$E2E_APP_DIR/$E2E_DATA_FILE.Kq3xZ1"
e2e_cp949 'Decoy|1/1/1999\r\n' >"$decoy"
clean_run_keeps_file "(b) the start after the kills" b-next-start
cmp -s "$decoy" <(e2e_cp949 'Decoy|1/1/1999\r\n') || e2e_fail "(b) the start changed the file beside the data file"
piece_result b "$failures"

# ---- (c) A program folder that cannot be written ------------------------------------------------
# Root passes over file modes, so as root the folder is made immutable (chattr +i), or, where the
# filesystem does not allow that, bind-mounted read-only; anyone else gets a folder without write
# permission.
failures=$(e2e_failure_count)
use_folder read-only
old="$E2E_TMP/c-old.dat"
e2e_cp949 '김영희|1/2/2000\r\n홍길동|7/11/1981\r\n이철수|3/4/1975\r\n' >"$old"
cp "$old" "$(data)"
how=''
if [ "$(id -u)" != 0 ]; then
    chmod a-w "$E2E_APP_DIR" && how="without write permission" &&
        e2e_at_cleanup "chmod u+w '$E2E_APP_DIR'"
elif chattr +i "$E2E_APP_DIR" 2>/dev/null; then
    how="immutable (chattr +i)"
    e2e_at_cleanup "chattr -i '$E2E_APP_DIR'"
elif mount --bind "$E2E_APP_DIR" "$E2E_APP_DIR" 2>/dev/null; then
    e2e_at_cleanup "umount -l '$E2E_APP_DIR'"
    mount -o remount,bind,ro "$E2E_APP_DIR" 2>/dev/null && how="bind-mounted read-only"
fi
if [ -n "$how" ] && ! touch "$E2E_APP_DIR/probe" 2>/dev/null; then
    e2e_log "(c) the program folder is $how"
    add_and_close_unsaved c "closing with a read-only program folder"
    cmp -s "$old" "$(data)" || e2e_fail "(c) the data file changed although its folder is read-only"
    [ -z "$(leftovers)" ] || e2e_fail "(c) files left in the program folder: $(leftovers)"
    piece_result c "$failures"
else
    rm -f "$E2E_APP_DIR/probe" 2>/dev/null || true
    piece_skipped c "no way here to make a folder read-only for this user (chmod, chattr +i, a read-only bind mount)"
fi

# ---- (d) A full disk ----------------------------------------------------------------------------
# The program folder on a small tmpfs of its own, the program (which must lie in it) and a data file
# of 3,000 entries on it, then filled up to 16 KiB: the new list, some 60 KiB, cannot be written.
# Without mounts a file size limit (ulimit -f, with SIGXFSZ ignored, so a write past it fails with
# EFBIG) stands in for the full disk.
failures=$(e2e_failure_count)
use_folder full-disk
old="$E2E_TMP/d-old.dat"
big_list 3000 >"$old"
filler=''
how=''
if [ "${E2E_FAULTS_NO_MOUNT:-0}" != 1 ] &&
    mount -t tmpfs -o size=$(($(stat -c %s "$E2E_BINARY") / 1024 + 256))k tmpfs "$E2E_APP_DIR" 2>/dev/null; then
    e2e_at_cleanup "umount -l '$E2E_APP_DIR'"
    cp "$E2E_BINARY" "$E2E_APP_DIR/vosmaren"
    cp "$old" "$(data)"
    filler=filler
    free=$(df -B1 --output=avail "$E2E_APP_DIR" | tail -n1 | tr -d ' ')
    dd if=/dev/zero of="$E2E_APP_DIR/$filler" bs=4096 count=$(((free - 16384) / 4096)) status=none 2>/dev/null || true
    free=$(df -B1 --output=avail "$E2E_APP_DIR" | tail -n1 | tr -d ' ')
    how="a tmpfs with $free bytes free for a list of $(stat -c %s "$old") bytes"
    [ "$free" -lt "$(stat -c %s "$old")" ] || how=''
else
    cp "$old" "$(data)"
    E2E_APP_SHELL_SETUP="trap '' XFSZ; ulimit -f 16"
    how="no mount here: a file size limit of 16 KiB (ulimit -f) for a list of $(stat -c %s "$old") bytes"
fi
if [ -n "$how" ]; then
    e2e_log "(d) $how"
    add_and_close_unsaved d "closing on a full disk"
    cmp -s "$old" "$(data)" || e2e_fail "(d) the data file changed ($(stat -c %s "$(data)") bytes, was $(stat -c %s "$old"))"
    [ -z "$(leftovers "$filler")" ] || e2e_fail "(d) files left in the program folder: $(leftovers "$filler")"
    piece_result d "$failures"
else
    piece_skipped d "the tmpfs could not be filled to less free space than the list needs"
fi

e2e_log "pieces passed: ${PASSED[*]:-none}; skipped: ${SKIPPED[*]:-none}"
if [ "${#PASSED[@]}" = 0 ] && [ "$(e2e_failure_count)" = 0 ]; then
    echo "[$E2E_NAME] SKIP: no piece could run here"
    exit 77
fi
e2e_finish
