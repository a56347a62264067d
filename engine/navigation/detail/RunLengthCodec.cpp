/*
 * Packs bytes as a mix of literal blocks and repeats, and unpacks them again. The encoder scans
 * for runs and leaves short ones pending as literals, which are written out before the next long
 * run and at the end. The decoder reads one control byte at a time and checks both buffers before
 * it copies.
 */
#include "engine/navigation/detail/RunLengthCodec.h"

#include <cstring>

namespace Engine::NavDetail {

namespace {
constexpr int kMaxLiteral = 128;
constexpr int kMinRun = 3;
constexpr int kMaxRun = 130;
}  // namespace

// Covers the worst case of no runs at all: 300 bytes become blocks of 128, 128 and 44, so 303
// bytes, within the 304 returned.
int RunLengthMaxSize(int inputSize) { return inputSize + inputSize / kMaxLiteral + 2; }

bool RunLengthEncode(const unsigned char* in, int inSize, unsigned char* out, int outCapacity, int* outSize) {
    if ((!in && inSize > 0) || !out || !outSize || inSize < 0) return false;
    int pos = 0;
    int written = 0;
    int literalStart = 0;
    auto flushLiterals = [&](int end) -> bool {
        while (literalStart < end) {
            const int n = end - literalStart < kMaxLiteral ? end - literalStart : kMaxLiteral;
            if (written + 1 + n > outCapacity) return false;
            out[written++] = static_cast<unsigned char>(n - 1);
            std::memcpy(out + written, in + literalStart, static_cast<size_t>(n));
            written += n;
            literalStart += n;
        }
        return true;
    };
    while (pos < inSize) {
        int run = 1;
        while (pos + run < inSize && run < kMaxRun && in[pos + run] == in[pos]) ++run;
        if (run >= kMinRun) {
            if (!flushLiterals(pos) || written + 2 > outCapacity) return false;
            // Maps runs of 3..130 onto 128..255, clear of the literal codes 0..127.
            out[written++] = static_cast<unsigned char>(run + 125);
            out[written++] = in[pos];
            pos += run;
            literalStart = pos;
        } else {
            // literalStart stays behind, so this short run joins the pending literals.
            pos += run;
        }
    }
    if (!flushLiterals(inSize)) return false;
    *outSize = written;
    return true;
}

bool RunLengthDecode(const unsigned char* in, int inSize, unsigned char* out, int outCapacity, int* outSize) {
    if ((!in && inSize > 0) || !out || !outSize || inSize < 0) return false;
    int pos = 0;
    int written = 0;
    while (pos < inSize) {
        const int c = in[pos++];
        if (c < 128) {
            const int n = c + 1;
            // A block that promises more bytes than remain is refused before the copy.
            if (pos + n > inSize || written + n > outCapacity) return false;
            std::memcpy(out + written, in + pos, static_cast<size_t>(n));
            pos += n;
            written += n;
        } else {
            const int n = c - 125;
            if (pos >= inSize || written + n > outCapacity) return false;
            std::memset(out + written, in[pos++], static_cast<size_t>(n));
            written += n;
        }
    }
    *outSize = written;
    return true;
}

}  // namespace Engine::NavDetail
