/* The least a run can do: read today's local date and the three configuration lines, and
   write both files with the same write calls as the real program. Used only to compare
   instructions and memory. */
#include <fcntl.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "baseline_statements.h"

static void write_file(const char* path, const struct baseline_statement* statements, int count) {
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    for (int i = 0; i < count; ++i) {
        if (write(fd, statements[i].bytes, statements[i].length) < 0) _exit(101);
    }
    close(fd);
}

int main(void) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    struct tm local;
    localtime_r(&now.tv_sec, &local);
    char buffer[600];
    int fd = open("CORVATH1.CFG", O_RDONLY);
    if (fd < 0) return 0;
    ssize_t got = read(fd, buffer, sizeof buffer - 1);
    if (got < 0) return 162;
    buffer[got] = '\0';
    char* dir = buffer;
    char* end = strchr(dir, '\r');
    if (end == NULL) return 0;
    *end = '\0';
    char ansi[300], plain[300];
    strcpy(ansi, dir);
    strcat(ansi, "/TODAY.ANS");
    strcpy(plain, dir);
    strcat(plain, "/TODAY.ASC");
    write_file(ansi, ansi_statements, sizeof ansi_statements / sizeof ansi_statements[0]);
    write_file(plain, plain_statements, sizeof plain_statements / sizeof plain_statements[0]);
    return 0;
}
