# The part that is there.
