# The main window as it first shows: centred, with the black chart area, its day grid, the
# condition day's column, the zero line under the opaque "0%" box, and the legend's colours.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_setup layout "$1" "$2"
e2e_start_x
e2e_start_app
open_main_window
e2e_pointer_away
shot="$(e2e_shot main-window)"
e2e_crop_client "$shot" >/dev/null

# ---- The window -------------------------------------------------------------------------------
# Client area 7875 x 7800 twips. Without a window manager the frame is the client area, so the
# window stands at ((1280 - 525) / 2, (1024 - 322 / 15) / 2 - 520 / 2) = (377.5, 241.3).
[ "$E2E_CW" = 525 ] && [ "$E2E_CH" = 520 ] ||
    e2e_fail "client area is ${E2E_CW}x${E2E_CH} pixels, expected 525x520"
[ "$E2E_CX" -ge 377 ] && [ "$E2E_CX" -le 378 ] ||
    e2e_fail "window left edge at $E2E_CX, expected 377 or 378 (centred)"
[ "$E2E_CY" -ge 240 ] && [ "$E2E_CY" -le 242 ] ||
    e2e_fail "window top edge at $E2E_CY, expected 241 (161 twips above the centre)"

# ---- The chart area ---------------------------------------------------------------------------
black=0,0,0
white=255,255,255
grid=64,64,64
teal=0,128,128

# Black background, corners included: the area is 521 x 313 pixels and has no border.
for p in "0 0" "520 0" "0 312" "520 312" "8 40" "100 200" "404 60" "500 290" "264 304"; do
    read -r x y <<<"$p"
    e2e_expect_chart "$shot" "$x" "$y" "$black" "background"
done
# Beyond the area: the window's own background, not chart black.
e2e_expect_rgb "$shot" "$(e2e_chart_px_x 521)" "$(e2e_chart_px_y 50)" \
    "$(e2e_rgb "$shot" $((E2E_CX + 523)) $((E2E_CY + 5)))" "right of the chart area"

# The condition day: white lines at x 3840 and 4080 (pixels 256 and 272) from y 120 to 4440, and
# the teal block between them, x 3840..4095, y 120..4455 (pixels 8..296).
for y in 8 60 151 295; do
    e2e_expect_chart "$shot" 256 "$y" "$white" "condition day's left line"
    e2e_expect_chart "$shot" 272 "$y" "$white" "condition day's right line"
done
for p in "257 8" "264 8" "271 100" "264 200" "264 296" "257 296" "271 296"; do
    read -r x y <<<"$p"
    e2e_expect_chart "$shot" "$x" "$y" "$teal" "condition day's block"
done
for p in "264 7" "264 297" "255 100" "273 100"; do
    read -r x y <<<"$p"
    e2e_expect_chart "$shot" "$x" "$y" "$black" "just outside the condition day's block"
done

# The other day lines, grey, at every 240 twips (16 pixels) from 240 to 7440, y 120..4440.
# (The "+100%" label lies over the last one's top, from x 7320 down to y 255: its "1" may cover it.)
for x in 16 32 128 240 288 400 480 496; do
    top=8
    [ "$x" = 496 ] && top=17
    e2e_expect_chart "$shot" "$x" "$top" "$grid" "day line at x $((x * 15))"
    e2e_expect_chart "$shot" "$x" 100 "$grid" "day line at x $((x * 15))"
    e2e_expect_chart "$shot" "$x" 295 "$grid" "day line at x $((x * 15))"
done
# Above y 120 only the "+100%" label, over x 7320 on, is drawn.
for x in 16 32 128 240 288 400 480; do
    e2e_expect_chart "$shot" "$x" 7 "$black" "above the day line at x $((x * 15))"
done
for x in 8 24 136 248 490; do
    e2e_expect_chart "$shot" "$x" 100 "$black" "between day lines"
done

# The zero line at y 2280 (pixel 152), white from x 0 to 7440 and over the grey day lines...
for x in 0 16 100 300 495; do
    e2e_expect_chart "$shot" "$x" 152 "$white" "zero line"
done
e2e_expect_chart "$shot" 100 151 "$black" "above the zero line"
e2e_expect_chart "$shot" 100 153 "$black" "below the zero line"
# ...and hidden from x 7440 on by the opaque "0%" box (y 2160..2415, pixels 144..160), which also
# hides that piece of the last day line. Its text stands left in the box, clear of these pixels.
for x in 517 518 519 520; do
    e2e_expect_chart "$shot" "$x" 152 "$black" "zero line under the \"0%\" box"
done
# Checked above and below the text, whose "0" starts in the box's first pixel column.
for y in 144 145 154 157 160; do
    e2e_expect_chart "$shot" 496 "$y" "$black" "last day line under the \"0%\" box"
done
e2e_expect_chart "$shot" 496 143 "$grid" "last day line above the \"0%\" box"
e2e_expect_chart "$shot" 496 161 "$grid" "last day line below the \"0%\" box"

# ---- The legend -------------------------------------------------------------------------------
# Swatches of 255 x 255 twips (17 pixels); checked at their middles.
legend=(
    "120 6720 0,0,255 Label3(0) physical"
    "120 6960 255,0,0 Label3(2) emotional"
    "120 7200 0,255,0 Label3(4) intellectual"
    "1800 6720 255,255,0 Label4 passion"
    "1800 6960 255,0,255 Label6 wisdom"
    "1800 7200 0,255,255 Label8 mastery"
    "3480 6720 255,200,100 Label14 intuitive"
    "3480 6960 255,255,255 Label10 spiritual"
    "3480 7200 100,200,255 Label16 aesthetic"
    "3480 7440 200,255,100 Label18 awareness"
)
for entry in "${legend[@]}"; do
    read -r left top colour what <<<"$entry"
    e2e_expect_rgb "$shot" $((E2E_CX + left / 15 + 8)) $((E2E_CY + top / 15 + 8)) "$colour" \
        "legend swatch $what"
done
# Each column of swatches overlaps by 15 twips and shows as one unbroken strip: no window
# background between its top and bottom swatch.
background="$(e2e_rgb "$shot" $((E2E_CX + 3)) $((E2E_CY + 6500 / 15)))"
e2e_expect_not_in_column "$shot" $((E2E_CX + 16)) $((E2E_CY + 448)) $((E2E_CY + 495)) \
    "$background" "first legend column unbroken"
e2e_expect_not_in_column "$shot" $((E2E_CX + 240)) $((E2E_CY + 448)) $((E2E_CY + 511)) \
    "$background" "third legend column unbroken"

e2e_finish
