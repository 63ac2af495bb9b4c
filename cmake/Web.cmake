# The browser build of the program: dade.js, dade.wasm and dade.data, the package the page
# preloads at /assets (our assets, the two DejaVu Sans files and the baked art).
set(DADE_WEB_BAKED_DIR "" CACHE PATH "tools/bake_art's output folder, preloaded at /assets/baked")
set(DADE_WEB_FONT_SOURCE "/usr/share/fonts/truetype/dejavu" CACHE PATH "Where fonts-dejavu-core keeps DejaVu Sans")

# The font files are copied from Debian's package at build time, never kept in the tree.
set(web_fonts "${CMAKE_BINARY_DIR}/fonts")
set(web_font_files)
foreach(face DejaVuSans.ttf DejaVuSans-Bold.ttf)
  add_custom_command(OUTPUT "${web_fonts}/${face}"
                     COMMAND ${CMAKE_COMMAND} -E copy "${DADE_WEB_FONT_SOURCE}/${face}" "${web_fonts}/${face}"
                     DEPENDS "${DADE_WEB_FONT_SOURCE}/${face}")
  list(APPEND web_font_files "${web_fonts}/${face}")
endforeach()
add_custom_target(dade_web_fonts DEPENDS ${web_font_files})
add_dependencies(dade dade_web_fonts)

set(web_pre_js "${CMAKE_SOURCE_DIR}/src/engine/browser/pre.js")
set(web_library_js "${CMAKE_SOURCE_DIR}/src/engine/browser/library.js")
target_link_options(dade PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  "SHELL:--pre-js ${web_pre_js}"
  "SHELL:--js-library ${web_library_js}"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${web_fonts}@/assets/fonts")

# The package is made when the program links: a changed asset links it again.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
set(web_link_depends ${web_assets} ${web_font_files} ${web_pre_js} ${web_library_js})
if(DADE_WEB_BAKED_DIR)
  # The baked pages stand in for the SVG files, which then stay out of the package.
  target_link_options(dade PRIVATE "SHELL:--preload-file ${DADE_WEB_BAKED_DIR}@/assets/baked"
                      "SHELL:--exclude-file *.svg")
  file(GLOB_RECURSE web_baked CONFIGURE_DEPENDS "${DADE_WEB_BAKED_DIR}/*")
  list(APPEND web_link_depends ${web_baked})
endif()
set_property(TARGET dade APPEND PROPERTY LINK_DEPENDS ${web_link_depends})

# Linking runs Emscripten's JavaScript tools, which need Debian's node modules and the cache the
# preset names; a build started without the preset's environment gets them here.
set(web_link_env NODE_PATH=/usr/share/nodejs)
if(DEFINED ENV{EM_CACHE})
  list(APPEND web_link_env "EM_CACHE=$ENV{EM_CACHE}" "EM_FROZEN_CACHE=")
endif()
set_target_properties(dade PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;${web_link_env}")
