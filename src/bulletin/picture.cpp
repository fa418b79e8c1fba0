#include "bulletin/picture.h"

// A bleary sysop in a headset, red-eyed and unshaven, sips from a blue mug with one hand
// and types with the other on a keyboard beside a modem with lit lamps. To the right,
// the word SYSOP in half-block letters.
const PictureRow kPicture[kPictureRows] = {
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
    {"         _#__#__#                               ##                   ##         ",
     "         RRRRRRRR                               rr                   rr         "},
    // row 5
    {"       _############_##^##___   _######_ ##     ## _######_ ######__ ####_      ",
     "       RRRRRRRRRRRRRRRRRRRRRR   rrrrrrrr rr     rr rrrrrrrr rrrrrrrr rrrrr      "},
    // row 6
    {"        _## ##_###_####___  ### ##    ^^ ##     ## ##    ^^ ##    ## ##  ##     ",
     "        RRR RRRRRRRRRRRRRR  RRR rr    rr rr     rr rr    rr rr    rr rr  rr     "},
    // row 7
    {"        ### ##___####___## ###  ^######_  ^#___#^  ^######_ ##    ## ####^      ",
     "        RRR RRWRWRRRRWRWRR RRR  rrrrrrrr  rrrrrrr  rrrrrrrr rr    rr rrrrr      "},
    // row 8
    {"         ## ##___^###___## ##   __    ##    ###     __  ^^__--    -- ##   __    ",
     "         RR RRRRRRRRRRRRRR RR   rr    rr    rrr     rr  rrrrxx    xx rr   rr    "},
    // row 9
    {"          ^ #####_##_####^ #    ^######^    ###     ^######^^######^ ^#__#^     ",
     "          R RRRRRRRRRRRRRR R    rrrrrrrr    rrr     rrrrrrrrrrrrrrrr rrrrrr     "},
    // row 10
    {"            ^#^#^_ _ _^##_#^                                                    ",
     "            RRRRRR R RRWWRRR                                                    "},
    // row 11
    {"           _###^__^^^^^^^^                                                      ",
     "           RRRRRkbwwwwwwWR                                                      "},
    // row 12
    {"           _### ] _#_#_                                                         ",
     "           RRRR bwwWwWww                                                        "},
    // row 13
    {"           _### ]  ^#^   ###_ _______                                           ",
     "           RRRR bwwwWwww RRRR RRRRRRR                                           "},
    // row 14
    {"          _###^ ^^^^^^^^ #### # _ _ _#                                          ",
     "          RRRRR bbbbbbbb RRRR R W W WR                                          "},
    // row 15
    {"         _###^__________##### ^^^^^^^^                                          ",
     "         RRRRRRRRRRRWWRRRRRRR RRRRRRRR                                          "},
    // row 16
    {"        _###^_#### ___ ######_:$:$:$:#                                          ",
     "        RRRRRRRRRR RRR RRRRRRRgggggggR                                          "},
    // row 17
    {"       _###^_#####_^^^_#######$:$:$:$#                                          ",
     "       RRRRRRRRRRRRRRRRRRRRRRRgggggggR                                          "},
    // row 18
    {"       #### ##########^^^^^^^^^^^^^^^^                                          ",
     "       RRRR RRRRRRRRRRRRRRRRRRRRRRRRRR                                          "},
    // row 19
    {"       #### ######### ################                                          ",
     "       RRRR RRRRRRRRR RRRRRRRRRRRRRRRR                                          "},
    // row 20
    {"       #####_^####### ^^^^^^^^^^^^^^                                            ",
     "       RRRRRRRRRRRRRR RRRRRRRRRRRRRR                                            "},
    // row 21
    {"     ######### ######                                                           ",
     "     RRRRRRRRR RRRRRR                                                           "},
    // row 22
    {"  ####################                                                          ",
     "  RRRRRRRRRRRRRRRRRRRR                                                          "},
    // row 23
    {"#######################                                                         ",
     "RRRRRRRRRRRRRRRRRRRRRRR                                                         "},
};
