#pragma once

// The fixed texts both renditions place on the screen.
constexpr char kTitle[] = "Corvathjester programmed by Quorly";
constexpr char kCreditLine[] = "Based on the comedy of Tavin Marrowby";
constexpr char kCaptionTop[] = "YOU MIGHT BE A";
constexpr char kCaptionBottom[] = "IF";
constexpr char kLineEnd[] = "\r\n";
// The footer row starts after 31 blanks.
constexpr unsigned kFooterIndent = 31;
