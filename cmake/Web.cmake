# The browser's build, configured by `emcmake cmake` (make web): the model and
# both programs compiled by em++ to WebAssembly, shown by the browser binding
# of platform/web, and the simulator's headless runner for node.
#
# Exceptions are caught in a few places of the programs (bad numbers in a
# layout), so they are on; memory grows with the screen's pictures.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

brivanto_library(platform_model platform/model)
# stb (Debian's libstb-dev) from a folder of its own: /usr/include itself
# would put the system's C headers before em++'s.
set(BRIVANTO_STB_DIR /usr/include/stb CACHE PATH "Where Debian's stb headers are")
file(GLOB stb_headers ${BRIVANTO_STB_DIR}/*.h)
file(COPY ${stb_headers} DESTINATION ${CMAKE_BINARY_DIR}/stb-include/stb)
target_include_directories(platform_model PRIVATE ${CMAKE_BINARY_DIR}/stb-include)
set_source_files_properties(platform/model/StbTrueType.cpp PROPERTIES COMPILE_OPTIONS "-w")
brivanto_library(platform_system platform/system)
target_link_libraries(platform_system PUBLIC platform_model)
brivanto_library(vesmora_core simulator)
target_link_libraries(vesmora_core PUBLIC platform_model platform_system)
brivanto_library(lumaret_core launcher)
target_link_libraries(lumaret_core PUBLIC platform_model platform_system)
brivanto_library(platform_web platform/web)
target_link_libraries(platform_web PUBLIC platform_model platform_system)

set(BRIVANTO_FONT_DIR /usr/share/fonts/truetype/liberation2 CACHE PATH "Where the Liberation fonts are")
# What the page carries inside its WebAssembly: the shipped folder (pictures,
# documents, help texts) and the fonts the controls and the model's text
# measurer use. The programs find the folder by relative paths from /app.
set(web_files
  --embed-file ${CMAKE_SOURCE_DIR}/Arxius_models@/app/Arxius_models
  --embed-file ${BRIVANTO_FONT_DIR}/LiberationSans-Regular.ttf@/fonts/LiberationSans-Regular.ttf
  --embed-file ${BRIVANTO_FONT_DIR}/LiberationSans-Bold.ttf@/fonts/LiberationSans-Bold.ttf
  --embed-file ${BRIVANTO_FONT_DIR}/LiberationSerif-Italic.ttf@/fonts/LiberationSerif-Italic.ttf)

# The page's program: launcher and simulator in one module. SINGLE_FILE puts
# the WebAssembly inside the script, so the page needs nothing beside itself.
add_executable(brivanto-web apps/web_main.cpp)
target_link_libraries(brivanto-web PRIVATE lumaret_core vesmora_core platform_web)
set_target_properties(brivanto-web PROPERTIES OUTPUT_NAME brivanto SUFFIX .js)
target_link_options(brivanto-web PRIVATE -sSINGLE_FILE=1 -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=[FS,UTF8ToString,stringToUTF8,lengthBytesUTF8]
  ${web_files})
set_property(TARGET brivanto-web APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_SOURCE_DIR}/Arxius_models)

# dist-web/brivanto.html and dist-web/site/: the script, the binding's own
# script and style and the page put together by tools/web/pack.mjs.
set(BRIVANTO_DIST_WEB ${CMAKE_SOURCE_DIR}/dist-web CACHE PATH "Where make web puts the page")
set(BRIVANTO_ICON_DIR "" CACHE PATH "The icon theme's folders the native build drew (the site's icons)")
set(icon_option)
if(BRIVANTO_ICON_DIR)
  set(icon_option --icons ${BRIVANTO_ICON_DIR})
endif()
file(GLOB web_page_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/page/*)
add_custom_command(
  OUTPUT ${BRIVANTO_DIST_WEB}/brivanto.html
  COMMAND node ${CMAKE_SOURCE_DIR}/tools/web/pack.mjs
          --script $<TARGET_FILE:brivanto-web>
          --page ${CMAKE_SOURCE_DIR}/platform/web/page
          --out ${BRIVANTO_DIST_WEB} ${icon_option}
  DEPENDS brivanto-web ${web_page_sources} ${CMAKE_SOURCE_DIR}/tools/web/pack.mjs
  COMMENT "Putting the page together in ${BRIVANTO_DIST_WEB}")
add_custom_target(web-page ALL DEPENDS ${BRIVANTO_DIST_WEB}/brivanto.html)
