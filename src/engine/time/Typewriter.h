#pragma once
// Reveals the text of its object's label a few characters at a time, at a given number of
// characters per second, then runs a completion action. Rich-text tags are revealed whole and
// tags still open are closed, so the partial text always parses with the final styling.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

class Typewriter : public Component {
public:
    // A speed that is not positive shows the whole text at the next Update.
    void Play(std::string text, float charactersPerSecond, std::function<void()> onComplete = {});
    // Shows the whole text now and runs the completion action.
    void Skip();
    [[nodiscard]] bool IsPlaying() const { return playing_; }

    void Update(float dt) override;

    // The first `visible` characters (code points outside tags) of a rich text, tags included
    // whole, with the tags still open closed at the end.
    [[nodiscard]] static std::string Reveal(std::string_view text, int visible);
    // Characters of a rich text outside its tags.
    [[nodiscard]] static int VisibleLength(std::string_view text);

private:
    void Show(int visible);
    void Finish();

    std::string text_;
    float speed_ = 0;
    double elapsed_ = 0;
    int total_ = 0;
    bool playing_ = false;
    std::function<void()> onComplete_;
};

}  // namespace engine
