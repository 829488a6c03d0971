# SPDX-License-Identifier: GPL-3.0-or-later
# The page (make web): launcher and simulator in one WebAssembly module, shown
# by the browser binding of platform/web and put together with the files it
# reads into one page and a site. The libraries and the node runners are
# declared in the top-level CMake file, for both builds.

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

# The page carries its fonts cut to the characters of tools/web/page_characters.txt
# (about a quarter of their size, so a quarter to read, unpack and decode before
# the first frame). Every kept glyph keeps its outline, hinting, metrics, kerning and
# ligatures, so that the model measures and the browser draws them as before.
set(web_font_characters ${CMAKE_SOURCE_DIR}/tools/web/page_characters.txt)
find_program(BRIVANTO_PYTHON3 python3 HINTS /usr/bin)
execute_process(COMMAND ${BRIVANTO_PYTHON3} -c "import fontTools.subset" RESULT_VARIABLE fonttools_missing
  OUTPUT_QUIET ERROR_QUIET)
if(fonttools_missing)
  message(FATAL_ERROR "The page's fonts are cut with fontTools: install python3-fonttools (make deps)")
endif()
set(web_page_fonts)
foreach(font ${web_fonts})
  get_filename_component(font_name ${font} NAME)
  set(cut ${CMAKE_BINARY_DIR}/page-fonts/${font_name})
  add_custom_command(
    OUTPUT ${cut}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/page-fonts
    COMMAND ${BRIVANTO_PYTHON3} -m fontTools.subset ${font} --unicodes-file=${web_font_characters}
            --layout-features=* --legacy-kern --notdef-outline --name-IDs=* --name-languages=*
            --no-prune-unicode-ranges --drop-tables+=FFTM --output-file=${cut}
    DEPENDS ${font} ${web_font_characters}
    COMMENT "Cutting ${font_name} to the page's characters" VERBATIM)
  list(APPEND web_page_fonts ${cut})
  list(APPEND web_files --file ${cut}=/fonts/${font_name})
endforeach()

# What the page's script calls in the module.
set(web_exports _main,_malloc,_free,_brivanto_click,_brivanto_menu,_brivanto_scroll,_brivanto_text,_brivanto_mouse,_brivanto_close,_brivanto_timer,_brivanto_viewport,_brivanto_frame,_brivanto_file_changed,_brivanto_open_experiment,_brivanto_broken_experiment_link)

# The page's program: launcher and simulator in one module, brivanto.js and
# brivanto.wasm in the folder `output_dir`, with `exports` callable from the
# page. Its WebAssembly goes into the page's compressed bundle beside the files
# (pack.mjs), so the page needs nothing beside itself.
# Memory for what a screen of 1366x768 needs (its peak is 23 MB, the
# launcher's title window; 33 MB at 1920x1080); a larger or denser screen
# grows it (the peak at 4K is 59 MB), which the browser does in place.
function(brivanto_web_module target output_dir exports)
  add_executable(${target} ${CMAKE_SOURCE_DIR}/apps/web_main.cpp ${ARGN})
  target_link_libraries(${target} PRIVATE lumaret_core vesmora_core platform_web)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME brivanto SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${output_dir})
  target_link_options(${target} PRIVATE -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -sINITIAL_MEMORY=32MB
    -sEXPORTED_RUNTIME_METHODS=[FS,callMain,addRunDependency,removeRunDependency,UTF8ToString,stringToUTF8,lengthBytesUTF8]
    -sEXPORTED_FUNCTIONS=[${exports}])
endfunction()

set(BRIVANTO_ICON_DIR "" CACHE PATH "The icon theme's folders the native build drew (the site's icons)")
set(icon_files)
if(BRIVANTO_ICON_DIR)
  file(GLOB_RECURSE icon_files CONFIGURE_DEPENDS ${BRIVANTO_ICON_DIR}/*.png ${BRIVANTO_ICON_DIR}/*.svg)
endif()
file(GLOB web_page_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/page/*)

# OUT/brivanto.html and OUT/site/ from the module of `module_target`: its
# script, the binding's own script and style and the page put together by
# tools/web/pack.mjs, with the site's icons when `icon_dir` is not empty.
function(brivanto_web_page module_target out icon_dir)
  set(icon_option)
  if(icon_dir)
    set(icon_option --icons ${icon_dir})
  endif()
  add_custom_command(
    OUTPUT ${out}/brivanto.html
    COMMAND node ${CMAKE_SOURCE_DIR}/tools/web/pack.mjs
            --script $<TARGET_FILE:${module_target}>
            --wasm $<TARGET_FILE_DIR:${module_target}>/brivanto.wasm
            --page ${CMAKE_SOURCE_DIR}/platform/web/page
            --out ${out} --experiments ${CMAKE_SOURCE_DIR}/documents/experiments ${icon_option} ${web_files}
    DEPENDS ${module_target} ${web_page_sources} ${CMAKE_SOURCE_DIR}/tools/web/pack.mjs ${web_page_fonts} ${shipped_files} ${icon_files}
            ${brivanto_experiments}
    COMMENT "Putting the page together in ${out}")
endfunction()

# The shipped page: dist-web/brivanto.html and dist-web/site/.
set(BRIVANTO_DIST_WEB ${CMAKE_SOURCE_DIR}/dist-web CACHE PATH "Where make web puts the page")
brivanto_web_module(brivanto-web ${CMAKE_BINARY_DIR} "${web_exports}")
brivanto_web_page(brivanto-web ${BRIVANTO_DIST_WEB} "${BRIVANTO_ICON_DIR}")
add_custom_target(web-page ALL DEPENDS ${BRIVANTO_DIST_WEB}/brivanto.html)

# The same page with the benchmark's entry besides (make bench-web), in
# build-web/bench-page/ and built only when asked for: nothing shipped carries it.
brivanto_web_module(brivanto-web-bench ${CMAKE_BINARY_DIR}/bench-module "${web_exports},_brivanto_bench_tick"
  ${CMAKE_SOURCE_DIR}/bench/web/bench_entry.cpp)
set_target_properties(brivanto-web-bench PROPERTIES EXCLUDE_FROM_ALL ON)
brivanto_web_page(brivanto-web-bench ${CMAKE_BINARY_DIR}/bench-page "")
add_custom_target(web-bench-page DEPENDS ${CMAKE_BINARY_DIR}/bench-page/brivanto.html)
