# Common compile settings for every target of the project.
function(tsumikage_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
