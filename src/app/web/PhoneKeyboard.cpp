#include "app/web/PhoneKeyboard.h"

#include <emscripten.h>

#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/TextField.h"

// clang-format off
// The input stays invisible and lets every touch through to the canvas. 16 px text keeps a phone
// from zooming in on it; the codes are case-sensitive, so nothing capitalises or corrects them.
// The keys typed into it are its own: SDL (listening on the window) must not type them twice.
EM_JS(void, solitaire_listen_for_keyboard, (), {
    const input = document.createElement('input');
    input.type = 'text';
    const attributes = {autocapitalize: 'off', autocomplete: 'off', autocorrect: 'off', spellcheck: 'false',
                        enterkeyhint: 'go', tabindex: '-1'};
    for (const name in attributes) input.setAttribute(name, attributes[name]);
    input.style.cssText = 'position:fixed;width:1px;height:1px;padding:0;border:0;opacity:0;font-size:16px;' +
                          'pointer-events:none;caret-color:transparent';
    document.body.appendChild(input);
    Module.solitaireKeyboard = input;
    window.addEventListener('touchend', (event) => {
        const touch = event.changedTouches[0];
        if (!touch || event.touches.length > 0) return;
        const box = Module.canvas.getBoundingClientRect();
        _solitaire_keyboard_touch(touch.clientX - box.left, touch.clientY - box.top);
    }, {capture: true, passive: true});
    input.addEventListener('input', () => {
        const size = lengthBytesUTF8(input.value) + 1;
        const chars = _malloc(size);
        stringToUTF8(input.value, chars, size);
        _solitaire_keyboard_typed(chars);
        _free(chars);
    });
    input.addEventListener('keydown', (event) => {
        event.stopPropagation();
        if (event.key !== 'Enter') return;
        event.preventDefault();
        _solitaire_keyboard_enter();
    });
    // A paste lands in the input itself (and reaches the field through its text), not in the
    // page's paste for the focused field.
    for (const kind of ['keyup', 'keypress', 'paste']) input.addEventListener(kind, (event) => event.stopPropagation());
});

// Placed under the finger, so a phone that pans the page to show the focused input shows the
// field with it.
EM_JS(void, solitaire_keyboard_open, (const char* text, int maxLength, const char* label, double x, double y), {
    const input = Module.solitaireKeyboard;
    input.value = UTF8ToString(text);
    input.maxLength = maxLength;
    input.setAttribute('aria-label', UTF8ToString(label));
    input.style.left = x + 'px';
    input.style.top = y + 'px';
    input.focus();
    input.setSelectionRange(input.value.length, input.value.length);
});

EM_JS(void, solitaire_keyboard_close, (), {
    const input = Module.solitaireKeyboard;
    if (document.activeElement === input) input.blur();
});
// clang-format on

namespace {

std::function<app::WindowSize()> windowSize;
engine::Handle<engine::TextField> typingInto;
bool keyboardOpen = false;

void Close() {
    typingInto = {};
    keyboardOpen = false;
    solitaire_keyboard_close();
}

}  // namespace

// A touch ended at page point (x, y) of the canvas.
extern "C" EMSCRIPTEN_KEEPALIVE void solitaire_keyboard_touch(double x, double y) {
    const engine::Vec2 at = app::WindowToCanvas({static_cast<float>(x), static_cast<float>(y)}, windowSize(),
                                                engine::Scene::Get().canvasSize());
    engine::TextField* field = engine::TextField::At(at);
    if (!field) return Close();
    field->Focus();
    typingInto = field;
    keyboardOpen = true;
    solitaire_keyboard_open(field->text().c_str(), static_cast<int>(field->maxLength), field->placeholder.c_str(), x, y);
}

extern "C" EMSCRIPTEN_KEEPALIVE void solitaire_keyboard_typed(const char* text) {
    if (engine::TextField* field = typingInto.Get()) field->SetText(text);
}

extern "C" EMSCRIPTEN_KEEPALIVE void solitaire_keyboard_enter() {
    if (engine::TextField* field = typingInto.Get()) field->Submit();
}

namespace app::web {

void ListenForPhoneKeyboard(std::function<WindowSize()> size) {
    windowSize = std::move(size);
    solitaire_listen_for_keyboard();
}

void FollowTextFieldFocus() {
    if (keyboardOpen && (!typingInto || typingInto.Get() != engine::TextField::Focused())) Close();
}

}  // namespace app::web
