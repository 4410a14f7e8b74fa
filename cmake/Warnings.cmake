# Warnings are errors for our own code only; third-party headers come in as
# system includes so their warnings never stop the build.
add_library(orvel_warnings INTERFACE)
target_compile_options(orvel_warnings INTERFACE -Wall -Wextra -Werror)
