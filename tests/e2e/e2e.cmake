# The real-window tests: the program under its own Xvfb, driven by xdotool and read
# from screenshots (Python 3 standard library). Their screenshots stay in e2e-shots/.
# Each claims two processors, so on a small machine it runs alone and its clicks and
# screenshots keep pace with the program.
find_package(Python3 COMPONENTS Interpreter)
if(NOT Python3_Interpreter_FOUND)
  message(STATUS "No Python 3: the real-window tests are left out")
  return()
endif()

set(ROV_E2E_DIR ${PROJECT_SOURCE_DIR}/tests/e2e)
set(ROV_E2E_SHOTS ${CMAKE_BINARY_DIR}/e2e-shots)

# The whole game is played by the program as installed: a copy of the install
# layout (program, data, audio module) under the build folder.
set(ROV_E2E_PREFIX ${CMAKE_BINARY_DIR}/e2e-install)
add_test(NAME e2e.Install COMMAND ${CMAKE_COMMAND} --install ${CMAKE_BINARY_DIR} --prefix ${ROV_E2E_PREFIX})
set_tests_properties(e2e.Install PROPERTIES FIXTURES_SETUP e2e-installed)

add_test(NAME e2e.WholeHandsInARealWindow
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/play_test.py ${ROV_E2E_PREFIX}/${CMAKE_INSTALL_BINDIR}/rovagnolo
          ${ROV_E2E_SHOTS}/play)
set_tests_properties(e2e.WholeHandsInARealWindow PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2
  FIXTURES_REQUIRED e2e-installed)

# The hint: chosen from the menu in the declaration, by the key H in a trick, and followed.
add_test(NAME e2e.HintInARealWindow
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/hint_test.py $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/hint)
set_tests_properties(e2e.HintInARealWindow PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)

# The Expert declares a straight and the user shows a better one.
add_test(NAME e2e.ExpertStraightShownBack
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/expert_straight_test.py $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/expert-straight)
set_tests_properties(e2e.ExpertStraightShownBack PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)

# Two clicks held back and delivered together take one card, and the led suit is followed.
add_test(NAME e2e.ClickBurstsTakeOneCard
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/burst_test.py $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/burst)
set_tests_properties(e2e.ClickBurstsTakeOneCard PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)

# Three whole hands from the keyboard alone: the cut, "White" and its exchange, an answer, a
# declaration of raised cards, every trick, "Continua" by Enter, F2 refused mid-game; the guidance
# line read with tesseract at every phase.
add_test(NAME e2e.KeyboardOnlyHands
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/keyboard_test.py $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/keyboard)
# Three hands read with tesseract take ten minutes with the sanitizers on a machine whose every
# core is busy; each of its waits has its own deadline, so a stuck step still ends it in a minute.
set_tests_properties(e2e.KeyboardOnlyHands PROPERTIES TIMEOUT 1800 SKIP_RETURN_CODE 77 PROCESSORS 2)

# The demo: chosen at the dealer choice, it plays the user's cards; a key ends it on a new match.
add_test(NAME e2e.DemoInARealWindow
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/demo_test.py $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/demo)
set_tests_properties(e2e.DemoInARealWindow PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)

# "How to play here": F1 opens it beside the table, F1 again raises it, the game goes on, Escape closes it.
add_test(NAME e2e.HowToPlayHereInARealWindow
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/howto_test.py $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/howto)
set_tests_properties(e2e.HowToPlayHereInARealWindow PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)

# "Partita" > "Nuova partita" (F2) on the table: no question at the cut, one question once dealt, No
# keeps the hand, Yes a new match counted as lost; on two screen sizes.
foreach(screen 1280x1024 1920x1080)
  add_test(NAME e2e.NewMatchFromTheTable.${screen}
    COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/new_match_test.py $<TARGET_FILE:rovagnolo>
            ${ROV_E2E_SHOTS}/new-match-${screen} ${screen})
  set_tests_properties(e2e.NewMatchFromTheTable.${screen} PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)
endforeach()

# The score strip beside the guidance line: read at the cut and after a hand, through a restore and a
# maximise, and turned off from the menu with the table unmoved; on two screen sizes.
foreach(screen 1280x1024 1920x1080)
  add_test(NAME e2e.ScoreStrip.${screen}
    COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/score_strip_test.py $<TARGET_FILE:rovagnolo>
            ${ROV_E2E_SHOTS}/score-strip-${screen} "" ${screen})
  set_tests_properties(e2e.ScoreStrip.${screen} PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)
endforeach()

# Statistics and "How to play here": beside a small table, clear of the trick and the hand over a
# maximised one, and back where they were left in the next run; on two screen sizes.
foreach(screen 1280x1024 1920x1080)
  add_test(NAME e2e.SideWindows.${screen}
    COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/side_windows_test.py $<TARGET_FILE:rovagnolo>
            ${ROV_E2E_SHOTS}/side-windows-${screen} ${screen})
  set_tests_properties(e2e.SideWindows.${screen} PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)
endforeach()

# The last trick: nothing before the first trick, held past 2 s through a restore and a maximise, gone
# when let go, and from a points box for 2 s; on two screen sizes.
foreach(screen 1280x1024 1920x1080)
  add_test(NAME e2e.LastTrick.${screen}
    COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/last_trick_test.py $<TARGET_FILE:rovagnolo>
            ${ROV_E2E_SHOTS}/last-trick-${screen} "" ${screen})
  set_tests_properties(e2e.LastTrick.${screen} PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)
endforeach()

# An interrupted match: closed at the first hand's result, started again in the same home and resumed.
add_test(NAME e2e.ResumesAnInterruptedMatch
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/resume_test.py $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/resume)
set_tests_properties(e2e.ResumesAnInterruptedMatch PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)

# A match killed (SIGKILL) in the middle of a trick, started again and resumed inside that hand.
add_test(NAME e2e.ResumesInsideTheHand
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/resume_in_hand_test.py $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/resume-in-hand)
set_tests_properties(e2e.ResumesInsideTheHand PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)

foreach(phase dealer-choice deal declaration-list trick taking result-wait result-wait-table message-box exchange)
  add_test(NAME e2e.ClosesIn.${phase}
    COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/close_test.py $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/close ${phase})
  set_tests_properties(e2e.ClosesIn.${phase} PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)
endforeach()

# A restore and a maximise at every phase of a hand, and over and over while cards move,
# on screens of four sizes: the table after them equals the table drawn afresh at that size.
foreach(size 800x600 1280x1024 1920x1080 3840x2160)
  add_test(NAME e2e.ResizesAt.${size}
    COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/resize_test.py ${ROV_E2E_PREFIX}/${CMAKE_INSTALL_BINDIR}/rovagnolo
            ${ROV_E2E_SHOTS}/resize-${size} ${size})
  set_tests_properties(e2e.ResizesAt.${size} PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77 PROCESSORS 2
    FIXTURES_REQUIRED e2e-installed)
endforeach()

foreach(case missing-data-folder data-folder-is-a-file settings-is-a-folder settings-is-a-named-pipe
    read-only-data-folder)
  add_test(NAME e2e.BadInput.${case}
    COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/bad_input_test.py $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/bad-input ${case})
  set_tests_properties(e2e.BadInput.${case} PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)
endforeach()

# Every card sound heard through a sound server of the test's own (a null sink's monitor).
add_test(NAME e2e.CardSoundsThroughASoundServer
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/card_sound_test.py ${ROV_E2E_PREFIX}/${CMAKE_INSTALL_BINDIR}/rovagnolo
          ${ROV_E2E_SHOTS}/card-sound)
set_tests_properties(e2e.CardSoundsThroughASoundServer PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77 PROCESSORS 2
  FIXTURES_REQUIRED e2e-installed)

# "Info" > "Statistics…" beside the table from a file of twelve matches: the plot, a maximise, "Reset" asking first.
add_test(NAME e2e.StatisticsWindow
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/statistics_test.py $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/statistics)
set_tests_properties(e2e.StatisticsWindow PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)

# The players' names changed through "Options" > "Players' names...": on the table at once,
# in lines 4 and 5 of the settings file byte for byte, and read back at the next start.
add_test(NAME e2e.PlayersNamesThroughTheDialog
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/names_test.py $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/names)
set_tests_properties(e2e.PlayersNamesThroughTheDialog PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)

# The table's size, place and maximised state come back at the next start; junk records start it as always.
add_test(NAME e2e.WindowGeometryKept
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/geometry_test.py $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/geometry)
set_tests_properties(e2e.WindowGeometryKept PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)

# Card decks and cloths chosen through "Options" > "Card deck and table...": the table painted
# again at once in each, the look file holding the choice, the look back at the next start.
add_test(NAME e2e.CardDecksAndCloths
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/decks_test.py $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/decks)
set_tests_properties(e2e.CardDecksAndCloths PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)

# What a screen reader hears through a whole hand played from the keyboard alone, read over
# AT-SPI on a session bus of its own, and the result window's table walked cell by cell.
find_program(ROV_DBUS_RUN_SESSION dbus-run-session)
if(ROV_DBUS_RUN_SESSION AND EXISTS /usr/bin/python3)
  add_test(NAME e2e.ScreenReaderHearsAWholeHand
    COMMAND ${ROV_DBUS_RUN_SESSION} -- /usr/bin/python3 ${ROV_E2E_DIR}/screen_reader_test.py
      $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/screen-reader)
  set_tests_properties(e2e.ScreenReaderHearsAWholeHand PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77 PROCESSORS 2)
endif()

# The game in Italian (LANG=it_IT.UTF-8) under openbox, read back by tesseract: the menus, a
# declaration list, the boxes, a help message box and the result window.
add_test(NAME e2e.ItalianReadBack
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/italian_test.py $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/italian)
set_tests_properties(e2e.ItalianReadBack PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2)

# The README's pictures of the table against the program's screen in the same state, one test
# each; a stale picture fails and says how to take it again (tools/retake_pictures.sh).
foreach(picture deal resize guidance keyboard hint score-strip last-trick expert-straight howto statistics names decks
    damaged-file resume italiano italiano-risultato)
  add_test(NAME e2e.ReadmePicture.${picture}
    COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/readme_pictures.py $<TARGET_FILE:rovagnolo>
            ${ROV_E2E_SHOTS}/readme-pictures ${picture})
  set_tests_properties(e2e.ReadmePicture.${picture} PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77 PROCESSORS 2)
endforeach()

# "Speak the game": turned on from the keys, a whole hand heard by a speech server of the
# test's own (its output module writes the sentences to a file), R, the Italian voice, and
# a speech server that is not there.
add_test(NAME e2e.SpeakTheGameAloud
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/speech_test.py $<TARGET_FILE:rovagnolo> ${ROV_E2E_SHOTS}/speech)
set_tests_properties(e2e.SpeakTheGameAloud PROPERTIES TIMEOUT 900 SKIP_RETURN_CODE 77 PROCESSORS 2)

# A person at the table window against rovagnolo-peer in another network namespace: the dialog
# hosts a table, then joins the peer's by its invitation; a whole hand clicked and audited on both sides.
add_test(NAME e2e.TwoPeopleAcrossNamespaces
  COMMAND ${Python3_EXECUTABLE} ${ROV_E2E_DIR}/two_people_test.py $<TARGET_FILE:rovagnolo> $<TARGET_FILE:rovagnolo-peer>
          ${ROV_E2E_SHOTS}/two-people)
set_tests_properties(e2e.TwoPeopleAcrossNamespaces PROPERTIES TIMEOUT 600 SKIP_RETURN_CODE 77 PROCESSORS 2 LABELS net)
