# Shared by the end-to-end tests: the real program in its own X server, driven by xdotool, looked
# at through screenshots. Sourced by each test script, which is run as
#     bash <test>.sh <path to the vosmaren binary> <artefact folder>
#
# Every test gets its own Xvfb (a free display, chosen by the server itself), its own temporary
# program folder (the program keeps its data file beside its binary) and its own artefact folder,
# so tests may run side by side. Every process a test starts is ended when the script exits.
#
# Positions are given as the window layouts give them, in twips (15 twips = 1 pixel), relative
# to a window's client area; screenshots are of the whole screen, so pixel checks take screen
# pixels, and the helpers below turn one into the other.

set -euo pipefail

readonly E2E_TWIPS_PER_PIXEL=15
readonly E2E_MAIN_TITLE='Velmora Vosmaren Version 3.0'
readonly E2E_BOX_TITLE='Vosmaren'
readonly E2E_DATA_FILE='DOB_VOSMRN3.DAT'
# The splash window: frameless, 7380 x 5010 twips, centred.
readonly E2E_SPLASH_WIDTH=492
readonly E2E_SPLASH_HEIGHT=334
readonly E2E_SCREEN_WIDTH=1280

E2E_FAILURES=0
E2E_XVFB_PID=''
E2E_WM_PID=''
E2E_APP_PID=''
E2E_START_SECONDS=$SECONDS
E2E_CLEANUP_COMMANDS=()

e2e_log() { printf '[%s] %s\n' "${E2E_NAME:-e2e}" "$*" >&2; }

# A check that failed: the test goes on, and ends failed.
e2e_fail()
{
    E2E_FAILURES=$((E2E_FAILURES + 1))
    printf '[%s] FAIL: %s\n' "${E2E_NAME:-e2e}" "$*"
}

# Something the test cannot go on without: one last screenshot, then the test ends failed.
e2e_die()
{
    printf '[%s] ABORT: %s\n' "${E2E_NAME:-e2e}" "$*"
    [ -n "${DISPLAY:-}" ] && e2e_shot aborted >/dev/null 2>&1 || true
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
    for tool in Xvfb xdotool xwininfo import convert compare; do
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

# Starts Xvfb at 1280x1024x24 on a display it finds free itself, and exports DISPLAY.
e2e_start_x()
{
    local display_file="$E2E_TMP/display"
    : >"$display_file"
    Xvfb -displayfd 3 -screen 0 ${E2E_SCREEN_WIDTH}x1024x24 -nolisten tcp -noreset \
        3>"$display_file" >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    local i
    for i in $(seq 1 100); do
        [ -s "$display_file" ] && break
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || e2e_die "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
        sleep 0.1
    done
    [ -s "$display_file" ] || e2e_die "Xvfb gave no display number"
    export DISPLAY=":$(tr -d '[:space:]' <"$display_file")"
    e2e_log "X server on $DISPLAY"
}

# Starts openbox, for tests that need a window frame with a close button, and waits until it
# manages the screen.
e2e_start_wm()
{
    command -v openbox >/dev/null 2>&1 || {
        echo "[$E2E_NAME] SKIP: openbox is not installed"
        exit 77
    }
    HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config" \
        openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    local i
    for i in $(seq 1 100); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            e2e_log "openbox manages $DISPLAY"
            return 0
        fi
        kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_die "openbox did not start: $(cat "$E2E_TMP/openbox.log")"
        sleep 0.1
    done
    e2e_die "openbox did not take the screen"
}

# Starts the program from its temporary folder. Seed "$E2E_APP_DIR/$E2E_DATA_FILE" before this.
# E2E_APP_SHELL_SETUP, when set, is run (by eval) in the shell that then becomes the program, for
# limits the program is to inherit (ulimit, ignored signals).
e2e_start_app()
{
    (
        cd "$E2E_APP_DIR"
        eval "${E2E_APP_SHELL_SETUP:-}"
        exec env QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8 HOME="$E2E_TMP/home" \
            XDG_RUNTIME_DIR="$E2E_TMP/runtime" ./vosmaren
    ) >"$E2E_TMP/app.log" 2>&1 &
    E2E_APP_PID=$!
    e2e_log "program started (pid $E2E_APP_PID) in $E2E_APP_DIR"
}

e2e_app_running() { [ -n "$E2E_APP_PID" ] && kill -0 "$E2E_APP_PID" 2>/dev/null; }

# e2e_wait_app_exit SECONDS: true once the program has ended by itself.
e2e_wait_app_exit()
{
    local limit=$(($1 * 10)) i
    for ((i = 0; i < limit; i++)); do
        if ! e2e_app_running; then
            wait "$E2E_APP_PID" 2>/dev/null || true
            E2E_APP_PID=''
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# ---- Windows ------------------------------------------------------------------------------------

# The mapped windows whose title matches the regular expression, one id a line.
e2e_windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }

# e2e_wait_window REGEX SECONDS: prints the id of the first mapped window whose title matches.
e2e_wait_window()
{
    local regex="$1" limit=$(($2 * 10)) i ids
    for ((i = 0; i < limit; i++)); do
        ids="$(e2e_windows_named "$regex")"
        if [ -n "$ids" ]; then
            head -n1 <<<"$ids"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# e2e_wait_no_window REGEX SECONDS: true once no mapped window's title matches.
e2e_wait_no_window()
{
    local regex="$1" limit=$(($2 * 10)) i
    for ((i = 0; i < limit; i++)); do
        [ -z "$(e2e_windows_named "$regex")" ] && return 0
        sleep 0.1
    done
    return 1
}

# e2e_client_rect WID: prints "X Y W H", the client area on the screen in pixels (the window
# manager's frame is not part of it).
e2e_client_rect()
{
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# e2e_wait_still WID: waits until the window stops moving (a window manager places the window,
# then the program centres it again with the frame counted), then prints its client rectangle.
e2e_wait_still()
{
    local before after i
    before="$(e2e_client_rect "$1")"
    for i in $(seq 1 50); do
        sleep 0.2
        after="$(e2e_client_rect "$1")"
        if [ "$after" = "$before" ]; then
            echo "$after"
            return 0
        fi
        before="$after"
    done
    echo "$after"
}

# Opens the main window as a user does: if the program shows its splash window first, clicks its
# large picture (at twips 3000, 1500, where no text or logo lies over it); then waits for the main
# window. Sets E2E_MAIN (window id) and E2E_CX, E2E_CY, E2E_CW, E2E_CH (client rectangle).
open_main_window()
{
    local i id ids size last_click=-100
    for i in $(seq 1 200); do
        e2e_app_running || e2e_die "the program ended before its main window opened"
        ids="$(e2e_windows_named "^$E2E_MAIN_TITLE\$")"
        if [ -n "$ids" ]; then
            E2E_MAIN="$(head -n1 <<<"$ids")"
            break
        fi
        # A splash window still up 3 s after a click is clicked again (the first click may have
        # come before the program was ready for it).
        if [ $((i - last_click)) -ge 30 ]; then
            for id in $(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null || true); do
                size="$(e2e_client_rect "$id" | awk '{ print $3 "x" $4 }')"
                if [ "$size" = "${E2E_SPLASH_WIDTH}x${E2E_SPLASH_HEIGHT}" ]; then
                    e2e_log "splash window $id is up; clicking its picture"
                    [ "$last_click" -ge 0 ] || e2e_shot splash >/dev/null
                    e2e_click_twips "$id" 3000 1500
                    last_click=$i
                fi
            done
        fi
        sleep 0.1
    done
    [ -n "${E2E_MAIN:-}" ] || e2e_die "no main window titled '$E2E_MAIN_TITLE' within 20 s"
    read -r E2E_CX E2E_CY E2E_CW E2E_CH <<<"$(e2e_wait_still "$E2E_MAIN")"
    # The first paint comes after mapping; give it a moment to reach the screen.
    sleep 0.5
    e2e_log "main window $E2E_MAIN, client ${E2E_CW}x${E2E_CH} at ($E2E_CX, $E2E_CY)"
}

# Reads the main window's client rectangle again (after a change of width, say).
e2e_main_moved() { read -r E2E_CX E2E_CY E2E_CW E2E_CH <<<"$(e2e_wait_still "$E2E_MAIN")"; }

# Closes the main window as a user does under openbox: Alt+F4 to it. A message box that opens on
# the way is shot (NN-box-at-close.png, with its crop) and answered with Return; E2E_CLOSE_BOXES
# counts them. True once the program has ended.
e2e_close_main_window()
{
    E2E_CLOSE_BOXES=0
    xdotool windowactivate --sync "$E2E_MAIN" 2>/dev/null || true
    e2e_key alt+F4
    local i box shot x y w h
    for ((i = 0; i < 150; i++)); do
        e2e_app_running || break
        box="$(e2e_windows_named "^$E2E_BOX_TITLE\$" | head -n1)"
        if [ -n "$box" ]; then
            E2E_CLOSE_BOXES=$((E2E_CLOSE_BOXES + 1))
            sleep 0.3
            shot="$(e2e_shot box-at-close)"
            read -r x y w h <<<"$(e2e_client_rect "$box")"
            e2e_crop "$shot" "$x" "$y" "$w" "$h" box >/dev/null
            xdotool windowactivate --sync "$box" 2>/dev/null || true
            e2e_key Return
            e2e_wait_no_window "^$E2E_BOX_TITLE\$" 5 || true
        fi
        sleep 0.1
    done
    e2e_wait_app_exit 10
}

# ---- Input --------------------------------------------------------------------------------------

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
    sleep 0.2
}

# e2e_click_control WID LEFT TOP WIDTH HEIGHT: a click in the middle of a control given in twips.
e2e_click_control() { e2e_click_twips "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2)); }

# Parks the pointer in the screen's corner, away from every control, so no hover look shows.
e2e_pointer_away()
{
    e2e_move_pointer 1279 1023
    sleep 0.1
}

# e2e_key KEY... : key presses (xdotool names: Up, Down, Return, alt+F4...) to the focused window.
e2e_key()
{
    xdotool key --delay 20 "$@"
    sleep 0.2
}

# e2e_key_times N KEY
e2e_key_times()
{
    [ "$1" -gt 0 ] || return 0
    xdotool key --delay 20 --repeat "$1" --repeat-delay 20 "$2"
    sleep 0.2
}

# e2e_type TEXT: types the text key by key; characters missing from the keymap (Hangul) are put on
# a spare key code by xdotool.
e2e_type()
{
    xdotool type --delay 50 "$1"
    # xdotool puts the keymap back afterwards; give the program time to take that in.
    sleep 0.5
}

# e2e_cp949 TEXT: the text's bytes in code page 949 on standard output (backslash escapes such as
# \r\n are taken).
e2e_cp949() { printf '%b' "$1" | iconv -f UTF-8 -t CP949; }

# ---- Screenshots and pixels ---------------------------------------------------------------------

# e2e_shot NAME: saves the whole screen as NN-NAME.png among the artefacts and prints its path.
# Usually called as shot="$(e2e_shot NAME)", in a subshell, so the step count lives in a file.
e2e_shot()
{
    local step file
    step=$(($(cat "$E2E_TMP/step" 2>/dev/null || echo 0) + 1))
    echo "$step" >"$E2E_TMP/step"
    file="$(printf '%s/%02d-%s.png' "$E2E_ARTIFACTS" "$step" "$1")"
    import -window root "$file"
    e2e_log "screenshot $file"
    echo "$file"
}

# e2e_crop IMAGE X Y W H NAME: a part of a screenshot, saved beside it; prints its path.
e2e_crop()
{
    local out="${1%.png}-$6.png"
    convert "$1" -crop "$4x$5+$2+$3" +repage "$out"
    echo "$out"
}

# e2e_rgb IMAGE X Y: the colour of one screen pixel as "r,g,b". The screenshot is unpacked once
# into raw RGB bytes beside the test's temporary files, then read three bytes at a time.
e2e_rgb()
{
    local raw
    raw="$E2E_TMP/$(basename "$1" .png).rgb"
    [ -f "$raw" ] || convert "$1" -depth 8 "rgb:$raw"
    od -An -tu1 -v -j $(((${3} * E2E_SCREEN_WIDTH + ${2}) * 3)) -N3 "$raw" | awk '{ print $1 "," $2 "," $3 }'
}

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
        e2e_fail "$6: ($5) in screen column $2 at rows $rows[$(basename "$1")]"
    fi
}

# e2e_count_differences IMAGE_A IMAGE_B: how many pixels differ.
e2e_count_differences()
{
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

# Ends the test: passed when no check failed.
e2e_finish()
{
    if [ "$E2E_FAILURES" -gt 0 ]; then
        e2e_log "$E2E_FAILURES check(s) failed; screenshots in $E2E_ARTIFACTS"
        exit 1
    fi
    e2e_log "all checks passed; screenshots in $E2E_ARTIFACTS"
    exit 0
}

# ---- The chart area -----------------------------------------------------------------------------
# Picture1 lies at client (0, 1440) twips, 7815 x 4695, without a border, so its drawing surface
# starts there. These give the screen pixel of a chart position in twips (non-negative).
readonly E2E_CHART_TOP_TWIPS=1440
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
