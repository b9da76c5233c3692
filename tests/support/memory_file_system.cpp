#include "tests/support/memory_file_system.h"

#include <algorithm>

#include "zar/base/text.h"

namespace zar {
namespace {

std::string keyOf(std::string_view path) {
    std::string key = lowerCase(path);
    std::ranges::replace(key, '\\', '/');
    return key.starts_with("./") ? key.substr(2) : key;
}

}  // namespace

void MemoryFileSystem::put(std::string_view path, std::string_view bytes) {
    File& file = files_[keyOf(path)];
    file.name = fileNameOf(path);
    file.bytes = bytes;
    file.info.size = file.bytes.size();
    file.info.modified = lastChange_ += 2000;
}

bool MemoryFileSystem::has(std::string_view path) const { return find(path) != nullptr; }

std::string MemoryFileSystem::contents(std::string_view path) const {
    return has(path) ? find(path)->bytes : "";
}

FileInfo& MemoryFileSystem::attributes(std::string_view path) {
    return files_.at(keyOf(path)).info;
}

std::optional<FileInfo> MemoryFileSystem::info(std::string_view path) {
    if (failing(Operation::Info, path) || !has(path)) return std::nullopt;
    return find(path)->info;
}

std::optional<std::string> MemoryFileSystem::readRange(std::string_view path, std::uint64_t offset,
                                                       std::size_t count) {
    if (failing(Operation::Read, path) || !has(path)) return std::nullopt;
    const std::string& bytes = find(path)->bytes;
    return offset < bytes.size() ? bytes.substr(offset, count) : "";
}

std::optional<std::vector<std::string>> MemoryFileSystem::list(std::string_view folder) {
    if (failing(Operation::List, folder)) return std::nullopt;
    std::vector<std::string> names;
    for (const auto& [key, file] : files_) {
        if (key == keyOf(joinPath(folder, file.name))) names.push_back(file.name);
    }
    // A folder exists by the files in it.
    if (names.empty() && !folder.empty()) return std::nullopt;
    std::ranges::sort(names, lessIgnoringCase);
    return names;
}

bool MemoryFileSystem::write(std::string_view path, std::string_view bytes) {
    return store(Operation::Write, path, bytes);
}

bool MemoryFileSystem::create(std::string_view path, std::string_view bytes) {
    if (present(path)) return fail("File exists");
    return store(Operation::Write, path, bytes);
}

bool MemoryFileSystem::append(std::string_view path, std::string_view bytes) {
    if (failing(Operation::Append, path) || readOnly(path)) return false;
    put(path, join(contents(path), bytes));
    return true;
}

bool MemoryFileSystem::copy(std::string_view from, std::string_view to) {
    if (failing(Operation::Read, from) || !has(from) || sameFile(from, to)) return false;
    if (!store(Operation::Copy, to, contents(from))) return false;
    attributes(to).modified = attributes(from).modified;
    return true;
}

bool MemoryFileSystem::rename(std::string_view from, std::string_view to) {
    if (failing(Operation::Rename, to) || !has(from)) return false;
    if (isFolder(to)) return fail("Is a directory");
    File file = std::move(files_.extract(keyOf(from)).mapped());
    file.name = fileNameOf(to);
    files_[keyOf(to)] = std::move(file);
    return true;
}

bool MemoryFileSystem::remove(std::string_view path) {
    return !failing(Operation::Remove, path) && !readOnly(path) && files_.erase(keyOf(path)) > 0;
}

bool MemoryFileSystem::discard(std::string_view path) {
    return !failing(Operation::Remove, path) && files_.erase(keyOf(path)) > 0;
}

bool MemoryFileSystem::sameFile(std::string_view a, std::string_view b) {
    return has(a) && find(a) == find(b);
}

bool MemoryFileSystem::present(std::string_view path) { return has(path) || isFolder(path); }

bool MemoryFileSystem::isFolder(std::string_view path) const {
    // A folder exists by the files in it.
    const std::string inside = keyOf(path) + "/";
    return std::ranges::any_of(files_,
                               [&](const auto& entry) { return entry.first.starts_with(inside); });
}

bool MemoryFileSystem::failing(Operation operation, std::string_view path) {
    if (!fails || !fails(operation, path)) return false;
    const bool writing = operation == Operation::Write || operation == Operation::Append ||
                         operation == Operation::Copy;
    fail(writing ? "No space left on device" : "Input/output error");
    return true;
}

bool MemoryFileSystem::readOnly(std::string_view path) {
    return has(path) && find(path)->info.readOnly && !fail("the file is read-only");
}

const MemoryFileSystem::File* MemoryFileSystem::find(std::string_view path) const {
    const auto entry = files_.find(keyOf(path));
    return entry == files_.end() ? nullptr : &entry->second;
}

bool MemoryFileSystem::store(Operation operation, std::string_view path, std::string_view bytes) {
    if (isFolder(path)) return fail("Is a directory");
    if (readOnly(path)) return false;
    const bool failed = failing(operation, path);
    put(path, failed ? bytes.substr(0, bytes.size() / 2) : bytes);
    return !failed;
}

}  // namespace zar
