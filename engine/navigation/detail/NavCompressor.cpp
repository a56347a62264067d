#include "engine/navigation/detail/NavCompressor.h"

#include <lz4.h>

namespace Engine::Detail {

int NavCompressor::maxCompressedSize(const int bufferSize) { return LZ4_compressBound(bufferSize); }

dtStatus NavCompressor::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                 const int maxCompressedSize, int* compressedSize) {
    if ((!buffer && bufferSize > 0) || bufferSize < 0 || !compressed || !compressedSize) return DT_FAILURE | DT_INVALID_PARAM;
    if (bufferSize == 0) {
        *compressedSize = 0;
        return DT_SUCCESS;
    }
    const int n = LZ4_compress_default(reinterpret_cast<const char*>(buffer), reinterpret_cast<char*>(compressed),
                                       bufferSize, maxCompressedSize);
    if (n <= 0) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    *compressedSize = n;
    return DT_SUCCESS;
}

dtStatus NavCompressor::decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                                   const int maxBufferSize, int* bufferSize) {
    if ((!compressed && compressedSize > 0) || compressedSize < 0 || !buffer || !bufferSize)
        return DT_FAILURE | DT_INVALID_PARAM;
    if (compressedSize == 0) {
        *bufferSize = 0;
        return DT_SUCCESS;
    }
    const int n = LZ4_decompress_safe(reinterpret_cast<const char*>(compressed), reinterpret_cast<char*>(buffer),
                                      compressedSize, maxBufferSize);
    if (n < 0) return DT_FAILURE | DT_INVALID_PARAM;
    *bufferSize = n;
    return DT_SUCCESS;
}

}  // namespace Engine::Detail
