// SDL2's browser audio calls these emscripten helpers from its own JavaScript, which the linker
// does not see: depending on them here links them in.
mergeInto(LibraryManager.library, {
  solitaire_link_audio_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  solitaire_link_audio_helpers: function () {},
});
