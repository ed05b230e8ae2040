/*
 * Holds unsent events in memory, oldest first, and mirrors them to a file. The constructor loads
 * the file, and Push and DropFront rewrite it whole. Front only copies, so a sender takes a batch
 * with Front and calls DropFront once it is delivered; until then the events stay stored.
 */
#include "services/EventQueue.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/io/Log.h"
#include "engine/io/Storage.h"
#include "services/AnalyticsEvent.h"

EventQueue::EventQueue(std::filesystem::path file, std::size_t limit) : file_(std::move(file)), limit_(limit) {
    Load();
}

void EventQueue::Push(nlohmann::ordered_json entry) {
    entries_.push_back(std::move(entry));
    // Cuts from the old end: with a limit of 1000 and 1001 entries, the first one goes.
    if (entries_.size() > limit_) entries_.erase(entries_.begin(), entries_.end() - static_cast<long>(limit_));
    Save();
}

std::vector<nlohmann::ordered_json> EventQueue::Front(std::size_t count) const {
    const auto end = entries_.begin() + static_cast<long>(std::min(count, entries_.size()));
    return {entries_.begin(), end};
}

void EventQueue::DropFront(std::size_t count) {
    entries_.erase(entries_.begin(), entries_.begin() + static_cast<long>(std::min(count, entries_.size())));
    Save();
}

void EventQueue::Clear() {
    entries_.clear();
    std::error_code error;
    // Load takes a missing file as an empty queue, so no empty array needs writing.
    std::filesystem::remove(file_, error);
}

void EventQueue::Load() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = ParseStored(text.str());
    if (parsed.is_discarded() || !parsed.is_array()) {
        // Moved away, because the next Save would overwrite the unreadable file.
        const auto aside = engine::Storage::MoveAside(file_);
        engine::Log::Warn("analytics: the unsent events in " + file_.string() + " cannot be read; moved aside to " +
                          (aside ? aside->string() : std::string("nowhere")));
        return;
    }
    for (auto& entry : parsed)
        if (entry.is_object()) entries_.push_back(std::move(entry));
    // The file may have been written under a larger limit.
    if (entries_.size() > limit_) entries_.erase(entries_.begin(), entries_.end() - static_cast<long>(limit_));
}

void EventQueue::Save() const {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& entry : entries_) array.push_back(entry);
    // Invalid UTF-8 is replaced, so one bad string cannot make the dump throw and block saving.
    engine::Storage::WriteFileAtomically(file_, array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}
