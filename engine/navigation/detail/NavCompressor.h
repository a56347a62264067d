#pragma once
// The tile cache's compressor: the run-length code of RunLengthCodec.h.
#include <DetourTileCacheBuilder.h>

namespace Engine::NavDetail {

class NavCompressor final : public dtTileCacheCompressor {
public:
    int maxCompressedSize(const int bufferSize) override;
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

}  // namespace Engine::NavDetail
