#include "zar/shell/installation.h"

#include "zar/base/version.h"
#include "zar/config/settings_file.h"
#include "zar/data/system_variables.h"
#include "zar/platform/file_names.h"
#include "zar/shell/host.h"

namespace zar {
namespace {

constexpr std::string_view kSettingsBackup = "zar.bni";
constexpr std::string_view kInstalledSettings = "_zar.ini";

/// 10 December 2004, in milliseconds since 1970.
constexpr std::int64_t kOldestLinkLibrary = 1'102'636'800'000;

constexpr std::string_view kDefaultSysVars =
    "//dummy sysvar file\r\n"
    "0890 2 fsCutoff1\r\n"
    "0892 2 fsStarter1\r\n"
    "0894 2 fsStartFlag1\r\n"
    "0928 2 fsCutoff2\r\n"
    "092A 2 fsStarter2\r\n"
    "092C 2 fsStartFlag2\r\n"
    "09C0 2 fsCutoff3\r\n"
    "09C2 2 fsStarter3\r\n"
    "09C4 2 fsStartFlag3\r\n"
    "0A58 2 fsCutoff4\r\n"
    "0A5A 2 fsStarter4\r\n"
    "0A5C 2 fsStartFlag4\r\n"
    "0B6B .0 Eng1Fail\r\n"
    "0B6B .1 Eng2Fail\r\n"
    "0B6B .2 Eng3Fail\r\n"
    "0B6B .3 Eng4Fail\r\n";

/// Whether a file is there, even one that could not be looked at a moment ago.
bool listed(FileSystem& files, std::string_view name) {
    const auto info = files.info(name);
    return info ? info->size > 0 : !files.matching("", name).empty();
}

}  // namespace

void provideSysVarFile(const ConfigContext& context) {
    if (!listed(context.files, kSysVarFile)) context.files.replace(kSysVarFile, kDefaultSysVars);
}

std::optional<Refusal> checkInstallation(const ConfigContext& context) {
    const std::string title(kProgramTitle);
    const auto library = context.files.info(libraryFileName(kProgramBaseName));

    if (!context.exists("zar.nav") || !library || library->size == 0) {
        return Refusal{title, "Some Files are Missing, please run the full Setup Program"};
    }
    if (!context.exists(kSettingsFile) && !context.exists(kSettingsBackup)) {
        return Refusal{title, "INI Files are Missing, please run the full Setup Program"};
    }
    if (library->modified < kOldestLinkLibrary) {
        return Refusal{"Tarnwell",
                       "ZAR.DLL file is out of date, please use the latest one from the updated "
                       "zip file."};
    }
    return std::nullopt;
}

void restoreSettingsFile(const ConfigContext& context) {
    const auto copy = [&](std::string_view from, std::string_view to) {
        return context.exists(from) && SafeFileCopy(context.files, context.log, from, to);
    };
    if (listed(context.files, kSettingsFile)) return;
    if (copy(kInstalledSettings, kSettingsBackup)) context.files.remove(kInstalledSettings);
    copy(kSettingsBackup, kSettingsFile);
}

}  // namespace zar
