#!/usr/bin/env bash
# Synthesises every sound of the game with sox into assets/Sounds/<name>.ogg.
# Needs: sox with OGG support (apt-get install sox libsox-fmt-all).
# Everything is made from tones and noise; the output is deterministic except the noise
# textures (firework crackle, pen scratch, eraser rub), which are seeded by sox's own generator.
#   scripts/make_sounds.sh            # writes assets/Sounds/
#   scripts/make_sounds.sh OUTDIR     # writes elsewhere
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/assets/Sounds}"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

RATE=44100
SOX=(sox -V1 --no-dither)

# note NAME -> semitones from A4, for sox's "%n" frequency form (C4 = %-9).
semi() {
  local n="$1" name oct base
  name="${n%[0-9]}"; oct="${n: -1}"
  case "$name" in
    C) base=-9 ;; C#|Db) base=-8 ;; D) base=-7 ;; D#|Eb) base=-6 ;; E) base=-5 ;;
    F) base=-4 ;; F#|Gb) base=-3 ;; G) base=-2 ;; G#|Ab) base=-1 ;; A) base=0 ;;
    A#|Bb) base=1 ;; B) base=2 ;;
    *) echo "bad note $n" >&2; exit 1 ;;
  esac
  echo $((base + 12 * (oct - 4)))
}

# tone OUT START LEN WAVE NOTE GAIN_DB ATTACK  - a note with a quick attack and a long
# soft release, delayed by START seconds.
tone() {
  local f="$1" start="$2" len="$3" wave="$4" note="$5" g="$6" att="${7:-0.005}"
  "${SOX[@]}" -n -r "$RATE" -c 1 "$f" synth "$len" "$wave" "%$(semi "$note")" \
    fade q "$att" "$len" "$(awk -v l="$len" -v a="$att" 'BEGIN{print l-a}')" \
    gain "$g" pad "$start"
}

# bell OUT START LEN NOTE GAIN_DB - a sine with a faint octave partial, decaying.
bell() {
  local f="$1" start="$2" len="$3" note="$4" g="$5" s
  s="$(semi "$note")"
  "${SOX[@]}" -n -r "$RATE" -c 1 "$f" synth "$len" sine "%$s" sine "%$((s + 12))" \
    remix 1v0.8,2v0.2 fade h 0.004 "$len" "$(awk -v l="$len" 'BEGIN{print l-0.004}')" \
    gain "$g" pad "$start"
}

# mix OUT FILES... - sums the files (no automatic scaling; normalised afterwards).
mix() {
  local o="$1"; shift
  if [ "$#" -eq 1 ]; then cp "$1" "$o"; return; fi
  local args=()
  for f in "$@"; do args+=(-v 1 "$f"); done
  "${SOX[@]}" -m "${args[@]}" "$o"
}

# finish IN NAME TARGET_RMS_DB [QUALITY] - brings the sound to a common loudness (RMS), never
# letting its peak pass -3 dBFS, and writes the OGG.
finish() {
  local in="$1" name="$2" target="$3" q="${4:-3}" rms pk g
  read -r rms pk < <("${SOX[@]}" "$in" -n stats 2>&1 |
    awk '/^RMS lev dB/{r=$4} /^Pk lev dB/{p=$4} END{print r, p}')
  g="$(awk -v t="$target" -v r="$rms" -v p="$pk" 'BEGIN{g=t-r; if (p+g > -3) g=-3-p; printf "%.2f", g}')"
  "${SOX[@]}" "$in" -C "$q" --comment "" "$out/$name.ogg" gain "$g"
}

# ---------------------------------------------------------------------------------------
# Effects

# common_button: a soft wooden tick, 45 ms.
"${SOX[@]}" -n -r "$RATE" -c 1 "$tmp/click.wav" synth 0.045 sine 1500-700 \
  fade h 0.002 0.045 0.04 lowpass 3000
finish "$tmp/click.wav" common_button -19

# hint: two rising glassy chimes.
bell "$tmp/h1.wav" 0 0.35 E6 -2
bell "$tmp/h2.wav" 0.09 0.35 B6 -4
mix "$tmp/hint_raw.wav" "$tmp/h1.wav" "$tmp/h2.wav"
"${SOX[@]}" "$tmp/hint_raw.wav" "$tmp/hint.wav" reverb 30 50 60 trim 0 0.5 fade t 0 0.5 0.12
finish "$tmp/hint.wav" hint -18

# pen_fail: a gentle falling "bwoo", low and rounded, never a buzzer.
"${SOX[@]}" -n -r "$RATE" -c 1 "$tmp/fail.wav" synth 0.32 triangle 330-190 \
  fade q 0.01 0.32 0.22 lowpass 1200 tremolo 11 30
finish "$tmp/fail.wav" pen_fail -19

# new_level: a bright three-note pluck arpeggio.
tone "$tmp/n1.wav" 0.00 0.30 pluck C5 -1
tone "$tmp/n2.wav" 0.08 0.30 pluck E5 -2
tone "$tmp/n3.wav" 0.16 0.32 pluck G5 -2
mix "$tmp/nl_raw.wav" "$tmp/n1.wav" "$tmp/n2.wav" "$tmp/n3.wav"
"${SOX[@]}" "$tmp/nl_raw.wav" "$tmp/new_level.wav" reverb 25 trim 0 0.5 fade t 0 0.5 0.1
finish "$tmp/new_level.wav" new_level -18

# level_complete: a quick rising major arpeggio landing on a bell chord.
tone "$tmp/c1.wav" 0.00 0.25 pluck C5 -1
tone "$tmp/c2.wav" 0.07 0.25 pluck E5 -2
tone "$tmp/c3.wav" 0.14 0.25 pluck G5 -2
bell "$tmp/c4.wav" 0.21 0.36 C6 -2
bell "$tmp/c5.wav" 0.21 0.36 E6 -7
mix "$tmp/lc_raw.wav" "$tmp"/c[1-5].wav
"${SOX[@]}" "$tmp/lc_raw.wav" "$tmp/level_complete.wav" reverb 30 trim 0 0.58 fade t 0 0.58 0.12
finish "$tmp/level_complete.wav" level_complete -17

# level_complete1: one bright ding with its fifth.
bell "$tmp/d1.wav" 0 0.3 A5 -1
bell "$tmp/d2.wav" 0.02 0.28 E6 -6
mix "$tmp/lc1_raw.wav" "$tmp/d1.wav" "$tmp/d2.wav"
"${SOX[@]}" "$tmp/lc1_raw.wav" "$tmp/level_complete1.wav" reverb 20 trim 0 0.34 fade t 0 0.34 0.08
finish "$tmp/level_complete1.wav" level_complete1 -18

# dialog_win_1..3: a sparkle that climbs with each one (played one after another).
i=1
for notes in "C6 G6" "E6 B6" "G6 D7"; do
  read -r a b <<<"$notes"
  bell "$tmp/w${i}a.wav" 0 0.3 "$a" -1
  bell "$tmp/w${i}b.wav" 0.06 0.28 "$b" -5
  mix "$tmp/w${i}_raw.wav" "$tmp/w${i}a.wav" "$tmp/w${i}b.wav"
  "${SOX[@]}" "$tmp/w${i}_raw.wav" "$tmp/w$i.wav" reverb 30 trim 0 0.42 fade t 0 0.42 0.1
  finish "$tmp/w$i.wav" "dialog_win_$i" -18
  i=$((i + 1))
done

# firework1: a soft pop, then a scatter of tiny crackles.
"${SOX[@]}" -n -r "$RATE" -c 1 "$tmp/pop.wav" synth 0.12 brownnoise fade q 0.002 0.12 0.11 lowpass 900
parts=("$tmp/pop.wav")
k=0
for t in 0.10 0.14 0.17 0.22 0.25 0.29 0.33 0.38 0.43; do
  "${SOX[@]}" -n -r "$RATE" -c 1 "$tmp/cr$k.wav" synth 0.02 whitenoise \
    fade h 0.001 0.02 0.018 highpass 2500 gain -$((6 + k)) pad "$t"
  parts+=("$tmp/cr$k.wav")
  k=$((k + 1))
done
mix "$tmp/fw_raw.wav" "${parts[@]}"
"${SOX[@]}" "$tmp/fw_raw.wav" "$tmp/firework1.wav" reverb 40 trim 0 0.55 fade t 0 0.55 0.12
finish "$tmp/firework1.wav" firework1 -20

# getCoin: the two-note coin blink, soft triangle tones.
tone "$tmp/g1.wav" 0.00 0.07 triangle B5 -1 0.003
tone "$tmp/g2.wav" 0.07 0.22 triangle E6 -1 0.003
mix "$tmp/coin_raw.wav" "$tmp/g1.wav" "$tmp/g2.wav"
"${SOX[@]}" "$tmp/coin_raw.wav" "$tmp/getCoin.wav" lowpass 6000 reverb 15 trim 0 0.32 fade t 0 0.32 0.08
finish "$tmp/getCoin.wav" getCoin -19

# Deco: a fast magic run up the pentatonic scale.
parts=()
k=0
for n in C6 D6 E6 G6 A6 C7; do
  bell "$tmp/dc$k.wav" "$(awk -v k=$k 'BEGIN{print k*0.045}')" 0.22 "$n" "-$((2 + k))"
  parts+=("$tmp/dc$k.wav")
  k=$((k + 1))
done
mix "$tmp/deco_raw.wav" "${parts[@]}"
"${SOX[@]}" "$tmp/deco_raw.wav" "$tmp/Deco.wav" reverb 40 trim 0 0.55 fade t 0 0.55 0.15
finish "$tmp/Deco.wav" Deco -18

# Skin: a soft swish ending on a ding.
"${SOX[@]}" -n -r "$RATE" -c 1 "$tmp/sw.wav" synth 0.25 pinknoise \
  fade h 0.12 0.25 0.12 sinc 1500-5000 gain -8
bell "$tmp/sd.wav" 0.18 0.3 G6 -3
mix "$tmp/skin_raw.wav" "$tmp/sw.wav" "$tmp/sd.wav"
"${SOX[@]}" "$tmp/skin_raw.wav" "$tmp/Skin.wav" reverb 25 trim 0 0.5 fade t 0 0.5 0.1
finish "$tmp/Skin.wav" Skin -19

# noise_loop OUT NOISE... - LOOP seconds of the noise sox makes from the synth arguments, its
# tail cross-faded over its start (XF seconds) so the loop has no seam.
LOOP=1.0
XF=0.25
noise_loop() {
  local o="$1"; shift
  local n="$tmp/loop"
  "${SOX[@]}" -n -r "$RATE" -c 1 "$n.wav" synth "$(awk -v l=$LOOP -v x=$XF 'BEGIN{print l+x}')" "$@"
  "${SOX[@]}" "$n.wav" "${n}_head.wav" trim 0 "$XF" fade t "$XF"
  "${SOX[@]}" "$n.wav" "${n}_tail.wav" trim "$LOOP" "$XF" fade t 0 "$XF" "$XF"
  mix "${n}_join.wav" "${n}_head.wav" "${n}_tail.wav"
  "${SOX[@]}" "$n.wav" "${n}_body.wav" trim "$XF" "$(awk -v l=$LOOP -v x=$XF 'BEGIN{print l-x}')"
  "${SOX[@]}" "${n}_join.wav" "${n}_body.wav" "$o"
}

# pen: a soft felt-tip scratch that loops while the finger moves: band-passed noise with a
# slight grain.
noise_loop "$tmp/pen.wav" pinknoise sinc 1800-6000 tremolo 16 35 gain -6
finish "$tmp/pen.wav" pen -23 2

# rub: an eraser rubbing to and fro, lower and softer than the pen, looping the same way.
noise_loop "$tmp/rub.wav" brownnoise sinc 250-2200 tremolo 6 55 gain -4
finish "$tmp/rub.wav" rub -24 2

# ---------------------------------------------------------------------------------------
# menu: a calm 24 s loop at 80 bpm, eight bars of Cmaj7 Am7 Fmaj7 G6 (twice), a soft pad,
# a round bass and a sparse plucked melody. Everything that rings past the end of the last
# bar is folded back over the start, so the loop joins exactly.
BEAT=0.75
BAR=3.0
BARS=8
LEN=$(awk -v b=$BAR -v n=$BARS 'BEGIN{print b*n}')
TAIL=3.0
chords=("C4 E4 G4 B4" "A3 C4 E4 G4" "F3 A3 C4 E4" "G3 B3 D4 E4")
roots=("C3" "A2" "F2" "G2")
# melody: bar beat(in eighths) note; silence elsewhere.
melody=(
  "0 0 E5" "0 3 G5" "0 6 B5"
  "1 0 C6" "1 4 A5"
  "2 0 A5" "2 3 G5" "2 6 E5"
  "3 0 D5" "3 4 G5"
  "4 0 E5" "4 2 G5" "4 4 C6" "4 6 B5"
  "5 0 A5" "5 4 E5"
  "6 0 F5" "6 2 A5" "6 4 C6"
  "7 0 B5" "7 3 G5" "7 6 D5"
)
parts=()
k=0
for bar in $(seq 0 $((BARS - 1))); do
  c=$((bar % 4))
  t0=$(awk -v b=$bar -v l=$BAR 'BEGIN{print b*l}')
  for n in ${chords[$c]}; do
    tone "$tmp/m$k.wav" "$t0" 3.6 sine "$n" -8 0.5
    parts+=("$tmp/m$k.wav"); k=$((k + 1))
    tone "$tmp/m$k.wav" "$t0" 3.6 triangle "$n" -20 0.6
    parts+=("$tmp/m$k.wav"); k=$((k + 1))
  done
  for half in 0 1; do
    tb=$(awk -v t=$t0 -v h=$half -v l=$BAR 'BEGIN{print t+h*l/2}')
    tone "$tmp/m$k.wav" "$tb" 1.4 sine "${roots[$c]}" -4 0.02
    parts+=("$tmp/m$k.wav"); k=$((k + 1))
  done
done
for m in "${melody[@]}"; do
  read -r bar e n <<<"$m"
  t=$(awk -v b=$bar -v e=$e -v l=$BAR -v bt=$BEAT 'BEGIN{print b*l+e*bt/2}')
  tone "$tmp/m$k.wav" "$t" 1.2 pluck "$n" -6 0.004
  parts+=("$tmp/m$k.wav"); k=$((k + 1))
done
mix "$tmp/music_dry.wav" "${parts[@]}"
"${SOX[@]}" "$tmp/music_dry.wav" "$tmp/music_wet.wav" lowpass 5000 reverb 45 50 80 \
  pad 0 "$TAIL" trim 0 "$(awk -v l=$LEN -v t=$TAIL 'BEGIN{print l+t}')"
"${SOX[@]}" "$tmp/music_wet.wav" "$tmp/music_body.wav" trim 0 "$LEN"
"${SOX[@]}" "$tmp/music_wet.wav" "$tmp/music_tail.wav" trim "$LEN" "$TAIL" pad 0 "$(awk -v l=$LEN -v t=$TAIL 'BEGIN{print l-t}')"
mix "$tmp/music.wav" "$tmp/music_body.wav" "$tmp/music_tail.wav"
"${SOX[@]}" "$tmp/music.wav" "$tmp/music_len.wav" trim 0 "$LEN"
finish "$tmp/music_len.wav" menu -21 1

ls -l "$out"
du -sh "$out"
