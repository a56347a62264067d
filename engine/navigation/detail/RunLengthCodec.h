#pragma once
// Byte run-length code used for tile-cache layers (long runs of equal heights, areas and connections).
// Control byte c: c < 128 means c + 1 literal bytes follow; c >= 128 means the next byte repeats c - 125
// times (3..130). Runs shorter than 3 stay literal, so the output is at most 1 byte per 128 larger.
namespace Engine::NavDetail {

int RunLengthMaxSize(int inputSize);
// False when out is too small or an argument is invalid; nothing is written past outCapacity.
bool RunLengthEncode(const unsigned char* in, int inSize, unsigned char* out, int outCapacity, int* outSize);
// False on truncated input or when out is too small.
bool RunLengthDecode(const unsigned char* in, int inSize, unsigned char* out, int outCapacity, int* outSize);

}  // namespace Engine::NavDetail
