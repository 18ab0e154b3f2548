# The date selectors are chosen from, not typed into: a digit or Backspace typed into the birth
# day selector brings "No entery allowed" and leaves its text as it was; Up still steps it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup typing_refused "$1" "$2"
e2e_start_x
e2e_start_app
open_main_window

# Combo1, the birth day: 4080, 720 twips, 885 x 300; Combo11, the name selector, takes typing
# and is where the focus is parked before each look at Combo1 (no caret, no focus frame there).
combo1_region() { e2e_crop "$1" $((E2E_CX + 4080 / 15)) $((E2E_CY + 720 / 15)) 59 20 combo1; }
click_combo1() { e2e_click_twips "$E2E_MAIN" $((4080 + 300)) $((720 + 150)); }
park_focus()
{
    e2e_click_twips "$E2E_MAIN" $((1680 + 600)) $((120 + 150))
    e2e_pointer_away
    sleep 0.3
}

park_focus
before="$(combo1_region "$(e2e_shot before)")"

# refused KEY NAME: the key brings one message box titled "Vosmaren"; Return closes it.
refused()
{
    click_combo1
    e2e_pointer_away
    e2e_key "$1"
    local box
    if ! box="$(e2e_wait_window "^$E2E_BOX_TITLE\$" 5)"; then
        e2e_fail "$2 typed into Combo1 brought no message box titled \"$E2E_BOX_TITLE\""
        return 0
    fi
    sleep 0.3
    local shot count
    shot="$(e2e_shot "box-after-$2")"
    read -r x y w h <<<"$(e2e_client_rect "$box")"
    e2e_crop "$shot" "$x" "$y" "$w" "$h" box >/dev/null
    count="$(e2e_windows_named "^$E2E_BOX_TITLE\$" | wc -l)"
    [ "$count" = 1 ] || e2e_fail "$2 brought $count message boxes, expected one"
    e2e_key Return
    e2e_wait_no_window "^$E2E_BOX_TITLE\$" 5 ||
        e2e_fail "the message box after $2 did not close on Return (or Return brought another)"
}
refused 5 digit
refused BackSpace backspace

park_focus
after="$(combo1_region "$(e2e_shot after-refused-keys)")"
differing="$(e2e_count_differences "$before" "$after")"
[ "${differing%% *}" = 0 ] ||
    e2e_fail "Combo1 looks different after the refused keys ($differing pixels) [$(basename "$before"), $(basename "$after")]"

# Keys that yield no character act as usual: Up steps from 7 to the item before it, 6, without
# a box.
click_combo1
e2e_key Up
sleep 0.3
[ -z "$(e2e_windows_named "^$E2E_BOX_TITLE\$")" ] || {
    e2e_fail "Up in Combo1 brought a message box"
    e2e_shot box-after-up >/dev/null
    e2e_key Return
}
park_focus
stepped="$(combo1_region "$(e2e_shot after-up)")"
differing="$(e2e_count_differences "$before" "$stepped")"
[ "${differing%% *}" != 0 ] ||
    e2e_fail "Combo1 looks the same after Up: the check cannot see a changed text [$(basename "$stepped")]"

e2e_finish
