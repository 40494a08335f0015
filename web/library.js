// SDL2's inline JavaScript calls emscripten's autoResumeAudioContext (audio starts on the first
// touch or key) and dynCall; emscripten's own SDL2 port pulls them in, a library built outside
// it does not. Linking this function (DEFAULT_LIBRARY_FUNCS_TO_INCLUDE) brings both.
mergeInto(LibraryManager.library, {
  lexicomb_sdl_runtime: function () {},
  lexicomb_sdl_runtime__deps: ["$autoResumeAudioContext", "$dynCall"],
});
