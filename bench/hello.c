/* The floor for the start-up figure: the cheapest process that writes one line. */
#include <stdio.h>

int main(void) {
  fputs("hello, world\n", stdout);
  return 0;
}
