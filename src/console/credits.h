#pragma once

// The credits: two pairs of lines slide in from the edges, then the thanks appear.
void ShowCredits();
