# The date selectors are chosen from, not typed into: a digit or Backspace typed into the birth
# day selector brings "No entery allowed" and leaves its text as it was; Up still steps it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup typing_refused "$1" "$2"
e2e_start_x
e2e_start_app
open_main_window

# Combo1, the birth day: 4080, 720 twips, 885 x 300; Combo11, the name selector, takes typing
# and is where the focus is parked before each look at Combo1 (no caret, no focus frame there).
read -r combo1_x combo1_y combo1_w combo1_h <<<"$(e2e_rect_twips 4080 720 885 300)"
combo1_region() { e2e_crop "$1" "$combo1_x" "$combo1_y" "$combo1_w" "$combo1_h" combo1; }
combo1_text="$(e2e_combo_text_rect 4080 720 885 300)"
click_combo1() { e2e_click_twips "$E2E_MAIN" $((4080 + 300)) $((720 + 150)); }
# park_focus NAME: the focus parked, Combo1 settled; prints the screenshot (NN-NAME.png).
park_focus()
{
    e2e_click_taken "$E2E_MAIN" $((1680 + 600)) $((120 + 150)) || e2e_die "the program took no click on Combo11"
    e2e_pointer_away
    e2e_wait_settled "$1" e2e_sig_pixels "$combo1_x" "$combo1_y" "$combo1_w" "$combo1_h"
}

before="$(combo1_region "$(park_focus before)")"

# refused KEY NAME: the key brings one message box titled "Vosmaren"; Return closes it, and no
# other follows.
refused()
{
    click_combo1
    e2e_pointer_away
    e2e_key "$1"
    if ! e2e_wait_box "after-$2"; then
        e2e_fail "$2 typed into Combo1 brought no message box titled \"$E2E_BOX_TITLE\" within $E2E_DEADLINE s"
        return 0
    fi
    local count
    count="$(e2e_box_ids | wc -l)"
    [ "$count" = 1 ] || e2e_fail "$2 brought $count message boxes, expected one"
    if ! e2e_answer_box; then
        e2e_fail "the message box after $2 did not close on Return"
        return 0
    fi
    e2e_wait_settled "after-$2-closed" e2e_sig_pixels $(e2e_upper_rect) >/dev/null || true
    e2e_no_box "Return to the box after $2" "after-$2-closed"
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
click_combo1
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
