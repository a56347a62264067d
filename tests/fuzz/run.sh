#!/usr/bin/env bash
# Builds a libFuzzer target (clang, address and undefined-behaviour sanitizers on: the SUPERHERO_FUZZ tree of
# CMake, build/fuzz) and runs it.
#   tests/fuzz/run.sh [target] [seconds] [extra libFuzzer options...]
# Targets: kessa_reader (the profile text reader, the default), service_settings (services.json),
# remote_config (the remote-config file), profile_lists (the profile's stored lists), player_counters (the
# player counters and the old weapon flags), owned_items (the owned-item and ammunition tables), camera_texts
# (the camera configuration texts). Default: 180 seconds.
# The corpus grows in tests/fuzz/corpus/<target> (ignored by git); crashes are written as tests/fuzz/crash-*.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
target=kessa_reader
if [ $# -gt 0 ] && [[ ! "$1" =~ ^[0-9]+$ ]] && [[ "$1" != -* ]]; then
  target="$1"
  shift
fi
seconds="${1:-180}"
shift || true
out="${BUILD_DIR:-$root/build/fuzz}"
corpus="$here/corpus/$target"
case "$target" in
  kessa_reader|service_settings|remote_config|profile_lists|player_counters|owned_items|camera_texts) ;;
  *) echo "run.sh: unknown target \"$target\" (kessa_reader, service_settings, remote_config, profile_lists," \
       "player_counters, owned_items, camera_texts)" >&2; exit 2 ;;
esac
mkdir -p "$corpus"
if [ ! -f "$out/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSANITIZE=address,undefined -DSUPERHERO_FUZZ=ON
fi
cmake --build "$out" --target "fuzz_$target" --parallel "${JOBS:-6}"

# Seeds: texts of the kinds each reader meets.
seed() { printf '%s' "$2" > "$corpus/seed-$1"; }
case "$target" in
  kessa_reader)
    seed int '{"$content":5,"$type":"System.Int32"}'
    seed float '{"$content":0.7,"$type":"System.Single"}'
    seed text '{"$content":"Caf\u00e9 \ud83d\ude00 \a\0","$type":"System.String"}'
    seed record '{"Flag":true,"Count":3,"Name":"x","Setting":"Auto","Numbers":[1,2],"Flags":{"a":false},"Pairs":[{"Key":1,"Value":2}],"ByMode":{"On":"y"},"Where":{"x":1.0,"y":2.0,"z":3.0},"Anything":{"$content":[{"$content":1.5,"$type":"System.Double"}],"$type":"System.Object[]"},"Graph":[{"$id":"0","Id":1,"Edges":[{"Link":{"$ref":"0"},"Weight":1.0}]}],"Big":9007199254740993,"$type":"FuzzKinds.Record"}'
    seed map '{"Default":{"k":{"$content":[{"$content":"Range","$type":"System.String"}],"$type":"System.Object[]"},"$type":"System.Collections.Generic.Dictionary<System.String,System.Object>"},"$type":"System.Collections.Generic.Dictionary<System.String,System.Object>"}'
    seed words '[Infinity,-Infinity,NaN,1E-05,-0.0,null,true,false]' ;;
  service_settings)
    seed all '{"ads":{"appId":"a","unitIds":{"banner":"b"},"testDeviceIds":["d"],"fillRate":0.5,"seed":7,"adapters":[{"name":"x","ready":false}]},"consent":{"required":true,"headlessAnswer":"decline"},"analytics":{"fileName":"a.jsonl","maxFileBytes":4096},"device":{"screenDpi":320.5},"network":{"reachable":false}}'
    seed big '{"ads":{"fillRate":1e400,"seed":99999999999999999999999999999},"device":{"screenDpi":-1e999}}' ;;
  profile_lists)
    # A valid list with a key under a negative index beside it; a length that counts a missing element; elements,
    # lengths and preference kinds that are not what the list holds.
    seed negative-index "$(printf '%s\n' \
      'PlayerRelationsFactionsLength={"$content":2,"$type":"System.Int32"}' \
      'PlayerRelationsFactions0={"$content":4,"$type":"System.Int32"}' \
      'PlayerRelationsFactions1={"$content":5,"$type":"System.Int32"}' \
      'PlayerRelationsValuesLength={"$content":2,"$type":"System.Int32"}' \
      'PlayerRelationsValues0={"$content":-1.5,"$type":"System.Single"}' \
      'PlayerRelationsValues1={"$content":2.0,"$type":"System.Single"}' \
      'PlayerRelationsValues-1={"$content":9.0,"$type":"System.Single"}' \
      'PlayerRelationsFactions-2147483648={"$content":1,"$type":"System.Int32"}')"
    seed torn "$(printf '%s\n' \
      'PlayerRelationsFactionsLength={"$content":3,"$type":"System.Int32"}' \
      'PlayerRelationsFactions0={"$content":4,"$type":"System.Int32"}' \
      'PlayerRelationsFactions1={"$content":5,"$type":"System.Int32"}' \
      'CompletedTrainingsArrayLength={"$content":2,"$type":"System.Int32"}' \
      'CompletedTrainingsArray0={"$content":"first","$type":"System.String"}')"
    seed kinds "$(printf '%s\n' \
      'PlayerRelationsFactionsLength={"$content":[2],"$type":"System.Int32[]"}' \
      'PlayerRelationsValuesLength={"$content":3,"$type":"System.Int32"}' \
      'PlayerRelationsValues0={"$content":1e300,"$type":"System.Double"}' \
      'PlayerRelationsValues1={"$content":"many","$type":"System.String"}' \
      'PlayerRelationsValues2#7' \
      'LLength={"$content":2,"$type":"System.Int32"}' \
      'L0={"$content":3000000000,"$type":"System.Int64"}' \
      'L1=null' \
      'L01={"$content":true,"$type":"System.Boolean"}')" ;;
  player_counters)
    # Counters stored as other kinds (a dictionary, a list, a number beyond an int), a weapon flag that is a list.
    seed valid "$(printf '%s\n' \
      'MoneyPlayerInfo={"$content":12345,"$type":"System.Int32"}' \
      'GemsPlayerInfo={"$content":40,"$type":"System.Int32"}' \
      'LvLPlayerInfo={"$content":7,"$type":"System.Int32"}' \
      'AllReceivedGemsPlayerInfo={"$content":250,"$type":"System.Int32"}' \
      'TotalTimeInGamePlayerInfo={"$content":55,"$type":"System.Int32"}' \
      'Fists={"$content":true,"$type":"System.Boolean"}')"
    seed kinds "$(printf '%s\n' \
      'MoneyPlayerInfo={"$content":[1,2],"$type":"System.Int32[]"}' \
      'GemsPlayerInfo={"a":true,"$type":"System.Collections.Generic.Dictionary<System.String,System.Boolean>"}' \
      'LvLPlayerInfo={"$content":99999999999,"$type":"System.Int64"}' \
      'ExperiencePlayerInfo={damaged' \
      'VipLvLPlayerInfo#3' \
      'AllReceivedGemsPlayerInfo={"$content":[{"Key":1,"Value":2}],"$type":"System.Collections.Generic.Dictionary<System.Int32,System.Int32>"}' \
      'TotalTimeInGamePlayerInfo={"$content":55,"$type":"System.Int32"}' \
      'Fists={"$content":[1],"$type":"System.Int32[]"}' \
      'Minigun={"$content":"yes","$type":"System.String"}')" ;;
  owned_items)
    # A table whose identifiers' length counts a missing element (a kill inside an older save), amounts beyond an
    # int, an identifier that is text, an amounts length of another kind.
    items() { for i in $(seq 0 $(($2 - 1))); do
      printf '%s%d={"$content":%d,"$type":"System.Int32"}\n' "$1" "$i" $(($3 + i)); done; }
    length() { printf '%sLength={"$content":%d,"$type":"System.Int32"}\n' "$1" "$2"; }
    seed torn "$(length BoughtItemsKeys 21; items BoughtItemsKeys 20 100; length BoughtItemsValues 20;
      items BoughtItemsValues 20 1; length GemsBoughtItemsKeys 1; items GemsBoughtItemsKeys 1 7;
      length GemsBoughtItemsValues 1; items GemsBoughtItemsValues 1 2)"
    seed kinds "$(length BoughtItemsKeys 4; items BoughtItemsKeys 4 100; length BoughtItemsValues 4;
      items BoughtItemsValues 2 1
      printf '%s\n' 'BoughtItemsValues2={"$content":3000000000,"$type":"System.Int64"}' \
        'BoughtItemsValues3={"$content":[5],"$type":"System.Int32[]"}' \
        'BoughtItemsKeys1={"$content":"rifle","$type":"System.String"}' \
        'GemsBoughtItemsKeysLength={"$content":1,"$type":"System.Int32"}' 'GemsBoughtItemsKeys0#7' \
        'GemsBoughtItemsValuesLength={"x":1,"$type":"Nobody.Knows"}')" ;;
  camera_texts)
    dict='"$type":"System.Collections.Generic.Dictionary<System.String,System.Object>"'
    param() { printf '"%s":{"$content":[{"$content":"%s","$type":"System.String"},%s],"$type":"System.Object[]"}' "$@"; }
    single() { printf '{"$content":%s,"$type":"System.Single"}' "$1"; }
    seed fov-as-bool "{\"Default\":{$(param FOV Bool '{"$content":true,"$type":"System.Boolean"}'),$dict},$dict}"
    seed fov-range "{\"Default\":{$(param FOV Range "$(single 70.0),$(single 20.0),$(single 100.0)"),$dict},\"Sprint\":{$(param Distance Range "$(single 8.0),$(single 0.0),$(single 10.0)"),$dict},\"Transitions\":{\"Sprint\":$(single 0.5),$dict},$dict}"
    cp "$root/content/resources/Config/CollisionConfig.json" "$corpus/seed-shipped-collision" ;;
  remote_config)
    seed values '{"DisableAllADS":"yes","RegularGamePlayAdTime":90,"ratio":0.25,"modesetting":"{\"a\":1}","other":true}'
    seed big '{"ratio":1e400,"RegularGamePlayAdTime":18446744073709551616,"x":[1e999]}' ;;
esac

cd "$here"
exec "$out/tests/fuzz/fuzz_${target}" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 "$@" "$corpus"
