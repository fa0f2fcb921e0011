# The WebAssembly build: the engine libraries and the module kavro_web.js that the browser app
# runs in a Worker. Included from the top-level CMakeLists.txt when KAVRO_WEB is on.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "KAVRO_WEB needs the emscripten toolchain: emcmake cmake -S . -B build-web -DKAVRO_WEB=ON")
endif()

# The JSON library is header-only, but its folder is /usr/include, which em++ must not search (it
# would find the host's C library headers): a folder of our own holds only a link to it.
find_path(KAVRO_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          NO_DEFAULT_PATH REQUIRED)
set(kavro_json_include ${PROJECT_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${kavro_json_include})
file(CREATE_LINK ${KAVRO_NLOHMANN_DIR}/nlohmann ${kavro_json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${kavro_json_include})

# emcc's JavaScript optimiser needs acorn; a node that is not Debian's does not search Debian's
# module folder, so the link step names it.
find_path(KAVRO_NODE_MODULES acorn/package.json PATHS /usr/share/nodejs /usr/lib/nodejs
          NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(KAVRO_NODE_MODULES)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${KAVRO_NODE_MODULES})
endif()

# The API catches what the standard library throws (a malformed JSON input, memory exhausted).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

add_subdirectory(src/output)
add_subdirectory(src/engine)
add_subdirectory(src/section)
add_subdirectory(src/input)
add_subdirectory(src/soil)
add_subdirectory(src/solver)
add_subdirectory(src/api)
add_subdirectory(src/web)
