#!/usr/bin/env bash
# Builds a libFuzzer target with clang (address and undefined-behaviour sanitizers on) and runs it.
#   tests/fuzz/run.sh [target] [seconds] [extra libFuzzer options...]
# Targets: kessa_reader (the profile text reader, the default), service_settings (services.json),
# remote_config (the remote-config file). Default: 180 seconds.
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
mkdir -p "$out" "$corpus"

case "$target" in
  kessa_reader)
    sources=(
      "$root/game/foundation/KessaJson.cpp"
      "$root/game/foundation/KessaObject.cpp"
      "$root/game/foundation/KessaSerializier.cpp"
      "$root"/engine/math/*.cpp
    ) ;;
  service_settings)
    sources=("$root/engine/services/ServiceSettings.cpp" "$root/engine/services/detail/SettingsJson.cpp") ;;
  remote_config)
    sources=("$root/engine/services/detail/RemoteConfigFile.cpp" "$root/engine/services/detail/SettingsJson.cpp") ;;
  *) echo "run.sh: unknown target \"$target\" (kessa_reader, service_settings, remote_config)" >&2; exit 2 ;;
esac
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" -DSPDLOG_FMT_EXTERNAL -DSPDLOG_COMPILED_LIB "$here/${target}_fuzz.cpp" "${sources[@]}" \
  "$root/engine/core/Log.cpp" -lspdlog -lfmt -lpthread -o "$out/${target}_fuzz"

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
  remote_config)
    seed values '{"DisableAllADS":"yes","RegularGamePlayAdTime":90,"ratio":0.25,"modesetting":"{\"a\":1}","other":true}'
    seed big '{"ratio":1e400,"RegularGamePlayAdTime":18446744073709551616,"x":[1e999]}' ;;
esac

cd "$here"
exec "$out/${target}_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 "$@" "$corpus"
