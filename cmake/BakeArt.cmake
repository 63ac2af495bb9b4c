# dade_bake_art(<asset dir> <out dir> [TARGET <name>])
#
# Bakes the art of <asset dir> (art/*.svg at the sizes its layouts draw them, and twice that,
# and the card theme's back and faces) into <out dir>/art.json and its PNG pages, as the target
# <name> (dade_baked_art when not given), built with ALL. The tool is this build's own bake_art,
# or the natively built one DADE_BAKE_ART_TOOL names: a cross build (the web build) cannot run
# its own, so it builds bake_art in a native build tree first and points here.
set(DADE_BAKE_ART_TOOL "" CACHE FILEPATH "A natively built bake_art, for a build that cannot run its own")

function(dade_bake_art asset_dir out_dir)
  cmake_parse_arguments(PARSE_ARGV 2 BAKE "" "TARGET" "")
  if(NOT BAKE_TARGET)
    set(BAKE_TARGET dade_baked_art)
  endif()
  if(DADE_BAKE_ART_TOOL)
    set(tool "${DADE_BAKE_ART_TOOL}")
    set(tool_dep "${DADE_BAKE_ART_TOOL}")
  elseif(TARGET bake_art)
    set(tool "$<TARGET_FILE:bake_art>")
    set(tool_dep bake_art)
  else()
    message(FATAL_ERROR "dade_bake_art: no bake_art in this build (it needs librsvg and cairo); "
                        "set DADE_BAKE_ART_TOOL to one built natively")
  endif()
  # The tool lists what it read (every layout and picture, the card theme) for the next build.
  add_custom_command(OUTPUT "${out_dir}/art.json"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${out_dir}"
    # Under the sanitizers, the leaks of the libraries below the tool are no reason to stop the build.
    COMMAND "${CMAKE_COMMAND}" -E env ASAN_OPTIONS=detect_leaks=0
            "${tool}" "${asset_dir}" "${out_dir}" --depfile "${out_dir}/art.d"
    DEPENDS ${tool_dep}
    DEPFILE "${out_dir}/art.d"
    COMMENT "Baking the art into ${out_dir}"
    VERBATIM)
  add_custom_target(${BAKE_TARGET} ALL DEPENDS "${out_dir}/art.json")
endfunction()
