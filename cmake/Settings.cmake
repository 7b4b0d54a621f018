# Everything that ties a build to the outside world. Set any of it with -D, or in a preset.

set(TESSALOOM_STORE_LINK "https://example.com/store/tessaloom" CACHE STRING "The game's page in the app store")
set(TESSALOOM_OTHER_GAME_LINK_1 "https://example.com/store/game-1" CACHE STRING "The exit popup's first banner")
set(TESSALOOM_OTHER_GAME_LINK_2 "https://example.com/store/game-2" CACHE STRING "The exit popup's second banner")
set(TESSALOOM_COMMUNITY_LINK "https://example.com/community" CACHE STRING "The community page")
set(TESSALOOM_COMMUNITY_SHOWN "example.com/community" CACHE STRING "The community page's address in the options")
set(TESSALOOM_SOCIAL_LINK "https://example.com/social" CACHE STRING "The social page")
set(TESSALOOM_SOCIAL_SHOWN "example.com/social" CACHE STRING "The social page's address in the options")
set(TESSALOOM_CONTACT_ADDRESS "hello@example.com" CACHE STRING "The maker's mail address")
set(TESSALOOM_CREDITS "Design, code, art and sound;The Tessaloom team;Thank you for playing!"
    CACHE STRING "The lines of the credits, as a list")

set(TESSALOOM_VIDEO_APP_ID "tessaloom" CACHE STRING "The game's identifier at the video service")
set(TESSALOOM_VIDEO_ZONE "interstitial" CACHE STRING "The zone of the interstitial videos")
set(TESSALOOM_REWARD_VIDEO_ZONE "rewarded" CACHE STRING "The zone of the rewarded videos")

block()
    foreach(letter F W T N A D B P)
        foreach(number RANGE 1 7)
            list(APPEND ids use100-${letter}-normal-0${number})
        endforeach()
        foreach(number RANGE 1 5)
            list(APPEND ids use100-${letter}-special-${number})
        endforeach()
    endforeach()
    set(TESSALOOM_ACHIEVEMENT_IDS "${ids}" CACHE STRING
        "The 96 achievements for 100 uses of a skill: fire to poison, 7 normal and then 5 special skills each")
endblock()

# tessaloom_settings(LIBRARY) compiles the settings into a library.
function(tessaloom_settings library)
    list(LENGTH TESSALOOM_ACHIEVEMENT_IDS count)
    if(NOT count EQUAL 96)
        message(FATAL_ERROR "TESSALOOM_ACHIEVEMENT_IDS holds ${count} identifiers instead of 96")
    endif()
    list(JOIN TESSALOOM_ACHIEVEMENT_IDS "\", \"" achievement_ids)
    list(JOIN TESSALOOM_CREDITS "\n" credit_lines)
    configure_file(${PROJECT_SOURCE_DIR}/src/game/data/settings.cpp.in settings.cpp @ONLY)
    target_sources(${library} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/settings.cpp)
endfunction()
