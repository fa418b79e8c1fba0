#pragma once
#include "calendar/item_calendar.h"

// What completes "YOU MIGHT BE A SYSOP IF": one entry for every day of a leap year, in
// calendar order. Each line is exactly 35 characters; the breaks are part of the entry.
// The program holds these lines packed (item_calendar_data.cpp); only the packing reads
// them here, while the program is compiled, and the tests, which compare with them.
// clang-format off
inline constexpr CalendarEntry kItemCalendarText[kCalendarEntryCount] = {
    // 01-01
    {{"Your New Year's resolution is to   ",
      "answer last year's chat requests.  ",
      "                                   "}},
    // 01-02
    {{"You rang in the new year by        ",
      "resetting the caller counter.      ",
      "                                   "}},
    // 01-03
    {{"Your resolution to cut the phone   ",
      "bill lasted one echomail call.     ",
      "                                   "}},
    // 01-04
    {{"You've promised \"this is the year  ",
      "the board pays for itself\" for     ",
      "twelve years running.              "}},
    // 01-05
    {{"You took down the holiday lights   ",
      "to free an outlet for modem two.   ",
      "                                   "}},
    // 01-06
    {{"You dream in eighty columns.       ",
      "                                   ",
      "                                   "}},
    // 01-07
    {{"You don't need a space heater;     ",
      "you have three hard drives.        ",
      "                                   "}},
    // 01-08
    {{"You type in fingerless gloves      ",
      "rather than turn up the heat.      ",
      "                                   "}},
    // 01-09
    {{"Your cat sleeps on the warm        ",
      "monitor and has its own handle.    ",
      "                                   "}},
    // 01-10
    {{"Your phone bill is thick enough    ",
      "to need extra postage.             ",
      "                                   "}},
    // 01-11
    {{"You call the phone company to      ",
      "ask why your bill went DOWN.       ",
      "                                   "}},
    // 01-12
    {{"Your new-user form asks for more   ",
      "references than a mortgage.        ",
      "                                   "}},
    // 01-13
    {{"You called a new user to verify    ",
      "his number and talked for an hour. ",
      "                                   "}},
    // 01-14
    {{"You've posted forty lines asking   ",
      "everyone to keep posts short.      ",
      "                                   "}},
    // 01-15
    {{"The snowplow driver waves at you   ",
      "at 4 a.m. because you're up.       ",
      "                                   "}},
    // 01-16
    {{"You ended a flame war by moving    ",
      "it to a base nobody can read.      ",
      "                                   "}},
    // 01-17
    {{"After the ice storm, you brought   ",
      "the board back before the furnace. ",
      "                                   "}},
    // 01-18
    {{"You knew two of your regulars      ",
      "would marry before they did.       ",
      "                                   "}},
    // 01-19
    {{"You count modem rings, not sheep.  ",
      "                                   ",
      "                                   "}},
    // 01-20
    {{"Your callers knew the power went   ",
      "out because the board said it      ",
      "was January 1980.                  "}},
    // 01-21
    {{"You know the long-distance         ",
      "operator by first name.            ",
      "                                   "}},
    // 01-22
    {{"You've gone to bed at 6 a.m. and   ",
      "told the kids you got up early.    ",
      "                                   "}},
    // 01-23
    {{"Your house runs three things       ",
      "overnight: the furnace, the        ",
      "dishwasher and the echomail.       "}},
    // 01-24
    {{"You track upload ratios more       ",
      "closely than your checkbook.       ",
      "                                   "}},
    // 01-25
    {{"You've threatened to turn this     ",
      "message base around and drive      ",
      "straight home.                     "}},
    // 01-26
    {{"You set a sixty-minute time        ",
      "limit and then extended it for     ",
      "yourself. Twice.                   "}},
    // 01-27
    {{"You break into chat just           ",
      "to say \"Nice upload!\"              ",
      "                                   "}},
    // 01-28
    {{"Your file descriptions are better  ",
      "written than your holiday letter.  ",
      "                                   "}},
    // 01-29
    {{"You still tell the story of the    ",
      "overseas caller, and it lasts      ",
      "longer than his call did.          "}},
    // 01-30
    {{"You read the phone bill the way    ",
      "others read horror novels: late,   ",
      "with every light on.               "}},
    // 01-31
    {{"The phone company sends you a      ",
      "thank-you card every month.        ",
      "                                   "}},
    // 02-01
    {{"Your mother-in-law has learned to  ",
      "call during nightly maintenance.   ",
      "                                   "}},
    // 02-02
    {{"You came out of the computer       ",
      "room, saw your shadow and went     ",
      "back in for six more weeks.        "}},
    // 02-03
    {{"Your baby's first word             ",
      "was \"CONNECT.\"                     ",
      "                                   "}},
    // 02-04
    {{"You've moved a caller's post so    ",
      "often they think it's a feature.   ",
      "                                   "}},
    // 02-05
    {{"You can type your password in the  ",
      "dark, half asleep, in mittens.     ",
      "                                   "}},
    // 02-06
    {{"Your dog barks at the modem at     ",
      "3:10 a.m. to announce the echomail.",
      "                                   "}},
    // 02-07
    {{"A busy signal makes you proud.     ",
      "                                   ",
      "                                   "}},
    // 02-08
    {{"You've had a three-hour chat with  ",
      "a caller who lives four doors down.",
      "                                   "}},
    // 02-09
    {{"You own a surge protector for      ",
      "the computer and a candle for      ",
      "the rest of the family.            "}},
    // 02-10
    {{"Your spouse's user account has a   ",
      "higher access level than yours.    ",
      "                                   "}},
    // 02-11
    {{"You've asked callers to stay       ",
      "on topic in the off-topic base.    ",
      "                                   "}},
    // 02-12
    {{"You play the door game on your own ",
      "board under a fake name and lose.  ",
      "                                   "}},
    // 02-13
    {{"The computer has been running      ",
      "longer than the refrigerator.      ",
      "                                   "}},
    // 02-14
    {{"Your valentine's card was a        ",
      "custom login screen.               ",
      "                                   "}},
    // 02-15
    {{"You've validated a new user on the ",
      "spot because they wrote \"please.\"  ",
      "                                   "}},
    // 02-16
    {{"Your most-read message of all      ",
      "time is \"Please read the rules.\"   ",
      "                                   "}},
    // 02-17
    {{"A winter storm warning sends you   ",
      "to back up the user file first.    ",
      "                                   "}},
    // 02-18
    {{"You've stayed up until dawn to     ",
      "watch the door game reset itself.  ",
      "                                   "}},
    // 02-19
    {{"Your best friends are all handles. ",
      "                                   ",
      "                                   "}},
    // 02-20
    {{"You recognize your regulars        ",
      "by their typos.                    ",
      "                                   "}},
    // 02-21
    {{"You've played chess with a caller, ",
      "one move a night, since October.   ",
      "                                   "}},
    // 02-22
    {{"You've turned the computer off     ",
      "once, and you still talk about it. ",
      "                                   "}},
    // 02-23
    {{"You've downloaded your own upload  ",
      "three times to make sure it works. ",
      "                                   "}},
    // 02-24
    {{"Your kids think every house has    ",
      "a phone line nobody may answer.    ",
      "                                   "}},
    // 02-25
    {{"You spent a week on the goodbye    ",
      "screen, and every caller hangs up  ",
      "before it finishes drawing.        "}},
    // 02-26
    {{"You've fixed the spelling in a     ",
      "flame and left the flame alone.    ",
      "                                   "}},
    // 02-27
    {{"You tip the phone repairman.       ",
      "                                   ",
      "                                   "}},
    // 02-28
    {{"Your chair has a dent in the       ",
      "exact shape of 2 a.m.              ",
      "                                   "}},
    // 02-29
    {{"Your board crashed today           ",
      "because nobody ever tested         ",
      "February the twenty-ninth.         "}},
    // 03-01
    {{"You've given your phone number to  ",
      "four hundred strangers, and your   ",
      "dentist still can't reach you.     "}},
    // 03-02
    {{"You turn around when someone says  ",
      "your handle at the grocery store.  ",
      "                                   "}},
    // 03-03
    {{"Your coffee maker shares a timer   ",
      "with nightly maintenance.          ",
      "                                   "}},
    // 03-04
    {{"You've paged a caller just to ask  ",
      "if the new menus look okay.        ",
      "                                   "}},
    // 03-05
    {{"You can tell the time at night     ",
      "by which caller is online.         ",
      "                                   "}},
    // 03-06
    {{"Your second phone line was a       ",
      "birthday gift to yourself.         ",
      "                                   "}},
    // 03-07
    {{"The family phone has been the      ",
      "board's line \"just for now\"        ",
      "for six years.                     "}},
    // 03-08
    {{"Your message-base rules are longer ",
      "than any message posted there.     ",
      "                                   "}},
    // 03-09
    {{"You keep a list of every caller    ",
      "who ever said thanks. It's taped   ",
      "to the monitor.                    "}},
    // 03-10
    {{"You lost an hour to daylight       ",
      "saving time, and a caller asked    ",
      "to have it added back.             "}},
    // 03-11
    {{"You've validated a new user whose  ",
      "address just said \"Upstairs.\"      ",
      "                                   "}},
    // 03-12
    {{"Your idea of a night out is        ",
      "logging onto another board.        ",
      "                                   "}},
    // 03-13
    {{"You measure miles in toll charges. ",
      "                                   ",
      "                                   "}},
    // 03-14
    {{"Your household budget has a        ",
      "column for \"modem someday.\"        ",
      "                                   "}},
    // 03-15
    {{"You've told the phone company that ",
      "nobody talks on that line. Ever.   ",
      "                                   "}},
    // 03-16
    {{"A caller asked if you were real,   ",
      "and you had to think about it.     ",
      "                                   "}},
    // 03-17
    {{"You don't wear green on March 17;  ",
      "your monitor does it for you.      ",
      "                                   "}},
    // 03-18
    {{"You throw a small party when a     ",
      "leech finally uploads a file.      ",
      "                                   "}},
    // 03-19
    {{"You've answered the voice phone    ",
      "by asking for a password.          ",
      "                                   "}},
    // 03-20
    {{"Spring cleaning means deleting     ",
      "files nobody downloaded last year. ",
      "                                   "}},
    // 03-21
    {{"You spend the first warm day of    ",
      "spring indoors, rewriting menus.   ",
      "                                   "}},
    // 03-22
    {{"Your grocery list lives in the     ",
      "board's to-do file, between        ",
      "\"fix menus\" and \"buy modem.\"       "}},
    // 03-23
    {{"You've run a poll on the board     ",
      "to pick the family's new car.      ",
      "                                   "}},
    // 03-24
    {{"Your callers know you're sick when ",
      "the bulletin goes a day unchanged. ",
      "                                   "}},
    // 03-25
    {{"Spring thunder sends you running   ",
      "for the phone cord, not the wash.  ",
      "                                   "}},
    // 03-26
    {{"You've apologized to a modem.      ",
      "                                   ",
      "                                   "}},
    // 03-27
    {{"You've rewritten the new-user      ",
      "questions eight times, and         ",
      "everyone still skips them.         "}},
    // 03-28
    {{"You've told your spouse \"Just one  ",
      "more message\" every night since    ",
      "the wedding.                       "}},
    // 03-29
    {{"You're the only one in town who    ",
      "cheers for a rainy Saturday.       ",
      "                                   "}},
    // 03-30
    {{"Your neighbors think the blue      ",
      "glow in the window is a            ",
      "very quiet television.             "}},
    // 03-31
    {{"You've waived a caller's time limit",
      "because the chat was good.         ",
      "                                   "}},
    // 04-01
    {{"On April Fools' you announced      ",
      "the board was closing, and four    ",
      "callers asked for the modem.       "}},
    // 04-02
    {{"Your callers get birthday          ",
      "greetings; your relatives          ",
      "get busy signals.                  "}},
    // 04-03
    {{"You keep a spare modem the way     ",
      "others keep a spare tire.          ",
      "                                   "}},
    // 04-04
    {{"You've rearranged the file areas   ",
      "more often than the furniture.     ",
      "                                   "}},
    // 04-05
    {{"You hear rain in the line noise    ",
      "before you see it on the window.   ",
      "                                   "}},
    // 04-06
    {{"Your vacation was a new hard drive.",
      "                                   ",
      "                                   "}},
    // 04-07
    {{"You have two kinds of friends:     ",
      "those with modems and those        ",
      "who haven't bought one yet.        "}},
    // 04-08
    {{"You've renamed the general base    ",
      "four times and it's still          ",
      "about everything.                  "}},
    // 04-09
    {{"You sign birthday cards with       ",
      "your handle.                       ",
      "                                   "}},
    // 04-10
    {{"A new user who reads the rules     ",
      "before posting makes your week.    ",
      "                                   "}},
    // 04-11
    {{"Your old monitor still shows the   ",
      "main menu, even switched off.      ",
      "                                   "}},
    // 04-12
    {{"You mow the lawn in sections,      ",
      "between echomail calls.            ",
      "                                   "}},
    // 04-13
    {{"A caller mailed you five dollars   ",
      "for the phone bill, and it's       ",
      "pinned above the modem.            "}},
    // 04-14
    {{"Your idea of filing season is      ",
      "cleaning up the upload directory.  ",
      "                                   "}},
    // 04-15
    {{"You listed the modem as a          ",
      "dependent on your tax return.      ",
      "                                   "}},
    // 04-16
    {{"Your receipts show the board       ",
      "costs more than the car.           ",
      "                                   "}},
    // 04-17
    {{"You answer \"How was your day?\"     ",
      "with the number of calls.          ",
      "                                   "}},
    // 04-18
    {{"Your callers can tell your mood    ",
      "from the color of the menus.       ",
      "                                   "}},
    // 04-19
    {{"You stop mid-sentence when you     ",
      "hear the modem answer.             ",
      "                                   "}},
    // 04-20
    {{"You check the weather forecast     ",
      "for lightning before you check     ",
      "it for rain.                       "}},
    // 04-21
    {{"Your screen saver has never once   ",
      "had a chance to start.             ",
      "                                   "}},
    // 04-22
    {{"You've hung the caller stats on    ",
      "the fridge next to the kids'       ",
      "report cards.                      "}},
    // 04-23
    {{"Your spouse asked for one night    ",
      "a week with the phone line, and    ",
      "you called it a ratio.             "}},
    // 04-24
    {{"You've spent a Saturday picking    ",
      "the shade of the login prompt.     ",
      "                                   "}},
    // 04-25
    {{"Your kids' bedtime story is the    ",
      "day's caller log.                  ",
      "                                   "}},
    // 04-26
    {{"You can say \"new scan\" in your     ",
      "sleep, and have.                   ",
      "                                   "}},
    // 04-27
    {{"You've stayed up all night for     ",
      "a caller who said he'd \"call       ",
      "back in five.\"                     "}},
    // 04-28
    {{"After a storm outage, you wrote    ",
      "every caller an apology.           ",
      "                                   "}},
    // 04-29
    {{"Your family photo album has a      ",
      "picture of the first modem.        ",
      "                                   "}},
    // 04-30
    {{"You look forward to summer         ",
      "because the kids go outside        ",
      "and the callers don't.             "}},
    // 05-01
    {{"You met \"Skullcrusher\" in person:  ",
      "twelve years old and very polite.  ",
      "                                   "}},
    // 05-02
    {{"You know the pitch of every fan    ",
      "in the case and which one is dying.",
      "                                   "}},
    // 05-03
    {{"You can tell the caller's speed    ",
      "from the handshake squeal alone.   ",
      "                                   "}},
    // 05-04
    {{"Your only exercise is the walk     ",
      "to reset the modem, twice a night. ",
      "                                   "}},
    // 05-05
    {{"Your \"Coming Soon\" bulletin has    ",
      "been up for four years.            ",
      "                                   "}},
    // 05-06
    {{"The door game's dragon is still    ",
      "undefeated, and you're secretly    ",
      "rooting for it.                    "}},
    // 05-07
    {{"You own more screwdrivers          ",
      "than forks.                        ",
      "                                   "}},
    // 05-08
    {{"Your spouse calls the board to     ",
      "ask you to come to dinner.         ",
      "                                   "}},
    // 05-09
    {{"You hum along with the handshake.  ",
      "                                   ",
      "                                   "}},
    // 05-10
    {{"You sent your mother a card by     ",
      "private mail and wondered why      ",
      "she never logged on to read it.    "}},
    // 05-11
    {{"You can't watch a hacker in a      ",
      "movie without heckling his modem.  ",
      "                                   "}},
    // 05-12
    {{"You've fixed a caller's lost       ",
      "message from last night's backup   ",
      "and let him think he found it.     "}},
    // 05-13
    {{"Your backups have backups.         ",
      "                                   ",
      "                                   "}},
    // 05-14
    {{"Every cable in the house is a      ",
      "tangle, except the modem's, which  ",
      "is labeled at both ends.           "}},
    // 05-15
    {{"You keep a notebook by the bed     ",
      "for 3 a.m. menu ideas.             ",
      "                                   "}},
    // 05-16
    {{"You set DIP switches in the dark.  ",
      "                                   ",
      "                                   "}},
    // 05-17
    {{"You moderated a week-long fight    ",
      "about ice cream flavors in the     ",
      "general message base.              "}},
    // 05-18
    {{"The neighbors think the screeching ",
      "from your window is a strange bird.",
      "                                   "}},
    // 05-19
    {{"Your callers planned a surprise    ",
      "party in a hidden base, and you    ",
      "still acted surprised.             "}},
    // 05-20
    {{"You have opened the computer case  ",
      "more times today than the fridge.  ",
      "                                   "}},
    // 05-21
    {{"Every part in your computer came   ",
      "from a different computer.         ",
      "                                   "}},
    // 05-22
    {{"You adjust the door game so        ",
      "newcomers have a fighting chance.  ",
      "                                   "}},
    // 05-23
    {{"Your idea of a day off is a day    ",
      "with no new user applications.     ",
      "                                   "}},
    // 05-24
    {{"You spent the long weekend         ",
      "recabling the computer room, and   ",
      "it looks exactly the same.         "}},
    // 05-25
    {{"You posted the picnic invitations  ",
      "in the local message base.         ",
      "                                   "}},
    // 05-26
    {{"You left the barbecue early to     ",
      "be home for the echomail call.     ",
      "                                   "}},
    // 05-27
    {{"Your whole family says \"brb\"       ",
      "out loud at the dinner table.      ",
      "                                   "}},
    // 05-28
    {{"You label floppy disks with more   ",
      "care than your photo albums.       ",
      "                                   "}},
    // 05-29
    {{"You dust the computer more often   ",
      "than the living room.              ",
      "                                   "}},
    // 05-30
    {{"You turned the modem speaker off   ",
      "and then couldn't sleep without it.",
      "                                   "}},
    // 05-31
    {{"You chose your new house for its   ",
      "short wire to the phone exchange.  ",
      "                                   "}},
    // 06-01
    {{"School's out, and your time limits ",
      "are suddenly very unpopular.       ",
      "                                   "}},
    // 06-02
    {{"Your summer tan is the glow of a   ",
      "green monochrome screen.           ",
      "                                   "}},
    // 06-03
    {{"You framed your first phone bill.  ",
      "                                   ",
      "                                   "}},
    // 06-04
    {{"Someone uploaded NEWFILE.DAT with  ",
      "no description at all, and you     ",
      "took it personally.                "}},
    // 06-05
    {{"You keep spare jumpers in a jar    ",
      "where others keep buttons.         ",
      "                                   "}},
    // 06-06
    {{"Your high-score list has been      ",
      "topped by the same caller since    ",
      "the snow melted.                   "}},
    // 06-07
    {{"Summer vacation started, and your  ",
      "phone line has a waiting list.     ",
      "                                   "}},
    // 06-08
    {{"You know which slot the modem card ",
      "likes and which one it sulks in.   ",
      "                                   "}},
    // 06-09
    {{"You have a favorite dial tone.     ",
      "                                   ",
      "                                   "}},
    // 06-10
    {{"You checked the hotel room for a   ",
      "phone jack before the bathroom.    ",
      "                                   "}},
    // 06-11
    {{"Your best excuse is \"the line      ",
      "dropped,\" and you've used it       ",
      "in person.                         "}},
    // 06-12
    {{"A caller asked what a sysop does,  ",
      "and the answer took three screens. ",
      "                                   "}},
    // 06-13
    {{"You have more phone cords in the   ",
      "car than road maps.                ",
      "                                   "}},
    // 06-14
    {{"Your graduation advice for the     ",
      "neighbor's kid was \"Get your own   ",
      "phone line.\"                       "}},
    // 06-15
    {{"The grass grew a foot while you    ",
      "rebuilt the user database.         ",
      "                                   "}},
    // 06-16
    {{"You know the time zone of every    ",
      "board you trade mail with, but     ",
      "not your own sister's.             "}},
    // 06-17
    {{"Every new user this summer seems   ",
      "to be called \"Cool Dude.\"          ",
      "                                   "}},
    // 06-18
    {{"The best present you ever got      ",
      "was a faster modem, and you        ",
      "picked it out yourself.            "}},
    // 06-19
    {{"You've explained the message       ",
      "network on a napkin at a wedding.  ",
      "                                   "}},
    // 06-20
    {{"On the longest day of the year,    ",
      "the board logged more hours        ",
      "than the sun.                      "}},
    // 06-21
    {{"You call the junk pile in the      ",
      "garage \"the parts department.\"     ",
      "                                   "}},
    // 06-22
    {{"A leech downloaded your whole file ",
      "area and left one message: \"Thx.\"  ",
      "                                   "}},
    // 06-23
    {{"Your soldering iron has its own    ",
      "place mat at the dinner table.     ",
      "                                   "}},
    // 06-24
    {{"The air conditioner runs for the   ",
      "computer; the family gets a window.",
      "                                   "}},
    // 06-25
    {{"You reset the door game, and       ",
      "three callers demanded a recount.  ",
      "                                   "}},
    // 06-26
    {{"Your out-of-office message is      ",
      "the board's logon screen.          ",
      "                                   "}},
    // 06-27
    {{"The summer's biggest event was     ",
      "the night both lines rang at once. ",
      "                                   "}},
    // 06-28
    {{"A yard sale with an old keyboard   ",
      "on the lawn makes you brake hard.  ",
      "                                   "}},
    // 06-29
    {{"A wrong number got your modem,     ",
      "whistled back and nearly got in.   ",
      "                                   "}},
    // 06-30
    {{"Half the year is gone, and the     ",
      "board hasn't been down for a       ",
      "single night of it.                "}},
    // 07-01
    {{"Your electric bill in July makes   ",
      "the phone bill look reasonable.    ",
      "                                   "}},
    // 07-02
    {{"You packed a phone cord, a spare   ",
      "plug adapter, a screwdriver,       ",
      "and finally some clothes.          "}},
    // 07-03
    {{"The neighbor feeding your cat also ",
      "has instructions for the modem.    ",
      "                                   "}},
    // 07-04
    {{"You posted a holiday bulletin      ",
      "saying the board would be open     ",
      "as usual, fireworks or not.        "}},
    // 07-05
    {{"Your ice cream melted while you    ",
      "watched a big file download.       ",
      "                                   "}},
    // 07-06
    {{"The callers voted you a week off,  ",
      "and you stayed up to count votes.  ",
      "                                   "}},
    // 07-07
    {{"You type faster in chat than       ",
      "you talk at parties.               ",
      "                                   "}},
    // 07-08
    {{"The kids left for summer camp,     ",
      "and their phone line became        ",
      "node two by lunchtime.             "}},
    // 07-09
    {{"The phone installer asked which    ",
      "room, and you said \"All of them.\"  ",
      "                                   "}},
    // 07-10
    {{"You woke at the keyboard with      ",
      "\"ASDF\" printed on your cheek.      ",
      "                                   "}},
    // 07-11
    {{"Your callers' vacation postcards   ",
      "are filed by area code.            ",
      "                                   "}},
    // 07-12
    {{"The long-distance charges from     ",
      "your vacation were all calls       ",
      "to your own house.                 "}},
    // 07-13
    {{"Your beach reading is a printout   ",
      "of last night's error log.         ",
      "                                   "}},
    // 07-14
    {{"You left a note on the board:      ",
      "\"Gone fishing. The board is not.\"  ",
      "                                   "}},
    // 07-15
    {{"In a heat wave you move the        ",
      "computer to the basement,          ",
      "and then yourself.                 "}},
    // 07-16
    {{"You think \"outside\" is a door game.",
      "                                   ",
      "                                   "}},
    // 07-17
    {{"Your regulars plan their summer    ",
      "around the door game tournament.   ",
      "                                   "}},
    // 07-18
    {{"You put ice packs around the hard  ",
      "drive before you put on sunscreen. ",
      "                                   "}},
    // 07-19
    {{"Your vacation ended early because  ",
      "the board stopped answering.       ",
      "                                   "}},
    // 07-20
    {{"Your summer job for the kids was   ",
      "labeling three hundred floppies.   ",
      "                                   "}},
    // 07-21
    {{"Your wedding vows included the     ",
      "words \"except maintenance night.\"  ",
      "                                   "}},
    // 07-22
    {{"You gossip about who uploaded what.",
      "                                   ",
      "                                   "}},
    // 07-23
    {{"Your computer's cover hasn't       ",
      "been on since you bought it.       ",
      "                                   "}},
    // 07-24
    {{"A full hard drive feels like       ",
      "a personal failure.                ",
      "                                   "}},
    // 07-25
    {{"Your summer project was a new      ",
      "main menu, and after eight weeks   ",
      "it has one more option.            "}},
    // 07-26
    {{"On vacation you visited another    ",
      "sysop just to see the setup.       ",
      "                                   "}},
    // 07-27
    {{"The hottest day of the year is     ",
      "the day the hard drive picks       ",
      "to fail.                           "}},
    // 07-28
    {{"The phone rang during dinner, and  ",
      "everyone looked at the computer.   ",
      "                                   "}},
    // 07-29
    {{"You know exactly how long a big    ",
      "file takes at every speed, and     ",
      "you still watch it every time.     "}},
    // 07-30
    {{"Your holiday souvenirs are         ",
      "phone numbers of other boards.     ",
      "                                   "}},
    // 07-31
    {{"Your calendar has no holidays      ",
      "marked, only backup days.          ",
      "                                   "}},
    // 08-01
    {{"You own four fans, and not one     ",
      "of them has ever cooled a person.  ",
      "                                   "}},
    // 08-02
    {{"You told your boss you needed      ",
      "a day off for system maintenance.  ",
      "                                   "}},
    // 08-03
    {{"The board has never taken a        ",
      "holiday, and neither have you.     ",
      "                                   "}},
    // 08-04
    {{"You've asked the callers to type   ",
      "quietly so the baby can sleep.     ",
      "                                   "}},
    // 08-05
    {{"The power company called to ask    ",
      "what on earth you run at night.    ",
      "                                   "}},
    // 08-06
    {{"A bug in the door game gave one    ",
      "caller a trillion gold coins, and  ",
      "you let it stand for a week.       "}},
    // 08-07
    {{"You rebuilt the power supply       ",
      "yourself and gave it a name.       ",
      "                                   "}},
    // 08-08
    {{"Your nightlight is the modem.      ",
      "                                   ",
      "                                   "}},
    // 08-09
    {{"You sorted the file areas by name, ",
      "date, size and how much you trust  ",
      "the uploader.                      "}},
    // 08-10
    {{"You once gave a caller extra       ",
      "download credit for spelling a     ",
      "file description correctly.        "}},
    // 08-11
    {{"The mail carrier thinks you        ",
      "moved away in March.               ",
      "                                   "}},
    // 08-12
    {{"You celebrated the board's         ",
      "birthday with a cake shaped        ",
      "like a floppy disk.                "}},
    // 08-13
    {{"Your kids' science fair project    ",
      "was measuring line noise.          ",
      "                                   "}},
    // 08-14
    {{"The pool party went quiet when you ",
      "started explaining upload ratios.  ",
      "                                   "}},
    // 08-15
    {{"At the beach you drew a modem      ",
      "in the sand and explained it.      ",
      "                                   "}},
    // 08-16
    {{"You've had the same caller ask     ",
      "for his password every Tuesday     ",
      "for three years.                   "}},
    // 08-17
    {{"You turned down a new user named   ",
      "\"Sysop\" on principle.              ",
      "                                   "}},
    // 08-18
    {{"Your nightly maintenance runs in   ",
      "the only cool hour of the day.     ",
      "                                   "}},
    // 08-19
    {{"You've typed \"Y\" to a question     ",
      "your spouse asked out loud.        ",
      "                                   "}},
    // 08-20
    {{"Your party invitations come with   ",
      "a menu: press P for pizza.         ",
      "                                   "}},
    // 08-21
    {{"Your message base has a thread     ",
      "about the weather that is older    ",
      "than some of your callers.         "}},
    // 08-22
    {{"You've read every message ever     ",
      "posted on your board, some twice.  ",
      "                                   "}},
    // 08-23
    {{"Your second line has a second line.",
      "                                   ",
      "                                   "}},
    // 08-24
    {{"Your doctor told you to get more   ",
      "sun, so you moved the monitor      ",
      "to the window.                     "}},
    // 08-25
    {{"Your idea of a road trip is the    ",
      "long-distance call to the hub.     ",
      "                                   "}},
    // 08-26
    {{"The only back-to-school shopping   ",
      "you did was a box of floppies.     ",
      "                                   "}},
    // 08-27
    {{"You welcomed the end of summer     ",
      "because the kids now log off       ",
      "before 2 a.m.                      "}},
    // 08-28
    {{"Your kids learned to read from     ",
      "the board's menu screens.          ",
      "                                   "}},
    // 08-29
    {{"You answered \"How do I download?\"  ",
      "forty times this summer and        ",
      "smiled every time.                 "}},
    // 08-30
    {{"Your summer reading was chapter    ",
      "three of the modem manual, twice.  ",
      "                                   "}},
    // 08-31
    {{"Summer is over, and the computer   ",
      "is the only one in the house that  ",
      "never noticed.                     "}},
    // 09-01
    {{"You signed a permission slip so    ",
      "a caller could stay on past nine.  ",
      "                                   "}},
    // 09-02
    {{"You can tell school started because",
      "the busy signal now begins at 3:15.",
      "                                   "}},
    // 09-03
    {{"Your maintenance batch file        ",
      "says \"DO NOT TOUCH\" in four        ",
      "places, all in your handwriting.   "}},
    // 09-04
    {{"You make a backup before vacuuming.",
      "                                   ",
      "                                   "}},
    // 09-05
    {{"Your hub's sysop is the only       ",
      "person you call every night,       ",
      "and you've never spoken.           "}},
    // 09-06
    {{"The school librarian sends         ",
      "students to your file area.        ",
      "                                   "}},
    // 09-07
    {{"Your access levels run 10 to 255,  ",
      "and only you know what 87 does.    ",
      "                                   "}},
    // 09-08
    {{"You've restored from backup        ",
      "just to prove you could.           ",
      "                                   "}},
    // 09-09
    {{"A caller asked for more time to    ",
      "finish an essay, and you asked     ",
      "to read it first.                  "}},
    // 09-10
    {{"Your family tiptoes past the       ",
      "computer room during the mail run. ",
      "                                   "}},
    // 09-11
    {{"You keep a wall map with a pin for ",
      "every board that sends you mail.   ",
      "                                   "}},
    // 09-12
    {{"Your callers' parents call your    ",
      "voice line to send them to bed.    ",
      "                                   "}},
    // 09-13
    {{"You made a special access level    ",
      "for your mother: read-only.        ",
      "                                   "}},
    // 09-14
    {{"The backup takes forty-two disks,  ",
      "and disk thirty-nine is always     ",
      "the one that fails.                "}},
    // 09-15
    {{"You answered a chat page in a      ",
      "bathrobe and typed more formally   ",
      "to make up for it.                 "}},
    // 09-16
    {{"Your taglines outnumber your books.",
      "                                   ",
      "                                   "}},
    // 09-17
    {{"Your kids earn access levels       ",
      "by doing chores.                   ",
      "                                   "}},
    // 09-18
    {{"You've spent an evening tracking   ",
      "a duplicate message that went      ",
      "around the world twice.            "}},
    // 09-19
    {{"The neighbors brought a casserole  ",
      "when the board went down.          ",
      "                                   "}},
    // 09-20
    {{"You own a lineman's test handset,  ",
      "and it's your favorite phone.      ",
      "                                   "}},
    // 09-21
    {{"You've asked the whole network     ",
      "to stop quoting a full message     ",
      "just to add \"Me too.\"              "}},
    // 09-22
    {{"On the equinox, day and night      ",
      "are equal, and so are your         ",
      "uploads and downloads. Once.       "}},
    // 09-23
    {{"A caller paged you to ask if       ",
      "you were there, and you typed \"No.\"",
      "                                   "}},
    // 09-24
    {{"Your pen pals live in forty cities,",
      "and you've never bought a stamp.   ",
      "                                   "}},
    // 09-25
    {{"You gave a new user full access by ",
      "mistake; he only fixed typos.      ",
      "                                   "}},
    // 09-26
    {{"You've lost an argument to a       ",
      "caller who quoted your rules.      ",
      "                                   "}},
    // 09-27
    {{"You log every hardware failure     ",
      "with the date and a short eulogy.  ",
      "                                   "}},
    // 09-28
    {{"The homework help base has three   ",
      "questions and ninety answers.      ",
      "                                   "}},
    // 09-29
    {{"You borrowed a cup of sugar and    ",
      "came home with a used modem.       ",
      "                                   "}},
    // 09-30
    {{"Your node number is on your        ",
      "business card.                     ",
      "                                   "}},
    // 10-01
    {{"Your login screen wears a          ",
      "pumpkin all October.               ",
      "                                   "}},
    // 10-02
    {{"Your doorbell and the page bell    ",
      "ring the same note, and you        ",
      "always check the screen first.     "}},
    // 10-03
    {{"You taught your grandmother to     ",
      "upload, and her ratio beats yours. ",
      "                                   "}},
    // 10-04
    {{"Nightly maintenance finishes       ",
      "at 5:15, and so do you.            ",
      "                                   "}},
    // 10-05
    {{"Your safety deposit box holds      ",
      "the deed, the will and a backup    ",
      "of the user file.                  "}},
    // 10-06
    {{"You've written a welcome screen    ",
      "for your own front door.           ",
      "                                   "}},
    // 10-07
    {{"A caller's daily time limit is     ",
      "longer than your nightly sleep.    ",
      "                                   "}},
    // 10-08
    {{"You wait for the mail packet       ",
      "the way a farmer waits for rain.   ",
      "                                   "}},
    // 10-09
    {{"You've written a tagline           ",
      "about taglines.                    ",
      "                                   "}},
    // 10-10
    {{"Your sofa hasn't been sat on       ",
      "since the board went online.       ",
      "                                   "}},
    // 10-11
    {{"Your pager is off after midnight,  ",
      "except for the regulars, which     ",
      "is everyone.                       "}},
    // 10-12
    {{"Your spouse answers chat while     ",
      "you're out, and now callers        ",
      "page for her instead.              "}},
    // 10-13
    {{"You've tested a new modem by       ",
      "calling it from the kitchen.       ",
      "                                   "}},
    // 10-14
    {{"You've said \"Please hold\"          ",
      "to your own children.              ",
      "                                   "}},
    // 10-15
    {{"Your board's five-minute warning   ",
      "is more polite than anything       ",
      "you say before coffee.             "}},
    // 10-16
    {{"Your unpaid co-sysop asked for     ",
      "a raise, so you doubled it.        ",
      "                                   "}},
    // 10-17
    {{"The neighbor's kid fixed your      ",
      "board and is now co-sysop.         ",
      "                                   "}},
    // 10-18
    {{"You can fix any modem, but the     ",
      "doorbell's been broken for years.  ",
      "                                   "}},
    // 10-19
    {{"Your resume says \"system operator,\"",
      "and interviewers ask which system. ",
      "                                   "}},
    // 10-20
    {{"Three people came to the pizza     ",
      "meet, and you call it a record.    ",
      "                                   "}},
    // 10-21
    {{"You have the phone repair number   ",
      "on speed dial, above your mother.  ",
      "                                   "}},
    // 10-22
    {{"Callers who reach level 50 find    ",
      "a secret menu that just says       ",
      "\"Congratulations.\"                 "}},
    // 10-23
    {{"Your nightly maintenance log       ",
      "is the only diary you've ever      ",
      "kept for more than a week.         "}},
    // 10-24
    {{"Your jack-o'-lantern has a         ",
      "blinking status light.             ",
      "                                   "}},
    // 10-25
    {{"A full moon brings more late-night ",
      "callers, and you have the stats.   ",
      "                                   "}},
    // 10-26
    {{"Your message of the day is from    ",
      "last October, and nobody noticed.  ",
      "                                   "}},
    // 10-27
    {{"You've rebooted a toaster.         ",
      "                                   ",
      "                                   "}},
    // 10-28
    {{"Trick-or-treaters get a candy      ",
      "bar and the board's number.        ",
      "                                   "}},
    // 10-29
    {{"You told ghost stories about the   ",
      "night the user file vanished.      ",
      "                                   "}},
    // 10-30
    {{"You dressed as a busy signal for   ",
      "Halloween, and nobody got through. ",
      "                                   "}},
    // 10-31
    {{"The scariest thing you saw all     ",
      "Halloween was \"Disk full.\"         ",
      "                                   "}},
    // 11-01
    {{"You ate the leftover Halloween     ",
      "candy during nightly maintenance.  ",
      "                                   "}},
    // 11-02
    {{"When the clocks fall back, you     ",
      "fix the board's clock first.       ",
      "                                   "}},
    // 11-03
    {{"You held a poll on the best        ",
      "snack for maintenance night,       ",
      "and it went to a runoff.           "}},
    // 11-04
    {{"Your routing table is longer       ",
      "than your address book.            ",
      "                                   "}},
    // 11-05
    {{"You can recite the echo rules,     ",
      "including the footnotes.           ",
      "                                   "}},
    // 11-06
    {{"You raised a caller's access       ",
      "level as a birthday present.       ",
      "                                   "}},
    // 11-07
    {{"The mail packet is compressed,     ",
      "and so is your sleep.              ",
      "                                   "}},
    // 11-08
    {{"You've given directions to your    ",
      "house as \"left at the pole with    ",
      "the extra phone wires.\"            "}},
    // 11-09
    {{"Your echomail arrives before the   ",
      "morning paper and gets read first. ",
      "                                   "}},
    // 11-10
    {{"You hear a chime like the pager    ",
      "in the supermarket and reach       ",
      "for a keyboard.                    "}},
    // 11-11
    {{"You wear a modem tie to weddings.  ",
      "                                   ",
      "                                   "}},
    // 11-12
    {{"The board has outlived six modems. ",
      "                                   ",
      "                                   "}},
    // 11-13
    {{"Your goldfish is named Baud.       ",
      "                                   ",
      "                                   "}},
    // 11-14
    {{"Callers ask the secret of your     ",
      "uptime, and it's a note on         ",
      "the plug that says \"DON'T.\"        "}},
    // 11-15
    {{"Your echomail call is at 3:47 a.m.,",
      "and your body wakes up at 3:46.    ",
      "                                   "}},
    // 11-16
    {{"You keep a backup set in the       ",
      "freezer, next to the peas.         ",
      "                                   "}},
    // 11-17
    {{"You gave a visitor the grand       ",
      "tour: one closet, one computer     ",
      "and a blinking light.              "}},
    // 11-18
    {{"You have a tagline for every       ",
      "occasion and three for             ",
      "the harvest dinner.                "}},
    // 11-19
    {{"You've forgotten your own voice    ",
      "number, but never the board's.     ",
      "                                   "}},
    // 11-20
    {{"You're the hub for six boards,     ",
      "and they all call to say hello     ",
      "at 3 a.m.                          "}},
    // 11-21
    {{"You were online at 4 a.m. to       ",
      "answer \"Does the sysop ever sleep?\"",
      "                                   "}},
    // 11-22
    {{"You're thankful for the callers    ",
      "who upload. All four of them.      ",
      "                                   "}},
    // 11-23
    {{"You brought the year's caller      ",
      "statistics to the harvest          ",
      "dinner, with charts.               "}},
    // 11-24
    {{"You carved the turkey with one     ",
      "hand and answered a chat page      ",
      "with the other.                    "}},
    // 11-25
    {{"Your relatives left the holiday    ",
      "dinner with leftovers and a        ",
      "new-user account.                  "}},
    // 11-26
    {{"You said grace and thanked         ",
      "the modem by name.                 ",
      "                                   "}},
    // 11-27
    {{"You ran a backup before the family ",
      "arrived, in case anyone touched it.",
      "                                   "}},
    // 11-28
    {{"Your leftovers have upload dates.  ",
      "                                   ",
      "                                   "}},
    // 11-29
    {{"You tell the kids they have ten    ",
      "minutes left on the phone, and     ",
      "then you beep at them.             "}},
    // 11-30
    {{"Before the first snow, you stock   ",
      "up on bread, milk and blank disks. ",
      "                                   "}},
    // 12-01
    {{"Your holiday card list is          ",
      "your user list.                    ",
      "                                   "}},
    // 12-02
    {{"You strung the holiday lights      ",
      "to blink in time with the modem.   ",
      "                                   "}},
    // 12-03
    {{"You gave your hub's sysop a gift   ",
      "and had to ask for his real name.  ",
      "                                   "}},
    // 12-04
    {{"Your wish list is sorted by        ",
      "file size.                         ",
      "                                   "}},
    // 12-05
    {{"You wrapped presents in old        ",
      "printouts of the caller log.       ",
      "                                   "}},
    // 12-06
    {{"Your stocking hangs by the modem.  ",
      "                                   ",
      "                                   "}},
    // 12-07
    {{"You remember the board's           ",
      "anniversary, but the board         ",
      "had to remind you of yours.        "}},
    // 12-08
    {{"Caller number ten thousand got     ",
      "a prize, a bulletin and a phone    ",
      "call from you.                     "}},
    // 12-09
    {{"Your season's greetings went out   ",
      "by echomail and came back quoted.  ",
      "                                   "}},
    // 12-10
    {{"Your holiday newsletter is         ",
      "mostly uptime figures.             ",
      "                                   "}},
    // 12-11
    {{"Snowed in for three days, you only ",
      "noticed when the echomail said so. ",
      "                                   "}},
    // 12-12
    {{"Your gift to yourself was one night",
      "offline, and you spent it worrying.",
      "                                   "}},
    // 12-13
    {{"Your holiday login screen took     ",
      "longer to decorate than the tree.  ",
      "                                   "}},
    // 12-14
    {{"You asked for a second line,       ",
      "and the kids asked for the         ",
      "first one back.                    "}},
    // 12-15
    {{"Your callers drew names for a      ",
      "gift swap, and everyone got        ",
      "a floppy disk.                     "}},
    // 12-16
    {{"The network slows down in the      ",
      "holiday week, because even         ",
      "the hubs go to grandma's.          "}},
    // 12-17
    {{"Your holiday party guests          ",
      "signed in with their handles.      ",
      "                                   "}},
    // 12-18
    {{"The carolers heard the modem       ",
      "and sang louder.                   ",
      "                                   "}},
    // 12-19
    {{"You labeled the year-end backup    ",
      "\"OPEN ONLY IN EMERGENCY.\"          ",
      "                                   "}},
    // 12-20
    {{"You stayed online all holiday for  ",
      "callers with nowhere else to be.   ",
      "                                   "}},
    // 12-21
    {{"On the longest night of the year,  ",
      "you still needed more of it.       ",
      "                                   "}},
    // 12-22
    {{"Your holiday card to the callers   ",
      "came as a bulletin, in color.      ",
      "                                   "}},
    // 12-23
    {{"The one present you shake is       ",
      "the one the size of a modem.       ",
      "                                   "}},
    // 12-24
    {{"You left cookies for Santa and     ",
      "a new-user form, just in case.     ",
      "                                   "}},
    // 12-25
    {{"Your present to the callers was    ",
      "a day with no time limits.         ",
      "                                   "}},
    // 12-26
    {{"You spent the day after the        ",
      "holiday installing your presents.  ",
      "                                   "}},
    // 12-27
    {{"You returned a sweater to buy      ",
      "a longer phone cord.               ",
      "                                   "}},
    // 12-28
    {{"You renumbered every message base  ",
      "for the new year, then got lost.   ",
      "                                   "}},
    // 12-29
    {{"You purge inactive users at year's ",
      "end and feel guilty about each one.",
      "                                   "}},
    // 12-30
    {{"You counted the year's calls       ",
      "twice and got two answers.         ",
      "                                   "}},
    // 12-31
    {{"You stayed up till midnight to     ",
      "see the board's clock get it right.",
      "                                   "}},
};
// clang-format on
