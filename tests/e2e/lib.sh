# Shared by the end-to-end tests: the real program in its own X server, driven by xdotool, looked
# at through screenshots. Sourced by each test script, which is run as
#     bash <test>.sh <path to the vosmaren binary> <artefact folder>
#
# Every test gets its own Xvfb (a free display, chosen by the server itself), its own temporary
# program folder (the program keeps its data file beside its binary) and its own artefact folder,
# so tests may run side by side. Every process a test starts is ended when the script exits.
#
# Positions are given as the window is laid out, in twips (15 twips = 1 pixel), relative to a
# window's client area; screenshots are of the whole screen, so pixel checks take screen pixels,
# and the helpers below turn one into the other.
#
# The machine may be busy. No step waits a fixed time for the program to react: the input helpers
# only send, and the test then waits for what the input is to bring about - a window, its
# geometry, a region of the screen that changes or settles, a file, the program's end - or, where
# it is to bring about nothing, for the X server's note that the program took the key or the click.
# Every such wait gives up after E2E_DEADLINE seconds.

set -euo pipefail

readonly E2E_TWIPS_PER_PIXEL=15
readonly E2E_MAIN_TITLE='Velmora Vosmaren Version 3.0'
readonly E2E_BOX_TITLE='Vosmaren'
readonly E2E_DATA_FILE='DOB_VOSMRN3.DAT'
# The splash window: frameless, 7380 x 5010 twips, centred.
readonly E2E_SPLASH_WIDTH=492
readonly E2E_SPLASH_HEIGHT=334
readonly E2E_SCREEN_WIDTH=1280
# The longest any step waits for the program: long enough for the build with the sanitizers on a
# machine whose cores are all busy.
readonly E2E_DEADLINE=30
# How long a typed character may take to show in its field once the program has taken its key,
# before it counts as lost and is typed again.
readonly E2E_RETYPE_SECONDS=5
# The program's today under the fixed clock (e2e_fixed_clock), and its day, month and year.
readonly E2E_TODAY=2026-03-05
readonly E2E_TODAY_DAY=5 E2E_TODAY_MONTH=3 E2E_TODAY_YEAR=2026

E2E_XVFB_PID=''
E2E_WM_PID=''
E2E_APP_PID=''
E2E_FAKETIME_LIB=''
E2E_START_SECONDS=$SECONDS
E2E_CLEANUP_COMMANDS=()

e2e_log() { printf '[%s] %s\n' "${E2E_NAME:-e2e}" "$*" >&2; }

# A check that failed: the test goes on, and ends failed. Failures are counted in a file, so that
# a check in a command substitution counts too.
e2e_fail()
{
    echo "$*" >>"$E2E_TMP/failures"
    printf '[%s] FAIL: %s\n' "${E2E_NAME:-e2e}" "$*" >&2
}

# How many checks have failed so far.
e2e_failure_count() { if [ -f "$E2E_TMP/failures" ]; then wc -l <"$E2E_TMP/failures"; else echo 0; fi; }

# Something the test cannot go on without: one last screenshot, then the test ends failed. A
# program still running is described (its state, and its threads' stacks where gdb is installed),
# for a program that hangs.
e2e_die()
{
    printf '[%s] ABORT: %s\n' "${E2E_NAME:-e2e}" "$*"
    [ -n "${DISPLAY:-}" ] && e2e_shot aborted >/dev/null 2>&1 || true
    if [ -n "${E2E_APP_PID:-}" ] && kill -0 "$E2E_APP_PID" 2>/dev/null; then
        ps -o pid,stat,wchan:32,etime,nlwp -p "$E2E_APP_PID" >&2 || true
        if command -v gdb >/dev/null 2>&1; then
            gdb -p "$E2E_APP_PID" -batch -ex 'thread apply all bt' >"$E2E_ARTIFACTS/program-threads.txt" 2>&1 || true
        fi
    fi
    exit 1
}

# e2e_setup NAME BINARY ARTEFACT_DIR
e2e_setup()
{
    E2E_NAME="$1"
    E2E_BINARY="$2"
    E2E_ARTIFACTS="$3"
    [ -x "$E2E_BINARY" ] || e2e_die "no program binary at $E2E_BINARY"
    local tool
    for tool in Xvfb xdotool xwininfo xprop import convert compare; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            # CTest reports the test as skipped (SKIP_RETURN_CODE 77).
            echo "[$E2E_NAME] SKIP: $tool is not installed (packages: xvfb xdotool x11-utils imagemagick)"
            exit 77
        fi
    done
    rm -rf "$E2E_ARTIFACTS"
    mkdir -p "$E2E_ARTIFACTS"
    E2E_TMP="$(mktemp -d "${TMPDIR:-/tmp}/vosmaren-e2e-$E2E_NAME.XXXXXX")"
    mkdir -p "$E2E_TMP/app" "$E2E_TMP/home" "$E2E_TMP/runtime"
    chmod 700 "$E2E_TMP/runtime"
    E2E_APP_DIR="$E2E_TMP/app"
    cp "$E2E_BINARY" "$E2E_APP_DIR/vosmaren"
    trap e2e_cleanup EXIT
    # A command that fails outside any check ends the script (set -e); say which. (Failures inside
    # command substitutions show up where their result is taken.)
    set -E
    trap '[ "$BASH_SUBSHELL" != 0 ] || e2e_log "ended by a failing command at line $LINENO: $BASH_COMMAND"' ERR
    e2e_log "artefacts in $E2E_ARTIFACTS"
}

e2e_stop_pid()
{
    local pid="$1" i
    [ -n "$pid" ] || return 0
    kill -0 "$pid" 2>/dev/null || return 0
    kill -TERM "$pid" 2>/dev/null || true
    for i in $(seq 1 30); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
}

e2e_cleanup()
{
    local status=$?
    e2e_stop_pid "$E2E_APP_PID"
    e2e_stop_pid "$E2E_WM_PID"
    e2e_stop_pid "$E2E_XVFB_PID"
    wait 2>/dev/null || true
    local i
    for ((i = ${#E2E_CLEANUP_COMMANDS[@]} - 1; i >= 0; i--)); do
        eval "${E2E_CLEANUP_COMMANDS[i]}" || true
    done
    if [ -f "$E2E_TMP/app.log" ]; then
        cp "$E2E_TMP/app.log" "$E2E_ARTIFACTS/program-output.log" 2>/dev/null || true
    fi
    rm -rf "$E2E_TMP"
    e2e_log "took $((SECONDS - E2E_START_SECONDS)) s"
    exit "$status"
}

# e2e_at_cleanup COMMAND: one command line (run by eval) for the end of the test, after its
# processes have been stopped and before its temporary folder is removed: for undoing what the
# removal cannot, such as a mount or an immutable folder. The last one registered runs first.
e2e_at_cleanup() { E2E_CLEANUP_COMMANDS+=("$1"); }

# e2e_wait_until SECONDS COMMAND...: runs the command every tenth of a second until it succeeds;
# false when it has not within SECONDS.
e2e_wait_until()
{
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# Starts Xvfb at 1280x1024x24 on a display it finds free itself, and exports DISPLAY.
e2e_start_x()
{
    local display_file="$E2E_TMP/display"
    : >"$display_file"
    Xvfb -displayfd 3 -screen 0 ${E2E_SCREEN_WIDTH}x1024x24 -nolisten tcp -noreset \
        3>"$display_file" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    x_ready()
    {
        [ -s "$display_file" ] && return 0
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || e2e_die "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
        return 1
    }
    e2e_wait_until "$E2E_DEADLINE" x_ready || e2e_die "Xvfb gave no display number"
    export DISPLAY=":$(tr -d '[:space:]' <"$display_file")"
    e2e_log "X server on $DISPLAY"
}

# Starts openbox, for tests that need a window frame with a close button, and waits until it has
# finished starting: it names itself on the root window first (_NET_SUPPORTING_WM_CHECK) and sets
# the work area (_NET_WORKAREA) last, and a window mapped in between can be left unmapped for good.
e2e_start_wm()
{
    command -v openbox >/dev/null 2>&1 || {
        echo "[$E2E_NAME] SKIP: openbox is not installed"
        exit 77
    }
    HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config" \
        openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    wm_ready()
    {
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
            xprop -root _NET_WORKAREA 2>/dev/null | grep -q ' = ' && return 0
        kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_die "openbox did not start: $(cat "$E2E_TMP/openbox.log")"
        return 1
    }
    e2e_wait_until "$E2E_DEADLINE" wm_ready || e2e_die "openbox did not take the screen"
    e2e_log "openbox manages $DISPLAY"
}

# e2e_fixed_clock: the program started after this runs under libfaketime, its clock set going at
# 10:00 of E2E_TODAY (the monotonic clock, which its timers use, left alone). A test that works out
# dates from the program's today then gets the same day whenever it runs and however long it takes,
# midnight included. The program has no switch for its clock; the preloaded library is all.
e2e_fixed_clock()
{
    local lib
    for lib in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
        if [ -f "$lib" ]; then
            E2E_FAKETIME_LIB="$lib"
            return 0
        fi
    done
    echo "[$E2E_NAME] SKIP: libfaketime is not installed (package: faketime)"
    exit 77
}

# Starts the program from its temporary folder. Seed "$E2E_APP_DIR/$E2E_DATA_FILE" before this.
# E2E_APP_SHELL_SETUP, when set, is run (by eval) in the shell that then becomes the program, for
# limits the program is to inherit (ulimit, ignored signals).
e2e_start_app()
{
    local clock=()
    if [ -n "$E2E_FAKETIME_LIB" ]; then
        # The sanitizers' runtime checks that it is the first library loaded; the clock comes
        # before it here.
        clock=(LD_PRELOAD="$E2E_FAKETIME_LIB${LD_PRELOAD:+:$LD_PRELOAD}"
            FAKETIME="@$E2E_TODAY 10:00:00" FAKETIME_DONT_FAKE_MONOTONIC=1
            ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}")
    fi
    (
        cd "$E2E_APP_DIR"
        eval "${E2E_APP_SHELL_SETUP:-}"
        exec env "${clock[@]}" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8 \
            HOME="$E2E_TMP/home" XDG_RUNTIME_DIR="$E2E_TMP/runtime" ./vosmaren
    ) >"$E2E_TMP/app.log" 2>&1 &
    E2E_APP_PID=$!
    e2e_log "program started (pid $E2E_APP_PID) in $E2E_APP_DIR${E2E_FAKETIME_LIB:+, its clock at $E2E_TODAY 10:00}"
}

e2e_app_running() { [ -n "$E2E_APP_PID" ] && kill -0 "$E2E_APP_PID" 2>/dev/null; }

# e2e_wait_app_exit SECONDS: true once the program has ended by itself.
e2e_wait_app_exit()
{
    if e2e_wait_until "$1" eval '! e2e_app_running'; then
        wait "$E2E_APP_PID" 2>/dev/null || true
        E2E_APP_PID=''
        return 0
    fi
    return 1
}

# ---- Windows ------------------------------------------------------------------------------------

# The mapped windows whose title matches the regular expression, one id a line.
e2e_windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }

# e2e_wait_window REGEX [SECONDS]: prints the id of the first mapped window whose title matches.
e2e_wait_window()
{
    local regex="$1" end=$((SECONDS + ${2:-$E2E_DEADLINE})) ids
    while :; do
        ids="$(e2e_windows_named "$regex")"
        if [ -n "$ids" ]; then
            head -n1 <<<"$ids"
            return 0
        fi
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# e2e_wait_no_window REGEX [SECONDS]: true once no mapped window's title matches.
e2e_wait_no_window() { e2e_wait_until "${2:-$E2E_DEADLINE}" eval "[ -z \"\$(e2e_windows_named '$1')\" ]"; }

# e2e_viewable WID: the window exists and is mapped.
e2e_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# e2e_has_keyboard WID: the window has the X input focus.
e2e_has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# e2e_client_rect WID: prints "X Y W H", the client area on the screen in pixels (the window
# manager's frame lies outside it).
e2e_client_rect()
{
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# e2e_wait_still WID: waits until the window stands still (a window manager places the window,
# then the program centres it again with the frame counted; a new width takes a moment to arrive),
# then prints its client rectangle.
e2e_wait_still()
{
    local end=$((SECONDS + E2E_DEADLINE)) before after same=0
    before="$(e2e_client_rect "$1")"
    while [ "$same" -lt 3 ] && [ "$SECONDS" -lt "$end" ]; do
        sleep 0.1
        after="$(e2e_client_rect "$1")"
        if [ "$after" = "$before" ]; then
            same=$((same + 1))
        else
            same=0
        fi
        before="$after"
    done
    echo "$before"
}

# e2e_wait_splash_painted WID: waits until the splash window stands still and shows its pictures
# (more than one colour, the same on three looks); sets E2E_SPLASH_RECT ("X Y W H"). False when the
# window has gone.
e2e_wait_splash_painted()
{
    local end=$((SECONDS + E2E_DEADLINE)) grab look last='' colours same=0
    while [ "$same" -lt 2 ]; do
        e2e_viewable "$1" && [ "$SECONDS" -lt "$end" ] || return 1
        E2E_SPLASH_RECT="$(e2e_client_rect "$1")"
        grab="$(e2e_grab)"
        look="$E2E_SPLASH_RECT $(e2e_sig_pixels "$grab" $E2E_SPLASH_RECT)"
        colours="$(convert "$grab" -crop "$(awk '{ print $3 "x" $4 "+" $1 "+" $2 }' <<<"$E2E_SPLASH_RECT")" \
            +repage -format %k info:)"
        rm -f "$grab"
        if [ "$look" = "$last" ] && [ "$colours" -gt 1 ]; then
            same=$((same + 1))
        else
            same=0
        fi
        last="$look"
        sleep 0.1
    done
}

# e2e_click_splash_picture WID: a click on the splash window's large picture, at twips 3000, 1500,
# where no text or logo lies over it.
e2e_click_splash_picture() { e2e_click_twips "$1" 3000 1500; }

# Opens the main window as a user does: if the program shows its splash window first, clicks its
# large picture (e2e_click_splash_picture) once it is painted; then waits for the main window (up
# to E2E_DEADLINE from the start, or from the last click) and its first paint. Sets E2E_MAIN
# (window id) and E2E_CX, E2E_CY, E2E_CW, E2E_CH (client rectangle).
open_main_window()
{
    local end=$((SECONDS + E2E_DEADLINE)) id size last_click=-100
    E2E_MAIN=''
    while :; do
        e2e_app_running || e2e_die "the program ended before its main window opened"
        E2E_MAIN="$(e2e_windows_named "^$E2E_MAIN_TITLE\$" | head -n1)"
        [ -z "$E2E_MAIN" ] || break
        [ "$SECONDS" -lt "$end" ] || e2e_die "no main window titled '$E2E_MAIN_TITLE' within $E2E_DEADLINE s"
        # A splash window still up 5 s after a click is clicked again (a click that comes after
        # the first is handled finds no splash window any more, and does nothing).
        if [ $((SECONDS - last_click)) -ge 5 ]; then
            for id in $(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null || true); do
                size="$(e2e_client_rect "$id" | awk '{ print $3 "x" $4 }')"
                if [ "$size" = "${E2E_SPLASH_WIDTH}x${E2E_SPLASH_HEIGHT}" ]; then
                    e2e_wait_splash_painted "$id" || continue
                    e2e_log "splash window $id is up; clicking its picture"
                    [ "$last_click" -ge 0 ] || e2e_shot splash >/dev/null
                    e2e_click_splash_picture "$id"
                    last_click=$SECONDS
                    end=$((SECONDS + E2E_DEADLINE))
                fi
            done
        fi
        sleep 0.1
    done
    e2e_wait_first_paint || e2e_die "the main window showed no chart area within $E2E_DEADLINE s"
    e2e_log "main window $E2E_MAIN, client ${E2E_CW}x${E2E_CH} at ($E2E_CX, $E2E_CY)"
}

# Waits until the main window stands still and shows its first paint: the condition day's teal
# block in the chart area (chart pixel 264, 100), on three looks in a row. Sets E2E_CX ... E2E_CH.
e2e_wait_first_paint()
{
    local end=$((SECONDS + E2E_DEADLINE)) rect last='' grab colour same=0
    while [ "$same" -lt 2 ]; do
        [ "$SECONDS" -lt "$end" ] || return 1
        rect="$(e2e_client_rect "$E2E_MAIN")"
        read -r E2E_CX E2E_CY E2E_CW E2E_CH <<<"$rect"
        grab="$(e2e_grab)"
        colour="$(e2e_pixel "$grab" "$(e2e_chart_px_x 264)" "$(e2e_chart_px_y 100)")"
        rm -f "$grab"
        if [ "$colour" = 0,128,128 ] && [ "$rect" = "$last" ]; then
            same=$((same + 1))
        else
            same=0
        fi
        last="$rect"
        sleep 0.1
    done
}

# Reads the main window's client rectangle again once it stands still (after a change of width).
e2e_main_moved() { read -r E2E_CX E2E_CY E2E_CW E2E_CH <<<"$(e2e_wait_still "$E2E_MAIN")"; }

# Closes the main window as a user does under openbox: Alt+F4 to it. A message box that opens on
# the way is shot (NN-box-at-close.png, with its crop) and answered with Return; E2E_CLOSE_BOXES
# counts them. True once the program has ended.
e2e_close_main_window()
{
    E2E_CLOSE_BOXES=0
    xdotool windowactivate --sync "$E2E_MAIN" 2>/dev/null || true
    e2e_key alt+F4
    local end=$((SECONDS + E2E_DEADLINE))
    while e2e_app_running && [ "$SECONDS" -lt "$end" ]; do
        if [ -n "$(e2e_box_ids)" ]; then
            E2E_CLOSE_BOXES=$((E2E_CLOSE_BOXES + 1))
            e2e_wait_box at-close || true
            e2e_answer_box || true
            end=$((SECONDS + E2E_DEADLINE))
        fi
        sleep 0.1
    done
    e2e_wait_app_exit 1
}

# ---- Input --------------------------------------------------------------------------------------
# These only send. What the program makes of a key or a click is waited for by the caller; where it
# should make nothing of it, e2e_wait_taken tells when the program has had it.

# Twips to whole pixels, as the program places its controls.
e2e_px() { echo $((($1 + E2E_TWIPS_PER_PIXEL / 2) / E2E_TWIPS_PER_PIXEL)); }

# e2e_move_pointer X Y: moves the pointer to a screen pixel and waits until it is there. (A --sync
# move to where the pointer already is would wait for a motion that never comes.)
e2e_move_pointer()
{
    [ "$(xdotool getmouselocation 2>/dev/null | cut -d' ' -f1-2)" = "x:$1 y:$2" ] ||
        xdotool mousemove --sync "$1" "$2"
}

# e2e_click_twips WID XT YT: a left click at twips (XT, YT) of the window's client area.
e2e_click_twips()
{
    local x y w h
    read -r x y w h <<<"$(e2e_client_rect "$1")"
    e2e_move_pointer $((x + $(e2e_px "$2"))) $((y + $(e2e_px "$3")))
    xdotool click 1
}

# Parks the pointer in the screen's corner, away from every control, so no hover look shows.
e2e_pointer_away() { e2e_move_pointer 1279 1023; }

# e2e_key KEY... : key presses (xdotool names: Up, Down, Return, alt+F4...) to the focused window.
e2e_key() { xdotool key --delay 20 "$@"; }

# e2e_key_times N KEY
e2e_key_times()
{
    [ "$1" -gt 0 ] || return 0
    xdotool key --delay 20 --repeat "$1" --repeat-delay 20 "$2"
}

# The X server time of the last key press or click that the program has taken, over all its
# windows: the program writes it into the window's _NET_WM_USER_TIME (or into the window that
# _NET_WM_USER_TIME_WINDOW names) as it takes each one, whatever it then makes of it.
e2e_input_mark()
{
    local id user
    for id in $(xdotool search --pid "$E2E_APP_PID" 2>/dev/null || true); do
        user="$(xprop -id "$id" _NET_WM_USER_TIME_WINDOW 2>/dev/null | awk '/window id/ { print $NF }')"
        xprop -id "${user:-$id}" _NET_WM_USER_TIME 2>/dev/null || true
    done | awk -F' = ' 'NF == 2 && $2 + 0 > max { max = $2 + 0 } END { print max + 0 }'
}

# e2e_wait_taken MARK: true once the program has taken a key press or a click after MARK
# (e2e_input_mark, read before the input was sent).
e2e_wait_taken() { e2e_wait_until "$E2E_DEADLINE" eval "[ \"\$(e2e_input_mark)\" -gt '$1' ]"; }

# e2e_click_taken WID XT YT: e2e_click_twips, returning once the program has taken the click.
e2e_click_taken()
{
    local mark
    mark="$(e2e_input_mark)"
    e2e_click_twips "$@"
    e2e_wait_taken "$mark"
}

# e2e_type_checked X Y W H TEXT: types TEXT into the focused text field one character at a time.
# X Y W H is the field's text on the screen (e2e_text_rect); after each character the program must
# have taken the key, and the field's text must have changed and settled, before the next comes.
# xdotool puts a character missing from the keymap (Hangul) on a spare key code and takes it off
# again straight after the key; a program that reads the changed keymap only after that finds
# nothing on the key. A character taken without a change of the field was lost that way and is
# typed again.
e2e_type_checked()
{
    local x="$1" y="$2" w="$3" h="$4" c before mark attempt grab
    local -a chars
    mapfile -t chars < <(printf '%s' "$5" | LC_ALL=C.UTF-8 grep -o .)
    for c in "${chars[@]}"; do
        grab="$(e2e_grab)"
        before="$(e2e_sig_text "$grab" "$x" "$y" "$w" "$h")"
        rm -f "$grab"
        for attempt in 1 2 3 4 5; do
            mark="$(e2e_input_mark)"
            LC_ALL=C.UTF-8 xdotool type --delay 100 "$c"
            e2e_wait_taken "$mark" || {
                e2e_log "the program took no key for '$c'"
                return 1
            }
            e2e_wait_look - "$E2E_RETYPE_SECONDS" "$before" e2e_sig_text "$x" "$y" "$w" "$h" && continue 2
            e2e_log "'$c' was taken but did not show in the field (try $attempt); typing it again"
        done
        return 1
    done
}

# e2e_prime_keymap: a Hangul key pressed while the focus is on a push button, which ignores it, so
# that the program meets its first change of the keymap on a key that does nothing. True once the
# program has taken the key and the window, above its buttons, looks as before.
e2e_prime_keymap()
{
    local mark before after rect
    rect="$(e2e_upper_rect)"
    before="$(e2e_sig_of_shot "$(e2e_wait_settled keymap-before e2e_sig_pixels $rect)" e2e_sig_pixels $rect)"
    mark="$(e2e_input_mark)"
    LC_ALL=C.UTF-8 xdotool type --delay 100 '가'
    e2e_wait_taken "$mark" || return 1
    after="$(e2e_sig_of_shot "$(e2e_wait_settled keymap-primed e2e_sig_pixels $rect)" e2e_sig_pixels $rect)"
    [ "$before" = "$after" ]
}

# e2e_cp949 TEXT: the text's bytes in code page 949 on standard output (backslash escapes such as
# \r\n are taken).
e2e_cp949() { printf '%b' "$1" | iconv -f UTF-8 -t CP949; }

# The data file in the program folder holds the bytes of the file $1, and a copy goes with the
# artefacts. A difference is shown as hexadecimal bytes ($2 = hex) or as the characters ($2 = text).
e2e_expect_data_file()
{
    local expected=$1 shown=$2 actual="$E2E_APP_DIR/$E2E_DATA_FILE"
    if [ ! -f "$actual" ]; then
        e2e_fail "no $E2E_DATA_FILE in the program folder after the close"
        return
    fi
    cp "$actual" "$E2E_ARTIFACTS/$E2E_DATA_FILE"
    cmp -s "$expected" "$actual" && return
    if [ "$shown" = hex ]; then
        e2e_fail "$E2E_DATA_FILE holds [$(od -An -tx1 "$actual" | tr -s ' \n' ' ')], expected the CP949 bytes [$(od -An -tx1 "$expected" | tr -s ' \n' ' ')]"
    else
        e2e_fail "$E2E_DATA_FILE holds [$(iconv -f CP949 -t UTF-8 "$actual" | od -An -c | tr -s ' \n' ' ')], expected [$(iconv -f CP949 -t UTF-8 "$expected" | od -An -c | tr -s ' \n' ' ')]"
    fi
}

# ---- Screenshots and pixels ---------------------------------------------------------------------

# e2e_grab: the whole screen now, as a PNG among the temporary files; prints its path.
e2e_grab()
{
    local file
    file="$(mktemp --suffix=.png "$E2E_TMP/grab-XXXXXX")"
    import -window root "png:$file"
    echo "$file"
}

# e2e_keep GRAB NAME: moves a grab among the artefacts as NN-NAME.png and prints its path. The step
# count lives in a file, for calls in command substitutions.
e2e_keep()
{
    local step file
    step=$(($(cat "$E2E_TMP/step" 2>/dev/null || echo 0) + 1))
    echo "$step" >"$E2E_TMP/step"
    file="$(printf '%s/%02d-%s.png' "$E2E_ARTIFACTS" "$step" "$2")"
    mv "$1" "$file"
    chmod 644 "$file"
    e2e_log "screenshot $file"
    echo "$file"
}

# e2e_shot NAME: saves the whole screen as NN-NAME.png among the artefacts and prints its path.
e2e_shot() { e2e_keep "$(e2e_grab)" "$1"; }

# e2e_crop IMAGE X Y W H NAME: a piece of a screenshot, saved beside it; prints its path.
e2e_crop()
{
    local out="${1%.png}-$6.png"
    convert "$1" -crop "$4x$5+$2+$3" +repage "$out"
    echo "$out"
}

# e2e_crop_client IMAGE: the main window's client area cut from a screenshot, saved beside it as
# ...-client.png; prints its path.
e2e_crop_client() { e2e_crop "$1" "$E2E_CX" "$E2E_CY" "$E2E_CW" "$E2E_CH" client; }

# e2e_rgb IMAGE X Y: the colour of one screen pixel as "r,g,b". The screenshot is unpacked once
# into raw RGB bytes beside the test's temporary files, then read three bytes at a time.
e2e_rgb()
{
    local raw
    raw="$E2E_TMP/$(basename "$1" .png).rgb"
    [ -f "$raw" ] || convert "$1" -depth 8 "rgb:$raw"
    od -An -tu1 -v -j $(((${3} * E2E_SCREEN_WIDTH + ${2}) * 3)) -N3 "$raw" | awk '{ print $1 "," $2 "," $3 }'
}

# e2e_pixel IMAGE X Y: the same, read once, for a look that is thrown away after.
e2e_pixel() { convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- | awk -F'[()]' 'NR == 2 { print $2 }'; }

# e2e_expect_rgb IMAGE X Y R,G,B WHAT
e2e_expect_rgb()
{
    local got
    got="$(e2e_rgb "$1" "$2" "$3")"
    if [ "$got" != "$4" ]; then
        e2e_fail "$5: screen pixel ($2, $3) is ($got), expected ($4) [$(basename "$1")]"
    fi
}

# e2e_uniform_rgb IMAGE: "r,g,b" when the image holds one colour only, else "N colours".
e2e_uniform_rgb()
{
    convert "$1" -unique-colors -depth 8 txt:- |
        awk -F'[()]' 'NR > 1 { n++; c = $2 } END { print (n == 1 ? c : n " colours") }'
}

# The colours of a vertical strip of pixels, X from Y0 to Y1, one "y r,g,b" a line.
e2e_column_colours()
{
    local image="$1" x="$2" y0="$3" y1="$4"
    convert "$image" -crop "1x$((y1 - y0 + 1))+$x+$y0" +repage -depth 8 txt:- |
        awk -v y0="$y0" -F'[ :(),]+' 'NR > 1 { print y0 + $2, $3 "," $4 "," $5 }'
}

# e2e_expect_in_column IMAGE X Y0 Y1 R,G,B WHAT: the colour shows somewhere in the strip.
e2e_expect_in_column()
{
    local colours
    colours="$(e2e_column_colours "$1" "$2" "$3" "$4")"
    if ! awk -v c="$5" '$2 == c { found = 1 } END { exit !found }' <<<"$colours"; then
        e2e_fail "$6: no ($5) in screen column $2, rows $3..$4 (found: $(awk '{ print $2 }' <<<"$colours" | sort -u | tr '\n' ' ')) [$(basename "$1")]"
    fi
}

# e2e_expect_not_in_column IMAGE X Y0 Y1 R,G,B WHAT: the colour shows nowhere in the strip.
e2e_expect_not_in_column()
{
    local rows
    rows="$(e2e_column_colours "$1" "$2" "$3" "$4" | awk -v c="$5" '$2 == c { print $1 }' | tr '\n' ' ')"
    if [ -n "$rows" ]; then
        e2e_fail "$6: ($5) in screen column $2 at rows ${rows}[$(basename "$1")]"
    fi
}

# e2e_count_differences IMAGE_A IMAGE_B: how many pixels differ.
e2e_count_differences()
{
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# e2e_ink_runs IMAGE X0 X1 Y0 Y1: the runs of screen columns from X0 to X1 that hold light (text)
# pixels, at least half white, in the rows Y0 to Y1: one "FIRST LAST" a line, left to right.
e2e_ink_runs()
{
    convert "$1" -crop "$(($3 - $2 + 1))x$(($5 - $4 + 1))+$2+$4" +repage -colorspace Gray \
        -threshold 50% -scale "$(($3 - $2 + 1))x1!" -depth 8 txt:- |
        awk -v x0="$2" -F'[ :(),]+' '
            NR > 1 && $3 > 0 { x = x0 + $1; if (first == "" || x > last + 1) { if (first != "") print first, last; first = x } last = x }
            END { if (first != "") print first, last }'
}

# ---- Looking at regions of the screen -----------------------------------------------------------
# A signature function takes IMAGE X Y W H (a screen rectangle) and prints a short digest of what
# the rectangle shows; the waits below compare digests.

# e2e_sig_pixels IMAGE X Y W H: the rectangle's pixels.
e2e_sig_pixels() { convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1; }

# e2e_sig_text IMAGE X Y W H: the dark (text) pixels of a text field's rectangle, its caret left
# out. The caret blinks; it is a column of dark pixels that runs unbroken over 11 rows or more,
# longer than any stroke of the field's text.
e2e_sig_text()
{
    convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -threshold 50% -depth 8 txt:- |
        awk -F'[ :(),]+' -v w="$4" '
            NR > 1 && $3 == 0 {
                x = $1; y = $2
                run[x] = ((x in last) && last[x] == y - 1) ? run[x] + 1 : 1
                if (run[x] > longest[x]) longest[x] = run[x]
                last[x] = y
                ink[x] = ink[x] " " y
            }
            END {
                for (x = 0; x < w; x++)
                    if ((x in ink) && longest[x] < 11) printf "%d:%s;", x, ink[x]
                print ""
            }' | md5sum | cut -d' ' -f1
}
# The signature of a field that shows no text.
E2E_NO_TEXT="$(echo | md5sum | cut -d' ' -f1)"
readonly E2E_NO_TEXT

# e2e_sig_of_shot IMAGE SIG X Y W H: the signature of a rectangle of a kept screenshot.
e2e_sig_of_shot() { "$2" "$1" "${@:3}"; }

# e2e_sig_now SIG X Y W H: the signature of a rectangle of the screen as it is now.
e2e_sig_now()
{
    local grab sig
    grab="$(e2e_grab)"
    sig="$("$1" "$grab" "${@:2}")"
    rm -f "$grab"
    echo "$sig"
}

# e2e_wait_look NAME SECONDS BEFORE SIG X Y W H: waits until the signature SIG of the rectangle
# differs from BEFORE and is the same on three looks in a row; keeps that screen as NN-NAME.png
# and prints its path (NAME "-": keeps nothing). False, keeping the last look all the same, when
# that has not come within SECONDS.
e2e_wait_look()
{
    local name="$1" end=$((SECONDS + $2)) before="$3" sig="$4" grab sign last='' same=0 previous=''
    shift 4
    while :; do
        grab="$(e2e_grab)"
        sign="$("$sig" "$grab" "$@")"
        if [ "$sign" != "$before" ] && [ "$sign" = "$last" ]; then
            same=$((same + 1))
        else
            same=0
        fi
        [ -z "$previous" ] || rm -f "$previous"
        previous="$grab"
        last="$sign"
        if [ "$same" -ge 2 ] || [ "$SECONDS" -ge "$end" ]; then
            if [ "$name" = - ]; then
                rm -f "$grab"
            else
                e2e_keep "$grab" "$name"
            fi
            [ "$same" -ge 2 ]
            return
        fi
        sleep 0.1
    done
}

# e2e_wait_change NAME BEFORE SIG X Y W H: e2e_wait_look with the generous deadline: the rectangle
# changed from BEFORE and settled.
e2e_wait_change() { e2e_wait_look "$1" "$E2E_DEADLINE" "$2" "${@:3}"; }

# e2e_wait_settled NAME SIG X Y W H: the rectangle settled, whatever it showed before.
e2e_wait_settled() { e2e_wait_look "$1" "$E2E_DEADLINE" '' "${@:2}"; }

# ---- Controls of the main window ----------------------------------------------------------------

# Where the controls that the tests click or look at stand, in twips, as the window lays them out:
# "PARENT LEFT TOP WIDTH HEIGHT", PARENT being the frame that holds the control (a row of this
# table) or "-" for the client area itself. Both side panels' frames stand at 7920, 120.
declare -rA E2E_CONTROLS=(
    # The name selector; the birth row (Combo3 year, Combo2 month, Combo1 day) and the condition
    # row (Combo6, Combo5, Combo4) below it.
    [Combo11]='- 1680 120 2775 315'
    [Combo3]='- 1680 720 885 300'
    [Combo2]='- 2880 720 885 300'
    [Combo1]='- 4080 720 885 300'
    [Combo6]='- 1680 1080 885 300'
    [Combo5]='- 2880 1080 885 300'
    [Combo4]='- 4080 1080 885 300'
    # The chart area, without a border: its drawing surface starts at its top-left.
    [Picture1]='- 0 1440 7815 4695'
    # The buttons under the chart: the first chart command, then the side panels' toggles.
    [cmdPrimaryCycles]='- 120 6240 1635 375'
    [cmdShow]='- 5520 6480 2175 375'
    [cmdAddRemoveShow]='- 5520 6840 2175 375'
    # The help panel: the topic selector and the text box.
    [Frame1]='- 7920 120 3015 7755'
    [Combo7]='Frame1 120 720 2775 315'
    [Text1]='Frame1 120 1200 2775 6135'
    # The list panel: the name, the entry row (Combo10 year, Combo9 month, Combo8 day), "추가"
    # and "삭제", the list.
    [Frame2]='- 7920 120 3015 7755'
    [Text2]='Frame2 120 840 2535 285'
    [Combo10]='Frame2 120 2040 885 300'
    [Combo9]='Frame2 1080 2040 885 315'
    [Combo8]='Frame2 2040 2040 885 300'
    [cmdAddName]='Frame2 120 2760 1215 255'
    [cmdRemoveName]='Frame2 1560 2760 1215 255'
    [List1]='Frame2 240 3480 2655 3660'
)

# e2e_control NAME: "LEFT TOP WIDTH HEIGHT", the control's place in twips of the client area.
e2e_control()
{
    local row="${E2E_CONTROLS[$1]:-}" parent left top width height frame_left frame_top
    [ -n "$row" ] || e2e_die "no control named $1 in E2E_CONTROLS"
    read -r parent left top width height <<<"$row"
    if [ "$parent" != - ]; then
        read -r frame_left frame_top _ <<<"$(e2e_control "$parent")"
        left=$((frame_left + left))
        top=$((frame_top + top))
    fi
    echo "$left $top $width $height"
}

# e2e_control_point NAME [XT YT]: "XT YT" in twips of the client area: the control's middle, or the
# point XT, YT twips from its top-left.
e2e_control_point()
{
    local left top width height
    read -r left top width height <<<"$(e2e_control "$1")"
    if [ $# -ge 3 ]; then
        echo $((left + $2)) $((top + $3))
    else
        echo $((left + width / 2)) $((top + height / 2))
    fi
}

# e2e_rect_twips LEFT TOP WIDTH HEIGHT: the screen rectangle "X Y W H" of a control placed in twips
# of the main window's client area.
e2e_rect_twips() { echo $((E2E_CX + $1 / 15)) $((E2E_CY + $2 / 15)) $(($3 / 15)) $(($4 / 15)); }

# e2e_text_rect LEFT TOP WIDTH HEIGHT: the text inside a one-line text field, clear of its frame.
e2e_text_rect() { echo $((E2E_CX + $1 / 15 + 2)) $((E2E_CY + $2 / 15 + 2)) $(($3 / 15 - 4)) $(($4 / 15 - 4)); }

# e2e_combo_text_rect LEFT TOP WIDTH HEIGHT: the same for a selector, left of its arrow button.
e2e_combo_text_rect() { echo $((E2E_CX + $1 / 15 + 2)) $((E2E_CY + $2 / 15 + 2)) $(($3 / 15 - 21)) $(($4 / 15 - 4)); }

# The same for a control of the table, by name: the whole control, the text of a text field, the
# text of a selector.
e2e_control_rect() { e2e_rect_twips $(e2e_control "$1"); }
e2e_control_text_rect() { e2e_text_rect $(e2e_control "$1"); }
e2e_selector_text_rect() { e2e_combo_text_rect $(e2e_control "$1"); }

# The client area's region above the buttons under the chart: the rows, the chart and the top of
# an open side panel.
e2e_upper_rect()
{
    local top
    read -r _ top _ <<<"$(e2e_control cmdPrimaryCycles)"
    echo "$E2E_CX" "$E2E_CY" "$E2E_CW" $((top / 15))
}

# The chart area on the screen.
e2e_chart_rect() { e2e_control_rect Picture1; }

# The birth row, from Combo3's left edge to Combo1's right one.
e2e_birth_row_rect()
{
    local left top height day_left day_width
    read -r left top _ height <<<"$(e2e_control Combo3)"
    read -r day_left _ day_width _ <<<"$(e2e_control Combo1)"
    e2e_rect_twips "$left" "$top" $((day_left + day_width - left)) "$height"
}

# The inside of the help panel's text box Text1, clear of its border and of the scroll bar along
# its right side.
e2e_text1_inside_rect()
{
    local left top width height
    read -r left top width height <<<"$(e2e_control Text1)"
    e2e_rect_twips $((left + 45)) $((top + 45)) $((width - 360)) $((height - 90))
}

# e2e_click NAME [XT YT]: a click on a control of the main window, in its middle or at XT, YT
# twips from its top-left (e2e_control_point).
e2e_click() { e2e_click_twips "$E2E_MAIN" $(e2e_control_point "$@"); }

# e2e_press NAME [XT YT]: the same click, then the pointer parked away, so that no hover look shows
# in what the click is to change.
e2e_press()
{
    e2e_click "$@"
    e2e_pointer_away
}

# e2e_click_selector NAME: a click into a selector's text field, near its left end.
e2e_click_selector() { e2e_click "$1" 300 150; }

# e2e_step_selector NAME SELECTOR KEY N: N presses of KEY (Up or Down) in a selector, after a click
# into its text field; waits until its text has changed and settled, and keeps that screen as
# NN-NAME.png. False when the text did not change. The text is looked at over 885 x 300 twips from
# the selector's top-left, as in every date selector (Combo9, 315 high, too).
e2e_step_selector()
{
    local name="$1" selector="$2" key="$3" n="$4" left top rect before
    read -r left top _ <<<"$(e2e_control "$selector")"
    rect="$(e2e_combo_text_rect "$left" "$top" 885 300)"
    before="$(e2e_sig_now e2e_sig_text $rect)"
    e2e_click_selector "$selector"
    e2e_key_times "$n" "$key"
    e2e_wait_change "$name" "$before" e2e_sig_text $rect >/dev/null
}

# e2e_toggle_panel NAME BUTTON: a click on a side-panel button (cmdAddRemoveShow or cmdShow).
# Returns once the window shows what the toggle changed (a new width, a button's caption, the panel
# in view) and has settled, keeping that screen as NN-NAME.png, with E2E_CX ... E2E_CH read anew;
# false when nothing changed.
e2e_toggle_panel()
{
    local name="$1" button="$2" before look grab end=$((SECONDS + E2E_DEADLINE))
    window_look()
    {
        local rect
        rect="$(e2e_client_rect "$E2E_MAIN")"
        echo "$rect $(e2e_sig_pixels "$1" $rect)"
    }
    grab="$(e2e_grab)"
    before="$(window_look "$grab")"
    rm -f "$grab"
    e2e_press "$button"
    while :; do
        grab="$(e2e_grab)"
        look="$(window_look "$grab")"
        rm -f "$grab"
        [ "$look" = "$before" ] || break
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
    e2e_main_moved
    e2e_wait_settled "$name" e2e_sig_pixels $E2E_CX $E2E_CY $E2E_CW $E2E_CH >/dev/null
}
e2e_toggle_list_panel() { e2e_toggle_panel "$1" cmdAddRemoveShow; }
e2e_toggle_help_panel() { e2e_toggle_panel "$1" cmdShow; }

# e2e_expect_today IMAGE: the condition row shows the program's today, E2E_TODAY. The test has put
# that date into the birth row (the data file's first entry), so both rows must show the same text
# in each of their three fields.
e2e_expect_today()
{
    local image="$1" pair birth_field condition_field left birth condition
    for pair in 'Combo3 Combo6' 'Combo2 Combo5' 'Combo1 Combo4'; do
        read -r birth_field condition_field <<<"$pair"
        read -r left _ <<<"$(e2e_control "$birth_field")"
        birth="$(e2e_sig_text "$image" $(e2e_selector_text_rect "$birth_field"))"
        condition="$(e2e_sig_text "$image" $(e2e_selector_text_rect "$condition_field"))"
        [ "$birth" != "$E2E_NO_TEXT" ] ||
            e2e_fail "the birth row's field at $left twips shows no text, so it cannot stand for today [$(basename "$image")]"
        [ "$birth" = "$condition" ] ||
            e2e_fail "the condition row's field at $left twips does not show what the birth row shows for $E2E_TODAY: the program's today is not the fixed clock's [$(basename "$image")]"
    done
}

# e2e_start_with_today_and_a_name: the program under the fixed clock, with a list of two names:
# the first born today, which the birth row takes at start, so that the condition row is seen to
# show today; then 홍길동, born 7/11/1981, chosen with Down once the main window is open.
e2e_start_with_today_and_a_name()
{
    e2e_fixed_clock
    e2e_cp949 "이하나|$E2E_TODAY_DAY/$E2E_TODAY_MONTH/$E2E_TODAY_YEAR\r\n홍길동|7/11/1981\r\n" \
        >"$E2E_APP_DIR/$E2E_DATA_FILE"
    e2e_start_app
    open_main_window
    e2e_expect_today "$(e2e_shot start)"
    e2e_choose_next_name birth-row-set >/dev/null ||
        e2e_die "the birth row did not change when the second name was chosen"
}

# e2e_choose_next_name NAME: a click into the name selector Combo11, then Down: the next name is
# chosen and the birth row takes its date. Waits until the birth row has changed and settled, and
# keeps that screen as NN-NAME.png (its path printed); false when the row did not change.
e2e_choose_next_name()
{
    local row before
    row="$(e2e_birth_row_rect)"
    before="$(e2e_sig_now e2e_sig_pixels $row)"
    e2e_click Combo11 600 150
    e2e_key Down
    e2e_pointer_away
    e2e_wait_change "$1" "$before" e2e_sig_pixels $row
}

# ---- The list panel -----------------------------------------------------------------------------
# Adding a name: e2e_open_list_panel, e2e_choose_entry_date, e2e_type_entry_name, then
# e2e_press cmdAddName ("추가"), after which the test waits for what the add is to change.

# e2e_open_list_panel NAME: opens the list panel with a click on cmdAddRemoveShow and waits for it
# (e2e_toggle_list_panel); the test cannot go on when the window does not change. The window,
# widened, stands centred again: regions in it (List1) are taken after this.
e2e_open_list_panel()
{
    e2e_toggle_list_panel "$1" || e2e_die "the window did not change on a click on cmdAddRemoveShow"
}

# e2e_choose_entry_date DAY MONTH YEAR: the date chosen in the entry row with Down, year, month and
# day in turn. The row starts empty: the first Down chooses its first item (1900, 1, 1). Each
# selector keeps its screen as NN-year.png, NN-month.png, NN-day.png.
e2e_choose_entry_date()
{
    e2e_step_selector year Combo10 Down $(($3 - 1899)) || e2e_fail "Down did not fill Combo10"
    e2e_step_selector month Combo9 Down "$2" || e2e_fail "Down did not fill Combo9"
    e2e_step_selector day Combo8 Down "$1" || e2e_fail "Down did not fill Combo8"
}

# e2e_type_entry_name NAME: a click into Text2, then the name typed and checked there character by
# character (e2e_type_checked).
e2e_type_entry_name()
{
    e2e_press Text2
    e2e_type_checked $(e2e_control_text_rect Text2) "$1" ||
        e2e_fail "the name did not reach Text2 character by character"
}

# e2e_click_first_list_row: a click on List1's first row (e2e_press), which chooses it.
e2e_click_first_list_row() { e2e_press List1 600 120; }

# ---- Message boxes ------------------------------------------------------------------------------

e2e_box_ids() { e2e_windows_named "^$E2E_BOX_TITLE\$"; }

# e2e_wait_box NAME [SECONDS]: waits for a message box titled "Vosmaren" that has the keyboard and
# stands painted (mostly the window background, settled); keeps the screen as NN-box-NAME.png, with
# the box's crop beside it. Sets E2E_BOX (its id) and E2E_BOX_SHOT. False when no box came.
e2e_wait_box()
{
    local x y w h grab end
    E2E_BOX_SHOT=''
    E2E_BOX="$(e2e_wait_window "^$E2E_BOX_TITLE\$" "${2:-$E2E_DEADLINE}")" || return 1
    e2e_wait_until "$E2E_DEADLINE" e2e_has_keyboard "$E2E_BOX" || e2e_log "message box $E2E_BOX has not got the keyboard"
    read -r x y w h <<<"$(e2e_wait_still "$E2E_BOX")"
    end=$((SECONDS + E2E_DEADLINE))
    box_painted()
    {
        # The most frequent colour of the box covers more than half of it.
        convert "$1" -crop "${w}x$h+$x+$y" +repage -depth 8 -format %c histogram:info:- |
            awk -v area=$((w * h)) '{ n = $1 + 0; if (n > most) most = n } END { exit !(most * 2 > area) }'
    }
    while :; do
        grab="$(e2e_grab)"
        box_painted "$grab" && break
        rm -f "$grab"
        [ "$SECONDS" -lt "$end" ] || break
        sleep 0.1
    done
    rm -f "$grab"
    E2E_BOX_SHOT="$(e2e_wait_settled "box-$1" e2e_sig_pixels "$x" "$y" "$w" "$h")" || true
    e2e_crop "$E2E_BOX_SHOT" "$x" "$y" "$w" "$h" box >/dev/null
}

# e2e_answer_box: Return to the message box E2E_BOX; true once that box has gone.
e2e_answer_box()
{
    e2e_wait_until "$E2E_DEADLINE" e2e_has_keyboard "$E2E_BOX" || true
    e2e_key Return
    e2e_wait_until "$E2E_DEADLINE" eval "! e2e_viewable '$E2E_BOX'"
}

# e2e_no_box WHAT NAME: a check that no message box is up; one that is fails the check, is shot
# (NN-box-NAME.png) and answered.
e2e_no_box()
{
    [ -n "$(e2e_box_ids)" ] || return 0
    e2e_wait_box "$2" 1 || true
    e2e_fail "$1 brought a message box [$(basename "${E2E_BOX_SHOT:-none}")]"
    e2e_answer_box || true
}

# e2e_expect_refused KEY NAME WHERE: the key, pressed where the focus is, brings one message box
# titled "Vosmaren"; Return closes it, and no other follows. WHERE says where it was typed, for
# the failures ("into Combo1", "in the open list of Combo1").
e2e_expect_refused()
{
    e2e_key "$1"
    if ! e2e_wait_box "after-$2"; then
        e2e_fail "$2 typed $3 brought no message box titled \"$E2E_BOX_TITLE\" within $E2E_DEADLINE s"
        return 0
    fi
    local count
    count="$(e2e_box_ids | wc -l)"
    [ "$count" = 1 ] || e2e_fail "$2 typed $3 brought $count message boxes, expected one"
    if ! e2e_answer_box; then
        e2e_fail "the message box after $2 typed $3 did not close on Return"
        return 0
    fi
    e2e_wait_settled "after-$2-closed" e2e_sig_pixels $(e2e_upper_rect) >/dev/null || true
    e2e_no_box "Return to the box after $2" "after-$2-closed"
}

# Ends the test: passed when no check failed.
e2e_finish()
{
    local failures
    failures="$(e2e_failure_count)"
    if [ "$failures" -gt 0 ]; then
        e2e_log "$failures check(s) failed; screenshots in $E2E_ARTIFACTS"
        exit 1
    fi
    e2e_log "all checks passed; screenshots in $E2E_ARTIFACTS"
    exit 0
}

# ---- The chart area -----------------------------------------------------------------------------
# Picture1 has no border, so its drawing surface starts where it lies (E2E_CONTROLS). These give the
# screen pixel of a chart position in twips (non-negative).
read -r _ E2E_CHART_TOP_TWIPS _ <<<"$(e2e_control Picture1)"
readonly E2E_CHART_TOP_TWIPS
e2e_chart_sx() { echo $((E2E_CX + $1 / E2E_TWIPS_PER_PIXEL)); }
e2e_chart_sy() { echo $((E2E_CY + (E2E_CHART_TOP_TWIPS + $1) / E2E_TWIPS_PER_PIXEL)); }
# The same from chart pixels.
e2e_chart_px_x() { echo $((E2E_CX + $1)); }
e2e_chart_px_y() { echo $((E2E_CY + E2E_CHART_TOP_TWIPS / E2E_TWIPS_PER_PIXEL + $1)); }

# e2e_expect_chart IMAGE PX PY R,G,B WHAT: a pixel of the chart, in pixels from its top-left.
e2e_expect_chart()
{
    e2e_expect_rgb "$1" "$(e2e_chart_px_x "$2")" "$(e2e_chart_px_y "$3")" "$4" "$5 (chart pixel $2, $3)"
}

# ---- The primary chart as it must show ----------------------------------------------------------
# For a birth date and a condition date DaySpan days apart, a cycle of p days has its last start r
# = DaySpan mod p days before the condition day, so X = 240 * (17 - r) and d = X + 240 * (p - 1),
# and every visible x from 0 to the last day line, 7440, lies on one wave:
#     y(x) = 2280 - 2160 * sin(3.14 * (x - X) / ((d - X) / 2))
# (the reverse curve covers x < X, the forward curve the rest).

declare -A E2E_CURVE_RGB=([blue]=0,0,255 [red]=255,0,0 [green]=0,255,0)

# e2e_days_between DATE DATE: the days from the first (YYYY-MM-DD) to the second.
e2e_days_between() { echo $((($(date -u -d "$2" +%s) - $(date -u -d "$1" +%s)) / 86400)); }

# e2e_curve_rows DAYSPAN prints, for every chart pixel column up to 495, "COLUMN COLOUR LOW HIGH":
# the pixel rows each curve passes through, with one row of slack on each side.
e2e_curve_rows()
{
    awk -v span="$1" 'BEGIN {
        split("blue red green", name, " "); split("23 28 33", period, " ")
        for (k = 1; k <= 3; k++) {
            r = span % period[k]; if (r < 0) r += period[k]
            X[k] = 240 * (17 - r); d[k] = X[k] + 240 * (period[k] - 1)
        }
        for (px = 0; px <= 495; px++)
            for (k = 1; k <= 3; k++) {
                lo = 1e9; hi = -1e9
                for (x = px * 15; x < px * 15 + 15 && x <= 7440; x++) {
                    y = (2280 - 2160 * sin(3.14 * (x - X[k]) / ((d[k] - X[k]) / 2))) / 15
                    if (y < lo) lo = y
                    if (y > hi) hi = y
                }
                print px, name[k], int(lo) - 1, int(hi) + 1
            }
    }'
}

# e2e_alone_columns DAYSPAN: "COLOUR COLUMN LOW HIGH" for three columns per curve (near the left,
# the middle and the right) where the curve stands at least 5 rows clear of the other two; the
# labels at the right edge (from column 488) are left out.
e2e_alone_columns()
{
    e2e_curve_rows "$1" | awk '
        { lo[$1, $2] = $3; hi[$1, $2] = $4 }
        END {
            n = split("blue red green", names, " ")
            for (k = 1; k <= n; k++) {
                c = names[k]; best[1] = best[2] = best[3] = -1
                for (px = 4; px <= 480; px++) {
                    clear = 1
                    for (j = 1; j <= n; j++) {
                        o = names[j]
                        if (o == c) continue
                        if (lo[px, c] < hi[px, o] + 5 && lo[px, o] < hi[px, c] + 5) clear = 0
                    }
                    if (!clear) continue
                    for (t = 1; t <= 3; t++) {
                        target = (t == 1 ? 20 : t == 2 ? 248 : 476)
                        if (best[t] < 0 || (px - target) ^ 2 < (best[t] - target) ^ 2) best[t] = px
                    }
                }
                for (t = 1; t <= 3; t++)
                    if (best[t] >= 0 && !(seen[c, best[t]]++)) print c, best[t], lo[best[t], c], hi[best[t], c]
            }
        }'
}

# e2e_check_chart IMAGE DAYSPAN WHAT: each curve of the primary chart shows where it stands alone.
e2e_check_chart()
{
    local image="$1" span="$2" what="$3" colour px lo hi count=0
    while read -r colour px lo hi; do
        count=$((count + 1))
        e2e_expect_in_column "$image" "$(e2e_chart_px_x "$px")" "$(e2e_chart_px_y "$lo")" \
            "$(e2e_chart_px_y "$hi")" "${E2E_CURVE_RGB[$colour]}" "$what: $colour curve (chart column $px, rows $lo..$hi)"
    done < <(e2e_alone_columns "$span")
    [ "$count" -ge 6 ] || e2e_fail "$what: only $count columns where a curve stands alone; the check is too thin"
}

# e2e_check_gone IMAGE OLD_SPAN NEW_SPAN WHAT: the curves of the chart before are gone: in columns
# where a curve's old rows lie at least 6 rows from its new ones, its colour is absent from them.
e2e_check_gone()
{
    local image="$1" what="$4" colour px lo hi count=0
    while read -r colour px lo hi; do
        count=$((count + 1))
        e2e_expect_not_in_column "$image" "$(e2e_chart_px_x "$px")" "$(e2e_chart_px_y "$lo")" \
            "$(e2e_chart_px_y "$hi")" "${E2E_CURVE_RGB[$colour]}" "$what: the old $colour curve (chart column $px, rows $lo..$hi)"
    done < <(paste -d' ' <(e2e_curve_rows "$2") <(e2e_curve_rows "$3") | awk '
        # COLUMN COLOUR OLD_LOW OLD_HIGH COLUMN COLOUR NEW_LOW NEW_HIGH
        $1 >= 4 && $1 <= 480 && ($3 > $8 + 6 || $4 + 6 < $7) {
            for (t = 1; t <= 3; t++) {
                target = (t == 1 ? 20 : t == 2 ? 248 : 476)
                if (!(($2, t) in best) || ($1 - target) ^ 2 < (best[$2, t] - target) ^ 2) {
                    best[$2, t] = $1; row[$2, t] = $3 " " $4
                }
            }
            colours[$2] = 1
        }
        END {
            for (c in colours)
                for (t = 1; t <= 3; t++)
                    if (!(seen[c, best[c, t]]++)) print c, best[c, t], row[c, t]
        }')
    [ "$count" -ge 6 ] || e2e_fail "$what: only $count columns to look for the old curves in"
}
