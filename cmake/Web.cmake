# The browser build of the program: dade.js, dade.wasm and dade.data, the package the page
# preloads at /assets: the build tree's asset folder (texts, layouts, sounds and the baked art's
# table of contents, see DADE_BAKED_ART; its pages are files of their own) and the two DejaVu Sans
# files. The preset compiles with -fwasm-exceptions, the browser's own exception handling: with
# Emscripten's JavaScript one every call that may throw went out through JavaScript and back.
if(NOT DADE_BAKED_ART)
  message(FATAL_ERROR "The browser has no SVG renderer: configure with -DDADE_BAKED_ART=ON (the web preset does)")
endif()
set(DADE_WEB_FONT_SOURCE "/usr/share/fonts/truetype/dejavu" CACHE PATH "Where fonts-dejavu-core keeps DejaVu Sans")

# The font files are copied from Debian's package at build time, never kept in the tree.
set(web_font_files)
foreach(face DejaVuSans.ttf DejaVuSans-Bold.ttf)
  add_custom_command(OUTPUT "${DADE_ASSET_STAGE}/fonts/${face}"
                     COMMAND ${CMAKE_COMMAND} -E copy "${DADE_WEB_FONT_SOURCE}/${face}" "${DADE_ASSET_STAGE}/fonts/${face}"
                     DEPENDS "${DADE_WEB_FONT_SOURCE}/${face}")
  list(APPEND web_font_files "${DADE_ASSET_STAGE}/fonts/${face}")
endforeach()
add_custom_target(dade_web_fonts DEPENDS ${web_font_files})
add_dependencies(dade dade_web_fonts dade_assets dade_baked_art)

set(web_pre_js "${CMAKE_SOURCE_DIR}/src/engine/browser/pre.js")
set(web_library_js "${CMAKE_SOURCE_DIR}/src/engine/browser/library.js")
target_link_options(dade PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  # The lobby fits in 32 MB (the pictures are cut from the page's decoded art, never whole pages);
  # a table reading an atlas page from its file grows it.
  -sINITIAL_MEMORY=32MB
  # SDL's renderer uses no WebGL extension; enabling every one the browser has costs the start.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -lidbfs.js
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  "SHELL:--pre-js ${web_pre_js}"
  "SHELL:--js-library ${web_library_js}"
  "SHELL:--preload-file ${DADE_ASSET_STAGE}@/assets"
  # The atlas pages travel beside the package (scripts/web.sh): the page fetches and decodes them
  # while the program downloads and compiles (web/index.html).
  "SHELL:--exclude-file ${DADE_ASSET_STAGE}/baked/*.png")

# The package is made when the program links: a changed asset or a new bake links it again.
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/texts/*" "${CMAKE_SOURCE_DIR}/assets/layouts/*"
     "${CMAKE_SOURCE_DIR}/assets/sounds/*")
set_property(TARGET dade APPEND PROPERTY LINK_DEPENDS ${web_assets} ${web_font_files} "${DADE_ASSET_STAGE}/baked/art.json"
                                                      ${web_pre_js} ${web_library_js})

# Linking runs Emscripten's JavaScript tools, which need Debian's node modules and the cache the
# preset names; a build started without the preset's environment gets them here.
set(web_link_env NODE_PATH=/usr/share/nodejs)
if(DEFINED ENV{EM_CACHE})
  list(APPEND web_link_env "EM_CACHE=$ENV{EM_CACHE}" "EM_FROZEN_CACHE=")
endif()
set_target_properties(dade PROPERTIES CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;${web_link_env}")
