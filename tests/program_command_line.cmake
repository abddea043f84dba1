# Run as `cmake -DPROGRAM=<pindrel> -P program_command_line.cmake`: the built program answers its
# help and version requests and refuses an unknown option without any display, as a user's shell
# would see it (exit status, stdout and stderr apart).
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})

function(expect_answer arguments status stdout_pattern stderr_pattern)
  execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE result
                  OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT result STREQUAL "${status}")
    message(FATAL_ERROR "pindrel ${arguments}: exit status ${result}, not ${status}\n${out}${err}")
  endif()
  if(NOT out MATCHES "${stdout_pattern}")
    message(FATAL_ERROR "pindrel ${arguments}: stdout does not match ${stdout_pattern}:\n${out}")
  endif()
  if(NOT err MATCHES "${stderr_pattern}")
    message(FATAL_ERROR "pindrel ${arguments}: stderr does not match ${stderr_pattern}:\n${err}")
  endif()
endfunction()

set(usage "^Usage: pindrel \\[--help \\| --version\\]\n.*用法")
foreach(help IN ITEMS --help -h /?)
  expect_answer(${help} 0 "${usage}" "^$")
endforeach()
foreach(version IN ITEMS --version -V)
  expect_answer(${version} 0 "^pindrel 1\\.0\n" "^$")
endforeach()
expect_answer(--bogus 2 "^$" "^pindrel: unknown option '--bogus'\nUsage: pindrel")
expect_answer("--help;--bogus" 2 "^$" "^pindrel: unknown option '--bogus'\nUsage: pindrel")
# An option's bad or missing value: one line that names the option, the value and what it takes.
expect_answer(--hold=abc 2 "^$"
              "^pindrel: --hold does not take 'abc' \\(0, or LO-HI in milliseconds\\)\n$")
expect_answer("--hold;abc" 2 "^$"
              "^pindrel: --hold does not take 'abc' \\(0, or LO-HI in milliseconds\\)\n$")
expect_answer(--start-key 2 "^$" "^pindrel: --start-key needs a value \\([^\n]*\\)\n$")
# The help lists the options in both languages, and options given with it are taken.
expect_answer(--help 0 "\n  --start-key +[^\n]*\n[^\n]*default F9\n.*用法.*\n  --start-key " "^$")
expect_answer("--hold=50-80;--config;none.conf;--help" 0 "${usage}" "^$")
