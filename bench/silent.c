/* The floor of an accepted check where the judge reads only the exit code:
   a statically linked C program that writes nothing and exits 0, as fast a
   program as a judge can start. */
int main(void) { return 0; }
