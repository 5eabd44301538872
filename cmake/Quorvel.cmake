include(GoogleTest)

set(QUORVEL_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# No translation unit takes more than about 1 GB to compile since each table
# is compiled once (the links of the big test programs take as much): a
# Ninja pool sized from the machine's memory bounds how many of those run at
# once, so that a parallel build fits in memory on a machine with less than
# a gigabyte per core; with more, it never binds.
cmake_host_system_information(RESULT _quorvel_memoire QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR QUORVEL_PROFONDEUR_LOURDE "${_quorvel_memoire} / 1100")
if(QUORVEL_PROFONDEUR_LOURDE LESS 1)
  set(QUORVEL_PROFONDEUR_LOURDE 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS quorvel_lourd=${QUORVEL_PROFONDEUR_LOURDE})

# Puts the TARGETS' compiles and links in the heavy pool.
function(quorvel_lourd)
  foreach(t IN LISTS ARGN)
    set_target_properties(${t} PROPERTIES JOB_POOL_COMPILE quorvel_lourd JOB_POOL_LINK quorvel_lourd)
  endforeach()
endfunction()

# g++ collects its garbage only once its heap has doubled since the last
# collection: the SOURCES named (test bodies and the demo generator on top
# of every service's and table's headers) peaked just past 1 GB mostly on
# garbage. Collecting at 30% growth keeps them near 900 MB for about a fifth
# more of their compile time; the code generated is the same. Only those
# units pay for it.
function(quorvel_ramasser_souvent)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS --param=ggc-min-expand=30 --param=ggc-min-heapsize=65536)
  endif()
endfunction()

# The link targets of the USED names (see quorvel_library) of DECLARANT, in OUT.
function(quorvel_cibles_utilisees out declarant)
  set(_links "")
  foreach(u IN LISTS ARGN)
    if(u MATCHES "::")
      list(APPEND _links ${u})
      continue()
    endif()
    get_property(_cible GLOBAL PROPERTY QUORVEL_CIBLE_${u})
    if(NOT _cible)
      string(REPLACE "/" "_" _u ${u})
      get_property(_cible GLOBAL PROPERTY QUORVEL_CIBLE_${_u})
    endif()
    if(NOT _cible)
      message(FATAL_ERROR "${declarant}: '${u}' is no library declared before it")
    endif()
    list(APPEND _links ${_cible})
  endforeach()
  set(${out} ${_links} PARENT_SCOPE)
endfunction()

# One static library per subsystem folder:
#
#   quorvel_library(NAME FOLDER [USED...] [LOURD] [UNITE N] [LOTS K] [LENT GTEST_PATTERN...] [ENVIRONNEMENT VAR=VALUE]
#                   [SOUS SUBFOLDER...])
#
# USED names what the library may include and links to: a library declared
# earlier, by its target name or its folder (folders of the library itself are
# always allowed), or an outside target written with "::" (Boost::boost).
# Since only earlier libraries can be named, the graph has no cycle; the
# layers test (cmake/VerifierCouches.cmake) reads these same calls and refuses
# any #include "..." of a folder the library does not name. LENT lists the
# test cases (gtest filter patterns) that get the `lent` label; ENVIRONNEMENT
# adds one VAR=VALUE entry to the environment of the library's tests; LOURD
# puts the library, its tests and whatever uses it in the heavy pool.
#
# Every NAME.cpp at the folder's top level goes in, except
# NAME_test.cpp (the library's one test binary) and NAME_fuzz.cpp (libFuzzer
# targets). Globbing keeps the folder lists out of merge conflicts;
# CONFIGURE_DEPENDS picks up new files on the next build. SOUS names
# sub-folders whose top-level files join the library the same way.
function(quorvel_library name dir)
  cmake_parse_arguments(PARSE_ARGV 2 _q "LOURD" "UNITE;LOTS" "LENT;ENVIRONNEMENT;SOUS")
  quorvel_cibles_utilisees(_links "quorvel_library(${name})" ${_q_UNPARSED_ARGUMENTS})

  file(GLOB _all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  foreach(s IN LISTS _q_SOUS)
    file(GLOB _sous CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/${s}/*.cpp)
    list(APPEND _all ${_sous})
  endforeach()
  set(_src "")
  set(_tests "")
  set(_fuzz "")
  foreach(f IN LISTS _all)
    if(f MATCHES "_test\\.cpp$")
      list(APPEND _tests ${f})
    elseif(f MATCHES "_fuzz\\.cpp$")
      list(APPEND _fuzz ${f})
    else()
      list(APPEND _src ${f})
    endif()
  endforeach()
  add_library(${name} STATIC ${_src})
  set_property(GLOBAL APPEND PROPERTY QUORVEL_LIBRARIES ${name})
  quorvel_couches_de(${name} ${dir})
  # The product's tables start with model/assessment; every library above one
  # that sees them sees them too.
  get_property(_lourdes GLOBAL PROPERTY QUORVEL_LOURDES)
  set(_lourd ${_q_LOURD})
  if(name STREQUAL "model_assessment")
    set(_lourd ON)
  endif()
  foreach(l IN LISTS _links)
    if(l IN_LIST _lourdes)
      set(_lourd ON)
    endif()
  endforeach()
  if(_lourd)
    set_property(GLOBAL APPEND PROPERTY QUORVEL_LOURDES ${name})
    quorvel_lourd(${name})
  endif()
  set_property(GLOBAL PROPERTY QUORVEL_CIBLE_${name} ${name})
  quorvel_fermeture(_fermeture ${name} ${_links})
  set_property(GLOBAL PROPERTY QUORVEL_FERMETURE_${name} ${_fermeture})
  string(REPLACE "/" "_" _d ${dir})
  set_property(GLOBAL PROPERTY QUORVEL_CIBLE_${_d} ${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${_links})
  quorvel_precompiler(${name} ${_links})
  if(QUORVEL_UNITE_BIBLIOTHEQUES)
    quorvel_unite(${name} "${_q_UNITE}")
    foreach(f IN LISTS _src)
      file(RELATIVE_PATH _r ${CMAKE_SOURCE_DIR} ${f})
      if(_r IN_LIST QUORVEL_UNITES_SEULES)
        set_source_files_properties(${f} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
  set(_premiers ${_src})
  if(NOT (QUORVEL_UNITE AND _q_UNITE))
    list(APPEND _premiers ${_tests})
  endif()
  quorvel_entetes_de(${name} ${dir} "${_q_SOUS}" "${_premiers}" ${_lourd})
  if(_tests)
    add_executable(${name}_tests ${_tests})
    target_link_libraries(${name}_tests PRIVATE ${name} GTest::gtest GTest::gmock GTest::gtest_main)
    quorvel_precompiler(${name}_tests ${name} ${_links} GTest::gtest)
    quorvel_optimiser_tests(${name}_tests)
    quorvel_lien_tests(${name}_tests)
    if(_q_UNITE)
      math(EXPR _lot_tests "${_q_UNITE} * 2")
      quorvel_unite(${name}_tests ${_lot_tests})
    endif()
    quorvel_tests(${name} "${_q_LENT}" "${_q_ENVIRONNEMENT}" "${_q_LOTS}")
    if(_lourd)
      quorvel_lourd(${name}_tests)
    endif()
  endif()
  if(QUORVEL_FUZZ AND _fuzz)
    foreach(f IN LISTS _fuzz)
      get_filename_component(_fn ${f} NAME_WE)
      add_executable(${_fn} ${f})
      target_link_options(${_fn} PRIVATE -fsanitize=fuzzer)
      target_link_libraries(${_fn} PRIVATE ${name})
      if(_lourd)
        quorvel_lourd(${_fn})
      endif()
    endforeach()
  endif()
endfunction()

# The standard headers that most units include, precompiled once for all the
# targets that use the same set: the standard alone (platform), with the
# reflection layer's Boost headers (every library that links core), and each
# of these with GoogleTest's (the test binaries). A set is compiled by a small
# target of its own that the others reuse: one header per target took about
# 100 MB of disk each, 5 GB a build. With ccache, the launcher's sloppiness
# lets it cache the units that use them (CMakeLists.txt).
option(QUORVEL_PCH "Precompile the standard, Boost and GoogleTest headers once per set" ON)
set(QUORVEL_ENTETES_STANDARD <algorithm> <array> <cstddef> <cstdint> <cstring> <functional> <map> <memory>
  <optional> <set> <stdexcept> <string> <string_view> <type_traits> <unordered_map> <utility> <vector>)
set(QUORVEL_ENTETES_DESCRIPTION <boost/describe/class.hpp> <boost/describe/enum.hpp> <boost/describe/members.hpp>
  <boost/mp11/algorithm.hpp>)
# With the standard headers first, g++ 12 inlines std::string's copies of
# literals otherwise and reports bounds they cannot reach (the same family of
# false reports as -Wrestrict's, CMakeLists.txt). Set with or without the
# headers, so that both builds warn alike, and on the headers' own target.
function(quorvel_sans_fausses_bornes cible)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${cible} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
endfunction()

# In an optimised build, and in the sanitizer build (its libraries at -O1),
# the test programs' own units (the cases, the fixtures, GoogleTest's
# expansions) are compiled without optimisation: the libraries they link keep
# the build's level, so the code under test is the code the programs run, and
# the cases cost about 40 % less to compile. The tests' precompiled headers
# follow, so that they match their users.
set(QUORVEL_OPTIMISATION_TESTS -O0 CACHE STRING
  "Optimisation of the test programs' own units in an optimised build (empty: the build's own)")
# The optimised build's test programs link with lld where it is installed:
# relinking all of them took 108 CPU-s with ld.bfd, 35 with lld. The layout
# is the programs' concern (the benchmarks), not the tests'.
# lld 14 knows no packed relative relocations: it would warn at each link.
function(quorvel_lien_tests cible)
  if(NOT QUORVEL_LLD AND QUORVEL_LLD_DISPONIBLE)
    target_link_options(${cible} PRIVATE -fuse-ld=lld)
    set_target_properties(${cible} PROPERTIES QUORVEL_LIEN_LLD ON)
  endif()
endfunction()

function(quorvel_optimiser_tests cible)
  if(QUORVEL_OPTIMISATION_TESTS)
    if(QUORVEL_SANITIZE AND QUORVEL_OPTIMISATION_SANITIZER)
      target_compile_options(${cible} PRIVATE ${QUORVEL_OPTIMISATION_TESTS})
    else()
      target_compile_options(${cible} PRIVATE $<$<NOT:$<CONFIG:Debug>>:${QUORVEL_OPTIMISATION_TESTS}>)
    endif()
  endif()
endfunction()

# The lower layers' most included headers (a unit above objectdb/ parsed
# them for about a third of its time), precompiled for the targets that link
# their layer. They would hide a header that leans on them, so only where the
# header check is not made: every target of the sanitizer build.
if(QUORVEL_SANITIZE)
  set(_quorvel_pch_couches ON)
else()
  set(_quorvel_pch_couches OFF)
endif()
option(QUORVEL_PCH_COUCHES "Precompile the lower layers' most included headers too (not with the header check)"
  ${_quorvel_pch_couches})
set(QUORVEL_COUCHES_PRECOMPILEES core objectdb model_params model_shared model_contracts model_assessment model_queries)
set(QUORVEL_ENTETES_core core/DescriptionTypes.h core/DescriptionTypesMacros.h core/ObjetInterfacable.h
  core/ProprietesPubliees.h core/Parametres.h core/ParametresMethodes.h core/ObjetSerialisable.h core/Resultat.h
  core/Duree.h core/SerialiseurParametres.h core/Tableaux.h core/TableauIndex.h core/ObjetSerialisableParametres.h
  core/MetaInfo.h core/ObjetTemporaire.h core/ServicesApplication.h core/Association.h)
set(QUORVEL_ENTETES_objectdb objectdb/Xi.h objectdb/BaseXi.h objectdb/NetXi.h objectdb/CreationXi.h
  objectdb/Transactions.h objectdb/XiClientServeur.h objectdb/ConventionTable.h objectdb/ParametresBase.h
  objectdb/References.h objectdb/CollectionsJournalisees.h objectdb/NetBase.h objectdb/NetFichier.h
  objectdb/ControleBase.h objectdb/CommandesModification.h objectdb/NetFormatter.h objectdb/ObjetsReseau.h)
set(QUORVEL_ENTETES_model_params model/params/ParametresQdr_Grille.h model/params/ParametresQdr_Annee.h)
set(QUORVEL_ENTETES_model_shared model/shared/TableQdr_Commun.h model/shared/RechercheNoms.h
  model/shared/TableQdr_Alternance.h model/shared/TableQdr_Authentifiant.h model/shared/TableQdr_Professeur.h)
# The generated ones sit in the build folder's genere/, under the same names.
set(QUORVEL_ENTETES_model_contracts model/contracts/TypesContrats.h model/contracts/Contrats.h
  model/contracts/DescripteursContrats.h)
set(QUORVEL_ENTETES_model_assessment model/assessment/TableVlq_Commun.h model/assessment/TableVlq_Classe.h
  model/assessment/TableVlq_Eleve.h)
set(QUORVEL_ENTETES_model_queries model/queries/BaseXiQdr.h model/queries/BaseXiVlq.h)

# The libraries that TARGETS are or link, directly or through others, in OUT.
function(quorvel_fermeture out)
  set(_f "")
  foreach(l IN LISTS ARGN)
    if(l MATCHES "::")
      continue()
    endif()
    get_property(_fl GLOBAL PROPERTY QUORVEL_FERMETURE_${l})
    list(APPEND _f ${l} ${_fl})
  endforeach()
  list(REMOVE_DUPLICATES _f)
  set(${out} ${_f} PARENT_SCOPE)
endfunction()

function(quorvel_precompiler cible)
  quorvel_sans_fausses_bornes(${cible})
  if(NOT QUORVEL_PCH)
    return()
  endif()
  set(_entetes ${QUORVEL_ENTETES_STANDARD})
  set(_jeu standard)
  if(NOT cible STREQUAL "platform" AND NOT cible STREQUAL "platform_tests")
    list(APPEND _entetes ${QUORVEL_ENTETES_DESCRIPTION})
    set(_jeu description)
  endif()
  set(_couches "")
  if(QUORVEL_PCH_COUCHES)
    quorvel_fermeture(_fermeture ${cible} ${ARGN})
    foreach(c IN LISTS QUORVEL_COUCHES_PRECOMPILEES)
      if(c IN_LIST _fermeture)
        list(APPEND _couches ${c})
        foreach(h IN LISTS QUORVEL_ENTETES_${c})
          list(APPEND _entetes "\"${h}\"")
        endforeach()
        string(APPEND _jeu _${c})
      endif()
    endforeach()
  endif()
  set(_gtest OFF)
  if("GTest::gtest" IN_LIST ARGN)
    list(APPEND _entetes <gtest/gtest.h> <gmock/gmock.h>)
    string(APPEND _jeu _tests)
    set(_gtest ON)
  endif()
  set(_proprietaire quorvel_entetes_${_jeu})
  if(NOT TARGET ${_proprietaire})
    # Built with the flags of the targets that reuse it: the same directory's
    # options, the same warnings, GoogleTest's definitions for the tests' set.
    set(_vide ${CMAKE_BINARY_DIR}/quorvel_entetes_vide.cpp)
    if(NOT EXISTS ${_vide})
      file(WRITE ${_vide} "// The precompiled headers' own unit: empty.\n")
    endif()
    add_library(${_proprietaire} OBJECT ${_vide})
    if(_couches)
      target_include_directories(${_proprietaire} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/genere)
      if("model_contracts" IN_LIST _couches)
        add_dependencies(${_proprietaire} contrats_generes)
      endif()
    endif()
    if(_jeu MATCHES "^description" AND TARGET Boost::boost)
      target_link_libraries(${_proprietaire} PRIVATE Boost::boost)
    endif()
    if(_gtest AND TARGET GTest::gtest)
      target_link_libraries(${_proprietaire} PRIVATE GTest::gtest GTest::gmock)
    endif()
    quorvel_sans_fausses_bornes(${_proprietaire})
    if(_gtest)
      quorvel_optimiser_tests(${_proprietaire})
    endif()
    target_precompile_headers(${_proprietaire} PRIVATE ${_entetes})
    # clang writes the time of each header into the precompiled one, and the
    # build folder's generated header is new in every clone: each new clone's
    # set differed, so none of the units using it came from ccache. Without
    # the times, clang still checks each header's size (ninja rebuilds the
    # set when one changes; ccache hashes their contents).
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(${_proprietaire} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
  endif()
  target_precompile_headers(${cible} REUSE_FROM ${_proprietaire})
endfunction()

# A header that leans on an include its users happened to make before it
# fails the build: each header is compiled alone once. A unit that includes
# a header before anything else does it already (every library unit is its
# own, and so is every test unit outside the batches); the headers that no
# unit includes first get a unit of their own, which includes them twice, so
# that a missing guard fails too. With the precompiled standard, Boost and
# GoogleTest headers (quorvel_precompiler), as every unit has them, and
# unoptimised: only the parse counts. The optimised build makes the check
# (QUORVEL_ENTETES_SEULES), so that the sanitizer build compiles the test
# programs in batches as well. Which header a unit includes first is read
# when CMake runs: a unit whose first include changes counts from the next
# configuration on (a clean build always has it).
if(QUORVEL_SANITIZE)
  set(_quorvel_entetes_seules OFF)
else()
  set(_quorvel_entetes_seules ON)
endif()
option(QUORVEL_ENTETES_SEULES "Compile each header alone once (a missing include fails)" ${_quorvel_entetes_seules})

# Records the headers of TARGET's FOLDER (and SUBFOLDERS), and the header
# each of UNITS includes first.
function(quorvel_entetes_de cible dir sous unites lourd)
  if(NOT QUORVEL_ENTETES_SEULES)
    return()
  endif()
  file(GLOB _h CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  foreach(d IN LISTS sous)
    file(GLOB _hs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/${d}/*.h)
    list(APPEND _h ${_hs})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUORVEL_ENTETES_CIBLES ${cible})
  set_property(GLOBAL PROPERTY QUORVEL_ENTETES_${cible} ${_h})
  set_property(GLOBAL PROPERTY QUORVEL_ENTETES_LOURD_${cible} ${lourd})
  set(_premiers "")
  foreach(u IN LISTS unites)
    file(STRINGS ${u} _l REGEX "^[ \t]*#[ \t]*include" LIMIT_COUNT 1)
    if(_l MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
      list(APPEND _premiers ${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUORVEL_ENTETES_PREMIERES ${_premiers})
endfunction()

# Declares, once every library and program is, the units of the headers
# that no unit includes first: TARGET_entetes_seules, with the includes and
# links of TARGET.
function(quorvel_verifier_entetes)
  if(NOT QUORVEL_ENTETES_SEULES)
    return()
  endif()
  get_property(_cibles GLOBAL PROPERTY QUORVEL_ENTETES_CIBLES)
  get_property(_premieres GLOBAL PROPERTY QUORVEL_ENTETES_PREMIERES)
  foreach(c IN LISTS _cibles)
    get_property(_h GLOBAL PROPERTY QUORVEL_ENTETES_${c})
    get_property(_lourd GLOBAL PROPERTY QUORVEL_ENTETES_LOURD_${c})
    set(_unites "")
    foreach(h IN LISTS _h)
      if(h IN_LIST _premieres)
        continue()
      endif()
      file(RELATIVE_PATH _r ${CMAKE_SOURCE_DIR} ${h})
      set(_u ${CMAKE_BINARY_DIR}/entetes_seules/${_r}.cpp)
      file(CONFIGURE OUTPUT ${_u} CONTENT "#include \"${_r}\"\n#include \"${_r}\"\n" @ONLY)
      list(APPEND _unites ${_u})
    endforeach()
    if(NOT _unites)
      continue()
    endif()
    set(_cible ${c}_entetes_seules)
    add_library(${_cible} OBJECT ${_unites})
    target_include_directories(${_cible} PRIVATE ${CMAKE_SOURCE_DIR} $<TARGET_PROPERTY:${c},INCLUDE_DIRECTORIES>)
    target_link_libraries(${_cible} PRIVATE $<TARGET_PROPERTY:${c},LINK_LIBRARIES> GTest::gtest GTest::gmock)
    target_compile_options(${_cible} PRIVATE -O0 -g0)
    # Some headers include the contracts' generated ones: without the order,
    # a fresh build may compile them first.
    if(TARGET contrats_generes)
      add_dependencies(${_cible} contrats_generes)
    endif()
    quorvel_precompiler(${_cible} GTest::gtest)
    # The Qt wings parse their headers themselves, position-independent.
    get_target_property(_sans_pch ${c} DISABLE_PRECOMPILE_HEADERS)
    if(_sans_pch)
      set_target_properties(${_cible} PROPERTIES DISABLE_PRECOMPILE_HEADERS ON POSITION_INDEPENDENT_CODE ON)
    endif()
    if(_lourd)
      quorvel_lourd(${_cible})
    endif()
  endforeach()
endfunction()

# A test binary whose library says UNITE N compiles its units 2N at a time
# (QUORVEL_UNITE, on by default): a batch parses the headers its cases share
# once (four of the services' test units, 900 MB at most, in 7 s against 16 s
# one by one; eight of them and of the route tests' took 29 % less CPU than
# four under the sanitizers, 1.6 GB at most). Units with options of their own (g++'s collection,
# quorvel_ramasser_souvent) stay alone. In a batch, a file's names meet those
# of the files before it: each test file keeps its aliases, using-declarations
# and helpers in a namespace of its own, named after the file
# (services::product::essai::impl_service_vlq_classe_test); the helper files
# that define what a shared *_test.h declares stay in that header's namespace.
# A missing include still fails a build: each header is compiled alone
# (quorvel_entetes_seules), and each library unit is its own.
option(QUORVEL_UNITE "Compile the test binaries that ask it in batches" ON)
# The libraries in batches of N too, only where the header check is not made
# (the sanitizer build, where it cut the libraries' CPU by a third): a
# library unit's own header, which it includes first, is compiled alone by
# nothing else, so the optimised build keeps them apart.
option(QUORVEL_UNITE_BIBLIOTHEQUES "Compile the libraries that ask it in batches too (not with the header check)"
  ${QUORVEL_SANITIZE})
if(QUORVEL_UNITE_BIBLIOTHEQUES AND QUORVEL_ENTETES_SEULES)
  message(FATAL_ERROR "QUORVEL_UNITE_BIBLIOTHEQUES would hide what the header check (QUORVEL_ENTETES_SEULES) needs")
endif()
# Library units whose file-local names (in an unnamed namespace, or static)
# meet those of another unit of their batch: each is compiled alone. A new
# clash fails the sanitizer build only ("redefinition of", "conflicting
# declaration" in a Unity/unity_N_cxx.cxx): put the file's local names in a
# namespace of its own, or list it in cmake/UnitesSeules.txt.
if(QUORVEL_UNITE_BIBLIOTHEQUES)
  file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/UnitesSeules.txt QUORVEL_UNITES_SEULES REGEX "^[^#]")
endif()
function(quorvel_unite cible lot)
  if(QUORVEL_UNITE AND lot)
    set_target_properties(${cible} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${lot})
  endif()
endfunction()

# Each case of NAME_tests is a ctest test of its own, "NAME.Suite.Case"; those
# matching the LENT patterns are labelled `lent`.
function(quorvel_tests name lents environnement lots)
  # The discovery script splits list values of properties: the source tree
  # goes in ENVIRONMENT, the library's own entry in ENVIRONMENT_MODIFICATION.
  set(_proprietes ENVIRONMENT "QUORVEL_SOURCE=${CMAKE_SOURCE_DIR}")
  if(environnement)
    list(LENGTH environnement _n)
    if(_n GREATER 1)
      message(FATAL_ERROR "quorvel_library(${name}): one ENVIRONNEMENT entry at most")
    endif()
    string(REPLACE "=" "=set:" _modif "${environnement}")
    list(APPEND _proprietes ENVIRONMENT_MODIFICATION "${_modif}")
  endif()
  # Listing the cases runs the binary, slower under the sanitizers.
  set(_commun TEST_PREFIX "${name}." DISCOVERY_TIMEOUT 120)
  if(lents)
    list(JOIN lents ":" _filtre)
    gtest_discover_tests(${name}_tests ${_commun} TEST_FILTER "-${_filtre}" PROPERTIES ${_proprietes} LABELS cas)
    gtest_discover_tests(${name}_tests ${_commun} TEST_FILTER "${_filtre}" PROPERTIES ${_proprietes} LABELS lent)
  else()
    gtest_discover_tests(${name}_tests ${_commun} PROPERTIES ${_proprietes} LABELS cas)
  endif()
  quorvel_lots(${name} "${lents}" "${environnement}" "${lots}")
endfunction()

# With QUORVEL_LOTS N, the cases of NAME_tests but the slow ones are also run
# as N tests "NAME.lot.I" (GoogleTest's shards, labelled `lot`), each one
# process for its share: a sanitized program takes about 0.2 s to start, a
# good part of a run of thousands of one-case processes. Each case stays a
# test of its own (label `cas`), for `ctest -R Suite.Case`; a run takes the
# lots or the cases (`-LE cas` or `-L cas`), not both. A library whose cases
# are long (each starts programs) says LOTS K: its cases go in K times N
# lots, which a first run (no costs measured yet) starts before the others,
# so that no lot of it is left running alone at the end.
set(QUORVEL_LOTS 0 CACHE STRING "Shards per test program, as tests labelled lot (0: none)")
function(quorvel_lots name lents environnement facteur)
  if(NOT QUORVEL_LOTS GREATER 0)
    return()
  endif()
  set(_lots ${QUORVEL_LOTS})
  if(facteur)
    math(EXPR _lots "${QUORVEL_LOTS} * ${facteur}")
  endif()
  set(_filtre "")
  if(lents)
    list(JOIN lents ":" _f)
    set(_filtre "--gtest_filter=-${_f}")
  endif()
  math(EXPR _dernier "${_lots} - 1")
  foreach(i RANGE ${_dernier})
    add_test(NAME ${name}.lot.${i} COMMAND ${name}_tests ${_filtre})
    set(_env "QUORVEL_SOURCE=${CMAKE_SOURCE_DIR};GTEST_TOTAL_SHARDS=${_lots};GTEST_SHARD_INDEX=${i}")
    set_tests_properties(${name}.lot.${i} PROPERTIES LABELS lot ENVIRONMENT "${_env}")
    if(facteur)
      set_tests_properties(${name}.lot.${i} PROPERTIES COST ${facteur})
    endif()
    if(environnement)
      string(REPLACE "=" "=set:" _modif "${environnement}")
      set_tests_properties(${name}.lot.${i} PROPERTIES ENVIRONMENT_MODIFICATION "${_modif}")
    endif()
  endforeach()
endfunction()

# A program: the .cpp files at FOLDER's top level make the executable NAME,
# which may include and links to what the USED names allow, as a library's
# (the layers test reads these calls too). Like a library's folder, its
# folder lies inside no library's.
#
#   quorvel_programme(NAME FOLDER USED...)
function(quorvel_programme name dir)
  quorvel_cibles_utilisees(_links "quorvel_programme(${name})" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${_links})
  quorvel_lourd(${name})
  quorvel_entetes_de(${name} ${dir} "" "${_src}" ON)
  quorvel_couches_de(${name} ${dir})
endfunction()

# The layers check as a build step: TARGET waits for it, and it runs again
# whenever a file of FOLDER (or of any other library) changes.
function(quorvel_couches_de cible dir)
  file(GLOB_RECURSE _f CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  set_property(GLOBAL APPEND PROPERTY QUORVEL_FICHIERS_COUCHES ${_f})
  add_dependencies(${cible} quorvel_couches)
endfunction()

# The build files whose quorvel_library and quorvel_programme calls the layer
# checks read, in VAR: the top CMakeLists.txt and tools/'s, which it adds.
function(quorvel_fichiers_appels var)
  set(_cmakes ${CMAKE_SOURCE_DIR}/CMakeLists.txt)
  if(EXISTS ${CMAKE_SOURCE_DIR}/tools/CMakeLists.txt)
    list(APPEND _cmakes ${CMAKE_SOURCE_DIR}/tools/CMakeLists.txt)
  endif()
  set(${var} ${_cmakes} PARENT_SCOPE)
endfunction()

# Declares the step, once every library is: a climbing include, in either
# form, fails the build with its file and line (cmake/VerifierCouches.cmake).
function(quorvel_verifier_couches)
  get_property(_f GLOBAL PROPERTY QUORVEL_FICHIERS_COUCHES)
  quorvel_fichiers_appels(_cmakes)
  set(_temoin ${CMAKE_BINARY_DIR}/couches.temoin)
  add_custom_command(OUTPUT ${_temoin}
    COMMAND ${CMAKE_COMMAND} -DRACINE=${CMAKE_SOURCE_DIR} -DTEMOIN=${_temoin} -P ${QUORVEL_CMAKE_DIR}/VerifierCouches.cmake
    DEPENDS ${_f} ${_cmakes} ${QUORVEL_CMAKE_DIR}/VerifierCouches.cmake
    COMMENT "Checking the layers of the includes")
  add_custom_target(quorvel_couches ALL DEPENDS ${_temoin})
endfunction()

# The source checks beside the layers step, in Python (cmake/Verifier*.py):
# each is a build step with its stamp, run again when a file it reads
# changes, so that a build fails on what it finds with its file and line.
find_program(QUORVEL_PYTHON3 NAMES python3)

# Runs cmake/SCRIPT with ARGS and then the stamp as the step TARGET, again
# whenever SCRIPT or a file of DEPENDS changes.
#   quorvel_etape_python(TARGET SCRIPT COMMENT [ARGS...] [DEPENDS files...])
function(quorvel_etape_python cible script commentaire)
  cmake_parse_arguments(PARSE_ARGV 3 _e "" "" "ARGS;DEPENDS")
  if(NOT QUORVEL_PYTHON3)
    message(FATAL_ERROR "${cible} needs python3 (scripts/installer-dependances.sh installs it)")
  endif()
  set(_temoin ${CMAKE_BINARY_DIR}/${cible}.temoin)
  add_custom_command(OUTPUT ${_temoin}
    COMMAND ${QUORVEL_PYTHON3} ${QUORVEL_CMAKE_DIR}/${script} ${_e_ARGS} ${_temoin}
    DEPENDS ${_e_DEPENDS} ${QUORVEL_CMAKE_DIR}/${script}
    COMMENT "${commentaire}")
  add_custom_target(${cible} ALL DEPENDS ${_temoin})
endfunction()

# Runs SCRIPT (cmake/NAME) as the step TARGET over the files of every library
# and program, then the ARGN after the list of files and before the stamp.
function(quorvel_etape_sources cible script commentaire)
  get_property(_f GLOBAL PROPERTY QUORVEL_FICHIERS_COUCHES)
  list(REMOVE_DUPLICATES _f)
  list(SORT _f)
  # The list in a file: the command line stays short, and a file added or
  # removed (CONFIGURE_DEPENDS) changes it, which runs the step again.
  set(_liste ${CMAKE_BINARY_DIR}/${cible}.fichiers)
  list(JOIN _f "\n" _texte)
  file(GENERATE OUTPUT ${_liste} CONTENT "${_texte}\n")
  set(_lus "")
  foreach(a IN LISTS ARGN)
    if(IS_ABSOLUTE "${a}" AND EXISTS "${a}")
      list(APPEND _lus ${a})
    endif()
  endforeach()
  quorvel_etape_python(${cible} ${script} "${commentaire}"
    ARGS ${CMAKE_SOURCE_DIR} ${_liste} ${ARGN}
    DEPENDS ${_f} ${_liste} ${_lus} ${QUORVEL_CMAKE_DIR}/SourcesCpp.py)
endfunction()

# The mutable function-local statics outside platform/ and the start-up
# registries, beyond those ADMISES lists (cmake/VerifierStatiques.py).
function(quorvel_verifier_statiques admises)
  quorvel_etape_sources(quorvel_statiques VerifierStatiques.py "Checking the function-local statics" ${admises})
endfunction()

# The results cast to void or swallowed by an empty catch, beyond those
# ADMISES lists (cmake/VerifierResultatsPerdus.py).
function(quorvel_verifier_resultats_perdus admises)
  quorvel_etape_sources(quorvel_resultats_perdus VerifierResultatsPerdus.py "Checking the dropped results" ${admises})
endfunction()

# README's layer list (the file LISTE, README.md by default) against the
# quorvel_library and quorvel_programme calls (cmake/VerifierListeCouches.py).
function(quorvel_verifier_liste_couches)
  set(_readme ${CMAKE_SOURCE_DIR}/README.md)
  if(ARGC GREATER 0)
    set(_readme ${ARGV0})
  endif()
  quorvel_fichiers_appels(_cmakes)
  quorvel_etape_python(quorvel_liste_couches VerifierListeCouches.py
    "Checking README's layer list against CMakeLists.txt"
    ARGS ${CMAKE_SOURCE_DIR} ${_readme}
    DEPENDS ${_readme} ${_cmakes})
endfunction()
