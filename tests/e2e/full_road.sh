# One user's whole road, under a window manager: a data file of three Korean names in code page
# 949; the splash and the click on its picture; the first entry in the birth row and the name
# selector; the primary chart for it and today; another name chosen, the chart drawn for its birth
# date; the condition day stepped, the chart drawn again; a name added and another removed in the
# list panel; a help topic chosen; the window closed with Alt+F4; the data file then holds what
# the road left in the list.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup full_road "$1" "$2"
e2e_start_x
e2e_start_wm
e2e_fixed_clock

# The first entry's date, today's under the fixed clock, differs from the birth row's own texts (7,
# 11, 1981), so that the start is seen to fill the row, and the condition row is seen to show
# today; 7/11/1981 comes second, chosen by name.
e2e_cp949 "김영희|$E2E_TODAY_DAY/$E2E_TODAY_MONTH/$E2E_TODAY_YEAR\r\n홍길동|7/11/1981\r\n이철수|3/4/1975\r\n" \
    >"$E2E_APP_DIR/$E2E_DATA_FILE"
e2e_start_app
open_main_window
e2e_pointer_away

# ---- Regions ------------------------------------------------------------------------------------
# The birth row: Combo3, Combo2, Combo1. Combo11: its text field ends where its arrow button
# begins.
birth_row() { e2e_crop "$1" $(e2e_birth_row_rect) birth-row; }
combo11() { e2e_crop "$1" $(e2e_control_rect Combo11) combo11; }
# The dark (text) pixels in Combo11's text field.
combo11_ink()
{
    convert "$(combo11 "$1")" -crop 150x15+4+3 +repage -colorspace Gray -threshold 50% -negate \
        -format '%[fx:int(mean * w * h + 0.5)]' info:
}
same_pixels() { [ "$(e2e_count_differences "$1" "$2" | cut -d' ' -f1)" = 0 ]; }
chart="$(e2e_chart_rect)"
# chart_changed NAME BEFORE WHAT: waits until the chart area has changed from the screenshot BEFORE
# and settled; prints that screenshot (NN-NAME.png).
chart_changed()
{
    e2e_wait_change "$1" "$(e2e_sig_of_shot "$2" e2e_sig_pixels $chart)" e2e_sig_pixels $chart ||
        e2e_fail "$3: the chart area did not change within $E2E_DEADLINE s"
}

# ---- The start: the first entry fills the birth row and the name selector -----------------------
start="$(e2e_shot start)"
e2e_expect_today "$start"
start_row="$(birth_row "$start")"
start_name="$(combo11 "$start")"
ink="$(combo11_ink "$start")"
[ "$ink" -ge 20 ] ||
    e2e_fail "the name selector shows no text at start ($ink dark pixels in its field) [$(basename "$start_name")]"

# ---- The primary chart ------------------------------------------------------------------------
# The curves follow from the birth date and today, the fixed clock's day.
span1="$(e2e_days_between "$E2E_TODAY" "$E2E_TODAY")"
e2e_press cmdPrimaryCycles # "기본 사이클"
primary="$(chart_changed primary-chart "$start" "the primary chart")"
e2e_no_box "the primary chart" chart
e2e_crop "$primary" "$E2E_CX" "$(e2e_chart_px_y 0)" 521 313 chart >/dev/null
e2e_log "first chart: birth $E2E_TODAY, condition $E2E_TODAY, $span1 days"
e2e_check_chart "$primary" "$span1" "chart for $E2E_TODAY_DAY/$E2E_TODAY_MONTH/$E2E_TODAY_YEAR"

# ---- Another name: 홍길동, the second item, chosen with Down --------------------------------------
# The birth row changes, and the chart on show is drawn again in the same step.
e2e_choose_next_name second-name-row >/dev/null || e2e_fail "the birth row did not change on Down in the name selector"
second="$(chart_changed second-name "$primary" "Down in the name selector")"
e2e_no_box "Down in the name selector" name
e2e_crop "$second" "$E2E_CX" "$(e2e_chart_px_y 0)" 521 313 chart >/dev/null
same_pixels "$start_row" "$(birth_row "$second")" &&
    e2e_fail "the birth row did not change when the second name was chosen [$(basename "$second")]"
same_pixels "$start_name" "$(combo11 "$second")" &&
    e2e_fail "the name selector shows the same after Down [$(basename "$second")]"
span2="$(e2e_days_between 1981-11-07 "$E2E_TODAY")"
e2e_log "second chart: birth 1981-11-07, $span2 days"
e2e_check_chart "$second" "$span2" "chart for 7/11/1981"
e2e_check_gone "$second" "$span1" "$span2" "chart for 7/11/1981"

# ---- The condition day, one on with Down ------------------------------------------------------
condition="$(date -u -d "$E2E_TODAY + 1 day" '+%Y-%m-%d')"
e2e_click_selector Combo4
e2e_key Down
e2e_pointer_away
third="$(chart_changed condition-day "$second" "Down in Combo4")"
e2e_no_box "Down in Combo4" condition
e2e_crop "$third" "$E2E_CX" "$E2E_CY" "$E2E_CW" 95 rows >/dev/null
e2e_crop "$third" "$E2E_CX" "$(e2e_chart_px_y 0)" 521 313 chart >/dev/null
span3="$(e2e_days_between 1981-11-07 "$condition")"
e2e_log "third chart: condition $condition, $span3 days"
e2e_check_chart "$third" "$span3" "chart for the condition day $condition"
e2e_check_gone "$third" "$span2" "$span3" "chart for the condition day $condition"

# ---- The list panel: add 박민수, 15/5/1990; remove 홍길동 ------------------------------------------
e2e_open_list_panel list-panel
# The window, widened, stands centred again: the regions in it are taken anew.
list1="$(e2e_control_rect List1)"
panel="$(e2e_shot list-panel)"
e2e_crop_client "$panel" >/dev/null
# The focus is on the panel's button now: the Hangul key that primes the keymap goes there.
e2e_prime_keymap || e2e_fail "a Hangul key on the focused cmdAddRemoveShow changed the window"
# list_changed NAME BEFORE WHAT: waits until List1 has changed from the screenshot BEFORE and
# settled; prints that screenshot (NN-NAME.png).
list_changed()
{
    e2e_wait_change "$1" "$(e2e_sig_of_shot "$2" e2e_sig_pixels $list1)" e2e_sig_pixels $list1 ||
        e2e_fail "$3: List1 did not change within $E2E_DEADLINE s"
}

e2e_choose_entry_date 15 5 1990
e2e_no_box "the Down presses in the entry row" entry-row
e2e_type_entry_name '박민수'
filled="$(e2e_shot name-and-date)"

e2e_press cmdAddName # "추가"
added="$(list_changed added "$filled" "the add")"
e2e_no_box "the add" add

# The first row, then Down to the second: 홍길동|7/11/1981.
e2e_click_first_list_row
first_row="$(list_changed first-row "$added" "the click on List1's first row")"
e2e_key Down
chosen="$(list_changed row-chosen "$first_row" "Down in List1")"
e2e_press cmdRemoveName # "삭제"
removed="$(list_changed removed "$chosen" "the removal")"
e2e_no_box "the removal" remove

# ---- The help panel, opened over the list panel; a topic ----------------------------------------
e2e_toggle_help_panel help-panel || e2e_fail "the window did not change on a click on cmdShow"
# Text1's inside, clear of its border and scroll bar.
text1_inside="$(e2e_text1_inside_rect)"
text1() { e2e_crop "$1" $text1_inside text1; }
help="$(e2e_shot help-panel)"
prompt="$(text1 "$help")"
e2e_click_selector Combo7
e2e_key Down
e2e_pointer_away
topic="$(e2e_wait_change help-topic "$(e2e_sig_of_shot "$help" e2e_sig_pixels $text1_inside)" \
    e2e_sig_pixels $text1_inside)" || e2e_fail "Text1 did not change when a topic was chosen [$(basename "$topic")]"
e2e_no_box "Down in Combo7" topic
text1 "$topic" >/dev/null

# ---- Close with Alt+F4; the data file -----------------------------------------------------------
e2e_close_main_window || e2e_die "the program did not end after Alt+F4 to its window"
[ "$E2E_CLOSE_BOXES" = 0 ] || e2e_fail "closing the window brought $E2E_CLOSE_BOXES message box(es)"
expected="$E2E_TMP/expected.dat"
e2e_cp949 "김영희|$E2E_TODAY_DAY/$E2E_TODAY_MONTH/$E2E_TODAY_YEAR\r\n이철수|3/4/1975\r\n박민수|15/5/1990\r\n" >"$expected"
e2e_expect_data_file "$expected" text

e2e_finish
