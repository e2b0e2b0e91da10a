// Wrong: prints nothing at all.
int main() {}
