/* What bounds the readers' integer line: the plainest reading of the same
   check, both files in 256 KiB blocks and each integer parsed by a loop of
   digits, with no check of the syntax, no positions and no messages (a
   token is taken to lie whole in its block once 32 bytes are left). Called
   as the checker is: INPUT OUTPUT ANSWER; exits 0 when the two files hold
   the same integers. */
#include <fcntl.h>
#include <stdint.h>
#include <unistd.h>

#define BLOCK (256 * 1024)

static unsigned char a[BLOCK + 64], b[BLOCK + 64];

/* Keeps at least 32 bytes ahead of *position where the file has them. */
static void Refill(int file, unsigned char* bytes, long* position,
                   long* filled) {
  if (*position < *filled - 32)
    return;
  long rest = *filled - *position;
  for (long i = 0; i < rest; i++)
    bytes[i] = bytes[*position + i];
  long got = read(file, bytes + rest, BLOCK);
  *filled = rest + (got > 0 ? got : 0);
  *position = 0;
}

static int64_t Parse(const unsigned char* bytes, long* position) {
  long p = *position;
  int negative = bytes[p] == '-';
  p += negative;
  int64_t value = 0;
  while (bytes[p] >= '0' && bytes[p] <= '9')
    value = value * 10 + (bytes[p++] - '0');
  *position = p + 1;
  return negative ? -value : value;
}

int main(int argc, char** argv) {
  if (argc < 4)
    return 2;
  int fa = open(argv[2], O_RDONLY), fb = open(argv[3], O_RDONLY);
  long na = 0, nb = 0, pa = 0, pb = 0;
  int differ = 0;
  for (;;) {
    Refill(fa, a, &pa, &na);
    Refill(fb, b, &pb, &nb);
    if (pa >= na)
      break;
    differ |= Parse(a, &pa) != Parse(b, &pb);
  }
  return differ;
}
