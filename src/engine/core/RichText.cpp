/*
 * Turns tagged label text into styled runs in three passes: the text is cut into tokens, closing
 * tags are paired with opening ones on a stack, and a last walk tracks the current style and emits
 * runs. Tokens only view the caller's text; the runs hold copies, so they may outlive it. A tag
 * that finds no partner comes out as ordinary characters.
 */
#include "engine/core/RichText.h"

#include <cctype>

namespace engine {
namespace {

enum class TokenKind { Text, OpenBold, CloseBold, OpenColor, CloseColor };

struct Token {
    TokenKind kind;
    std::string_view raw;
    Color color{};
    bool matched = false;
};

bool IsOpen(TokenKind k) { return k == TokenKind::OpenBold || k == TokenKind::OpenColor; }

TokenKind OpenerOf(TokenKind close) { return close == TokenKind::CloseBold ? TokenKind::OpenBold : TokenKind::OpenColor; }

// The tag at the start of `rest` (which begins with '<'), or a one-character text token.
Token ReadTag(std::string_view rest) {
    const auto end = rest.find('>');
    // Taking just the '<' as text lets the scan resume right behind it. The fallback at the end
    // does the same, so in "a < b <b>x</b>" the stray '<' does not swallow the real tag after it.
    if (end == std::string_view::npos) return {TokenKind::Text, rest.substr(0, 1)};
    const std::string_view raw = rest.substr(0, end + 1);
    const std::string_view body = raw.substr(1, raw.size() - 2);
    if (body == "b") return {TokenKind::OpenBold, raw};
    if (body == "/b") return {TokenKind::CloseBold, raw};
    if (body == "/color") return {TokenKind::CloseColor, raw};
    // A colour that does not parse falls through to the literal case.
    if (body.starts_with("color="))
        if (const auto color = ParseHexColor(body.substr(6))) return {TokenKind::OpenColor, raw, *color};
    return {TokenKind::Text, rest.substr(0, 1)};
}

std::vector<Token> Tokenize(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            tokens.push_back(ReadTag(text.substr(i)));
        } else {
            const auto next = text.find('<', i);
            tokens.push_back({TokenKind::Text, text.substr(i, next == std::string_view::npos ? next : next - i)});
        }
        // Tokens are never empty, so the loop moves forward each time, and their raw parts joined
        // together give the input back.
        i += tokens.back().raw.size();
    }
    return tokens;
}

// Pairs each closing tag with the innermost open tag of its kind; the rest stay text.
void MatchTags(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting for a partner, innermost last. An opener that is never
    // closed stays here and blocks those outside it: in "<b><color=#FF0000>x</b></color>" the </b>
    // meets the colour tag and stays text, the colour pair matches, and <b> stays text too.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const TokenKind kind = tokens[i].kind;
        if (IsOpen(kind)) {
            open.push_back(i);
        } else if (kind != TokenKind::Text && !open.empty() && tokens[open.back()].kind == OpenerOf(kind)) {
            tokens[open.back()].matched = tokens[i].matched = true;
            open.pop_back();
        }
    }
}

void Append(std::vector<TextRun>& runs, std::string_view text, bool bold, const std::optional<Color>& color) {
    if (text.empty()) return;
    // Merging here is what keeps neighbouring runs different in style, also when a literal '<'
    // arrives as a token of its own.
    if (!runs.empty() && runs.back().bold == bold && runs.back().color == color)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), bold, color});
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view hex) {
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    // Alpha stays 1 when only six digits are given: the loop then stops after three channels,
    // while nine characters fill all four. "80" becomes 128 / 255, about 0.5.
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t c = 0; c * 2 + 1 < hex.size(); ++c) {
        const int hi = HexDigit(hex[1 + c * 2]), lo = HexDigit(hex[2 + c * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<TextRun> ParseRichText(std::string_view text) {
    auto tokens = Tokenize(text);
    MatchTags(tokens);
    std::vector<TextRun> runs;
    int boldDepth = 0;
    std::vector<Color> colors;
    for (const Token& token : tokens) {
        // The innermost open colour wins; closing it brings back the one around it.
        const std::optional<Color> color = colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
        if (token.kind == TokenKind::Text || !token.matched) {
            Append(runs, token.raw, boldDepth > 0, color);
            continue;
        }
        switch (token.kind) {
            case TokenKind::OpenBold: ++boldDepth; break;
            case TokenKind::CloseBold: --boldDepth; break;
            case TokenKind::OpenColor: colors.push_back(token.color); break;
            // Matched pairs are strictly nested, so the stack holds this tag's colour on top and
            // cannot be empty.
            case TokenKind::CloseColor: colors.pop_back(); break;
            case TokenKind::Text: break;
        }
    }
    return runs;
}

}  // namespace engine
