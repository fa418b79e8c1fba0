#pragma once
// The credits' final picture as a viewer must find it, for the tests of every console.
#include <string>
#include <vector>

struct ScreenText {
    int column, row;
    std::string text;
    int pc_colour;
};

inline const std::vector<ScreenText> kCreditsPicture = {
    {30, 11, "Corvathjester ver 1.0", 9},
    {30, 12, "Programmed  18 Feb 95", 11},
    {31, 14, "By Dunmore K. Vasel", 2},
    {33, 15, "a.k.a. \"Quorly\"", 10},
    {31, 20, "Special Thanks to", 15},
    {21, 22, "My wife Elswindra for being so patient", 9},
    {21, 23, "My friends Dorvy and Ruk for the ideas", 9},
    {21, 24, "Tavin Marrowby for being so darn funny", 9},
};
