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
    {"         #_##__#_                               ##                   ##         ",
     "         RRRRRRRR                               rr                   rr         "},
    // row 5
    {"       _################ ^#__   _######_ ##     ## _######_ ######__ #####_     ",
     "       RRRRRRRRRRRRRRRRR RRRR   rrrrrrrr rr     rr rrrrrrrr rrrrrrrr rrrrrr     "},
    // row 6
    {"        _## ##_##_#__#____ ###  ##    ^^ ##     ## ##    ^^ ##    ## ##  ##     ",
     "        RRR RRRRRRRRRRRRRR RRR  rr    rr rr     rr rr    rr rr    rr rr  rr     "},
    // row 7
    {"        ### ##___####___## ###  ^######_  ^#___#^  ^######_ ##    ## #####^     ",
     "        RRR RRWRWRRRRWRWRR RRR  rrrrrrrr  rrrrrrr  rrrrrrrr rr    rr rrrrrr     "},
    // row 8
    {"         ## ##___^###___## ##   __    ##    ###     __  ##_ --    -- ##   _#^   ",
     "         RR RRRRRRRRRRRRRR RR   rr    rr    rrr     rr  rrr xx    xx rr   rrr   "},
    // row 9
    {"          ^ #####_##_##### #    ^######^    ###     ^#####^ ^######^ ^####^     ",
     "          R RRRRRRRRRRRRRR R    rrrrrrrr    rrr     rrrrrrr rrrrrrrr rrrrrr     "},
    // row 10
    {"            ^##^______^#^_##                                                    ",
     "            RRRRRRRRRRRRRRRR                                                    "},
    // row 11
    {"            #### ^^^^^^^^                                                       ",
     "            RRRR wwwwwwwR                                                       "},
    // row 12
    {"            ###_]                                                               ",
     "            RRRRbwwwwwww                                                        "},
    // row 13
    {"            ###_]        ###_ _######_                                          ",
     "            RRRRbwwwwwww RRRR RRRRRRRR                                          "},
    // row 14
    {"          ####^ ]        ####_^__ _ _ ^#_                                       ",
     "          RRRRR bwwwwwww RRRRRRRW W W RRR                                       "},
    // row 15
    {"         _###^_#^^^^^^^_##### ^^^^^^^^^                                         ",
     "         RRRRRRRbbbbbbbRRRRRR RRRRRRRRR                                         "},
    // row 16
    {"        _###^_############^_###:::::::::                                        ",
     "        RRRRRRRRRRRRRRRRRRRRRRRggggggggg                                        "},
    // row 17
    {"       _###^_###########^_#####:::::::::                                        ",
     "       RRRRRRRRRRRRRRRRRRRRRRRRggggggggg                                        "},
    // row 18
    {"       #### ############# ____#########_                                        ",
     "       RRRR RRRRRRRRRRRRR RRRRRRRRRRRRRR                                        "},
    // row 19
    {"       #### ############# ##############                                        ",
     "       RRRR RRRRRRRRRRRRR RRRRRRRRRRRRRR                                        "},
    // row 20
    {"       #####_^##########  ^^^^^^^^^^                                            ",
     "       RRRRRRRRRRRRRRRRR  RRRRRRRRRR                                            "},
    // row 21
    {"     ###################                                                        ",
     "     RRRRRRRRRRRRRRRRRRR                                                        "},
    // row 22
    {"  ######################                                                        ",
     "  RRRRRRRRRRRRRRRRRRRRRR                                                        "},
    // row 23
    {"#######################                                                         ",
     "RRRRRRRRRRRRRRRRRRRRRRR                                                         "},
};
