# Included by each game subsystem folder: adds every source below it to marovia_game.
marovia_collect_sources(_srcs ${CMAKE_CURRENT_SOURCE_DIR})
if(_srcs)
  target_sources(marovia_game PRIVATE ${_srcs})
endif()
