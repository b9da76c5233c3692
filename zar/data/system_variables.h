#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "zar/data/interface_mirror.h"

namespace zar {

class FileSystem;
class Log;
class SimLink;

inline constexpr std::string_view kSysVarFile = "sysvar.txt";

/// Fields of the interface area under the names that "sysvar.txt" gives them. Names ignore case.
/// A look-up is one hash and allocates nothing, so drawers simply ask in every frame.
class SystemVariables {
public:
    SystemVariables(SimLink& link, Log& log) : link_(link), log_(log) {}

    /// The value times its factor; 0 until its page has been fetched. An unknown name reads 0 and
    /// is logged once.
    double GetSysVar(std::string_view name);
    bool isOn(std::string_view name) { return GetSysVar(name) != 0; }

    /// Queues a write of `value` as it is, without the factor. An unknown name writes nothing, and
    /// is not logged.
    void SetSysVar(std::string_view name, double value);

    /// A field that has no name; see `InterfaceMirror`.
    double BytesToValue(int offset, int size) { return mirror_.BytesToValue(offset, size); }

    /// Replaces the table by lines of the form `OFFSET SIZE NAME [FACTOR]`, skipping all others.
    void define(std::string_view text);
    /// Replaces the table by "sysvar.txt". False, and the table stays, when that cannot be read.
    bool load(FileSystem& files);
    /// When the loaded file was last changed, as in `FileInfo`.
    std::optional<std::int64_t> sysVarFileStamp() const { return sysVarFileStamp_; }

    InterfaceMirror& mirror() { return mirror_; }

private:
    struct Variable {
        int offset;
        int size;
        double factor;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const;
    };
    struct SameName {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };

    const Variable* definition(std::string_view name) const;
    /// The definition; a name without one is logged once.
    const Variable* FindSysVar(std::string_view name);
    void defineLine(std::string_view line);
    void writeBit(int offset, int bit, bool set);

    SimLink& link_;
    Log& log_;
    InterfaceMirror mirror_;
    std::unordered_map<std::string, Variable, NameHash, SameName> sysVarTable_;
    std::unordered_set<std::string, NameHash, SameName> reportedMissing_;
    std::optional<std::int64_t> sysVarFileStamp_;
};

}  // namespace zar
