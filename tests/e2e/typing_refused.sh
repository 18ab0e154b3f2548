# The date selectors are chosen from, not typed into: a digit or Backspace typed into the birth
# day selector brings "No entery allowed" and leaves its text as it was; Up still steps it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup typing_refused "$1" "$2"
e2e_start_x
e2e_start_app
open_main_window

# Combo1, the birth day; Combo11, the name selector, takes typing and is where the focus is parked
# before each look at Combo1 (no caret, no focus frame there).
read -r combo1_x combo1_y combo1_w combo1_h <<<"$(e2e_control_rect Combo1)"
combo1_region() { e2e_crop "$1" "$combo1_x" "$combo1_y" "$combo1_w" "$combo1_h" combo1; }
combo1_text="$(e2e_selector_text_rect Combo1)"
# park_focus NAME: the focus parked, Combo1 settled; prints the screenshot (NN-NAME.png).
park_focus()
{
    e2e_click_taken "$E2E_MAIN" $(e2e_control_point Combo11 600 150) || e2e_die "the program took no click on Combo11"
    e2e_pointer_away
    e2e_wait_settled "$1" e2e_sig_pixels "$combo1_x" "$combo1_y" "$combo1_w" "$combo1_h"
}

before="$(combo1_region "$(park_focus before)")"

# refused KEY NAME: the key, typed into Combo1, brings one message box; Return closes it.
refused()
{
    e2e_click_selector Combo1
    e2e_pointer_away
    e2e_expect_refused "$1" "$2" "into Combo1"
}
refused 5 digit
refused BackSpace backspace

after="$(combo1_region "$(park_focus after-refused-keys)")"
differing="$(e2e_count_differences "$before" "$after")"
[ "${differing%% *}" = 0 ] ||
    e2e_fail "Combo1 looks different after the refused keys ($differing pixels) [$(basename "$before"), $(basename "$after")]"

# Keys that yield no character act as usual: Up steps from 7 to the item before it, 6, without
# a box.
text_before="$(e2e_sig_now e2e_sig_text $combo1_text)"
e2e_click_selector Combo1
e2e_pointer_away
e2e_key Up
e2e_wait_change after-up-focused "$text_before" e2e_sig_text $combo1_text >/dev/null ||
    e2e_fail "Combo1's text did not change on Up within $E2E_DEADLINE s"
e2e_no_box "Up in Combo1" after-up
stepped="$(combo1_region "$(park_focus after-up)")"
differing="$(e2e_count_differences "$before" "$stepped")"
[ "${differing%% *}" != 0 ] ||
    e2e_fail "Combo1 looks the same after Up: the check cannot see a changed text [$(basename "$stepped")]"

e2e_finish
