#!/bin/bash
# A designer's check of `zonemesh --watch`: two edits of the outline 0.5 s apart give one rebuild, written a
# quiet second after the last edit (and not before it).
# usage: zonemesh-watch.sh GAMETOOLS WORK OUTLINE
set -u
tool=$1 work=$2 outline=$3
rm -rf "$work"; mkdir -p "$work"
cp "$outline" "$work/zone.json"
name=$(sed -n 's/.*"name": *"\([^"]*\)".*/\1/p' "$work/zone.json")
mesh="$work/out/$name.mesh.json"
"$tool" --out "$work/out" zonemesh "$work/zone.json" --watch --seconds 5 > "$work/stdout" 2> "$work/stderr" &
pid=$!
for _ in $(seq 100); do [ -f "$mesh" ] && break; sleep 0.05; done
[ -f "$mesh" ] || { echo "no first mesh written"; kill $pid; exit 1; }
first=$(md5sum < "$mesh")
sleep 0.3
sed -i 's/\[0, 40\]/[0, 44]/' "$work/zone.json"
sleep 0.5
sed -i 's/\[30, 40\]/[34, 44]/' "$work/zone.json"
edited=$(date +%s.%N)
sleep 0.8
[ "$(md5sum < "$mesh")" = "$first" ] || { echo "the mesh was rewritten less than a second after the last edit"; kill $pid; exit 1; }
wait $pid || { echo "gametools failed"; cat "$work/stderr"; exit 1; }
written=$(stat -c %.9Y "$mesh")
writes=$(grep -c -- '->' "$work/stdout")
cat "$work/stdout"
if [ "$writes" -ne 2 ]; then echo "expected the first write and one rebuild, got $writes writes"; exit 1; fi
grep -q '34\.0' "$mesh" || { echo "the rebuilt mesh lacks the last edit"; exit 1; }
delay=$(echo "$written - $edited" | bc)
echo "rebuilt $delay s after the last edit"
if [ "$(echo "$delay < 0.95 || $delay > 1.8" | bc)" -eq 1 ]; then echo "not a quiet second after the last edit"; exit 1; fi
rm -rf "$work"
