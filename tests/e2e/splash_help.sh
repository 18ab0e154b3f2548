# The road from the splash window to the help panel, under a window manager: the splash stands
# centred and frameless; clicks on its logo, its version line and the strip below its picture do
# nothing; the click on the picture closes it and opens the main window, centred with its frame
# counted; the help panel shows the topic chosen with Down; the list panel, opened over the help
# panel, hides it wholly.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup splash_help "$1" "$2"
e2e_start_x
e2e_start_wm
e2e_start_app

# ---- The splash window ------------------------------------------------------------------------
splash="$(e2e_wait_window '^Form2$')" || e2e_die "no splash window (titled Form2) within $E2E_DEADLINE s"
e2e_pointer_away
e2e_wait_splash_painted "$splash" || e2e_die "the splash window showed no pictures within $E2E_DEADLINE s"
read -r sx sy sw sh <<<"$E2E_SPLASH_RECT"
first="$(e2e_shot splash)"
splash_region() { e2e_crop "$1" "$sx" "$sy" "$sw" "$sh" splash; }
first_region="$(splash_region "$first")"

# 7380 x 5010 twips, the whole window, centred on the 1280 x 1024 screen.
[ "${sw}x${sh}" = "${E2E_SPLASH_WIDTH}x${E2E_SPLASH_HEIGHT}" ] ||
    e2e_fail "the splash window is ${sw}x${sh} pixels, expected ${E2E_SPLASH_WIDTH}x${E2E_SPLASH_HEIGHT}"
[ "$sx $sy" = "$(((1280 - E2E_SPLASH_WIDTH) / 2)) $(((1024 - E2E_SPLASH_HEIGHT) / 2))" ] ||
    e2e_fail "the splash window stands at ($sx, $sy), expected (394, 345): centred"
# No frame and no title bar: the window manager reports no frame, and on the screen the picture's
# edge meets the black root window directly, with nothing drawn around it.
extents="$(xprop -id "$splash" _NET_FRAME_EXTENTS 2>/dev/null | awk -F'= ' '{ print $2 }')"
[ -z "$extents" ] || [ "$extents" = "0, 0, 0, 0" ] ||
    e2e_fail "the window manager framed the splash window: frame extents $extents"
for column in $((sx - 1)) $((sx + sw)); do
    colours="$(e2e_column_colours "$first" "$column" $((sy - 25)) $((sy + sh)) | awk '{ print $2 }' | sort -u | tr '\n' ' ')"
    [ "$colours" = "0,0,0 " ] ||
        e2e_fail "beside the splash window, column $column, the screen is not plain root black ($colours) [$(basename "$first")]"
done
above="$(e2e_crop "$first" "$sx" $((sy - 25)) "$sw" 25 above)"
[ "$(e2e_uniform_rgb "$above")" = 0,0,0 ] ||
    e2e_fail "the 25 pixel rows above the splash window are not plain root black ($(e2e_uniform_rgb "$above")): a title bar? [$(basename "$above")]"
[ "$(e2e_rgb "$first" "$sx" "$sy")" != 0,0,0 ] ||
    e2e_fail "the splash window's top-left pixel is root black: the window is not where it says"
[ -z "$(e2e_windows_named "^$E2E_MAIN_TITLE\$")" ] || e2e_fail "the main window is up together with the splash"

# Clicks that must do nothing: once the program has taken the click, the window stays, unchanged to
# the pixel, and no main window opens.
click_does_nothing()
{
    local what="$1" xt="$2" yt="$3" shot differing
    e2e_click_taken "$splash" "$xt" "$yt" || e2e_die "the program took no click on the $what"
    e2e_pointer_away
    shot="$(e2e_wait_settled "after-click-on-$what" e2e_sig_pixels "$sx" "$sy" "$sw" "$sh")" ||
        e2e_fail "the splash window did not settle after a click on the $what"
    e2e_app_running || e2e_die "the program ended after a click on the $what"
    [ -n "$(e2e_windows_named "^$E2E_MAIN_TITLE\$")" ] &&
        e2e_fail "a click on the $what opened the main window [$(basename "$shot")]"
    [ -n "$(e2e_windows_named '^Form2$')" ] ||
        e2e_fail "a click on the $what closed the splash window [$(basename "$shot")]"
    [ "$(e2e_client_rect "$splash")" = "$sx $sy $sw $sh" ] ||
        e2e_fail "a click on the $what moved the splash window to $(e2e_client_rect "$splash")"
    differing="$(e2e_count_differences "$first_region" "$(splash_region "$shot")")"
    [ "${differing%% *}" = 0 ] ||
        e2e_fail "the splash window looks different after a click on the $what ($differing pixels) [$(basename "$shot")]"
}
click_does_nothing logo 787 592                   # Image2, 240, 240, 1095 x 705: its middle
click_does_nothing version-line 5287 3907         # Label1, 3840, 3600, 2895 x 615: its middle
click_does_nothing version-line-blank-end 6650 3650 # Label1's right end, where no letter lies
click_does_nothing strip-below-picture 3000 4995  # the 30 twips below Image1 (4980 high)

# ---- The click on the picture -------------------------------------------------------------------
e2e_click_splash_picture "$splash"
main="$(e2e_wait_window "^$E2E_MAIN_TITLE\$")" ||
    e2e_die "no main window within $E2E_DEADLINE s of the click on the splash picture"
# The splash is unloaded before the main window is loaded, so by the time the main window is on
# the screen the splash window has left it.
[ -z "$(e2e_windows_named '^Form2$')" ] || {
    e2e_wait_no_window '^Form2$' || true
    e2e_fail "the splash window was still up when the main window appeared"
}
open_main_window
e2e_pointer_away
e2e_shot main-window >/dev/null

# CenterForm with the window's outer size (the frame openbox draws included), in pixels:
# left = 1280 / 2 - width / 2, top = (1024 - 322 / 15) / 2 - height / 2; the program works in
# twips and rounds to whole pixels only at the end, so the edges may differ by half a pixel.
check_centred()
{
    local what="$1" l r t b outer_w outer_h left top verdict
    read -r l r t b <<<"$(xprop -id "$E2E_MAIN" _NET_FRAME_EXTENTS | awk -F'= ' '{ print $2 }' | tr -d ,)"
    outer_w=$((E2E_CW + l + r))
    outer_h=$((E2E_CH + t + b))
    left=$((E2E_CX - l))
    top=$((E2E_CY - t))
    verdict="$(awk -v w="$outer_w" -v h="$outer_h" -v x="$left" -v y="$top" 'BEGIN {
        ex = 1280 / 2 - w / 2; ey = (1024 - 322 / 15) / 2 - h / 2
        ok = (x - ex <= 0.5 && ex - x <= 0.5 && y - ey <= 0.5 && ey - y <= 0.5)
        printf "%s %.2f %.2f", ok ? "ok" : "off", ex, ey }')"
    read -r verdict ex ey <<<"$verdict"
    e2e_log "$what: outer ${outer_w}x${outer_h} at ($left, $top), centring gives ($ex, $ey)"
    [ "$verdict" = ok ] ||
        e2e_fail "$what: the window (outer ${outer_w}x${outer_h}) stands at ($left, $top), expected ($ex, $ey) within half a pixel"
}
[ "${E2E_CW}x${E2E_CH}" = 525x520 ] || e2e_fail "client area ${E2E_CW}x${E2E_CH}, expected 525x520"
check_centred "main window at start"

# ---- Panels -------------------------------------------------------------------------------------
toggle_list() { e2e_toggle_list_panel "$1" || e2e_fail "the window did not change on a click on cmdAddRemoveShow"; }
toggle_help() { e2e_toggle_help_panel "$1" || e2e_fail "the window did not change on a click on cmdShow"; }

# Text1's inside, clear of its border and of the scroll bar along its right side.
text1_region() { e2e_crop "$1" $(e2e_text1_inside_rect) text1; }
# "LINES HEIGHT": the rows of the box that hold dark (text) pixels, and the text block's height.
text_rows()
{
    convert "$1" -colorspace Gray -threshold 60% -negate -scale "1x!" -depth 8 txt:- |
        awk -F'[ :(),]+' 'NR > 1 && $3 > 0 { n++; if (first == "") first = $2; last = $2 }
            END { print n + 0, (n ? last - first + 1 : 0) }'
}

toggle_list list-panel
list_alone="$(e2e_shot list-panel)"
toggle_list list-panel-closed
toggle_help help-panel
check_centred "main window with the help panel open"
prompt_shot="$(e2e_shot help-panel)"
prompt="$(text1_region "$prompt_shot")"
read -r prompt_rows prompt_height <<<"$(text_rows "$prompt")"
e2e_log "the prompt fills $prompt_rows pixel rows over $prompt_height"
[ "$prompt_rows" -gt 0 ] || e2e_fail "the help panel's text box shows no prompt [$(basename "$prompt")]"

# Combo7: a click into its text field, then Down: each Down chooses the next topic, the first being
# "신체 사이클" (the selector shows the topic before it at start).
e2e_click_selector Combo7
previous="$prompt"
previous_shot="$prompt_shot"
for topic in 1 2; do
    e2e_key Down
    e2e_pointer_away
    shot="$(e2e_wait_change "help-topic-$topic" \
        "$(e2e_sig_of_shot "$previous_shot" e2e_sig_pixels $(e2e_text1_inside_rect))" \
        e2e_sig_pixels $(e2e_text1_inside_rect))" || true
    e2e_no_box "Down in Combo7" "after-topic-$topic"
    region="$(text1_region "$shot")"
    read -r rows height <<<"$(text_rows "$region")"
    e2e_log "topic $topic fills $rows pixel rows over $height"
    differing="$(e2e_count_differences "$previous" "$region")"
    [ "${differing%% *}" != 0 ] ||
        e2e_fail "Text1 did not change on Down number $topic in Combo7 [$(basename "$region")]"
    # The prompt is two short lines; the topics' texts (105 and 74 characters) wrap to many more.
    [ "$height" -gt $((2 * prompt_height)) ] ||
        e2e_fail "Text1 shows a text block of $height pixel rows for topic $topic, expected more than twice the prompt's $prompt_height [$(basename "$region")]"
    previous="$region"
    previous_shot="$shot"
done
topic_shot="$shot"

# ---- The list panel over the help panel ---------------------------------------------------------
# Opened now, the list panel lies over the help panel and its text. Where no control of the list
# panel lies, the frame's own background shows: one colour, the window's, as with the list panel
# alone; the help panel's text box, white with text, lies there beneath it.
toggle_list list-over-help
over="$(e2e_shot list-over-help)"
check_centred "main window with both panels open"
# The frame's background where neither panel has a control (frame 2800, 450).
read -r frame_left frame_top _ <<<"$(e2e_control Frame2)"
background="$(e2e_rgb "$over" $((E2E_CX + (frame_left + 2800) / 15)) $((E2E_CY + (frame_top + 450) / 15)))"
# The pieces of Frame2 clear of its controls, over Text1: "NAME LEFT TOP WIDTH HEIGHT" in twips of
# the frame.
gaps=(
    "below-name-box 150 1140 2730 285"    # between Text2 (to 1125) and Label26 (from 1440)
    "below-buttons 150 3030 2730 360"     # between the buttons (to 3015) and the ">>" mark (3400)
    "left-of-list 135 3675 90 3450"       # between the frame's edge and List1 (from 240)
)
for gap in "${gaps[@]}"; do
    read -r name left top width height <<<"$gap"
    x=$((E2E_CX + (frame_left + left) / 15))
    y=$((E2E_CY + (frame_top + top) / 15))
    w=$((width / 15))
    h=$((height / 15))
    got="$(e2e_uniform_rgb "$(e2e_crop "$over" "$x" "$y" "$w" "$h" "$name")")"
    [ "$got" = "$background" ] ||
        e2e_fail "list panel over the help panel, $name: expected the frame's background ($background) alone, found $got [$(basename "$over")]"
    alone="$(e2e_uniform_rgb "$(e2e_crop "$list_alone" "$x" "$y" "$w" "$h" "$name")")"
    [ "$alone" = "$background" ] ||
        e2e_fail "list panel alone, $name: expected the frame's background ($background) alone, found $alone [$(basename "$list_alone")]"
    beneath="$(e2e_uniform_rgb "$(e2e_crop "$topic_shot" "$x" "$y" "$w" "$h" "$name")")"
    [ "$beneath" != "$background" ] ||
        e2e_fail "sanity: the help panel shows only the frame's background at $name, so the check cannot tell the panels apart"
done

e2e_finish
