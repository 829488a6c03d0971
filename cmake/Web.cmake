# SPDX-License-Identifier: GPL-3.0-or-later
# The browser's build, configured by `emcmake cmake` (make web): the model and
# both programs compiled by em++ to WebAssembly, shown by the browser binding
# of platform/web, and the simulator's headless runner for node.
#
# Exceptions are caught in a few places of the programs (bad numbers in a
# layout), so they are on, as WebAssembly's own exceptions: a call costs
# nothing extra until one is thrown. Link-time optimisation lets the tick
# inline across the model's files (a third faster). Memory grows with the
# screen's pictures.
set(CMAKE_AUTOMOC OFF)
add_compile_options(-fwasm-exceptions -flto)
add_link_options(-fwasm-exceptions -flto -sALLOW_MEMORY_GROWTH=1)

brivanto_library(platform_model platform/model)
# stb (Debian's libstb-dev) from a folder of its own: /usr/include itself
# would put the system's C headers before em++'s.
set(BRIVANTO_STB_DIR /usr/include/stb CACHE PATH "Where Debian's stb headers are")
file(GLOB stb_headers ${BRIVANTO_STB_DIR}/*.h)
file(COPY ${stb_headers} DESTINATION ${CMAKE_BINARY_DIR}/stb-include/stb)
target_include_directories(platform_model PRIVATE ${CMAKE_BINARY_DIR}/stb-include)
set_source_files_properties(platform/model/StbTrueType.cpp platform/model/StbImplementation.cpp PROPERTIES COMPILE_OPTIONS "-w")
brivanto_library(platform_system platform/system)
target_include_directories(platform_system PUBLIC ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(platform_system PUBLIC platform_model)
brivanto_library(vesmora_core simulator)
target_link_libraries(vesmora_core PUBLIC platform_model platform_system)
brivanto_library(lumaret_core launcher)
target_link_libraries(lumaret_core PUBLIC platform_model platform_system)
brivanto_library(platform_web platform/web)
target_link_libraries(platform_web PUBLIC platform_model platform_system)

set(BRIVANTO_FONT_DIR /usr/share/fonts/truetype/liberation2 CACHE PATH "Where the Liberation fonts are")
file(GLOB shipped_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Arxius_models/*)
# What the page carries beside its WebAssembly (tools/web/pack.mjs): the
# shipped folder (pictures, documents, help texts) and the fonts the model
# measures text with and the controls show it in. The programs find the
# folder by relative paths from /app, the fonts in /fonts.
set(web_fonts
  ${BRIVANTO_FONT_DIR}/LiberationSans-Regular.ttf ${BRIVANTO_FONT_DIR}/LiberationSans-Bold.ttf
  ${BRIVANTO_FONT_DIR}/LiberationSans-Italic.ttf ${BRIVANTO_FONT_DIR}/LiberationSans-BoldItalic.ttf
  /usr/share/fonts/opentype/urw-base35/Z003-MediumItalic.otf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
# The documents, which the programs only hand out as downloads, are unpacked
# when the first is asked for.
set(web_files --folder ${CMAKE_SOURCE_DIR}/Arxius_models=/app/Arxius_models --later .pdf --later .pps)
foreach(font ${web_fonts})
  get_filename_component(font_name ${font} NAME)
  list(APPEND web_files --file ${font}=/fonts/${font_name})
endforeach()

# The page's program: launcher and simulator in one module. Its WebAssembly
# goes into the page's compressed bundle beside the files (pack.mjs), so the
# page needs nothing beside itself.
add_executable(brivanto-web apps/web_main.cpp)
target_link_libraries(brivanto-web PRIVATE lumaret_core vesmora_core platform_web)
set_target_properties(brivanto-web PROPERTIES OUTPUT_NAME brivanto SUFFIX .js)
# Memory for what a screen of 1366x768 needs (its peak is 23 MB, the
# launcher's title window; 33 MB at 1920x1080); a larger or denser screen
# grows it (the peak at 4K is 59 MB), which the browser does in place.
target_link_options(brivanto-web PRIVATE -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -sINITIAL_MEMORY=32MB
  -sEXPORTED_RUNTIME_METHODS=[FS,callMain,addRunDependency,removeRunDependency,UTF8ToString,stringToUTF8,lengthBytesUTF8]
  -sEXPORTED_FUNCTIONS=[_main,_malloc,_free,_brivanto_click,_brivanto_menu,_brivanto_scroll,_brivanto_text,_brivanto_mouse,_brivanto_close,_brivanto_timer,_brivanto_viewport,_brivanto_frame,_brivanto_file_changed,_brivanto_bench_tick])

# dist-web/brivanto.html and dist-web/site/: the script, the binding's own
# script and style and the page put together by tools/web/pack.mjs.
set(BRIVANTO_DIST_WEB ${CMAKE_SOURCE_DIR}/dist-web CACHE PATH "Where make web puts the page")
set(BRIVANTO_ICON_DIR "" CACHE PATH "The icon theme's folders the native build drew (the site's icons)")
set(icon_option)
set(icon_files)
if(BRIVANTO_ICON_DIR)
  set(icon_option --icons ${BRIVANTO_ICON_DIR})
  file(GLOB_RECURSE icon_files CONFIGURE_DEPENDS ${BRIVANTO_ICON_DIR}/*.png ${BRIVANTO_ICON_DIR}/*.svg)
endif()
file(GLOB web_page_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/page/*)
add_custom_command(
  OUTPUT ${BRIVANTO_DIST_WEB}/brivanto.html
  COMMAND node ${CMAKE_SOURCE_DIR}/tools/web/pack.mjs
          --script $<TARGET_FILE:brivanto-web>
          --wasm $<TARGET_FILE_DIR:brivanto-web>/brivanto.wasm
          --page ${CMAKE_SOURCE_DIR}/platform/web/page
          --out ${BRIVANTO_DIST_WEB} ${icon_option} ${web_files}
  DEPENDS brivanto-web ${web_page_sources} ${CMAKE_SOURCE_DIR}/tools/web/pack.mjs ${web_fonts} ${shipped_files} ${icon_files}
  COMMENT "Putting the page together in ${BRIVANTO_DIST_WEB}")
add_custom_target(web-page ALL DEPENDS ${BRIVANTO_DIST_WEB}/brivanto.html)

# The headless runners for node, on the same command interpreter as the native
# ones: they read and write the real file system (NODERAWFS), so the same
# scripts give the same files, and end with the interpreter's status.
brivanto_library(headless_interpreter tools/headless)
target_link_libraries(headless_interpreter PUBLIC vesmora_core lumaret_core platform_model platform_system)
foreach(runner vesmora-headless lumaret-headless)
  string(REPLACE "-" "_" source ${runner})
  add_executable(${runner} tools/${source}.cpp)
  target_link_libraries(${runner} PRIVATE headless_interpreter)
  set_target_properties(${runner} PROPERTIES SUFFIX .js)
  target_link_options(${runner} PRIVATE -sNODERAWFS=1 -sSINGLE_FILE=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)
endforeach()
