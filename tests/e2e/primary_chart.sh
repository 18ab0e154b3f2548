# The primary chart for the birth date 7/11/1981 and the condition date 1/1/2009, the condition
# row set with the Up and Down keys as a user would, and its curves checked where each stands alone.
# The program runs under the fixed clock; the data file's first entry has today's date, which the
# birth row takes at start, so the condition row is seen to show today; the second has 7/11/1981.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup primary_chart "$1" "$2"
e2e_start_x
e2e_start_with_today_and_a_name

# The pointer readout region (Label20 at 5640, 600 twips): checked before and after the chart.
readout="$(e2e_rect_twips 5640 600 2100 210)"
readout_region() { e2e_crop "$1" $readout "$2"; }

# ---- The condition row: 2009 / 1 / 1 from today's date, by Up and Down ---------------------------
# The row starts at today. Each key press steps from the item that equals the text on show.
step_to()
{
    # step_to NAME SELECTOR STEPS: Up (STEPS > 0) or Down in the selector.
    if [ "$3" -ge 0 ]; then
        e2e_step_selector "$1" "$2" Up "$3"
    else
        e2e_step_selector "$1" "$2" Down $((-$3))
    fi || e2e_fail "$1: the selector's text did not change"
}
step_to year Combo6 $((E2E_TODAY_YEAR - 2009))
step_to month Combo5 $((E2E_TODAY_MONTH - 1))
step_to day Combo4 $((E2E_TODAY_DAY - 1))

# Before any chart: the pointer over the chart area shows no readout.
e2e_move_pointer "$(e2e_chart_px_x 300)" "$(e2e_chart_px_y 100)"
before="$(e2e_wait_settled rows-set e2e_sig_pixels $readout)"
e2e_crop "$before" "$E2E_CX" "$E2E_CY" "$E2E_CW" 95 rows >/dev/null

# ---- The chart --------------------------------------------------------------------------------
chart="$(e2e_chart_rect)"
blank="$(e2e_sig_of_shot "$before" e2e_sig_pixels $chart)"
e2e_press cmdPrimaryCycles # "기본 사이클"
shot="$(e2e_wait_change primary-chart "$blank" e2e_sig_pixels $chart)" ||
    e2e_fail "the chart area did not change on the chart command within $E2E_DEADLINE s"
e2e_crop_client "$shot" >/dev/null
e2e_no_box "the chart command" chart

# For these dates the forward curves are MakeCurve(X, 2280, d) with (X, d) = (3120, 8400) blue,
# (2880, 9360) red and (0, 7680) green, and the reverse curves continue each wave left of its X:
#     y(x) = 2280 - 2160 * sin(3.14 * (x - X) / ((d - X) / 2))
# Prints the pixel rows a curve passes through in one pixel column (15 twips), one row of slack
# on each side for the rasterising.
curve_rows()
{
    awk -v X="$1" -v d="$2" -v px="$3" 'BEGIN {
        lo = 1e9; hi = -1e9
        for (x = px * 15; x < px * 15 + 15 && x <= 7440; x++) {
            y = (2280 - 2160 * sin(3.14 * (x - X) / ((d - X) / 2))) / 15
            if (y < lo) lo = y
            if (y > hi) hi = y
        }
        print int(lo) - 1, int(hi) + 1
    }'
}
declare -A curve=([blue]="3120 8400" [red]="2880 9360" [green]="0 7680")
declare -A rgb=([blue]=0,0,255 [red]=255,0,0 [green]=0,255,0)

# Columns where one curve stands alone, at least 30 pixels from the other two.
alone=(
    "blue 210 rises through zero just after its X, 3120 twips"
    "blue 60 on its reverse curve, left of X"
    "blue 472 at its trough"
    "red 194 rises through zero just after its X, 2880 twips"
    "red 60 on its reverse curve, left of X"
    "red 404 on the way up to its second peak"
    "green 2 rises through zero at the left edge, its X being 0"
    "green 124 at its peak, y 120"
    "green 384 at its trough, y 4440"
)
for entry in "${alone[@]}"; do
    read -r name px what <<<"$entry"
    read -r lo hi <<<"$(curve_rows ${curve[$name]} "$px")"
    e2e_expect_in_column "$shot" "$(e2e_chart_px_x "$px")" "$(e2e_chart_px_y "$lo")" \
        "$(e2e_chart_px_y "$hi")" "${rgb[$name]}" "$name curve $what (chart rows $lo..$hi)"
done

# Between the curves the chart stays black.
for p in "60 120" "404 170" "124 60" "472 240" "210 60"; do
    read -r x y <<<"$p"
    e2e_expect_chart "$shot" "$x" "$y" 0,0,0 "between the curves"
done

# The forward curves end at the last day line, x 7440: no curve colour right of it.
for px in 498 505 512 520; do
    for name in blue red green; do
        e2e_expect_not_in_column "$shot" "$(e2e_chart_px_x "$px")" "$(e2e_chart_px_y 0)" \
            "$(e2e_chart_px_y 312)" "${rgb[$name]}" "$name beyond the last day line"
    done
done

# ---- The pointer readout ----------------------------------------------------------------------
# Hidden until the first chart. Then it shows the date under the pointer: at x 3840 (pixel 256)
# 00:00 of the condition day, the date alone; one pixel on, 1:30 of it, the date and the time.
readout_width()
{
    convert "$1" -fuzz 10% -trim -format %w info: 2>/dev/null || echo 0
}
empty="$(readout_region "$before" readout)"
[ "$(convert "$empty" -format %k info:)" = 1 ] ||
    e2e_fail "the pointer readout showed something before any chart was drawn [$(basename "$empty")]"
e2e_move_pointer "$(e2e_chart_px_x 256)" "$(e2e_chart_px_y 100)"
midnight="$(e2e_wait_change readout-midnight "$(e2e_sig_of_shot "$shot" e2e_sig_pixels $readout)" \
    e2e_sig_pixels $readout)" || e2e_fail "the pointer readout did not change over the chart"
e2e_move_pointer "$(e2e_chart_px_x 257)" "$(e2e_chart_px_y 100)"
later="$(e2e_wait_change readout-1h30 "$(e2e_sig_of_shot "$midnight" e2e_sig_pixels $readout)" \
    e2e_sig_pixels $readout)" || e2e_fail "the pointer readout did not change one pixel on"
date_only="$(readout_region "$midnight" readout)"
date_time="$(readout_region "$later" readout)"
e2e_pointer_away
w0="$(readout_width "$date_only")"
w1="$(readout_width "$date_time")"
[ "$(convert "$date_only" -format %k info:)" != 1 ] ||
    e2e_fail "the pointer readout shows nothing over the chart after the chart was drawn"
[ "$w0" -lt "$w1" ] ||
    e2e_fail "readout at 00:00 of the condition day is $w0 pixels wide, at 1:30 $w1: expected the date alone to be narrower than date and time [$(basename "$date_only"), $(basename "$date_time")]"

e2e_finish
