# A Korean name added through the list panel reaches the data file when the user closes the
# window: first run in an empty folder, the panel opened with its button, the name typed, the entry
# date chosen with Down, "추가" clicked, the window closed through the window manager.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup add_korean_name "$1" "$2"
e2e_start_x
e2e_start_wm
[ ! -e "$E2E_APP_DIR/$E2E_DATA_FILE" ] || e2e_die "the program folder is not empty"
e2e_start_app
open_main_window
e2e_pointer_away
e2e_shot main-window >/dev/null

# The outer width: the client area plus the frame that openbox draws around it.
outer_width()
{
    local left right
    read -r left right _ <<<"$(xprop -id "$E2E_MAIN" _NET_FRAME_EXTENTS | awk -F'= ' '{ print $2 }' | tr -d ,)"
    echo $((E2E_CW + ${left:-0} + ${right:-0}))
}

# ---- Open the list panel ----------------------------------------------------------------------
narrow_width="$E2E_CW"
e2e_click_control "$E2E_MAIN" 5520 6840 2175 375 # cmdAddRemoveShow
for i in $(seq 1 50); do
    e2e_main_moved
    [ "$E2E_CW" != "$narrow_width" ] && break
    sleep 0.1
done
e2e_pointer_away
e2e_shot list-panel-open >/dev/null
# WideWidth: 11160 twips, 744 pixels, frame included.
[ "$(outer_width)" = 744 ] ||
    e2e_fail "with the list panel open the window is $(outer_width) pixels wide outside, expected 744 (11160 twips)"

# Controls of the panel, in twips of the frame Frame2 at (7920, 120) of the client area.
click_in_panel() { e2e_click_twips "$E2E_MAIN" $((7920 + $1)) $((120 + $2)); }
panel_region() { e2e_crop "$1" $((E2E_CX + (7920 + 240) / 15)) $((E2E_CY + (120 + 3480) / 15)) 177 244 list1; }

# ---- The name, the entry date, the add --------------------------------------------------------
# The entry row starts empty; Down chooses the first item: 1900, 1, 1. The date comes first: typing
# Hangul puts the syllables on a spare key code for a moment, and a key pressed while the program
# takes in the changed keymap can be lost.
click_in_panel $((120 + 300)) $((2040 + 150)) # Combo10, year
e2e_key Down
click_in_panel $((1080 + 300)) $((2040 + 150)) # Combo9, month
e2e_key Down
click_in_panel $((2040 + 300)) $((2040 + 150)) # Combo8, day
e2e_key Down
click_in_panel $((120 + 2535 / 2)) $((840 + 285 / 2)) # Text2
e2e_type '홍길동'
e2e_pointer_away
filled="$(e2e_shot name-and-date)"
list_before="$(panel_region "$filled")"

click_in_panel $((120 + 1215 / 2)) $((2760 + 255 / 2)) # cmdAddName, "추가"
e2e_pointer_away
sleep 0.3
added="$(e2e_shot added)"
if [ -n "$(e2e_windows_named "^$E2E_BOX_TITLE\$")" ]; then
    e2e_fail "the add brought a message box [$(basename "$added")]"
    e2e_key Return
fi
differing="$(e2e_count_differences "$list_before" "$(panel_region "$added")")"
[ "${differing%% *}" != 0 ] || e2e_fail "the list shows no new entry after the add [$(basename "$added")]"

# ---- Close as a user does: Alt+F4 to the window manager -----------------------------------------
xdotool windowactivate --sync "$E2E_MAIN" 2>/dev/null || true
e2e_key alt+F4
for i in $(seq 1 100); do
    e2e_app_running || break
    box="$(e2e_windows_named "^$E2E_BOX_TITLE\$" | head -n1)"
    if [ -n "$box" ]; then
        shot="$(e2e_shot box-at-close)"
        read -r x y w h <<<"$(e2e_client_rect "$box")"
        e2e_crop "$shot" "$x" "$y" "$w" "$h" box >/dev/null
        e2e_fail "closing the window brought a message box [$(basename "$shot")]"
        xdotool windowactivate --sync "$box" 2>/dev/null || true
        e2e_key Return
    fi
    sleep 0.1
done
e2e_wait_app_exit 5 || e2e_die "the program did not end after its window was closed"

# ---- The data file ----------------------------------------------------------------------------
expected="$E2E_TMP/expected.dat"
printf '홍길동|1/1/1900\r\n' | iconv -f UTF-8 -t CP949 >"$expected"
actual="$E2E_APP_DIR/$E2E_DATA_FILE"
if [ ! -f "$actual" ]; then
    e2e_fail "no $E2E_DATA_FILE in the program folder after the close"
else
    cp "$actual" "$E2E_ARTIFACTS/$E2E_DATA_FILE"
    cmp -s "$expected" "$actual" ||
        e2e_fail "$E2E_DATA_FILE holds [$(od -An -tx1 "$actual" | tr -s ' \n' ' ')], expected the CP949 bytes [$(od -An -tx1 "$expected" | tr -s ' \n' ' ')]"
fi

e2e_finish
