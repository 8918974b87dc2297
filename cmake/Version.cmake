# The version of the programs and of the web page, in one place for both
# builds: a recording names it, and a replay by another build says so.
set(ALIR_VERSION 0.1.0)
