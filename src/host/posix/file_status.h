#pragma once
#include <sys/stat.h>

// fstat: asked of the open file itself, so that it is the file that was opened whatever
// happened to its name meanwhile.
int StatusOfOpenFile(int fd, struct stat* status);
