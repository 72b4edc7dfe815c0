#pragma once

#include <cstddef>
#include <vector>

namespace Metal {

// Bytes that shader functions read, in memory the CPU and the device share. Made by
// MTLDevice::makeBuffer; held by std::shared_ptr.
class MTLBuffer {
public:
    explicit MTLBuffer(std::vector<std::byte> bytes) : storage(std::move(bytes)) {}

    const void* contents() const noexcept { return storage.data(); }
    void* contents() noexcept { return storage.data(); }
    std::size_t length() const noexcept { return storage.size(); }

private:
    std::vector<std::byte> storage;
};

} // namespace Metal
