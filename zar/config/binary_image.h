#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "zar/base/bytes.h"
#include "zar/base/rounding.h"
#include "zar/base/text.h"
#include "zar/config/config_context.h"

// A binary file is described once, as a sequence of `field` calls. The same description reads it
// when given an ImageReader and writes it when given an ImageWriter.

namespace zar {

/// Fields that the file is too short for, and reals that are not finite, read as zero.
class ImageReader {
public:
    explicit ImageReader(std::string_view bytes) : bytes_(bytes) {}

    template <BinaryField Stored, typename Value>
    void field(Value& value) {
        Stored stored = fieldAt<Stored>(bytes_, offset_).value_or(0);
        if constexpr (std::is_floating_point_v<Stored>) stored = std::isfinite(stored) ? stored : 0;
        value = static_cast<Value>(stored);
        skip(sizeof stored);
    }

    void skip(std::size_t count) { offset_ += count; }

private:
    std::string_view bytes_;
    std::size_t offset_ = 0;
};

/// Writes over what a file holds, so that skipped bytes and those beyond the image stay.
class ImageWriter {
public:
    explicit ImageWriter(std::string& bytes) : bytes_(bytes) {}

    template <BinaryField Stored, typename Value>
    void field(const Value& value) {
        if constexpr (std::is_same_v<Value, bool>) {
            storeField<Stored>(bytes_, offset_, value ? -1 : 0);
        } else if constexpr (std::is_floating_point_v<Stored>) {
            const double largest = std::numeric_limits<Stored>::max();
            storeField(bytes_, offset_, static_cast<Stored>(limited(finiteOr(value), largest)));
        } else {
            storeField(bytes_, offset_, static_cast<Stored>(value));
        }
        skip(sizeof(Stored));
    }

    void skip(std::size_t count) { offset_ += count; }

private:
    std::string& bytes_;
    std::size_t offset_ = 0;
};

/// Replaces `path`, whole or not at all, by its old bytes with `describe` written over them. A
/// failure is logged.
template <typename Description>
bool saveImage(const ConfigContext& context, std::string_view path, Description describe) {
    auto bytes = context.exists(path) ? context.files.read(path) : std::string();
    if (!bytes) {
        context.log.WriteLog(
            join(path, " not saved: it cannot be read (", context.files.failure(), ")"));
        return false;
    }
    ImageWriter writer(*bytes);
    describe(writer);
    return context.replace(path, *bytes, join(path, ".new"));
}

}  // namespace zar
