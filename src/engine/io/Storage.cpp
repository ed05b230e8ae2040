/*
 * Picks the save folder, replaces files through a synced temporary copy, and sets unreadable files
 * aside under a dated name. The folder override, the written hook and the simulated fault live in
 * function-local statics without locks, so calls from several threads need outside ordering. A
 * write runs from open through WriteAll, fsync, close and rename to the folder sync and the hook;
 * the steps must stay in that order.
 */
#include "engine/io/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>

#include "engine/io/EngineResets.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"

namespace engine {

// Runs during static initialization; the bool exists just to make that call happen, so nothing
// reads it.
[[maybe_unused]] const bool resetRegistered = RegisterReset(&Storage::ResetFolder);

namespace {

// A local static is built on first call, so it is ready even when another file's static
// initializer gets here first.
std::optional<std::filesystem::path>& FolderOverride() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::function<void(const std::filesystem::path&)>& WrittenHook() {
    static std::function<void(const std::filesystem::path&)> hook;
    return hook;
}

std::optional<std::size_t>& PendingFault() {
    static std::optional<std::size_t> bytes;
    return bytes;
}

// With XDG_DATA_HOME=/data the result is /data/solitaire. When none of the three variables gives a
// path, a folder under the working directory is used.
std::filesystem::path DefaultFolder() {
    if (auto env = EnvPath("SOLITAIRE_SAVE_DIR")) return *env;
    if (auto xdg = EnvPath("XDG_DATA_HOME")) return *xdg / "solitaire";
    if (auto home = EnvPath("HOME")) return *home / ".local" / "share" / "solitaire";
    return std::filesystem::current_path() / "solitaire-data";
}

// Closes the descriptor on every way out of a write.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// One write may take fewer bytes than offered: of 10 bytes it may take 4, and the loop goes on
// with the other 6. An interrupted call is retried; a zero return counts as failure, so the loop
// cannot spin.
bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const auto written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A real failure leaves no half-written temporary file behind.
bool Fail(const std::filesystem::path& file, const std::filesystem::path& temporary, const char* step) {
    // Saved first because unlink may overwrite errno.
    const int cause = errno;
    ::unlink(temporary.c_str());
    Log::Error("cannot write " + file.string() + ": " + step + " failed: " + std::strerror(cause));
    return false;
}

// The rename is an entry in the folder, so it may not survive a power loss until the folder is
// synced. An empty path, from a bare file name, means the working directory.
void SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor dir{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY)};
    if (dir.fd >= 0) ::fsync(dir.fd);
}

std::string TimestampNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

void Storage::SetFolder(const std::filesystem::path& folder) { FolderOverride() = folder; }

void Storage::ResetFolder() { FolderOverride().reset(); }

std::filesystem::path Storage::Folder() {
    // The folder is returned even when creating it fails, so the error shows up again when a file
    // is written.
    const auto folder = FolderOverride().value_or(DefaultFolder());
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("cannot create the storage folder " + folder.string() + ": " + error.message());
    return folder;
}

bool Storage::WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
    // The temporary file sits beside the target because rename cannot cross file systems.
    auto temporary = file;
    temporary += ".tmp";
    FileDescriptor out{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
    if (out.fd < 0) return Fail(file, temporary, "creating the temporary file");
    // Taking the fault also clears it, so one write is hit. This path skips Fail, which would
    // delete the temporary file.
    if (auto fault = std::exchange(PendingFault(), std::nullopt)) {
        WriteAll(out.fd, content.substr(0, *fault));
        Log::Error("cannot write " + file.string() + ": simulated crash after " + std::to_string(*fault) + " bytes");
        return false;
    }
    if (!WriteAll(out.fd, content)) return Fail(file, temporary, "writing");
    // Without this, a crash after the rename could leave the new name with missing content.
    if (::fsync(out.fd) != 0) return Fail(file, temporary, "flushing");
    // The descriptor becomes -1 before close is checked, so the destructor does not close it
    // twice.
    if (::close(std::exchange(out.fd, -1)) != 0) return Fail(file, temporary, "closing");
    if (::rename(temporary.c_str(), file.c_str()) != 0) return Fail(file, temporary, "renaming the temporary file");
    SyncFolder(file.parent_path());
    if (WrittenHook()) WrittenHook()(file);
    return true;
}

void Storage::SetWrittenHook(std::function<void(const std::filesystem::path&)> hook) { WrittenHook() = std::move(hook); }

std::optional<std::filesystem::path> Storage::MoveAside(const std::filesystem::path& file) {
    const std::string base = file.string() + ".corrupt-" + TimestampNow();
    std::error_code error;
    std::filesystem::path target = base;
    // If the dated name and its "-2" form exist, "-3" is used. An error from exists ends the
    // search, and the rename then decides the outcome.
    for (int n = 2; std::filesystem::exists(target, error); ++n) target = base + "-" + std::to_string(n);
    std::filesystem::rename(file, target, error);
    if (error) return std::nullopt;
    return target;
}

void Storage::FailNextWriteAfter(std::size_t bytes) { PendingFault() = bytes; }

}  // namespace engine
