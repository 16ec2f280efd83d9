#!/usr/bin/env bash
# The game on a screen of 256 colours (an X server at depth 8): the splash,
# the play field and the menu show in the nearest colours the screen has,
# and File / Esci ends the game.
set -euo pipefail
game=$1
source_root=$2
xvfb_screen=1024x768x8
source "$(dirname "$0")/xvfb_session.sh"
export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy

cd "$source_root"
start_game "$game"
left=$X top=$((Y + 20))  # the client area is below the menu bar

# Pure colours are in the screen's palette as they are.
expect_pixel "splash markers" 0 0 "srgb(0,255,0)" "lime"
expect_pixel "the prompt box" 795 585 "srgb(0,0,255)" "blue"
# The whole splash is there, not a black window with two spots: the
# picture below the copyright band and above the prompt, nearly every pixel
# as near to the picture's own as six levels of each channel allow.
import -window root "$work/shot.png"
convert "$work/shot.png" -crop "800x420+$left+$((top + 140))" +repage "$work/shown.png"
convert images_games/logo.bmp -crop 800x420+0+140 +repage "$work/splash.png"
far=$(compare -metric AE -fuzz 15% "$work/shown.png" "$work/splash.png" null: 2>&1 || true)
[ "${far%%.*}" -lt 6720 ] 2> /dev/null ||
  { echo "splash pixels far from the picture: $far of 336000"; fail=1; }

xdotool key g
expect_pixel "a brick of layout 1" 80 105 "srgb(255,255,0)" "yellow"
xdotool key alt+f
sleep 0.5
xdotool key e
expect_exit_zero
if [ "$fail" -ne 0 ]; then
  echo "--- program output"; cat "$work/out" "$work/err"
fi
exit "$fail"
