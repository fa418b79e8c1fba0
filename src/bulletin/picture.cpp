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
    {"         _# _# _#                               ##                   ##         ",
     "         RR RR RR                               rr                   rr         "},
    // row 5
    {"       _############_^^^^#___   _#^^^^#_  ##    ## _#^^^^#_ _#^^^^#_ ##^#_      ",
     "       RRRRRRRRRRRRRRRRRRRRRR   rrrrrrrr  rr    rr rrrrrrrr rrrrrrrr rrrrr      "},
    // row 6
    {"        _## #^###^##^##___ ###  ^#_____    ^#__#^  ^#_____  ##    ## ##  ##     ",
     "        RRR RRRRRRRRRRRRRR RRR  rrrrrrr    rrrrrr  rrrrrrr  rr    rr rr  rr     "},
    // row 7
    {"        ### ##___####___## ###  __    ##     ##    __    ## ##    ## ##^^^      ",
     "        RRR RRWRWRRRRWRWRR RRR  rr    rr     rr    rr    rr rr    rr rrrrr      "},
    // row 8
    {"         ## ##___^###___## ##   _^^^^^^      --     ^^^^^^   ^^^^^^  --    #    ",
     "         RR RRRRRRRRRRRRRR RR   rrrrrrr      xx     rrrrrr   rrrrrr  xx    r    "},
    // row 9
    {"          ^ ####^ ^^ ^###^ #    ^____________##______________________##___^     ",
     "          R RRRRR RR RRRRR R    rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr     "},
    // row 10
    {"            ^## ##^##^_####^                                                    ",
     "            RRR RRRRRRRRWWRR                                                    "},
    // row 11
    {"           _###_^^^^^^^^                                                        ",
     "           RRRRkwwwwwwwR                                                        "},
    // row 12
    {"           ##^^] _#_#_                                                          ",
     "           RRRRbwwWwWww                                                         "},
    // row 13
    {"           ##^^]  ^#^   ###_ _______                                            ",
     "           RRRRbwwwWwww RRRR RRRRRRR                                            "},
    // row 14
    {"          ####^^^^^^^^^ #### # _ _ _##                                          ",
     "          RRRRRbbbbbbbb RRRR R W W WRR                                          "},
    // row 15
    {"          #### ####_#_# #### ^^^^^^^^^                                          ",
     "          RRRR RRRRWRWR RRRR RRRRRRRRR                                          "},
    // row 16
    {"         #### #### __ # ######:$:$:$:#                                          ",
     "         RRRR RRRR RR R RRRRRRgggggggR                                          "},
    // row 17
    {"        #### ##### ^^ # ######$:$:$:$#                                          ",
     "        RRRR RRRRR RR R RRRRRRgggggggR                                          "},
    // row 18
    {"       #### ########### ^^^^^^^^^^^^^^                                          ",
     "       RRRR RRRRRRRRRRR RRRRRRRRRRRRRR                                          "},
    // row 19
    {"       #### ######## ######^^^^^######                                          ",
     "       RRRR RRRRRRRR RRRRRRRRRRRRRRRRR                                          "},
    // row 20
    {"       #####_^###### ^^^^^^^^^^^^^^                                             ",
     "       RRRRRRRRRRRRR RRRRRRRRRRRRRR                                             "},
    // row 21
    {"     ######### #####                                                            ",
     "     RRRRRRRRR RRRRR                                                            "},
    // row 22
    {"  ####################                                                          ",
     "  RRRRRRRRRRRRRRRRRRRR                                                          "},
    // row 23
    {"#######################                                                         ",
     "RRRRRRRRRRRRRRRRRRRRRRR                                                         "},
};
