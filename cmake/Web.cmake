# The browser build (configured with emcmake by scripts/web-build.sh): the libraries come from
# build/web/deps, built by scripts/web-deps.sh from Debian's source packages; the header-only
# JSON library from a folder of its own, because /usr/include (glibc's headers) must stay out of
# the browser compiler's include path. Tools, tests and benchmarks run on the desktop build only.
set(SOLITAIRE_WEB_DEPS "" CACHE PATH "install prefix of the browser builds of SDL2, its companions and FreeType")
set(SOLITAIRE_WEB_JSON "" CACHE PATH "folder holding nlohmann/json.hpp for the browser build")
if(NOT EXISTS "${SOLITAIRE_WEB_DEPS}/lib/libSDL2.a" OR NOT EXISTS "${SOLITAIRE_WEB_DEPS}/lib/libcrypto.a" OR NOT EXISTS "${SOLITAIRE_WEB_JSON}/nlohmann/json.hpp")
  message(FATAL_ERROR "the browser build needs SOLITAIRE_WEB_DEPS and SOLITAIRE_WEB_JSON: run scripts/web-build.sh")
endif()
# Bad input is reported by exceptions, so the browser build catches them too.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
set(SOLITAIRE_TESTS OFF CACHE BOOL "" FORCE)
set(SOLITAIRE_BENCH OFF CACHE BOOL "" FORCE)

list(PREPEND CMAKE_PREFIX_PATH ${SOLITAIRE_WEB_DEPS})
list(PREPEND CMAKE_FIND_ROOT_PATH ${SOLITAIRE_WEB_DEPS})
find_package(SDL2 REQUIRED CONFIG)
find_package(freetype REQUIRED CONFIG)
if(NOT TARGET Freetype::Freetype)
  add_library(Freetype::Freetype ALIAS freetype)
endif()
# SDL2_image reads PNG through its built-in decoder, but its package file asks for libpng anyway.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)

# The same target the desktop finds through pkg-config, so src/app links one name either way.
add_library(PkgConfig::SDL2_LIBS INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2_LIBS INTERFACE ${SOLITAIRE_WEB_DEPS}/include/SDL2)
target_link_libraries(PkgConfig::SDL2_LIBS INTERFACE SDL2_ttf::SDL2_ttf-static SDL2_image::SDL2_image-static
                                                     SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)

# OpenSSL's libcrypto, built for the browser like the others (the first-open report's MD5).
add_library(OpenSSL::Crypto STATIC IMPORTED)
set_target_properties(OpenSSL::Crypto PROPERTIES IMPORTED_LOCATION ${SOLITAIRE_WEB_DEPS}/lib/libcrypto.a
                                                 INTERFACE_INCLUDE_DIRECTORIES ${SOLITAIRE_WEB_DEPS}/include)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${SOLITAIRE_WEB_JSON})
