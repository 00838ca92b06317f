# kindrest_icon_resources(TARGET NAME PREFIX BASE FILES...): the SVG icons
# FILES (under BASE) into TARGET's resources under PREFIX, in the form the
# system's toolkit reads: the SVG itself, or (Windows) one icon file per
# picture with every size a menu, a list or the tray asks for. The program
# names them without suffix (platform::ResourceIcon).
# The sizes of each icon file: what menus, lists, the tray and Explorer ask
# for at 100 to 250 %.
set(KINDREST_ICO_SIZES 16 20 24 32 40 48 64 256)

function(kindrest_icon_resources target name prefix base)
  if(NOT WIN32)
    qt_add_resources(${target} ${name} PREFIX ${prefix} BASE ${base} FILES ${ARGN})
    return()
  endif()
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(icons)
  foreach(svg IN LISTS ARGN)
    file(RELATIVE_PATH relative ${base} ${svg})
    string(REGEX REPLACE "\\.svg$" ".ico" relative ${relative})
    set(ico ${out_dir}/${relative})
    get_filename_component(ico_dir ${ico} DIRECTORY)
    add_custom_command(OUTPUT ${ico}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ico_dir}
      COMMAND ${KINDREST_RENDER_ICON} ${svg} ${ico} ${KINDREST_ICO_SIZES}
      DEPENDS ${svg} ${KINDREST_RENDER_ICON}
      VERBATIM)
    list(APPEND icons ${ico})
  endforeach()
  qt_add_resources(${target} ${name} PREFIX ${prefix} BASE ${out_dir} FILES ${icons})
endfunction()
