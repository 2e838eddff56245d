# The browser build (emcmake cmake): the engine, the game and its scenes, the page's backend and
# its start-up, linked into topout.js + topout.wasm + topout.data. No SDL, no tests, no benches.

# Header-only libraries come from the machine's include folder; only their folders are exposed,
# so the browser's own C library headers stay in charge.
set(TOPOUT_HOST_INCLUDE ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${TOPOUT_HOST_INCLUDE})
foreach(lib nlohmann stb)
  if(NOT EXISTS ${TOPOUT_HOST_INCLUDE}/${lib})
    file(CREATE_LINK /usr/include/${lib} ${TOPOUT_HOST_INCLUDE}/${lib} SYMBOLIC)
  endif()
endforeach()
add_library(nlohmann_json_web INTERFACE)
target_include_directories(nlohmann_json_web SYSTEM INTERFACE ${TOPOUT_HOST_INCLUDE})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json_web)

# Coroutines hand over to each other by tail calls, which the browser engines all run.
add_compile_options(-mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call)
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/platform/web/compat ${TOPOUT_HOST_INCLUDE})

# The clips are made on the page's one thread while it plays: their synthesis is built for speed,
# the rest for size.
file(GLOB TOPOUT_SYNTH_SOURCES CONFIGURE_DEPENDS engine/audio/*.cpp game/sound/clips/*.cpp)
set_source_files_properties(${TOPOUT_SYNTH_SOURCES} PROPERTIES COMPILE_OPTIONS -O3)

file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS engine/*.cpp)
add_library(topout_engine STATIC ${ENGINE_SOURCES})
target_include_directories(topout_engine PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(topout_engine PRIVATE nlohmann_json::nlohmann_json)

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS game/*.cpp)
add_library(topout_game STATIC ${GAME_SOURCES})
target_link_libraries(topout_game PUBLIC topout_engine PRIVATE nlohmann_json::nlohmann_json)

file(GLOB_RECURSE SCENE_SOURCES CONFIGURE_DEPENDS scenes/*.cpp)
add_library(topout_scenes STATIC ${SCENE_SOURCES})
target_link_libraries(topout_scenes PUBLIC topout_game PRIVATE nlohmann_json::nlohmann_json)


file(GLOB_RECURSE WEB_SOURCES CONFIGURE_DEPENDS platform/web/*.cpp)
add_library(topout_web STATIC ${WEB_SOURCES})
target_link_libraries(topout_web PUBLIC topout_engine)

# The page's program. The packaged assets and the two faces of the game's font are preloaded
# into the in-memory file system; the data folder is IndexedDB's. The faces keep only the
# characters the game can show (Latin, punctuation, arrows and the symbol blocks its icons come
# from) when fonttools' pyftsubset is there, else they go whole. FontForge's time stamp (FFTM)
# is dropped by name, so the subsetter has nothing to warn about.
set(TOPOUT_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are")
set(TOPOUT_WEB_FONTS ${CMAKE_BINARY_DIR}/web-fonts)
set(TOPOUT_FONT_CHARACTERS "U+0020-007E,U+00A0-00FF,U+2010-205E,U+2190-21FF,U+25A0-27BF")
find_program(PYFTSUBSET pyftsubset)
file(MAKE_DIRECTORY ${TOPOUT_WEB_FONTS})
set(TOPOUT_FONT_FILES)
foreach(face DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(PYFTSUBSET)
    set(make_face ${PYFTSUBSET} ${TOPOUT_FONT_DIR}/${face} --unicodes=${TOPOUT_FONT_CHARACTERS} --no-hinting
                  --drop-tables+=FFTM
                  --output-file=${TOPOUT_WEB_FONTS}/${face})
  else()
    set(make_face ${CMAKE_COMMAND} -E copy ${TOPOUT_FONT_DIR}/${face} ${TOPOUT_WEB_FONTS}/${face})
  endif()
  add_custom_command(OUTPUT ${TOPOUT_WEB_FONTS}/${face} COMMAND ${make_face} DEPENDS ${TOPOUT_FONT_DIR}/${face} VERBATIM)
  list(APPEND TOPOUT_FONT_FILES ${TOPOUT_WEB_FONTS}/${face})
endforeach()
add_custom_target(topout_web_fonts DEPENDS ${TOPOUT_FONT_FILES})
add_executable(topout app/web/WebMain.cpp)
target_link_libraries(topout PRIVATE topout_scenes topout_web)
target_compile_definitions(topout PRIVATE TOPOUT_VERSION="${PROJECT_VERSION}")
set_target_properties(topout PROPERTIES SUFFIX ".js" LINK_DEPENDS "${TOPOUT_FONT_FILES}")
add_dependencies(topout topout_web_fonts)
target_link_options(topout PRIVATE
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=16MB
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXPORTED_FUNCTIONS=_main,_topout_data_ready,_topout_control_at,_topout_dump
  -sEXPORTED_RUNTIME_METHODS=ccall,FS
  -sENVIRONMENT=web
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${TOPOUT_WEB_FONTS}@/fonts")

# The site: the program next to the page, its manifest, icons and service worker.
set(TOPOUT_SITE ${CMAKE_BINARY_DIR}/site)
set_target_properties(topout PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TOPOUT_SITE})
file(GLOB TOPOUT_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
foreach(file ${TOPOUT_PAGE_FILES})
  get_filename_component(name ${file} NAME)
  configure_file(${file} ${TOPOUT_SITE}/${name} COPYONLY)
endforeach()
