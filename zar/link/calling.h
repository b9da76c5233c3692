#pragma once

#include <cstring>
#include <optional>

#include "simtap/simtap.h"
#include "zar/base/rounding.h"
#include "zar/link/sim_link.h"

/// Calls an export inside `SimLink`. simtap.h checks the arguments; only the name is bound.
#define ZAR_CALL(name, ...) call<decltype(::name)>(#name, __VA_ARGS__)

/// Arguments that stand in for the library's output variables. Each lives until the end of the
/// statement that makes the call, and hands its value over then.
namespace zar {

template <class Function, class... Arguments>
std::optional<std::int32_t> SimLink::call(const char* name, Arguments&&... arguments) {
    auto* const function = reinterpret_cast<Function*>(bind(name));
    if (!function) return std::nullopt;
    return function(arguments...);
}

/// An output that the program has no use for.
class Unused {
public:
    operator double*() { return &real_; }
    operator std::int32_t*() { return &integer_; }

private:
    double real_ = 0;
    std::int32_t integer_ = 0;
};

/// A word that the library passes as a double.
class Word {
public:
    explicit Word(int& target) : target_(target) {}
    ~Word() { target_ = nearestAs<int>(value_).value_or(0); }

    operator double*() { return &value_; }

private:
    int& target_;
    double value_ = 0;
};

/// Eight bytes of text that the library passes as a double.
class Text {
public:
    explicit Text(reading::Ident& target) : target_(target) {}
    ~Text() { std::memcpy(target_.data(), &value_, sizeof value_); }

    operator double*() { return &value_; }

private:
    reading::Ident& target_;
    double value_ = 0;
};

/// `result`, if the reader ran. Some readers report success with another status than 0.
template <class Result>
std::optional<Result> ifConnected(std::optional<std::int32_t> status, const Result& result) {
    if (!status || *status == SIMTAP_NOT_CONNECTED) return std::nullopt;
    return result;
}

/// `result`, if the status is 0.
template <class Result>
std::optional<Result> ifDone(std::optional<std::int32_t> status, const Result& result) {
    if (status != SIMTAP_DONE) return std::nullopt;
    return result;
}

}  // namespace zar
