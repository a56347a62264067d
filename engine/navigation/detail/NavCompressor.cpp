#include "engine/navigation/detail/NavCompressor.h"

#include "engine/navigation/detail/RunLengthCodec.h"

namespace Engine::NavDetail {

int NavCompressor::maxCompressedSize(const int bufferSize) { return RunLengthMaxSize(bufferSize); }

dtStatus NavCompressor::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                 const int maxCompressedSize, int* compressedSize) {
    return RunLengthEncode(buffer, bufferSize, compressed, maxCompressedSize, compressedSize)
               ? DT_SUCCESS
               : DT_FAILURE | DT_BUFFER_TOO_SMALL;
}

dtStatus NavCompressor::decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                                   const int maxBufferSize, int* bufferSize) {
    return RunLengthDecode(compressed, compressedSize, buffer, maxBufferSize, bufferSize)
               ? DT_SUCCESS
               : DT_FAILURE | DT_INVALID_PARAM;
}

}  // namespace Engine::NavDetail
