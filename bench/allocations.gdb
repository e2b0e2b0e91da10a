# Counts the calls of the heap allocators from main on, in a static binary
# (where valgrind cannot see them). Prints "allocations N" at the end.
set pagination off
set confirm off
set breakpoint pending on
break main
run
set $calls = 0
break malloc
commands
silent
set $calls = $calls + 1
continue
end
break calloc
commands
silent
set $calls = $calls + 1
continue
end
break realloc
commands
silent
set $calls = $calls + 1
continue
end
break operator new(unsigned long)
commands
silent
set $calls = $calls + 1
continue
end
break operator new[](unsigned long)
commands
silent
set $calls = $calls + 1
continue
end
continue
printf "allocations %d\n", $calls
