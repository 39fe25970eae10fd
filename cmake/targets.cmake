# Adds every source file of the calling folder, sub-folders included, to `target`.
function(kavo_add_sources target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  target_sources(${target} PRIVATE ${sources})
endfunction()

# A static library that shares the project's precompiled header.
function(kavo_add_library target)
  add_library(${target} STATIC)
  target_precompile_headers(${target} REUSE_FROM kavo_base)
endfunction()
