#include "zar/data/interface_mirror.h"

#include <algorithm>

#include "zar/base/bytes.h"
#include "zar/base/rounding.h"

namespace zar {
namespace {

constexpr bool isBit(int size) { return size >= bitField(0) && size <= bitField(7); }
constexpr int bytesIn(int size) { return isBit(size) ? 1 : size; }

template <typename Field>
Field read(std::string_view bytes, int offset) {
    return fieldAt<Field>(bytes, static_cast<std::size_t>(offset)).value_or(0);
}

}  // namespace

bool isInterfaceField(int offset, int size) {
    const bool knownSize = size == 1 || size == 2 || size == 4 || size == 8 || isBit(size);
    return knownSize && offset >= 0 && offset <= kInterfaceSize - bytesIn(size);
}

double InterfaceMirror::BytesToValue(int offset, int size) {
    if (!isInterfaceField(offset, size)) return 0;
    enrolled_.set(pageOf(offset));
    enrolled_.set(pageOf(offset + bytesIn(size) - 1));

    switch (size) {
        case 1: return read<std::uint8_t>(bytes_, offset);
        case 2: return read<std::int16_t>(bytes_, offset);
        case 4: return read<std::int32_t>(bytes_, offset);
        case 8: return finiteOr(read<double>(bytes_, offset));
        default: return (read<std::uint8_t>(bytes_, offset) >> (size - bitField(0))) & 1;
    }
}

bool InterfaceMirror::fetched(int offset) const {
    return isInterfaceField(offset, 1) && fetched_.test(pageOf(offset));
}

void InterfaceMirror::storeByte(int offset, std::uint8_t value) {
    if (isInterfaceField(offset, 1)) storeField(bytes_, static_cast<std::size_t>(offset), value);
}

int InterfaceMirror::nextPage() {
    if (enrolled_.none()) return 0;
    do {
        lastAsked_ = (lastAsked_ + 1) % kPages;
    } while (!enrolled_.test(lastAsked_));

    // Offset 0 means "no request" to the link, so the first page is asked for from its second byte.
    return std::max(static_cast<int>(lastAsked_ * kPageSize), 1);
}

void InterfaceMirror::store(const reading::Page& page) {
    if (page.fetched <= 0 || page.fetched > kInterfaceSize - std::ssize(page.bytes)) return;
    std::ranges::copy(page.bytes, bytes_.begin() + page.fetched);
    fetched_.set(pageOf(page.fetched));
}

}  // namespace zar
