#!/usr/bin/env bash
# Builds the libFuzzer target of the profile text reader with clang (address sanitizer on) and runs it.
#   tests/fuzz/run.sh [seconds] [extra libFuzzer options...]      default: 180 seconds
# The corpus grows in tests/fuzz/corpus (ignored by git); crashes are written as tests/fuzz/crash-*.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
seconds="${1:-180}"
shift || true
out="${BUILD_DIR:-$root/build/fuzz}"
mkdir -p "$out" "$here/corpus"

sources=(
  "$here/kessa_reader_fuzz.cpp"
  "$root/game/foundation/KessaJson.cpp"
  "$root/game/foundation/KessaObject.cpp"
  "$root/game/foundation/KessaSerializier.cpp"
  "$root/engine/core/Log.cpp"
  "$root"/engine/math/*.cpp
)
clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" -DSPDLOG_FMT_EXTERNAL -DSPDLOG_COMPILED_LIB "${sources[@]}" \
  -lspdlog -lfmt -lpthread -o "$out/kessa_reader_fuzz"

# Seeds: the stored texts of the profile's kinds.
seed() { printf '%s' "$2" > "$here/corpus/seed-$1"; }
seed int '{"$content":5,"$type":"System.Int32"}'
seed float '{"$content":0.7,"$type":"System.Single"}'
seed text '{"$content":"Caf\u00e9 \ud83d\ude00 \a\0","$type":"System.String"}'
seed record '{"Flag":true,"Count":3,"Name":"x","Setting":"Auto","Numbers":[1,2],"Flags":{"a":false},"Pairs":[{"Key":1,"Value":2}],"ByMode":{"On":"y"},"Where":{"x":1.0,"y":2.0,"z":3.0},"Anything":{"$content":[{"$content":1.5,"$type":"System.Double"}],"$type":"System.Object[]"},"Graph":[{"$id":"0","Id":1,"Edges":[{"Link":{"$ref":"0"},"Weight":1.0}]}],"Big":9007199254740993,"$type":"FuzzKinds.Record"}'
seed map '{"Default":{"k":{"$content":[{"$content":"Range","$type":"System.String"}],"$type":"System.Object[]"},"$type":"System.Collections.Generic.Dictionary<System.String,System.Object>"},"$type":"System.Collections.Generic.Dictionary<System.String,System.Object>"}'
seed words '[Infinity,-Infinity,NaN,1E-05,-0.0,null,true,false]'

cd "$here"
exec "$out/kessa_reader_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 "$@" corpus
