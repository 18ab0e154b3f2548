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

# The first entry's date differs from the birth row's own texts (7, 11, 1981), so that the start
# is seen to fill the row; 7/11/1981 comes second, chosen by name.
e2e_cp949 '김영희|1/2/2000\r\n홍길동|7/11/1981\r\n이철수|3/4/1975\r\n' >"$E2E_APP_DIR/$E2E_DATA_FILE"
e2e_start_app
# The program takes today's date at its start.
today="$(date '+%Y-%m-%d')"
open_main_window
e2e_pointer_away

# ---- Regions ------------------------------------------------------------------------------------
# BirthRow: Combo3, Combo2, Combo1 from 1680 to 4965 twips, top 720, 300 high. Combo11: 1680, 120,
# 2775 x 315; its text field ends where its arrow button begins.
birth_row() { e2e_crop "$1" $((E2E_CX + 1680 / 15)) $((E2E_CY + 720 / 15)) $((3285 / 15)) 20 birth-row; }
combo11() { e2e_crop "$1" $((E2E_CX + 1680 / 15)) $((E2E_CY + 120 / 15)) $((2775 / 15)) 21 combo11; }
# The dark (text) pixels in Combo11's text field.
combo11_ink()
{
    convert "$(combo11 "$1")" -crop 150x15+4+3 +repage -colorspace Gray -threshold 50% -negate \
        -format '%[fx:int(mean * w * h + 0.5)]' info:
}
same_pixels() { [ "$(e2e_count_differences "$1" "$2" | cut -d' ' -f1)" = 0 ]; }
no_box()
{
    [ -z "$(e2e_windows_named "^$E2E_BOX_TITLE\$")" ] && return 0
    e2e_fail "$1 brought a message box [$(basename "$(e2e_shot "box-after-$2")")]"
    e2e_key Return
}

# ---- The start: the first entry fills the birth row and the name selector -----------------------
start="$(e2e_shot start)"
start_row="$(birth_row "$start")"
start_name="$(combo11 "$start")"
ink="$(combo11_ink "$start")"
[ "$ink" -ge 20 ] ||
    e2e_fail "the name selector shows no text at start ($ink dark pixels in its field) [$(basename "$start_name")]"

# ---- The primary chart ------------------------------------------------------------------------
# For a birth date and a condition date DaySpan days apart, a cycle of p days has its last start r
# = DaySpan mod p days before the condition day, so X = 240 * (17 - r) and d = X + 240 * (p - 1),
# and every visible x from 0 to the last day line, 7440, lies on one wave:
#     y(x) = 2280 - 2160 * sin(3.14 * (x - X) / ((d - X) / 2))
# (the reverse curve covers x < X, the forward curve the rest). curve_rows DAYSPAN prints, for every
# chart pixel column up to 495, "COLUMN COLOUR LOW HIGH": the pixel rows each curve passes through,
# with one row of slack on each side.
days_between() { echo $((($(date -u -d "$2" +%s) - $(date -u -d "$1" +%s)) / 86400)); }
curve_rows()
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
declare -A rgb=([blue]=0,0,255 [red]=255,0,0 [green]=0,255,0)

# alone_columns DAYSPAN: "COLOUR COLUMN LOW HIGH" for three columns per curve (near the left, the
# middle and the right) where the curve stands at least 5 rows clear of the other two; the labels
# at the right edge (from column 488) are left out.
alone_columns()
{
    curve_rows "$1" | awk '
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

# check_chart IMAGE DAYSPAN WHAT: each curve shows where it stands alone.
check_chart()
{
    local image="$1" span="$2" what="$3" colour px lo hi count=0
    while read -r colour px lo hi; do
        count=$((count + 1))
        e2e_expect_in_column "$image" "$(e2e_chart_px_x "$px")" "$(e2e_chart_px_y "$lo")" \
            "$(e2e_chart_px_y "$hi")" "${rgb[$colour]}" "$what: $colour curve (chart column $px, rows $lo..$hi)"
    done < <(alone_columns "$span")
    [ "$count" -ge 6 ] || e2e_fail "$what: only $count columns where a curve stands alone; the check is too thin"
}

# check_gone IMAGE OLD_SPAN NEW_SPAN WHAT: the curves of the chart before are gone: in columns
# where a curve's old rows lie at least 6 rows from its new ones, its colour is absent from them.
check_gone()
{
    local image="$1" what="$4" colour px lo hi count=0
    while read -r colour px lo hi; do
        count=$((count + 1))
        e2e_expect_not_in_column "$image" "$(e2e_chart_px_x "$px")" "$(e2e_chart_px_y "$lo")" \
            "$(e2e_chart_px_y "$hi")" "${rgb[$colour]}" "$what: the old $colour curve (chart column $px, rows $lo..$hi)"
    done < <(paste -d' ' <(curve_rows "$2") <(curve_rows "$3") | awk '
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

# The curves depend on today's date, which the program took at its start.
[ "$(date '+%Y-%m-%d')" = "$today" ] || {
    echo "[$E2E_NAME] SKIP: the date changed while the test ran; today's chart cannot be worked out"
    exit 77
}
span1="$(days_between 2000-02-01 "$today")"
e2e_click_control "$E2E_MAIN" 120 6240 1635 375 # cmdPrimaryCycles, "기본 사이클"
e2e_pointer_away
primary="$(e2e_shot primary-chart)"
no_box "the primary chart" chart
e2e_crop "$primary" "$E2E_CX" "$(e2e_chart_px_y 0)" 521 313 chart >/dev/null
e2e_log "first chart: birth 2000-02-01, condition $today, $span1 days"
check_chart "$primary" "$span1" "chart for 1/2/2000"

# ---- Another name: 홍길동, the second item, chosen with Down --------------------------------------
e2e_click_twips "$E2E_MAIN" $((1680 + 600)) $((120 + 150)) # Combo11's text field
e2e_key Down
e2e_pointer_away
sleep 0.3
second="$(e2e_shot second-name)"
no_box "Down in the name selector" name
e2e_crop "$second" "$E2E_CX" "$(e2e_chart_px_y 0)" 521 313 chart >/dev/null
same_pixels "$start_row" "$(birth_row "$second")" &&
    e2e_fail "the birth row did not change when the second name was chosen [$(basename "$second")]"
same_pixels "$start_name" "$(combo11 "$second")" &&
    e2e_fail "the name selector shows the same after Down [$(basename "$second")]"
span2="$(days_between 1981-11-07 "$today")"
e2e_log "second chart: birth 1981-11-07, $span2 days"
check_chart "$second" "$span2" "chart for 7/11/1981"
check_gone "$second" "$span1" "$span2" "chart for 7/11/1981"

# ---- The condition day, one on with Down (one back with Up where the next day does not exist) ----
read -r year month day <<<"$(date -d "$today" '+%Y %-m %-d')"
if [ "$(date -d "$today + 1 day" '+%-m')" = "$month" ]; then
    key=Down
    condition="$(date -d "$today + 1 day" '+%Y-%m-%d')"
else
    key=Up
    condition="$(date -d "$today - 1 day" '+%Y-%m-%d')"
fi
e2e_click_twips "$E2E_MAIN" $((4080 + 300)) $((1080 + 150)) # Combo4's text field
e2e_key "$key"
e2e_pointer_away
sleep 0.3
third="$(e2e_shot condition-day)"
no_box "$key in Combo4" condition
e2e_crop "$third" "$E2E_CX" "$E2E_CY" "$E2E_CW" 95 rows >/dev/null
e2e_crop "$third" "$E2E_CX" "$(e2e_chart_px_y 0)" 521 313 chart >/dev/null
span3="$(days_between 1981-11-07 "$condition")"
e2e_log "third chart: condition $condition ($key), $span3 days"
check_chart "$third" "$span3" "chart for the condition day $condition"
check_gone "$third" "$span2" "$span3" "chart for the condition day $condition"

# ---- The list panel: add 박민수, 15/5/1990; remove 홍길동 ------------------------------------------
narrow="$E2E_CW"
e2e_click_control "$E2E_MAIN" 5520 6840 2175 375 # cmdAddRemoveShow
for i in $(seq 1 50); do
    e2e_main_moved
    [ "$E2E_CW" != "$narrow" ] && break
    sleep 0.1
done
e2e_pointer_away
panel="$(e2e_shot list-panel)"
in_panel() { e2e_click_twips "$E2E_MAIN" $((7920 + $1)) $((120 + $2)); }
list1() { e2e_crop "$1" $((E2E_CX + (7920 + 240) / 15)) $((E2E_CY + (120 + 3480) / 15)) 177 244 list1; }
e2e_crop "$panel" "$E2E_CX" "$E2E_CY" "$E2E_CW" "$E2E_CH" client >/dev/null

# The entry row starts empty: the first Down chooses the first item (1900, 1, 1).
in_panel $((120 + 300)) $((2040 + 150)) # Combo10, year
e2e_key_times 91 Down
in_panel $((1080 + 300)) $((2040 + 150)) # Combo9, month
e2e_key_times 5 Down
in_panel $((2040 + 300)) $((2040 + 150)) # Combo8, day
e2e_key_times 15 Down
no_box "the Down presses in the entry row" entry-row
in_panel $((120 + 2535 / 2)) $((840 + 285 / 2)) # Text2
e2e_type '박민수'
e2e_pointer_away
filled="$(e2e_shot name-and-date)"
list_before="$(list1 "$filled")"

in_panel $((120 + 1215 / 2)) $((2760 + 255 / 2)) # cmdAddName, "추가"
e2e_pointer_away
sleep 0.3
added="$(e2e_shot added)"
no_box "the add" add
same_pixels "$list_before" "$(list1 "$added")" &&
    e2e_fail "List1 shows no new entry after the add [$(basename "$added")]"

# The first row, then Down to the second: 홍길동|7/11/1981.
in_panel $((240 + 600)) $((3480 + 120))
e2e_key Down
e2e_pointer_away
chosen="$(e2e_shot row-chosen)"
list_chosen="$(list1 "$chosen")"
in_panel $((1560 + 1215 / 2)) $((2760 + 255 / 2)) # cmdRemoveName, "삭제"
e2e_pointer_away
sleep 0.3
removed="$(e2e_shot removed)"
no_box "the removal" remove
same_pixels "$list_chosen" "$(list1 "$removed")" &&
    e2e_fail "List1 looks the same after the removal [$(basename "$removed")]"

# ---- The help panel, opened over the list panel; a topic ----------------------------------------
e2e_click_control "$E2E_MAIN" 5520 6480 2175 375 # cmdShow
e2e_main_moved
e2e_pointer_away
sleep 0.3
help="$(e2e_shot help-panel)"
text1() { e2e_crop "$1" $((E2E_CX + (7920 + 120) / 15 + 3)) $((E2E_CY + (120 + 1200) / 15 + 3)) 161 403 text1; }
prompt="$(text1 "$help")"
e2e_click_twips "$E2E_MAIN" $((7920 + 120 + 300)) $((120 + 720 + 150)) # Combo7's text field
e2e_key Down
e2e_pointer_away
sleep 0.3
topic="$(e2e_shot help-topic)"
no_box "Down in Combo7" topic
same_pixels "$prompt" "$(text1 "$topic")" &&
    e2e_fail "Text1 did not change when a topic was chosen [$(basename "$topic")]"

# ---- Close with Alt+F4; the data file -----------------------------------------------------------
e2e_close_main_window || e2e_die "the program did not end after Alt+F4 to its window"
[ "$E2E_CLOSE_BOXES" = 0 ] || e2e_fail "closing the window brought $E2E_CLOSE_BOXES message box(es)"
expected="$E2E_TMP/expected.dat"
e2e_cp949 '김영희|1/2/2000\r\n이철수|3/4/1975\r\n박민수|15/5/1990\r\n' >"$expected"
actual="$E2E_APP_DIR/$E2E_DATA_FILE"
if [ ! -f "$actual" ]; then
    e2e_fail "no $E2E_DATA_FILE in the program folder after the close"
else
    cp "$actual" "$E2E_ARTIFACTS/$E2E_DATA_FILE"
    cmp -s "$expected" "$actual" ||
        e2e_fail "$E2E_DATA_FILE holds [$(iconv -f CP949 -t UTF-8 "$actual" | od -An -c | tr -s ' \n' ' ')], expected [$(iconv -f CP949 -t UTF-8 "$expected" | od -An -c | tr -s ' \n' ' ')]"
fi

e2e_finish
