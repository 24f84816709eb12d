# The link opener (OpenUrl.cpp): plain POSIX, no window needed. Included once from whichever
# list gets here first.
include_guard(GLOBAL)
target_sources(engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/OpenUrl.cpp)
