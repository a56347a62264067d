#pragma once
// NativeArray<T>: a fixed-length array handed to jobs. Copies share the same elements (a job copied when
// it is scheduled writes into the caller's array), and Dispose releases them for every copy. Each step of a
// parallel job touches only its own element. Indexing outside the array, or using it after Dispose, throws
// Engine::Error.
#include "engine/core/Error.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// Kept for the shape of the calls; every allocation is an ordinary heap block here.
enum class Allocator { Invalid = 0, None = 1, Temp = 2, TempJob = 3, Persistent = 4 };
enum class NativeArrayOptions { UninitializedMemory = 0, ClearMemory = 1 };

template <typename T>
class NativeArray {
public:
    NativeArray() = default;
    NativeArray(int length, Allocator allocator, NativeArrayOptions options = NativeArrayOptions::ClearMemory)
        : allocator_(allocator) {
        (void)options;  // value-initialised either way
        if (length < 0) throw Error("NativeArray length must not be negative: " + std::to_string(length));
        data_ = std::make_shared<Block>();
        data_->items.resize(static_cast<std::size_t>(length));
    }

    int Length() const { return IsCreated() ? static_cast<int>(data_->items.size()) : 0; }
    bool IsCreated() const { return data_ && !data_->disposed; }
    Allocator allocator() const { return allocator_; }

    T& operator[](int index) const {
        const std::size_t i = Check(index);  // before data_ is touched: it may be empty
        return data_->items[i];
    }

    void Dispose() {
        if (!data_) return;
        data_->items.clear();
        data_->items.shrink_to_fit();
        data_->disposed = true;
    }

    T* begin() const { return IsCreated() ? data_->items.data() : nullptr; }
    T* end() const { return IsCreated() ? data_->items.data() + data_->items.size() : nullptr; }

private:
    struct Block {
        std::vector<T> items;
        bool disposed = false;
    };

    std::size_t Check(int index) const {
        if (!IsCreated()) throw Error(data_ ? "NativeArray used after Dispose" : "NativeArray used before it was created");
        if (index < 0 || index >= Length()) {
            throw Error("NativeArray index " + std::to_string(index) + " out of range (length " +
                        std::to_string(Length()) + ")");
        }
        return static_cast<std::size_t>(index);
    }

    std::shared_ptr<Block> data_;
    Allocator allocator_ = Allocator::Invalid;
};

}  // namespace Engine
