/* Times whole processes: runs two commands in turn, A B A B ..., each with its standard output
 * on /dev/null, and prints for each the median and the fastest wall time from spawn to exit in
 * microseconds, one line per command. Taking turns puts any change of load on a shared machine
 * on both sides alike, which timing all runs of one command before the other's does not.
 *
 * Usage: spawn_timer RUNS COMMAND_A [ARGS...] -- COMMAND_B [ARGS...] */
#define _POSIX_C_SOURCE 200809L
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

enum { warmup_runs = 50 };

static double microseconds_between(const struct timespec* start, const struct timespec* end) {
  return (double)(end->tv_sec - start->tv_sec) * 1e6 +
         (double)(end->tv_nsec - start->tv_nsec) / 1e3;
}

/* One run of argv to its end; exits the timer if the command cannot run or fails. */
static double time_one_run(char** argv, const posix_spawn_file_actions_t* actions) {
  struct timespec start, end;
  pid_t child;
  int status;
  clock_gettime(CLOCK_MONOTONIC, &start);
  const int error = posix_spawn(&child, argv[0], actions, NULL, argv, environ);
  if (error != 0) {
    fprintf(stderr, "spawn_timer: cannot run %s: %s\n", argv[0], strerror(error));
    exit(2);
  }
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "spawn_timer: %s did not end with status 0\n", argv[0]);
    exit(2);
  }
  clock_gettime(CLOCK_MONOTONIC, &end);
  return microseconds_between(&start, &end);
}

static int ascending(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

int main(int argc, char** argv) {
  const int runs = argc > 1 ? atoi(argv[1]) : 0;
  int separator = 0;
  for (int i = 2; i < argc; ++i) {
    if (strcmp(argv[i], "--") == 0) {
      separator = i;
      break;
    }
  }
  if (runs <= 0 || separator <= 2 || separator + 1 >= argc) {
    fputs("usage: spawn_timer RUNS COMMAND_A [ARGS...] -- COMMAND_B [ARGS...]\n", stderr);
    return 2;
  }
  argv[separator] = NULL;
  char** commands[2] = {argv + 2, argv + separator + 1};

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);

  double* times[2] = {malloc(sizeof(double) * (size_t)runs), malloc(sizeof(double) * (size_t)runs)};
  if (times[0] == NULL || times[1] == NULL) {
    fputs("spawn_timer: out of memory\n", stderr);
    return 2;
  }
  for (int run = 0; run < warmup_runs; ++run) {
    for (int command = 0; command < 2; ++command) {
      time_one_run(commands[command], &actions);
    }
  }
  for (int run = 0; run < runs; ++run) {
    for (int command = 0; command < 2; ++command) {
      times[command][run] = time_one_run(commands[command], &actions);
    }
  }
  for (int command = 0; command < 2; ++command) {
    qsort(times[command], (size_t)runs, sizeof(double), ascending);
    printf("%.1f %.1f\n", times[command][runs / 2], times[command][0]);
    free(times[command]);
  }
  posix_spawn_file_actions_destroy(&actions);
  return 0;
}
