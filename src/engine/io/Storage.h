#pragma once
// The per-user folder that holds what the game keeps between runs, and the one way files are
// written there: atomically, so a crash at any moment leaves either the old or the new content.
//
// The folder is, in order: the one given to SetFolder (the command line's --save-dir); the
// SOLITAIRE_SAVE_DIR environment variable; `$XDG_DATA_HOME/solitaire`; `~/.local/share/solitaire`.
// It is created on first use.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {

class Storage {
public:
    static void SetFolder(const std::filesystem::path& folder);
    // Forgets SetFolder, so the folder is found again from the environment.
    static void ResetFolder();
    [[nodiscard]] static std::filesystem::path Folder();

    // Writes `<file>.tmp`, flushes and fsyncs it, renames it over `file` and fsyncs the folder.
    // False, with one error line naming the file, when any step fails; `file` is then untouched.
    static bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content);
    // Runs after every write that succeeded, with the file written: a front end whose files live
    // in memory until it copies them to lasting storage (the browser) copies them there.
    static void SetWrittenHook(std::function<void(const std::filesystem::path&)> hook);
    // Renames an unreadable file to `<file>.corrupt-<YYYYMMDD-HHMMSS>` (with "-2", "-3", ... when
    // that name is taken) and returns the new path; nothing when the rename fails.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file);

    // Simulates a crash for tests: the next WriteFileAtomically writes only `bytes` bytes of its
    // temporary file and stops there, leaving the temporary file behind and reporting failure.
    static void FailNextWriteAfter(std::size_t bytes);
};

}  // namespace engine
