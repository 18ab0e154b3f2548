# Closing a side panel leaves no sliver of it, under openbox's thin frame: once the list panel
# (cmdAddRemoveShow), then the help panel (cmdShow), has been opened and closed again, the client
# area is no wider than at start-up (7875 twips, 525 pixels), and nothing of the panels' frames
# shows in the strip right of their left edge, 7920 twips: only the window's background.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup panel_close "$1" "$2"
e2e_start_x
e2e_start_wm
e2e_start_app
open_main_window
e2e_pointer_away
start="$(e2e_shot start)"
[ "$E2E_CW" = 525 ] || e2e_fail "the client area is $E2E_CW pixels wide at start, expected 525 (7875 twips)"
# The window's background, left of the legend.
background="$(e2e_rgb "$start" $((E2E_CX + 3)) $((E2E_CY + 6500 / 15)))"
# Where both panels' frames begin: 7920 twips, pixel 528.
read -r frame_left _ <<<"$(e2e_control Frame2)"
strip_left=$((frame_left / 15))

for panel in list help; do
    e2e_toggle_${panel}_panel "$panel-panel-open" || e2e_die "the window did not change when the $panel panel was opened"
    e2e_toggle_${panel}_panel "$panel-panel-closed" || e2e_die "the window did not change when the $panel panel was closed"
    shot="$(e2e_shot "$panel-panel-closed")"
    e2e_crop_client "$shot" >/dev/null
    e2e_log "$panel panel closed: client ${E2E_CW}x$E2E_CH at ($E2E_CX, $E2E_CY)"
    [ "$E2E_CW" -le 525 ] ||
        e2e_fail "with the $panel panel closed again the client area is $E2E_CW pixels wide, wider than at start (525, 7875 twips) [$(basename "$shot")]"
    # The strip from the frames' left edge to the client area's right edge, where there is one.
    if [ "$E2E_CW" -gt "$strip_left" ]; then
        strip="$(e2e_crop "$shot" $((E2E_CX + strip_left)) "$E2E_CY" $((E2E_CW - strip_left)) "$E2E_CH" strip)"
        got="$(e2e_uniform_rgb "$strip")"
        [ "$got" = "$background" ] ||
            e2e_fail "with the $panel panel closed again the strip right of 7920 twips shows $got, not the window's background ($background) alone: a sliver of a panel's frame [$(basename "$strip")]"
    fi
done

e2e_finish
