#include "zar/link/sim_texts.h"

#include <bit>
#include <cmath>

#include "zar/base/clock.h"
#include "zar/base/log.h"
#include "zar/base/text.h"
#include "zar/link/sim_link.h"

namespace zar {
namespace {

struct TextArea {
    int offset;
    int size;
};

constexpr TextArea kFolderArea{0x3E00, 208};
constexpr TextArea kAdvisoryArea{0x3380, 128};
constexpr int kPieceSize = sizeof(reading::Ident);

constexpr double kFolderAttemptSeconds = 30;
constexpr double kAdvisoryRefreshSeconds = 10;
constexpr int kAdvisoryAttempts = 3;

/// A piece that is zero or no number when taken as a double holds no text.
bool isBlank(const reading::Ident& piece) { return !(std::fabs(std::bit_cast<double>(piece)) > 0); }

/// The pieces up to the one with a NUL in it; nothing when an exchange failed.
std::optional<std::string> readPieces(SimLink& link, TextArea area) {
    std::string text;
    for (int done = 0; done < area.size && text.find('\0') == text.npos; done += kPieceSize) {
        const auto piece = link.fsReadD(area.offset + done);
        if (!piece) return std::nullopt;
        if (isBlank(*piece)) break;
        text.append(piece->data(), piece->size());
    }
    return text;
}

/// Empty when nothing but the backslash is left.
std::string folderPath(std::string_view pieces) {
    const std::string_view text = upToNul(pieces);
    const std::string path(trimmed(join(text, text.ends_with('\\') ? "" : "\\")));
    return path.size() > 1 ? path : std::string();
}

std::string readAdvisory(SimLink& link) {
    for (int attempt = 0; attempt < kAdvisoryAttempts; ++attempt) {
        if (const auto pieces = readPieces(link, kAdvisoryArea)) return capitals(upToNul(*pieces));
    }
    return {};
}

}  // namespace

void SimFolder::getFSPath(SimLink& link, Log& log, double latitude, int linkTimeout) {
    const Clock& clock = log.clock();
    if (!attemptedAt_.due(kFolderAttemptSeconds, clock.now())) return;
    if (known_ || latitude == 0) return;

    const auto pieces = readPieces(link, kFolderArea);
    if (!pieces) return log.WriteLog("!!! Couldn't read FS Path");

    const std::string path = folderPath(*pieces);
    if (!pieces->empty()) log.WriteLog(join("FS Path: ", path));
    if (path.empty()) return log.WriteLog("!!! Couldn't get FS Path");

    fsPath_ = path;
    known_ = true;
    link.disconnect();
    link.fsInitializeEx(linkTimeout);
}

void AdvisoryText::GetAdvText(SimLink& link, const Clock& clock) {
    if (refreshedAt_.dueMoreThan(kAdvisoryRefreshSeconds, clock.now())) key_.reset();

    const std::int32_t key = link.fsCheckMessage();
    if (key == key_) return;
    key_ = key;
    advText_ = key == 0 ? std::string() : readAdvisory(link);
}

}  // namespace zar
