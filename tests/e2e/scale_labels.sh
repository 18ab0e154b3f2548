# Both scale labels show whole. "+100%" stands at chart (7320, 0) and "-100%" at chart (7320, 4440),
# white text in boxes of 615 x 255 twips that run past the chart's right edge at 7815 twips (chart
# pixel 521). Each label's text must end with a free (black) pixel column before that edge, its
# rightmost white pixel at chart column 519 or less, and must be complete: it ends in a "%" (which
# ends low, as the whole "%" of the "0%" label shows), and the "100%" after the sign is as wide in
# one label as in the other, the same characters in the same font.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup scale_labels "$1" "$2"
e2e_start_x
e2e_start_app
open_main_window
e2e_pointer_away
shot="$(e2e_shot main-window)"

# The labels' rows, 17 a box, up to the chart's last column, 520, from chart column 480 for the
# scale labels (their boxes begin at 488) and from 496 for "0%" (its opaque box, from 7440 twips,
# hides the zero line right of there). Before a chart is drawn nothing else white lies there.
# runs NAME TOP LEFT: the runs of columns with white pixels, "FIRST LAST" in chart pixels, one a
# line.
runs()
{
    local top=$(($2 / 15)) left="$3"
    e2e_crop "$shot" "$(e2e_chart_px_x "$left")" "$(e2e_chart_px_y "$top")" $((521 - left)) 17 "$1" >/dev/null
    e2e_ink_runs "$shot" "$(e2e_chart_px_x "$left")" "$(e2e_chart_px_x 520)" "$(e2e_chart_px_y "$top")" \
        "$(e2e_chart_px_y $((top + 16)))" | awk -v cx="$E2E_CX" '{ print $1 - cx, $2 - cx }'
}
# ends_low TOP LEFT RIGHTMOST: the white pixels of the label's rightmost column lie, on average,
# below the middle of the rows that its text takes: so a "%" ends, its lower circle reaching
# furthest right, where a "0" or a "1" ends level.
ends_low()
{
    local top=$(($1 / 15)) left="$2"
    convert "$shot" -crop "$((521 - left))x17+$(e2e_chart_px_x "$left")+$(e2e_chart_px_y "$top")" +repage \
        -colorspace Gray -threshold 50% -depth 8 txt:- |
        awk -v last=$(($3 - left)) -F'[ :(),]+' '
            NR > 1 && $3 > 0 {
                if (first == "" || $2 < first) first = $2
                if ($2 > bottom) bottom = $2
                if ($1 == last) { sum += $2; n++ }
            }
            END { exit !(n > 0 && sum / n > (first + bottom) / 2) }'
}

plus="$(runs plus 0 480)"
minus="$(runs minus 4440 480)"
zero="$(runs zero 2160 496)"
e2e_log "glyph columns of \"+100%\": $(tr '\n' ' ' <<<"$plus")"
e2e_log "glyph columns of \"-100%\": $(tr '\n' ' ' <<<"$minus")"
e2e_log "glyph columns of \"0%\": $(tr '\n' ' ' <<<"$zero")"

# The "0%" label, whole where it stands, shows that its "%" ends low.
zero_right="$(tail -n1 <<<"$zero" | cut -d' ' -f2)"
[ -n "$zero_right" ] && ends_low 2160 496 "$zero_right" ||
    e2e_fail "sanity: the \"%\" of the whole \"0%\" label does not end low, so the check cannot tell a \"%\" from a \"0\" [$(basename "$shot")]"

# width_after_sign RUNS: the columns from the first glyph after the sign to the last.
width_after_sign() { awk 'NR == 2 { first = $1 } { last = $2 } END { print (first == "" ? 0 : last - first + 1) }' <<<"$1"; }
for label in plus minus; do
    text="+100%"
    top=0
    [ "$label" = minus ] && text="-100%" && top=4440
    rightmost="$(tail -n1 <<<"${!label}" | cut -d' ' -f2)"
    if [ -z "$rightmost" ]; then
        e2e_fail "\"$text\" shows no white pixels [$(basename "$shot")]"
        continue
    fi
    [ "$rightmost" -le 519 ] ||
        e2e_fail "\"$text\": its rightmost white pixel lies at chart column $rightmost, expected 519 or less, a free column before the chart's edge [$(basename "$shot")]"
    ends_low "$top" 480 "$rightmost" ||
        e2e_fail "\"$text\" does not end in a \"%\" (its last column, $rightmost, is not low): the \"%\" is cut off [$(basename "$shot")]"
done
# Both labels show "100%" after their signs: as wide in one as in the other.
plus_width="$(width_after_sign "$plus")"
minus_width="$(width_after_sign "$minus")"
[ $((plus_width - minus_width)) -le 1 ] && [ $((minus_width - plus_width)) -le 1 ] ||
    e2e_fail "the \"100%\" after the sign is $plus_width pixels wide in \"+100%\" and $minus_width in \"-100%\": one of them is cut [$(basename "$shot")]"

e2e_finish
