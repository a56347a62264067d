#pragma once
// The tile cache's compressor: LZ4 blocks. Layers are mostly long runs of equal heights, areas and
// connections, which LZ4 packs well and unpacks faster than the mesh build can use them.
#include <DetourTileCacheBuilder.h>

namespace Engine::Detail {

class NavCompressor final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(const int bufferSize) override;
    // DT_BUFFER_TOO_SMALL when the output does not fit; nothing is written past maxCompressedSize.
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    // DT_INVALID_PARAM for damaged or truncated input, or when it unpacks to more than maxBufferSize.
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

}  // namespace Engine::Detail
