#pragma once
#include "bulletin/picture.h"

// A bleary, red-eyed sysop in a headset with a white microphone holds a blue mug with a
// heart to his mouth and types with his other hand on a keyboard below a modem with lit
// lamps, seated at a desk on an office chair. To the right, the word SYSOP in half-block
// letters on an underline swash whose ends curl up; the Y and the P reach into it.
// clang-format off
inline constexpr PictureRow kPicture[kPictureRows] = {
    // row 1
    {"                                                                                ",
     "                                                                                "},
    // row 2
    {"                                                                                ",
     "                                                                                "},
    // row 3
    {"                                                                                ",
     "                                                                                "},
    // row 4
    {"         _#_# __#                               __                   __         ",
     "         RRRR RRR                               rr                   rr         "},
    // row 5
    {"       _###############___ __   _######_  ##    ## _######_ _######_ ####_      ",
     "       RRRRRRRRRRRRRRRRRRR RR   rrrrrrrr  rr    rr rrrrrrrr rrrrrrrr rrrrr      "},
    // row 6
    {"        _## ###^^^##^^^### ###  ^#_____    ^#__#^  ^#_____  ##    ## ##  ##     ",
     "        RRR RRRRRRRRRRRRRR RRR  rrrrrrr    rrrrrr  rrrrrrr  rr    rr rr  rr     "},
    // row 7
    {"        #_# #____####____# #_#  __    ##     ##    __    ## ##    ## ##^^^      ",
     "        RWR RRWRWRRRRWRWRR RWR  rr    rr     rr    rr    rr rr    rr rrrrr      "},
    // row 8
    {"         ## ##___####___## ##   ^######^     --    ^######^ ^######^ --    #    ",
     "         RR RRRRRRRRRRRRRR RR   rrrrrrrr     xx    rrrrrrrr rrrrrrrr xx    r    "},
    // row 9
    {"          ^ ######__#####^ #    ^____________##______________________##___^     ",
     "          R RRRRRRRRRRRRRR W    rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr     "},
    // row 10
    {"            ^##^______##___^                                                    ",
     "            RRRRRRRRRRWWWWWW                                                    "},
    // row 11
    {"           _###_^^^^^^^^                                                        ",
     "           RRRRkwwwwwwwW                                                        "},
    // row 12
    {"           ##^^] _#_#_                                                          ",
     "           RRRRbwwWwWww                                                         "},
    // row 13
    {"           ##^^]  ^#^   _##_ _______                                            ",
     "           RRRRbwwwWwww RRRR RRRRRRR                                            "},
    // row 14
    {"          ####^^^^^^^^^ #### #^^^^^^^#                                          ",
     "          RRRRRbbbbbbbb RRRR RRRRRRRRR                                          "},
    // row 15
    {"          ####  ###_#_# ^^^^ ^^^^^^^^^                                          ",
     "          RRRR  RRRWRWR RRRR RRWRWRWRR                                          "},
    // row 16
    {"         #### _#### __  ####_  $$ $$ #                                          ",
     "         RRRR RRRRR RR  RRRRR  gg gg R                                          "},
    // row 17
    {"        #### _##### ^^   ###^#$$ $$ $#                                          ",
     "        RRRR RRRRRR RR   RRRRRgg gg gR                                          "},
    // row 18
    {"       #### _##########   ^^^^^^^^^^^^                                          ",
     "       RRRR RRRRRRRRRRR   RRRRRRRRRRRR                                          "},
    // row 19
    {"       ####_^####### ######^^^^^#####^                                          ",
     "       RRRRRRRRRRRRR RRRRRRRRRRRRRRRRR                                          "},
    // row 20
    {"       ^####^ ######_^^^^^^^^^^^^^^                                             ",
     "       RRRRRR RRRRRRRRRRRRRRRRRRRRR                                             "},
    // row 21
    {"     ________^######                                                            ",
     "     RRRRRRRRRRRRRRR                                                            "},
    // row 22
    {"  ^^^^^^^^^^^^^^^^^^^^                                                          ",
     "  RRRRRRRRRRRRRRRRRRRR                                                          "},
    // row 23
    {"#######################                                                         ",
     "RRRRRRRRRRRRRRRRRRRRRRR                                                         "},
};
// clang-format on
