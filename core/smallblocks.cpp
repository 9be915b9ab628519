#include "core/smallblocks.h"

#include <array>
#include <memory>
#include <mutex>
#include <vector>

namespace tess::smallblocks {

namespace {

constexpr std::size_t PageBytes = 4096;

struct Pool {
    std::mutex mutex;
    std::array<void *, LargestBlock / Granule + 1> free{}; // a list per size, linked through the blocks
    std::vector<std::unique_ptr<std::byte[]>> pages;
    std::byte *next = nullptr;
    std::size_t left = 0;
    std::size_t idle = 0; // given back, and left
};

// Never destroyed: steps held by objects destroyed at exit may still give their blocks back.
Pool &pool()
{
    static Pool *const instance = new Pool;
    return *instance;
}

} // namespace

void *take(std::size_t bytes)
{
    const std::size_t size = blockSize(bytes);
    Q_ASSERT(size != 0);
    Pool &p = pool();
    const std::lock_guard<std::mutex> lock(p.mutex);
    void *&head = p.free[size / Granule];
    if (head) {
        void *block = head;
        head = *static_cast<void **>(block);
        p.idle -= size;
        return block;
    }
    if (p.left < size) {
        // The rest of a page, less than one block of this size, stays unused.
        p.pages.push_back(std::make_unique_for_overwrite<std::byte[]>(PageBytes));
        p.next = p.pages.back().get();
        p.idle += PageBytes - p.left;
        p.left = PageBytes;
    }
    void *block = p.next;
    p.next += size;
    p.left -= size;
    p.idle -= size;
    return block;
}

void give(void *block, std::size_t bytes) noexcept
{
    if (!block)
        return;
    Pool &p = pool();
    const std::lock_guard<std::mutex> lock(p.mutex);
    void *&head = p.free[blockSize(bytes) / Granule];
    *static_cast<void **>(block) = head;
    head = block;
    p.idle += blockSize(bytes);
}

std::size_t idleBytes()
{
    Pool &p = pool();
    const std::lock_guard<std::mutex> lock(p.mutex);
    return p.idle;
}

} // namespace tess::smallblocks
