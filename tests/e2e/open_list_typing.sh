# The open drop-down list of a date selector, with a chart on show. Down in the open list of Combo1
# (the birth day) is a choice: the text becomes the next item and the chart is drawn again for it.
# Typing into the open list is refused as typing into the field is: "2" and Enter each bring one
# message box "No entery allowed" and change neither the selector's text, nor the list's
# highlight, nor the choice (the chart stays as it was drawn).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup open_list_typing "$1" "$2"
e2e_start_x
e2e_start_with_today_and_a_name

# Combo1, the birth day. Its text, caret left out, is compared with what it shows for 7 and for 8;
# the texts for both are taken first, by Down and Up with the list closed.
combo1_text="$(e2e_selector_text_rect Combo1)"
text_seven="$(e2e_sig_now e2e_sig_text $combo1_text)"
e2e_click_selector Combo1
e2e_pointer_away
e2e_key Down
e2e_wait_change day-8 "$text_seven" e2e_sig_text $combo1_text >/dev/null || e2e_die "Down did not step Combo1"
text_eight="$(e2e_sig_now e2e_sig_text $combo1_text)"
e2e_key Up
e2e_wait_change day-7 "$text_eight" e2e_sig_text $combo1_text >/dev/null || e2e_die "Up did not step Combo1 back"
[ "$(e2e_sig_now e2e_sig_text $combo1_text)" = "$text_seven" ] || e2e_die "Up did not bring Combo1 back to 7"

# ---- A chart on show: the primary chart for 7/11/1981 and today ---------------------------------
chart="$(e2e_chart_rect)"
blank="$(e2e_sig_now e2e_sig_pixels $chart)"
e2e_press cmdPrimaryCycles # "기본 사이클"
drawn="$(e2e_wait_change primary-chart "$blank" e2e_sig_pixels $chart)" || e2e_die "the chart command drew nothing"
e2e_no_box "the chart command" chart
chart_drawn="$(e2e_sig_of_shot "$drawn" e2e_sig_pixels $chart)"

# The open list: a window of the program's own, without a frame (override-redirect), below Combo1.
popup_id()
{
    local id
    for id in $(xdotool search --onlyvisible --pid "$E2E_APP_PID" 2>/dev/null || true); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && {
            echo "$id"
            return 0
        }
    done
    return 1
}
# open_list NAME: Alt+Down in Combo1's field; waits for the list and for it to settle; sets POPUP
# and POPUP_RECT and keeps the screen as NN-NAME.png (its path in POPUP_SHOT).
open_list()
{
    e2e_click_selector Combo1
    e2e_pointer_away
    e2e_key alt+Down
    POPUP="$(e2e_wait_until "$E2E_DEADLINE" popup_id >/dev/null && popup_id)" ||
        e2e_die "Alt+Down in Combo1 opened no list within $E2E_DEADLINE s"
    POPUP_RECT="$(e2e_wait_still "$POPUP")"
    POPUP_SHOT="$(e2e_wait_settled "$1" e2e_sig_pixels $POPUP_RECT)" || e2e_die "the open list did not settle"
    e2e_crop "$POPUP_SHOT" $POPUP_RECT list >/dev/null
}
# refused KEY NAME: the key, in the open list, brings one message box; Return closes it.
refused() { e2e_expect_refused "$1" "$2" "in the open list of Combo1"; }
# unchanged WHAT: Combo1 shows the text it showed before and the chart is as it was drawn.
unchanged()
{
    local shot
    shot="$(e2e_shot "after-$1")"
    [ "$(e2e_sig_of_shot "$shot" e2e_sig_text $combo1_text)" = "$text_now" ] ||
        e2e_fail "$1 in the open list changed Combo1's text [$(basename "$shot")]"
    [ "$(e2e_sig_of_shot "$shot" e2e_sig_pixels $chart)" = "$chart_now" ] ||
        e2e_fail "$1 in the open list changed the chart on show: a choice was made [$(basename "$shot")]"
}
# same_highlight WHAT: the open list looks as it did when it first opened (a message box may have
# closed it; then it is opened again, on the item the text shows).
same_highlight()
{
    local shot
    if popup_id >/dev/null; then
        shot="$(e2e_wait_settled "list-after-$1" e2e_sig_pixels $POPUP_RECT)" || true
    else
        open_list "list-reopened-after-$1"
        shot="$POPUP_SHOT"
    fi
    e2e_crop "$shot" $POPUP_RECT list >/dev/null
    [ "$(e2e_sig_of_shot "$shot" e2e_sig_pixels $POPUP_RECT)" = "$first_look" ] ||
        e2e_fail "the open list looks different after $1: its highlight moved [$(basename "$shot")]"
}

# close_list: Escape to the open list, if one is open; true once none is.
close_list()
{
    popup_id >/dev/null || return 0
    e2e_key Escape
    e2e_wait_until "$E2E_DEADLINE" eval '! popup_id >/dev/null'
}

# ---- Down in the open list: a choice ----------------------------------------------------------
# The open list lies over the chart, so the text is looked at while the list is open, the chart
# once it has closed.
open_list list-open-for-down
e2e_key Down
e2e_wait_change day-8-in-open-list "$text_seven" e2e_sig_text $combo1_text >/dev/null ||
    e2e_fail "Down in the open list did not change Combo1's text within $E2E_DEADLINE s"
[ "$(e2e_sig_now e2e_sig_text $combo1_text)" = "$text_eight" ] ||
    e2e_fail "Down in the open list did not make Combo1's text the next item, 8"
e2e_no_box "Down in the open list" down
close_list || e2e_fail "Escape did not close the open list"
chosen="$(e2e_wait_settled chart-after-down e2e_sig_pixels $chart)" || e2e_fail "the chart did not settle"
if [ "$(e2e_sig_of_shot "$chosen" e2e_sig_pixels $chart)" = "$chart_drawn" ]; then
    e2e_fail "Down in the open list did not draw the chart again [$(basename "$chosen")]"
else
    span="$(e2e_days_between 1981-11-08 "$E2E_TODAY")"
    e2e_check_chart "$chosen" "$span" "the chart after Down in the open list (8/11/1981)"
    e2e_check_gone "$chosen" "$(e2e_days_between 1981-11-07 "$E2E_TODAY")" "$span" \
        "the chart after Down in the open list (8/11/1981)"
fi

# ---- "2" and Enter in the open list -----------------------------------------------------------
# From here on nothing changes: the text and the chart are taken as they stand now.
text_now="$(e2e_sig_now e2e_sig_text $combo1_text)"
chart_now="$(e2e_sig_now e2e_sig_pixels $chart)"
open_list list-open-for-typing
first_look="$(e2e_sig_of_shot "$POPUP_SHOT" e2e_sig_pixels $POPUP_RECT)"
refused 2 digit
same_highlight digit
refused Return enter
close_list || e2e_fail "Escape did not close the open list"
unchanged digit-and-enter

e2e_finish
