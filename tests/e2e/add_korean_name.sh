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
e2e_open_list_panel list-panel-open
# WideWidth: 11160 twips, 744 pixels, frame included.
[ "$(outer_width)" = 744 ] ||
    e2e_fail "with the list panel open the window is $(outer_width) pixels wide outside, expected 744 (11160 twips)"
# The focus is on the panel's button now: the Hangul key that primes the keymap goes there.
e2e_prime_keymap || e2e_fail "a Hangul key on the focused cmdAddRemoveShow changed the window"

# The list, List1, in the panel.
list1="$(e2e_control_rect List1)"

# ---- The name, the entry date, the add --------------------------------------------------------
e2e_choose_entry_date 1 1 1900
e2e_type_entry_name '홍길동'
filled="$(e2e_shot name-and-date)"

e2e_press cmdAddName # "추가"
added="$(e2e_wait_change added "$(e2e_sig_of_shot "$filled" e2e_sig_pixels $list1)" e2e_sig_pixels $list1)" ||
    e2e_fail "the list shows no new entry after the add [$(basename "$added")]"
e2e_no_box "the add" add

# ---- Close as a user does: Alt+F4 to the window manager -----------------------------------------
e2e_close_main_window || e2e_die "the program did not end after its window was closed"
[ "$E2E_CLOSE_BOXES" = 0 ] || e2e_fail "closing the window brought $E2E_CLOSE_BOXES message box(es)"

# ---- The data file ----------------------------------------------------------------------------
expected="$E2E_TMP/expected.dat"
printf '홍길동|1/1/1900\r\n' | iconv -f UTF-8 -t CP949 >"$expected"
e2e_expect_data_file "$expected" hex

e2e_finish
