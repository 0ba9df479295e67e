# The games that every change has to finish. Those labelled "marathon" are left out under the sanitizers.

# Adds the test Play.<name>, which runs the autoplayer with the options that follow.
function(lumora_play name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "MARATHON" "" "")
    add_test(NAME Play.${name} COMMAND lumora-autoplay ${ARG_UNPARSED_ARGUMENTS})
    set_tests_properties(Play.${name} PROPERTIES ENVIRONMENT "${LUMORA_TEST_ENVIRONMENT}")
    if(ARG_MARATHON)
        # The cost has them start first, so that none is left running alone at the end.
        set_tests_properties(Play.${name} PROPERTIES LABELS marathon COST 100)
    endif()
endfunction()

# A slow player thinks for a minute before every move, which is cheaper to sit through at a low frame rate.
set(fps_careful 60)
set(fps_clumsy 60)
set(fps_slow 20)

foreach(style careful slow clumsy)
    foreach(fps 20 60 144)
        lumora_play(FirstLevel.${style}.${fps}fps --level 1 --style ${style} --fps ${fps})
    endforeach()
    foreach(ads watch skip offline)
        lumora_play(AllLevels.${style}.${ads} MARATHON --level all --style ${style} --ads ${ads} --fps ${fps_${style}})
        set_tests_properties(Play.AllLevels.${style}.${ads} PROPERTIES PASS_REGULAR_EXPRESSION "next is level 1\n")
    endforeach()
    lumora_play(Barbershop.${style} --scene Barbershop --style ${style} --fps ${fps_${style}})
endforeach()

# Everything once more with pictures, so that the drawing code meets all of the content too.
set(drawn --style clumsy --fps 30 --size 270x480 --draw-every 1)
foreach(level RANGE 1 14)
    lumora_play(Drawn.Level${level} --level ${level} --seed ${level} ${drawn})
endforeach()
lumora_play(Drawn.Barbershop --scene Barbershop ${drawn})

# Games that the soak once failed, kept as they were played.
# The liquid liner, in easy mode, dragged away from the lid while it worked:
lumora_play(Soak.Seed4411 --level 7 --style clumsy --seed 4411 --fps 23 --size 1536x2048 --ads offline)
# The crown, carried off the screen while it was being put back, was left there out of reach:
lumora_play(Soak.Seed63141 --level 14 --style clumsy --seed 63141 --fps 96 --size 1080x2340 --ads skip --language zh
            --draw-every 5)
# The scissors, touched as they came up to the finger, hung between it and their home with no cut to come:
lumora_play(Soak.Seed108147 --level 14 --style clumsy --seed 108147 --fps 97 --size 720x1680 --ads offline --language zh
            --restarts 1 --draw-every 5)

# A newcomer plays from what the screen draws alone, and fails where the screen would lead a person astray. Each game
# is played once at the phone's shape, and once more at every shape, language and frame rate that players have.
foreach(game RANGE 1 14)
    lumora_play(Newcomer.Level${game} --level ${game} --style newcomer --fps 30 --seed ${game})
endforeach()
lumora_play(Newcomer.Barbershop --scene Barbershop --style newcomer --fps 30)
foreach(game Level1 Level2 Level3 Level4 Level5 Level6 Level7 Level8 Level9 Level10 Level11 Level12 Level13 Level14
             Barbershop)
    string(REGEX REPLACE "^Level" "" name ${game})
    add_test(NAME Play.NewcomerEverywhere.${game} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/newcomer_matrix.sh
                                                          $<TARGET_FILE:lumora-autoplay> ${name})
    set_tests_properties(Play.NewcomerEverywhere.${game} PROPERTIES ENVIRONMENT "${LUMORA_TEST_ENVIRONMENT}" LABELS
                                                                    marathon)
endforeach()

# Games that once led the newcomer astray, kept as they were played.
# The dye comb laid its first blob as the hint went on to the bowl; taking the hint's going on for a miss, the newcomer
# then steered the comb by the hand that held it and never dipped it:
lumora_play(Newcomer.Seed1DyeComb --level 11 --style newcomer --seed 1 --fps 30 --size 1080x2340)
# The serum's pad glided on past the sallow patch that it had begun to pat, and stayed there working at nothing:
lumora_play(Newcomer.Seed903Serum --level 9 --style newcomer --seed 903 --fps 60 --size 540x960)
# The rings on the nose reached well past where the contour brush works, and in a wide window rubbing them took long:
lumora_play(Newcomer.Seed917NoseContour --level 9 --style newcomer --seed 917 --fps 30 --size 1280x720)
# The free cut's bar came full at the first cut where there had been none, and the newcomer, which took only a bar
# that moved for news, never looked at the done button beside it:
lumora_play(Newcomer.Seed708FreeCut --level 7 --style newcomer --seed 708 --fps 60 --size 540x960 --language zh)
# The eyelid tape's fork, taken up by a finger put down on the tape card below it, stayed a tape's height above the
# finger; brought to the tape, the finger held the fork short of it, with the card under the finger:
lumora_play(Newcomer.Seed10EyelidTape --level 6 --style newcomer --seed 10 --fps 60 --size 1280x720)
# The shears, let go of short of a lock and pressed again at once, came out of the tray only a second later and jumped
# to the finger that was on the lock by then, blades above it:
lumora_play(Newcomer.Seed8Shears --scene Barbershop --style newcomer --seed 8 --fps 30 --size 1280x720)
