#include "standin/interface_area.h"

#include <algorithm>
#include <cstring>

namespace standin {

void InterfaceArea::read(std::size_t offset, std::span<std::byte> into) const {
    const std::size_t size = bytesInside(offset, into.size());
    if (size > 0) std::memcpy(into.data(), &bytes_[offset], size);
    std::ranges::fill(into.subspan(size), std::byte{0});
}

void InterfaceArea::write(std::size_t offset, std::span<const std::byte> bytes) {
    const std::size_t size = bytesInside(offset, bytes.size());
    if (size > 0) std::memcpy(&bytes_[offset], bytes.data(), size);
}

void InterfaceArea::setText(std::size_t offset, std::string_view text) {
    write(offset, std::as_bytes(std::span(text)));
    set(offset + text.size(), '\0');
}

std::size_t InterfaceArea::bytesInside(std::size_t offset, std::size_t size) const {
    return offset < bytes_.size() ? std::min(size, bytes_.size() - offset) : 0;
}

}  // namespace standin
