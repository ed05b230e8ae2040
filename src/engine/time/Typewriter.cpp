/*
 * Turns elapsed time into a count of visible characters and writes the matching prefix of a rich
 * text to the label on the same object. Play measures the text and stores the run's state, Update
 * advances it each frame, and Finish ends it, whether time ran out or Skip was called. Reveal and
 * VisibleLength walk the text with the same tag scanner and character stepper, so the count Update
 * compares against agrees with what Reveal can show.
 */
#include "engine/time/Typewriter.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/time/Guarded.h"

namespace engine {
namespace {

struct Tag {
    std::size_t length = 0;  // 0: not a tag
    std::string_view name;
    bool closing = false;
};

// The tags the labels understand: <b>, </b>, <color=...>, </color>.
Tag TagAt(std::string_view text, std::size_t i) {
    // Anything not matched exactly falls through to length 0 and is counted and shown as ordinary
    // characters.
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("<b>")) return {3, "b", false};
    if (rest.starts_with("</b>")) return {4, "b", true};
    if (rest.starts_with("</color>")) return {8, "color", true};
    if (rest.starts_with("<color=")) {
        const std::size_t end = rest.find('>');
        // A colour tag needs its closing bracket with no other opening bracket before it;
        // otherwise the "<" is plain text.
        if (end != std::string_view::npos && rest.substr(1, end).find('<') == std::string_view::npos)
            return {end + 1, "color", false};
    }
    return {};
}

// Bytes of the UTF-8 character starting at i.
std::size_t CharLength(std::string_view text, std::size_t i) {
    // Continuation bytes have the top bits 10. The two bytes C3 A9 give a length of 2, so a
    // character is never cut in half.
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace

std::string Typewriter::Reveal(std::string_view text, int visible) {
    std::string shown;
    std::vector<std::string_view> open;
    int count = 0;
    // Reveal of "<b>Hi</b> you" with visible 1 copies the tag for free, then H, stops, and closes
    // the open tag: "<b>H</b>".
    for (std::size_t i = 0; i < text.size() && count < visible;) {
        if (const Tag tag = TagAt(text, i); tag.length) {
            shown.append(text.substr(i, tag.length));
            if (!tag.closing)
                open.push_back(tag.name);
            else if (!open.empty() && open.back() == tag.name)
                open.pop_back();
            i += tag.length;
            continue;
        }
        const std::size_t n = CharLength(text, i);
        shown.append(text.substr(i, n));
        ++count;
        i += n;
    }
    // Closed innermost first, so nested tags stay properly nested.
    for (auto tag = open.rbegin(); tag != open.rend(); ++tag) {
        shown += "</";
        shown += *tag;
        shown += '>';
    }
    return shown;
}

int Typewriter::VisibleLength(std::string_view text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const Tag tag = TagAt(text, i); tag.length) {
            i += tag.length;
            continue;
        }
        i += CharLength(text, i);
        ++count;
    }
    return count;
}

void Typewriter::Play(std::string text, float charactersPerSecond, std::function<void()> onComplete) {
    text_ = std::move(text);
    speed_ = charactersPerSecond;
    elapsed_ = 0;
    total_ = VisibleLength(text_);
    onComplete_ = std::move(onComplete);
    playing_ = true;
    Show(0);
}

void Typewriter::Skip() {
    if (playing_) Finish();
}

void Typewriter::Update(float dt) {
    if (!playing_) return;
    elapsed_ += dt;
    // A hair of slack so that frame times adding up in float steps reach whole characters.
    const double shown = speed_ > 0 ? std::floor(elapsed_ * speed_ + 1e-4) : total_;
    // An empty text has a total of 0 and therefore finishes at its first Update.
    if (shown >= total_) {
        Finish();
        return;
    }
    Show(static_cast<int>(shown));
}

void Typewriter::Show(int visible) {
    if (auto* label = gameObject()->GetComponent<Text>()) label->text = Reveal(text_, visible);
}

void Typewriter::Finish() {
    // The flag is cleared and the action moved out before it runs, so an action that calls Play
    // starts a new run that nothing here overwrites afterwards.
    playing_ = false;
    if (auto* label = gameObject()->GetComponent<Text>()) label->text = text_;
    if (auto done = std::move(onComplete_)) RunGuarded("typewriter completion", done);
}

}  // namespace engine
